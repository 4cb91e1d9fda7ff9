#pragma once

#include "fatalities/single_character_fatality.h"

namespace Varkel {
class Collider;
class Renderer;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A wheel to which the character is strapped, cranked by a second hand. Each tap speeds it up; at full speed for
/// long enough the character is flung off, dragged down to the ground, throws up and dies. It works once.
class SpinWheel : public SingleCharacterFatality {
    VARKEL_TYPE(SpinWheel, SingleCharacterFatality);

public:
    struct WheelModule {
        VARKEL_RECORD(WheelModule);
        Ref<Collider> WheelCollider;
        /// Turned about their own forward axis; the holder of the crank hand turns the other way.
        Ref<SceneObject> wheel, handle;
        Ref<Transform> handHolder;
        /// The rope, whose own material's texture scrolls with the wheel, slowed by `ropeSpeedSlowerMultiple`.
        Ref<Renderer> ropeMat;
        float ropeSpeedSlowerMultiple = 1;
        /// Degrees a second. Taps add to it, and it is never reset.
        float wheelRotateSpeed = 0;
        float wheelKillEnemyRotateSpeedAcceleration = 0;
        float wheelKillEnemyRotateMaxSpeed = 0;
        /// Seconds at full speed before the fling.
        float wheelKillEnemyRotateTime = 0;
        /// How hard the body is held to the holders, and thrown forward at the fling.
        float pullForce = 0;
        float forwardFallForce = 0;
        Ref<Transform> headPos, leftArmPos, rightArmPos, leftLegPos, rightLegPos;

        float TimeAtFullSpeed() const { return time; }

    private:
        friend SpinWheel;
        bool _canRotate = false;
        bool _isCharacterOnWheel = false;
        float time = 0;
        bool _previousInput = false;
    };

    struct ThrowModule {
        VARKEL_RECORD(ThrowModule);
        /// The hip is dragged toward this, sinking `distanceToDown` over `throwDuration` seconds, and throws up
        /// `timeToVomit` seconds later.
        Ref<Transform> draggerPosition;
        float distanceToDown = 0;
        float throwDuration = 0;
        float timeToVomit = 0;
    };

    struct HandModule {
        VARKEL_RECORD(HandModule);
        Ref<SceneObject> secondHand;
    };

    Ref<Transform> handEndPos;
    float vomitDuration = 0;
    /// Units a second that the dragged hip may move.
    float charDragSpeed = 0;
    float timeToShowVomitOnGround = 0;
    Ref<AReusableItem> vibration;
    ThrowModule throwModule;
    WheelModule wheelModule;
    HandModule handModule;
    Ref<AReusableItem> throwUpEffect, dustEffect, vomitOnGroundEffect, taptapEffect;

    SpinWheel() : SingleCharacterFatality("SpinWheel") {}

    bool IsSpent() const override { return _isFinished; }
    bool IsThrowing() const { return _isThrowing; }
    int Throws() const { return _throws; }
    /// For an animation event.
    void PlayThrowUpEffect();

private:
    void Init(const BaseComponent::InitArgs& args) override;
    void StartFatality() override;
    void DuringFatality() override;
    bool FinishCondition() override { return _isFinished; }
    void FinishFatality() override;

    void HoldOnWheel();
    void Rotate(float degrees);
    void StartThrowing();
    void LetThrow();
    void MoveRigidbodyToTarget(Rigidbody& body, Vector3 target) const;
    void VomitToDeath();
    Transform* Mouth() const;

    bool _isFinished = false;
    bool isThrowUpEffectPlayed = false;
    bool _isThrowing = false;
    int _throws = 0;
};

}  // namespace Varkel::Kolvark
