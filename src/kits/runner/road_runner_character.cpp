/*
 * Drives a runner along a road: SetTracker starts a routine that moves the tracker ahead by the
 * input and pulls the body toward the tracker's pose plus a side offset. MoveModule measures that
 * offset from the body itself on each update, so outside pushes count, and keeps it within the
 * side limit. JumpModule works in the same road frame but on the height, following a curve while a
 * jump lasts and gravity otherwise.
 */
#include "kits/runner/road_runner_character.h"

#include "kits/runner/character_body.h"
#include "level/runtime/level_player.h"
#include "platform/physics3d/character_controller.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

/// Below this share of its speed a runner has no direction to face.
constexpr float kStandingShare = 0.05f;
// For this long after a jump begins, ground contact cannot begin another. Without it a held button
// would restart the jump while the ground is still within reach.
constexpr float kTakeOffSeconds = 0.2f;

}  // namespace

VARKEL_FIELDS(RoadRunnerCharacter::MoveModule, speed, sideSpeed, maxSideLimit, maxForce, maxTorque, turnPercentage,
              rotateAccordingToGround, dontStuck, rotationUpdateMode);
VARKEL_FIELDS(RoadRunnerCharacter::JumpModule, jumpCurve, maxJumpHeight, UpOffset, jumpEndSpeedMultiplayer,
              variableJumpHeight);
VARKEL_FIELDS(RoadRunnerCharacter, moveModule, jumpModule);

LevelPlayer* RoadRunnerCharacter::Player() const {
    return _player.Get();
}

void RoadRunnerCharacter::Start(const BaseComponent::InitArgs& args) {
    _player = args.player;
    FindBody();
}

// CharacterBody wins when both are present. With neither, `_body` stays empty and SetTracker
// starts no routine.
void RoadRunnerCharacter::FindBody() {
    if (_body) return;
    if (auto* body = GetComponent<CharacterBody>()) {
        _body = std::make_shared<CharacterBodyWrapper>(*body);
    } else if (auto* controller = GetComponent<CharacterController>()) {
        _body = std::make_shared<CharacterControllerWrapper>(*controller);
    }
}

void RoadRunnerCharacter::SetTracker(RoadTracker tracker, const Pose& localOffset) {
    // The tracker is stored first because MoveModule::Init reads its starting pose from it.
    _roadTracker = std::move(tracker);
    moveModule.Init(localOffset, _roadTracker);
    jumpModule.Init();
    if (!_body) return;
    RoutineManager& clock =
        _body->RequiredFixedUpdate() ? _player->GetFixedRoutineManager() : _player->GetRoutineManager();
    clock.DoRoutine([this] { MoveUpdate(); });
}

void RoadRunnerCharacter::MoveUpdate() {
    if (!Enabled() || IsDestroyed()) return;
    moveModule.UpdatePosition(_roadTracker, input.MoveInput, *_body, Time::Delta());
    input.Consumed();
}

void RoadRunnerCharacter::MoveModule::Init(const Pose& localPose, const RoadTracker& tracker) {
    _pose = tracker.Current();
    SideOffset = localPose.position.x;
}

void RoadRunnerCharacter::MoveModule::UpdatePosition(RoadTracker& tracker, Vector2 moveInput, IBody& body,
                                                     float deltaTime) {
    Vector3 position = body.Position();
    // How far the body trails the target along the road; being ahead counts as 0. With `dontStuck`
    // the target runs on even if the body is held up.
    const float lag = dontStuck ? 0 : std::max(Dot(_pose.position - position, _pose.Forward()), 0.f);
    // The lag is taken off the step so the target waits for a blocked body. At speed 10 and a step
    // of 0.02 the full step is 0.2: a lag of 0.05 leaves 0.15, and a lag of 0.3 leaves the target
    // in place. Backward input never moves it.
    if (const float advance = moveInput.y * speed * deltaTime - lag; moveInput.y > 0 && advance > 0) {
        tracker.MoveForwardSmallAmount(advance);
        _pose = tracker.Current();
    }

    const Vector3 right = _pose.Right();
    SideOffset = Dot(position - _pose.position, right);
    ClampSides(body, right, position);
    SideOffset = Clamp(SideOffset + moveInput.x * sideSpeed * deltaTime, -maxSideLimit, maxSideLimit);

    body.MoveTo(_pose.position + right * SideOffset, maxForce);
    if (rotationUpdateMode == RotationUpdateMode::Update) {
        body.RotateTo(CalculateLookRotation(body, Axis(_pose.Forward(), _pose.Up())), maxTorque);
    }
}

