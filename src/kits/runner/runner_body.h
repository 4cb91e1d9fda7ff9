#pragma once

#include "platform/base/object.h"
#include "platform/math/quaternion.h"

namespace Varkel {

class CharacterBody;
class CharacterController;

/// What a road runner moves. Known as `RoadRunnerCharacter::IBody`.
class IRunnerBody {
public:
    virtual ~IRunnerBody() = default;

    virtual Vector3 Position() const = 0;
    virtual void SetPosition(Vector3 position) = 0;
    virtual Quaternion Rotation() const = 0;
    virtual Vector3 Velocity() const = 0;
    virtual void SetVelocity(Vector3 velocity) = 0;
    virtual bool UseGravity() const = 0;
    virtual void SetUseGravity(bool useGravity) = 0;

    /// Steers toward a world position for one tick; the height is left to the ground and gravity.
    virtual void MoveTo(Vector3 target, float maxForce) = 0;
    virtual void RotateTo(Quaternion target, float maxTorque) = 0;
    virtual void Look(Quaternion rotation) = 0;
    virtual void Stop() = 0;

    virtual bool OnGround() const = 0;
    virtual Vector3 GroundNormal() const = 0;
    /// Whether it is to be driven in each physics step rather than in each frame.
    virtual bool RequiredFixedUpdate() const = 0;
};

/// A runner's body that is simulated.
class CharacterBodyWrapper : public IRunnerBody {
public:
    explicit CharacterBodyWrapper(CharacterBody& body);

    Vector3 Position() const override;
    void SetPosition(Vector3 position) override;
    Quaternion Rotation() const override;
    Vector3 Velocity() const override;
    void SetVelocity(Vector3 velocity) override;
    bool UseGravity() const override;
    void SetUseGravity(bool useGravity) override;
    void MoveTo(Vector3 target, float maxForce) override;
    void RotateTo(Quaternion target, float) override { Look(target); }
    void Look(Quaternion rotation) override;
    void Stop() override;
    bool OnGround() const override;
    Vector3 GroundNormal() const override;
    bool RequiredFixedUpdate() const override { return true; }

private:
    Ref<CharacterBody> _body;
};

/// A runner's body that is moved by hand.
class CharacterControllerWrapper : public IRunnerBody {
public:
    explicit CharacterControllerWrapper(CharacterController& controller);

    Vector3 Position() const override;
    void SetPosition(Vector3 position) override;
    Quaternion Rotation() const override;
    Vector3 Velocity() const override;
    void SetVelocity(Vector3 velocity) override;
    bool UseGravity() const override { return _useGravity; }
    void SetUseGravity(bool useGravity) override { _useGravity = useGravity; }
    void MoveTo(Vector3 target, float maxForce) override;
    void RotateTo(Quaternion target, float) override { Look(target); }
    void Look(Quaternion rotation) override;
    void Stop() override {}
    bool OnGround() const override;
    Vector3 GroundNormal() const override { return kUp; }
    bool RequiredFixedUpdate() const override { return false; }

private:
    Ref<CharacterController> _controller;
    /// A controller's velocity cannot be written, so a change waits here for the next move.
    Vector3 _velocityDelta = kZero;
    bool _useGravity = true;
};

}  // namespace Varkel
