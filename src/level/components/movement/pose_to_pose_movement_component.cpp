/*
 * Takes 2D bodies from wherever they stand to a chosen pose in a set time, by giving them
 * velocities in each fixed step. Each body has an entry for its move: StartMoving records the
 * start pose, the target index and the time, and Travel interpolates between the poses until the
 * time is up, then goes on to the pose that the target names as its next. A target index outside
 * the list means that the body is not travelling. Poses are stored relative to the component and
 * pass through WorldPose before use.
 */
#include "level/components/movement/pose_to_pose_movement_component.h"

#include "level/components/movement/steering.h"
#include "level/runtime/level_player.h"
#include "platform/assets/content_reader.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Varkel {

VARKEL_FIELDS(PoseToPoseMovementComponent::Pose, _autoPlay, position, angle);
VARKEL_FIELDS(PoseToPoseMovementComponent::SpeedModule, mode, value, value2, easeMode);
VARKEL_COMPONENT(PoseToPoseMovementComponent, _connections, _rotation, poses, speedModule, initialPoseIndex);

auto PoseToPoseMovementComponent::Pose::LerpUnclamped(const Pose& from, const Pose& to, float t) -> Pose {
    return {Varkel::LerpUnclamped(from.position, to.position, t), Varkel::LerpUnclamped(from.angle, to.angle, t)};
}

void PoseToPoseMovementComponent::Pose::ReadContent(const Json& json, ContentReader& reader) {
    reader.ReadFields(json, {&StaticType(), this});
    // Has to go through the setter, which stores the complement: index 2 is kept as -3, and the
    // default of 0 reads back as -1.
    if (const Json* next = json.Find("autoPlay")) SetAutoPlay(next->AsInt());
}

void PoseToPoseMovementComponent::Data::Start(const InitArgs&) {
    speedModule.easeMode.EnsureInit(true);
    OnNextStep([this] { CollectBodies(); });
}

Value PoseToPoseMovementComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kMoveTo:
            EnsureRoutine();
            // The index is not checked here. One outside the list makes Step treat the body as not
            // travelling.
            _selection.ForEach(_objects,
                               [pose = InputIndex(input)](MovingObject& object) { object.StartMoving(pose); });
            break;
        case kJumpTo:
            // WorldPose indexes the list directly, so the range has to be checked first.
            if (const int pose = InputIndex(input); IsPose(pose)) {
                _selection.ForEach(_objects, [&](MovingObject& object) { object.MoveImmediately(WorldPose(pose)); });
            }
            break;
        case kStop: _selection.ForEach(_objects, std::mem_fn(&MovingObject::Stop)); break;
        case kSelect: _selection.index = InputIndex(input); break;
        case kPoseCount: return static_cast<float>(poses.size());
    }
    return {};
}

auto PoseToPoseMovementComponent::Data::WorldPose(int index) const -> Pose {
    Pose pose = poses[index];
    // Turned first, then shifted: for a component at (10, 0) turned by 90 degrees, a pose at (2,
    // 0) with angle 0 becomes (10, 2) with angle 90.
    pose.position = ToVector2(position + _rotation * ToVector3(pose.position));
    pose.angle += ConvertToAngle(_rotation);
    return pose;
}

void PoseToPoseMovementComponent::Data::CollectBodies() {
    for (const Value& answer : Ask(kBodies)) _objects.push_back({.body = InputObject<Rigidbody2D>(answer)});
    if (!IsPose(initialPoseIndex)) return;

    const Pose initial = WorldPose(initialPoseIndex);
    for (MovingObject& object : _objects) {
        object.body->GetTransform().SetPosition(ToVector3(initial.position));
        object.body->GetTransform().SetRotation(Euler(0, 0, initial.angle));
        object.StartMoving(initial.AutoPlay());
        // Replaces the start that StartMoving read from the rigidbody, so the first move begins
        // exactly at the initial pose even if the body has not yet taken over the transform.
        object.startPose = initial;
    }
    EnsureRoutine();
}

void PoseToPoseMovementComponent::Data::EnsureRoutine() {
    _routine.EnsureRunning(Player().GetFixedActionManager(), [this] { Step(); });
}

void PoseToPoseMovementComponent::Data::Step() {
    bool anyTravelling = false;
    for (MovingObject& object : _objects) {
        if (object.body && IsPose(object.targetIndex)) {
            anyTravelling = true;
            if (speedModule.mode != SpeedMode::AccelerationSpeed) Travel(object);
        } else if (object.updated) {
            object.Stop();
        }
    }
    if (!anyTravelling) _routine.Stop();
}

void PoseToPoseMovementComponent::Data::Travel(MovingObject& object) const {
    const Pose target = WorldPose(object.targetIndex);
    // Half a second into a move of 2 seconds gives 0.25.
    const float progress = (Time::PhysicsNow() - object.startTime) / speedModule.Time();
    if (progress < 1) {  // False for the NaN of a move that takes no time.
        // Blends from the recorded start and not from the current position, so a body pushed off
        // its way is steered back to it. Without a clamp, an eased value of 1.1 goes a tenth of
        // the way past the target.
        object.MoveToward(Pose::LerpUnclamped(object.startPose, target, speedModule.easeMode.Evaluate(progress)));
    } else {
        object.MoveToward(target);
        // Without a next pose this sets -1, and the following step halts the body, after the
        // velocity given above has had its step to reach the target.
        object.StartMoving(target.AutoPlay());
    }
}

void PoseToPoseMovementComponent::Data::MovingObject::StartMoving(int poseIndex) {
    startPose = {body->Position(), body->Rotation()};
    targetIndex = poseIndex;
    startTime = Time::PhysicsNow();
}

void PoseToPoseMovementComponent::Data::MovingObject::MoveToward(const Pose& pose) {
    SteerTo(*body, pose.position);
    SteerBy(*body, pose.angle - body->Rotation());  // Not the short way: a pose may be several turns away.
    // Tells Step that the body has a velocity to be taken away once it no longer travels.
    updated = true;
}

void PoseToPoseMovementComponent::Data::MovingObject::MoveImmediately(const Pose& pose) {
    MoveToward(pose);  // Brings a pose that is far away within reach of one step.
    Stop();
    body->MovePosition(pose.position);
    body->MoveRotation(pose.angle);
    // Has to come last, as MoveToward sets it. The body is already halted, so Step has nothing
    // left to stop.
    updated = false;
}

void PoseToPoseMovementComponent::Data::MovingObject::Stop() {
    targetIndex = -1;
    Halt(*body);
}

}  // namespace Varkel