void RoadRunnerCharacter::MoveModule::ClampSides(IBody& body, Vector3 right, Vector3& pos) {
    // Signed, so one subtraction serves both sides: with a limit of 2, an offset of 2.5 gives 0.5
    // and -2.5 gives -0.5.
    const float excess = SideOffset - Clamp(SideOffset, -maxSideLimit, maxSideLimit);
    if (excess == 0) return;
    SideOffset -= excess;
    pos -= right * excess;
    body.SetPosition(pos);

    const float sideways = Dot(body.Velocity(), right);
    // Only speed leading further out is removed; a body already on its way back keeps its own.
    if ((sideways > 0) == (excess > 0)) body.SetVelocity(body.Velocity() - right * sideways);
}

Quaternion RoadRunnerCharacter::MoveModule::CalculateLookRotation(const IBody& body, const Axis& axis) const {
    // Drops the vertical part and scales the sideways one: 0 faces straight along the road, 1
    // faces the true course. Moving 3 sideways and 10 forward with 0.5 gives 1.5 to 10, a turn of
    // about 9 degrees.
    Vector3 direction = axis.LocalToWorld(axis.WorldToLocal(body.Velocity()) * Vector3(turnPercentage, 0, 1));
    if (rotateAccordingToGround && body.OnGround()) direction = ProjectOnPlane(direction, body.GroundNormal());
    return Length(direction) <= std::abs(speed) * kStandingShare ? body.Rotation() : LookRotation(direction, axis.up);
}

bool RoadRunnerCharacter::JumpModule::GroundDisabled() const {
    return Time::PhysicsNow() - _jumpTime < kTakeOffSeconds;
}

void RoadRunnerCharacter::JumpModule::Update(const RoadRunnerCharacter& runner, Vector3& position, float deltaTime) {
    const Pose anchor = runner.AnchorPose();
    const bool held = runner.input.Jump.Value;
    // Measured before HandleJump, which needs the present height to work out the speed.
    UpOffset = Dot(position - anchor.position, anchor.Up());
    if (runner.OnGround()) {
        _verticalVelocity = 0;
        _lastGroundUpOffset = UpOffset;
        if (held && !GroundDisabled()) _jumpTime = Time::PhysicsNow();
    } else {
        _verticalVelocity += Physics::Gravity().y * deltaTime;
    }
    HandleJump(held, deltaTime);
    // The position is rebuilt from the anchor with a z of 0, so nothing of the old place along the
    // road is kept.
    position = anchor.TransformPoint({runner.SideOffset(), UpOffset + _verticalVelocity * deltaTime, 0});
}

void RoadRunnerCharacter::JumpModule::HandleJump(bool jumpInput, float deltaTime) {
    const float elapsed = Time::PhysicsNow() - _jumpTime;
    // The last key's time is the jump's duration; a curve without keys gives 0, so no jump takes
    // hold.
    const float length = jumpCurve.keys.empty() ? 0 : jumpCurve.keys.back().time;
    if (elapsed < length && (jumpInput || !variableJumpHeight)) {
        // The speed that lands on the curve's height in this one step. From ground at 0, with the
        // curve at 0.5, a maximum of 2 and a present height of 0.9, a step of 0.02 needs (1 - 0.9)
        // / 0.02 = 5.
        _verticalVelocity = (_lastGroundUpOffset + jumpCurve.Evaluate(elapsed) * maxJumpHeight - UpOffset) / deltaTime;
        _jumping = true;
    } else if (std::exchange(_jumping, false)) {
        const float end = std::min(elapsed, length);
        // The curve's slope over the last step becomes the speed the runner leaves with, so the
        // arc carries on. `end` stops at the last key.
        const float slope = (jumpCurve.Evaluate(end) - jumpCurve.Evaluate(end - deltaTime)) / deltaTime;
        _verticalVelocity = slope * jumpEndSpeedMultiplayer * maxJumpHeight;
        // Makes the elapsed time infinite, so pressing again in the air cannot resume the curve.
        _jumpTime = -kInfinity;
    }
}

}  // namespace Varkel
