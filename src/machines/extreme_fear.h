#pragma once

#include "control/camera/camera_shake_effect.h"
#include "core/glue/contact_callbacks.h"
#include "core/scheduling/routine_manager.h"
#include "fatalities/station.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"

namespace Varkel {
class AReusableItem;
}

namespace Varkel::Kolvark {

class TerrifyingObject;

/// A box with a fright inside. The hand, still holding the figure, is steered over it; each tap moves it closer and
/// lets the fright rise a little further. Once it is all the way up the hand drops the figure in front of it, and the
/// fright scares it to death. The station then waits for the next figure.
class ExtremeFear : public Station, public TriggerListener {
    VARKEL_TYPE(ExtremeFear, Station);

    enum class State : int32_t { Sleep, Prepare, ListenInput, Kill };

    /// Moves the hand toward a pose at a limited speed.
    struct HandPlaceModule {
        VARKEL_RECORD(HandPlaceModule);

        /// Units and degrees a second.
        float moveSpeed = 0;
        float rotationSpeed = 0;

        void InitWithHand(HandCharacter& hand) { _character = &hand; }
        void SetTargetPose(const Pose& pose);
        void PlaceImmediately(const Pose& pose);
        /// One physics step toward the target.
        void Progress();
        void ProgressPosition();
        void ProgressRotation();
        bool TargetReached() const { return _inPosition && _inRotation; }

    private:
        Ref<HandCharacter> _character;
        Pose _targetPose;
        bool _inPosition = false;
        bool _inRotation = false;
    };

    /// Sound groups by name: a scream, the fright's sting, the box's hum, the figure's flight.
    enum Sound { kCiglik, kFearsesi, kTv, kUcmasesi };
    static constexpr std::string_view kSoundNames[] = {"scream", "sting", "hum", "flight"};

    Ref<MiniGameHelper> miniGameHelper;
    HandPlaceModule handPlaceModule;
    Ref<TerrifyingObject> terrifyingObject;
    /// On an object of its own.
    Ref<Collider> trigger;
    /// In the station's space.
    Pose initialHandPose, finalHandPose, victimPose;
    /// Progress a tap.
    float progressSpeed = 0.05f;
    /// Seconds from the drop to the death, to the fright, and from the death until the fright goes away.
    float duration = 0;
    float fearDelay = 3;
    float terrifyingObjectDisappearDelay = 1;
    CameraShakeEffect fearShake;
    /// `tapEffect` is optional.
    Ref<AReusableItem> tapEffect, fearEffect;
    float fearEffectDuration = 0;

    ExtremeFear() : Station("ExtremeFear") {}

    State CurrentState() const { return _state; }
    float CurrentProgress() const { return _progress; }
    const HandPlaceModule& HandPlace() const { return handPlaceModule; }
    /// The one taken last.
    HoldableCharacter* LastVictim() const { return _victim.Get(); }

    Pose LocalPoseToWorldPose(const Pose& local) const;

    void TriggerEnter(TriggerCallbacks& sender, Collider& other) override;
    void TriggerExit(TriggerCallbacks& sender, Collider& other) override;

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void NUpdate() override;
    void FUpdate() override;
    // Only the separate trigger counts.
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
    MiniGameHelper* HelperSetting() const override { return miniGameHelper.Get(); }
    // The figure is in the hand until the drop, and the station sees to its mode.
    bool MakesCharacterBusy() const override { return false; }

    void PrepareTrigger();
    HoldableCharacter* FindVictim();
    void Prepare(HoldableCharacter& victim);
    bool HasInput() { return Tapped(); }
    void Progress();
    void StartKill();
    void DisableHand();
    void PrepareVictim();
    void UpdateHandPoseWithProgress();
    void ResetVictimVelocities() const;
    void Fear();
    void StopFearEffect() const;
    void FinishFatality();
    void DeactivateTerrifyingObject() const;
    FatalitySoundPlayer::AudioEffectGroup& Aux(Sound sound) const { return Sounds(kSoundNames[sound]); }

    Ref<HoldableCharacter> _victim;
    State _state = State::Sleep;
    float _progress = 0;
    RoutineManager::Routine _pendingHide;
};

}  // namespace Varkel::Kolvark
