#pragma once

#include "core/effects/a_reusable_item.h"
#include "core/effects/reusable_reference.h"
#include "machines/cooldown_taps.h"
#include "machines/machine.h"

namespace Varkel {
class Material;
class ParticleSystem;
}  // namespace Varkel

namespace Varkel::Kolvark {

class CharacterCutter;
class SecondHandSkinManager;

/// Sets the figure running on a belt. Each tap, shown by a model hand poking the screen, speeds the belt up and sets
/// more of the figure on fire, until it burns away from below and falls apart. It works once.
class Treadmill : public Machine {
    VARKEL_TYPE(Treadmill, Machine);

    /// `Break` is never entered.
    enum class Mode { Start, SpeedUp, Break, Complete };

    /// Keeps the runner in place, facing along the belt.
    struct HoldModule {
        VARKEL_RECORD(HoldModule);

        Ref<Transform> headPos, hipPos, goalPos;
        /// Carried for the template's sake; the holding does not use them.
        Ref<Transform> leftArmPos, rightArmPos, rightLegPos, leftLegPos;
        float pullFactor = 0;

        void Hold(HoldableCharacter& character) const;
    };

    class SpeedingModule {
        VARKEL_RECORD(SpeedingModule);

        /// Taps to the end.
        int tapCount = 4;
        /// Seconds before taps count.
        float speedUpCooldown = 0;

        void Init();
        void Update(Treadmill& owner);
        int TapCount() const { return _currentTapCount; }

    private:
        void SpeedUp(Treadmill& owner);

        int _currentTapCount = 0;
        CooldownTaps _taps;
    };

    /// What the burning leaves at the cut.
    struct BurnModule {
        VARKEL_RECORD(BurnModule);

        float effectExtraTime = 0;
        ReusableReference effect;
    };

    /// The model hand's animation, taken from below `visual` once it is shown.
    Ref<Animator> animator;
    /// Its int parameter "level" follows the taps.
    Ref<Animator> TreadMillanimator;
    SpeedingModule speedingModule;
    HoldModule holdModule;
    BurnModule burnModule;
    /// Copied onto each body mesh that catches fire.
    Ref<ParticleSystem> burnEffect;
    /// Copied at the last tap.
    Ref<ParticleSystem> finishEffect;
    Ref<AReusableItem> tapEffect;
    /// The model hand that pokes the screen, along its own forward direction.
    Ref<SceneObject> visual;
    /// Each carries a skin: the screen, whose colour follows the taps, and the belt, whose texture scrolls.
    Ref<SceneObject> treadmillScreen;
    Ref<SceneObject> treadmillWheel;
    /// The burn plane passes through it.
    Ref<Transform> cutPoint;

    Treadmill() : Machine("Treadmill") {}

    Mode CurrentMode() const { return _mode; }
    bool IsSpent() const override { return _mode == Mode::Complete; }
    /// The belt's scroll speed.
    float SpeedRate() const { return _speedRate; }
    const std::vector<Ref<ParticleSystem>>& Fires() const { return _burnEffects; }

private:
    HandAway HandDuringScene() const override { return HandAway::HiddenInFlight; }
    void Init(const BaseComponent::InitArgs&) override;
    void TakeOver() override;
    void UpdateModes() override;

    /// Ends that phase and enters the next.
    void CompleteMode(Mode mode);
    void FinishSequence();
    void Burn();
    void SetOnFire(SkinnedMeshRenderer& mesh);
    void StartBurningAway();
    void TapToScreen();

    Mode _mode = Mode::SpeedUp;
    bool _canHold = false;
    bool _canCut = false;
    float _speedRate = 1;
    Vector3 _startPos = kZero;
    Vector3 _screenPos = kZero;
    Ref<Material> _screenMaterial;
    Ref<Material> _speedMaterial;
    Ref<CharacterCutter> _chrCutter;
    std::vector<Ref<ParticleSystem>> _burnEffects;
};

}  // namespace Varkel::Kolvark
