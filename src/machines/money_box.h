#pragma once

#include "control/camera/camera_shake_effect.h"
#include "core/effects/a_reusable_item.h"
#include "machines/cooldown_taps.h"
#include "machines/machine.h"

namespace Varkel {
class ParticleSystem;
}

namespace Varkel::Kolvark {

/// The figure dances in front of a stack of boxes. Each tap drops one more with a shake and a burst, and the last lets
/// a heavy weight fall on it. It works once.
class MoneyBox : public Machine {
    VARKEL_TYPE(MoneyBox, Machine);

    enum class Mode { Start, Break, Complete };

    /// Keeps the dancer on its spot, facing its goal.
    struct HoldModule {
        VARKEL_RECORD(HoldModule);

        Ref<Transform> goalPos, hipPos;
        /// Carried for the template's sake; the holding does not use them.
        Ref<Transform> leftArmPos, rightArmPos, rightLegPos, leftLegPos;
        float pullFactor = 0;

        void Hold(HoldableCharacter& character) const;
    };

    class BreakingModule {
        VARKEL_RECORD(BreakingModule);

        Ref<AReusableItem> vibration;
        /// Taps to the end; a box and a burst each, so no more than there are of those.
        int tapCount = 3;
        /// Seconds before taps count.
        float breakCooldown = 0;

        void Init(HoldableCharacter& character);
        void Update(MoneyBox& owner);

    private:
        int _currentTapCount = 0;
        CooldownTaps _taps;
    };

    /// One a tap, in tap order; tap k shows entry k - 1 and sets its "number" to k.
    std::vector<Ref<Animator>> boxes;
    /// The burst of each box, and after the third the closing one.
    std::vector<Ref<ParticleSystem>> boxEffects;
    BreakingModule breakingModule;
    HoldModule holdModule;
    /// From the take-over to the third box's burst.
    Ref<AReusableItem> tapEffect;
    Ref<SceneObject> visual;
    /// Hangs still until the last tap drops it.
    Ref<Rigidbody> weight;
    CameraShakeEffect shakeEffect;
    Ref<Transform> afterHandPose;
    /// Carried for the template's sake, like the limb points.
    Ref<Transform> attackPoint;
    bool isHolding = false;

    MoneyBox() : Machine("MoneyBox") {}

    Mode CurrentMode() const { return _mode; }
    bool IsSpent() const override { return _mode == Mode::Complete; }

private:
    void Init(const BaseComponent::InitArgs&) override;
    void TakeOver() override;
    void UpdateModes() override;

    void DropBox(int number);
    /// The burst of box `index`, after `delay` seconds; the third also swings the dancer's gaze up.
    void Burst(int index, float delay);
    void LookUp() const;
    void DropWeight();
    /// Timed by name, like `FinishSequence`, which gives the hand back a while later.
    void DestroyChr();
    void FinishSequence();

    Mode _mode = Mode::Start;
};

}  // namespace Varkel::Kolvark
