/*
 * Three independent spinners: two turn their own object each frame, and the third drives a pair of
 * objects each physics step.
 */
#include "visuals/scene/rotate.h"

#include "core/geometry/physics_extensions.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel {

VARKEL_FIELDS(Rotate, angle);
VARKEL_FIELDS(RotateAroundYourself, revolutionPerSecond, X, Y, Z);
VARKEL_FIELDS(RotationTest, testObject, rotationApplyObject, angularVelocity);

void Rotate::OnFirstFrame() {
    angle = GetTransform().EulerAngles();
}

void Rotate::OnFrame() {
    // Adds to the kept angles instead of reading them back, as a rotation can convert to different
    // Euler angles that mean the same.
    angle.y += Time::Delta() * kDegreesPerSecond;
    GetTransform().SetEulerAngles(angle);
}

void RotateAroundYourself::OnFrame() {
    const float step = revolutionPerSecond * 360 * Time::Delta();
    Transform& transform = GetTransform();
    // Multiplying on the right applies the step about the object's own axes. One revolution a
    // second over 0.02 seconds is 7.2 degrees.
    transform.SetLocalRotation(transform.LocalRotation() * Euler(X ? step : 0, Y ? step : 0, Z ? step : 0));
}

void RotationTest::OnPhysicsStep() {
    const Vector3 velocity = angularVelocity * kDeg2Rad;
    // Set again every step, so that drag or contacts do not slow the body for good.
    testObject->SetAngularVelocity(velocity);
    Quaternion rotation = rotationApplyObject->Rotation();
    PhysicsExtensions::ApplyAngularVelocity(rotation, Time::PhysicsDelta(), velocity);
    rotationApplyObject->SetRotation(rotation);
}

}  // namespace Varkel
