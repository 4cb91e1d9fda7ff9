/*
 * Puts two kinds of body behind one interface, so that the runner's step can steer either in the
 * same way. The simulated body passes calls on to its `CharacterBody` and that body's rigidbody.
 * The controller's velocity can only be read, so a written one is kept as a difference and takes
 * effect in the next `MoveTo`.
 */
#include "kits/runner/runner_body.h"

#include "kits/runner/character_body.h"
#include "platform/physics3d/character_controller.h"
#include "platform/physics3d/rigidbody.h"

namespace Varkel {

CharacterBodyWrapper::CharacterBodyWrapper(CharacterBody& body) : _body(body) {}

Vector3 CharacterBodyWrapper::Position() const {
    return _body->GetRigidbody().Position();
}

void CharacterBodyWrapper::SetPosition(Vector3 position) {
    _body->GetRigidbody().SetPosition(position);
}

Quaternion CharacterBodyWrapper::Rotation() const {
    return _body->GetRigidbody().Rotation();
}

Vector3 CharacterBodyWrapper::Velocity() const {
    return _body->GetRigidbody().Velocity();
}

void CharacterBodyWrapper::SetVelocity(Vector3 velocity) {
    _body->GetRigidbody().SetVelocity(velocity);
}

bool CharacterBodyWrapper::UseGravity() const {
    return _body->GetRigidbody().UseGravity();
}

void CharacterBodyWrapper::SetUseGravity(bool useGravity) {
    _body->GetRigidbody().SetUseGravity(useGravity);
}

void CharacterBodyWrapper::MoveTo(Vector3 target, float maxForce) {
    // In the air the ground normal is not asked for, and world up is passed instead.
    _body->MoveTo(target, maxForce, OnGround() ? GroundNormal() : kUp);
}

void CharacterBodyWrapper::Look(Quaternion rotation) {
    _body->RotateTo(rotation);
}

void CharacterBodyWrapper::Stop() {
    SetVelocity(kZero);
    _body->GetRigidbody().SetAngularVelocity(kZero);
}

bool CharacterBodyWrapper::OnGround() const {
    return _body->OnGround();
}

Vector3 CharacterBodyWrapper::GroundNormal() const {
    return _body->GroundNormal();
}

CharacterControllerWrapper::CharacterControllerWrapper(CharacterController& controller) : _controller(controller) {}

Vector3 CharacterControllerWrapper::Position() const {
    return _controller->GetTransform().Position();
}

void CharacterControllerWrapper::SetPosition(Vector3 position) {
    _controller->GetTransform().SetPosition(position);
}

Quaternion CharacterControllerWrapper::Rotation() const {
    return _controller->GetTransform().Rotation();
}

Vector3 CharacterControllerWrapper::Velocity() const {
    // Counts the waiting change, so a read after `SetVelocity` gives the written value before the
    // controller has moved.
    return _controller->Velocity() + _velocityDelta;
}

void CharacterControllerWrapper::SetVelocity(Vector3 velocity) {
    // A second write replaces the first instead of adding to it: with the controller at 3, writing
    // 5 and then 4 leaves a difference of 1.
    _velocityDelta = velocity - _controller->Velocity();
}

void CharacterControllerWrapper::MoveTo(Vector3 target, float maxForce) {
    const Vector3 change = std::exchange(_velocityDelta, kZero);
    const float dt = Time::Delta();
    if (dt <= 0) return;
    Vector3 velocity = _controller->Velocity();
    // The acceleration that would reach the target within this tick, levelled and then cut to
    // `maxForce`; mass plays no part. From rest, 1 unit away with a `dt` of 0.02, it asks for
    // 2500, is cut to 300 and adds 6 units a second.
    velocity += ClampLength(WithY(((target - Position()) / dt - velocity) / dt, 0), maxForce) * dt;
    if (_useGravity && !OnGround()) velocity.y += Physics::Gravity().y * dt;
    // `change` joins after the clamp, so a written velocity is not held back by `maxForce`.
    _controller->Move((velocity + change) * dt);
}

void CharacterControllerWrapper::Look(Quaternion rotation) {
    _controller->GetTransform().SetRotation(rotation);
}

bool CharacterControllerWrapper::OnGround() const {
    return _controller->IsGrounded();
}

}  // namespace Varkel
