#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {

class Rigidbody;

/// Spins its object about the world's vertical axis at 100 degrees a second.
class Rotate : public Behaviour {
    VARKEL_TYPE(Rotate, Behaviour);

public:
    static constexpr float kDegreesPerSecond = 100;

    /// Euler degrees in the world, taken from the object before its first frame.
    Vector3 angle = kZero;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Spins its object about its own axes.
class RotateAroundYourself : public Behaviour {
    VARKEL_TYPE(RotateAroundYourself, Behaviour);

public:
    float revolutionPerSecond = 1;
    bool X = false;
    bool Y = true;
    bool Z = false;

private:
    void OnFrame() override;
};

/// Turns one object by the physics engine and another by the game's own integration of the same angular velocity,
/// so that the two can be compared side by side.
class RotationTest : public Behaviour {
    VARKEL_TYPE(RotationTest, Behaviour);

public:
    Ref<Rigidbody> testObject;
    Ref<Transform> rotationApplyObject;
    /// Degrees a second.
    Vector3 angularVelocity = kZero;

private:
    void OnPhysicsStep() override;
};

}  // namespace Varkel
