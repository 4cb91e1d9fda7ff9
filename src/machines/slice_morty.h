#pragma once

#include <vector>

#include "core/effects/a_reusable_item.h"
#include "core/effects/reusable_reference.h"
#include "fatalities/station.h"
#include "machines/hip_catch_module.h"
#include "minigame/mini_game_helper.h"

namespace Varkel {
class ParticleSystem;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

class SliceMortyKnife;

/// A chopping board under a knife. The figure that the hand brings is dragged onto the board; then each tap drops a
/// knife that the player pushes down by holding. The first cut swaps the figure for two ready-made halves, and cutting
/// each half in turn leaves its two quarters. After the last piece has fallen the hand comes back.
class SliceMorty : public Station {
    VARKEL_TYPE(SliceMorty, Station);

    enum class State : int32_t { Singe, HalfTwo, QuarterFour, Complete };

    /// Drags the figure by its hip onto the board and holds it there a moment.
    /// Its hold is the time on the spot before the cutting starts.
    struct CatchModule : HipCatchModule {
        VARKEL_RECORD(CatchModule, HipCatchModule);

        void Init(SliceMorty& station);
        void Step(float deltaTime);
        void CheckDistance();
        void FinishCatching();

    private:
        SliceMorty* _fatality = nullptr;
    };

    /// Splits whoever the knife touches.
    struct CuttingModule {
        VARKEL_RECORD(CuttingModule);

        float sideForce = 0;
        SliceMorty* sliceMorty = nullptr;

        void Init(SliceMorty& station) { sliceMorty = &station; }
        void Cut(HoldableCharacter& character) const;
    };

    /// Offers the knife over whatever is to be cut next.
    struct KnifeModule {
        VARKEL_RECORD(KnifeModule);

        TypedReusableReference<SliceMortyKnife> knifeRes;
        Ref<Transform> knifePos;
        /// Over the first half, and over the second.
        std::vector<Ref<Transform>> halfKnifePositions;
        Ref<Transform> cuttingPoint;

        void Init(SliceMorty& station) { _fatality = &station; }
        void SpawnKnife();
        SliceMortyKnife* SpawnKnife(const Transform& at);

    private:
        SliceMorty* _fatality = nullptr;
    };

    /// Swaps what has been cut for the pieces it falls into.
    struct RespawnModule {
        VARKEL_RECORD(RespawnModule);

        struct HalfCharacter {
            VARKEL_RECORD(HalfCharacter);

            Ref<HoldableCharacter> character;
            Ref<SceneObject> quartes;
        };

        Ref<SceneObject> half;
        std::vector<HalfCharacter> halfCharacters;

        void Init(SliceMorty& station) { _fatality = &station; }
        void Respawn(HoldableCharacter* character, bool last);

    private:
        SliceMorty* _fatality = nullptr;
    };

    /// Optional: the helper on the station's own object when not set.
    Ref<MiniGameHelper> miniGame;
    /// A pulse at each cut.
    Ref<AReusableItem> vibration;
    /// Where the hand is shown again at the end.
    Ref<Transform> handPos;
    CuttingModule cuttingModule;
    CatchModule catchModule;
    KnifeModule knifeModule;
    RespawnModule respawnModule;
    /// Seconds after the last cut before the hand comes back.
    float endSequenceDuration = 0;
    /// Seconds from a cut to the swap for the pieces.
    float respawnDuration = 0;
    ReusableReference charCuttingEffect;
    Ref<ParticleSystem> bongEffect;

    SliceMorty() : Station("FunFairSliceMorty") {}

    State CurrentState() const { return _state; }
    bool IsSpent() const override { return _state == State::Complete; }
    bool IsReadyForInput() const { return _isReadyForInput; }
    bool HasStarted() const { return _isStartFatality; }
    int SlicedHalfCount() const { return _slicedHalfCount; }

    /// The knife has reached `character`; `touchPoint` is where the blood flies from.
    void Cut(HoldableCharacter& character, Vector3 touchPoint);

private:
    MiniGameHelper* HelperSetting() const override { return miniGame.Get(); }
    void Init(const BaseComponent::InitArgs& args) override;
    void FUpdate() override;
    void DetectCharacter();
    void StartFatality();
    void StopFatality();

    State _state = State::Singe;
    int _slicedHalfCount = 0;
    bool _isReadyForInput = false;
    bool _lastInput = false;
    bool _isStartFatality = false;
};

/// The knife of the slicing board, taken from a pool: it sinks while the finger is down, and once it bites it speeds
/// up and cuts on by itself.
class SliceMortyKnife : public AReusableItem {
    VARKEL_TYPE(SliceMortyKnife, AReusableItem);

    /// Units a second: while pushed, then the speed it works up to once cutting.
    float throwSpeed = 0;
    float cuttingSpeed = 0;
    /// How fast it works up to `cuttingSpeed`.
    float speedIncreaseFactor = 0;

    void Init(SliceMorty& station) { _fatality = &station; }
    void StartCutting(HoldableCharacter& character);

    void Stop() override;
    void StopImmediately() override {}
    bool IsActive() const override { return _isActive; }

    bool IsUsed() const { return _isUsed; }
    bool IsCutting() const { return _isCutting; }
    float Speed() const { return _speed; }

protected:
    void OnPlay() override;
    void OnFirstFrame() override { _speed = throwSpeed; }
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<SliceMorty> _fatality;
    Ref<HoldableCharacter> _character;
    Ref<Rigidbody> _rb;
    Vector3 _target = kZero;
    float _speed = 0;
    bool _isUsed = false;
    bool _isCutting = false;
    bool _isActive = false;
};

}  // namespace Varkel::Kolvark
