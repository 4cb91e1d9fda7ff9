#pragma once

#include "core/effects/a_reusable_item.h"
#include "machines/machine.h"

namespace Varkel {
class Collider;
class ReusableGroup;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Stuffs the figure into a washing machine and spins its head while the screen is held. When enough spin has
/// gathered the lid opens and flings it out with one point of damage; a survivor goes on stunned. It works once.
class Washer : public Machine {
    VARKEL_TYPE(Washer, Machine);

    /// Its sound groups are "lidClose", "running" and "lidOpen".
    Ref<Animator> animator;
    /// The lid on layer 0, the drum on layer 1.
    AnimatorId openAnim, closeAnim, shakeAnim, idleAnim;
    /// From the take-over to the hand-back.
    Ref<AReusableItem> tapNHold;
    /// Every frame that the drum spins under a held finger.
    Ref<AReusableItem> vibration;
    /// Each plays as the lid closes; all stop at the hand-back.
    Ref<ReusableGroup> spinEffect;
    /// Put on the thrown figure's hip.
    Ref<AReusableItem> shineEffect;
    /// Where the head and limbs are pulled while the figure goes in.
    Ref<Transform> headPos, leftArmPos, rightArmPos, leftLegPos, rightLegPos;
    Ref<Transform> handAfterPos;
    /// The washer's solid walls, off while the figure goes in and while it is thrown out.
    std::vector<Ref<Collider>> colliders;
    int pullForce = 0;
    /// Seconds of spinning that it takes.
    float spinTime = 0;
    /// Radians a second about the washer's right, at most.
    float spinSpeed = 0;
    /// Spin speed gained or lost a second.
    float acceleration = 2;
    /// Seconds from the kill to the throw.
    float forceDelay = 0.8f;
    /// The figure is thrown toward it.
    Ref<Transform> forcePos;
    float force = 1000;
    /// Seconds from the take-over until the lid closes.
    float EnterDuration = 0;
    float stunAfterApply = 0;
    /// Carried for the template's sake.
    Ref<SceneObject> spinnerObject;
    float distanceToTakeCharacter = 0;

    Washer() : Machine("Washer") {}

    bool IsSpent() const override { return !_isEnabled; }
    /// Whether the lid is closed on the figure.
    bool CanSpin() const { return _canSpin; }
    float CurrentSpinTime() const { return _currentSpinTime; }
    float CurrentSpinSpeed() const { return _currentSpinSpeed; }

private:
    void Init(const BaseComponent::InitArgs&) override;
    void TakeOver() override;
    void UpdateModes() override;
    void NUpdate() override;

    void Enter();
    void Spin();
    void Kill();
    void Throw();
    void GiveBack();
    void SetWalls(bool enabled) const;

    float _currentSpinTime = 0;
    float _currentSpinSpeed = 0;
    float _enterStartTime = 0;
    bool _canSpin = false;
    bool _isEnabled = true;
};

}  // namespace Varkel::Kolvark
