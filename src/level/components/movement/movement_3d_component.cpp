/*
 * Moves 3D rigidbodies along position and rotation curves, one fixed step at a time. Start
 * prepares the curves and leaves asking for the bodies to the next step, when each one gets an
 * entry with its own time, direction and offset. Inputs change those entries rather than the
 * bodies; Step does the moving, by advancing an entry's time, letting PassEnd apply the mode at
 * either end and evaluating the pose there. The routine stops itself once no body is running, so
 * whatever sets a body going has to call EnsureRoutine.
 */
#include "level/components/movement/movement_3d_component.h"

#include "level/runtime/level_player.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel {

VARKEL_FIELDS(Movement3DComponent::Data::OffsetInfo, time, position, rotation);
VARKEL_COMPONENT(Movement3DComponent, _connections, movement, autoStart, offsetMode, offsets, mode, movementDirection);

auto Movement3DComponent::Data::OffsetInfo::GetOffsetInfoByIndex(const OffsetInfo& info, int index) -> OffsetInfo {
    // Body 0 gets no shift; with 0.5 seconds and 2 units per body, body 3 gets 1.5 seconds and 6
    // units.
    const auto times = static_cast<float>(index);
    return {info.time * times, info.position * times, info.rotation};
}

void Movement3DComponent::Data::Start(const InitArgs&) {
    movement.positionData.EnsureInit();
    movement.rotationData.EnsureInit();
    OnNextStep([this] { CollectBodies(); }, IfStopped::Run);
}

Value Movement3DComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    // Only the clock is set. The body itself follows in the next step that finds it with a
    // direction other than 0.
    const auto seek = [this](float time) { _selection.ForEach(_movingBodies, [=](auto& body) { body.time = time; }); };
    switch (index) {
        case kForward: Run(MovementDirection::Forward); break;
        case kBackward: Run(MovementDirection::Backward); break;
        case kRewind:
            // This leaves the directions as they were. With a narrower selection the routine runs
            // on, and a body that was moving continues from 0.
            if (_selection.IsAll()) _updater.Stop();
            seek(0);
            break;
        case kPause: _selection.ForEach(_movingBodies, [](auto& body) { body.direction = 0; }); break;
        case kSelect: _selection.index = InputIndex(input); break;
        // The input is a share of the path: 0.25 on a path of 4 seconds seeks to 1 second.
        case kSeek: seek(movement.totalTime * input.AsFloat()); break;
    }
    return {};
}

void Movement3DComponent::Data::CollectBodies() {
    const bool forward = movementDirection == MovementDirection::Forward;
    for (const Value& answer : Ask(kBodies)) {
        Rigidbody* rigidbody = answer.TryObject<Rigidbody>();
        if (!rigidbody) continue;
        // Counts the bodies accepted so far, so an answer that is no Rigidbody uses up no offset.
        const OffsetInfo offset = OffsetOf(static_cast<int>(_movingBodies.size()));
        // A backward body counts its offset from the far end: with 5 seconds in total and an
        // offset of 1 it starts at 4. The direction is set even without autoStart, when only the
        // missing routine keeps the bodies still.
        _movingBodies.push_back({.rigidbody = rigidbody,
                                 .time = forward ? offset.time : movement.totalTime - offset.time,
                                 .direction = static_cast<int>(movementDirection),
                                 .offsetInfo = offset,
                                 .positionOffset = position});
    }
    if (autoStart) EnsureRoutine();
}

auto Movement3DComponent::Data::OffsetOf(int bodyIndex) const -> OffsetInfo {
    if (offsetMode == OffsetMode::None) return OffsetInfo::None();
    const bool ordered = offsetMode == OffsetMode::Ordered;
    // Ordered reads just the first offset, whatever the body. With two offsets set by hand, a
    // third body throws.
    if ((ordered ? 0 : bodyIndex) >= std::ssize(offsets)) throw ArgumentOutOfRangeError("A moving body has no offset.");
    return ordered ? OffsetInfo::GetOffsetInfoByIndex(offsets[0], bodyIndex) : offsets[bodyIndex];
}

void Movement3DComponent::Data::Run(MovementDirection direction) {
    EnsureRoutine();
    // CollectBodies reads this too, so an order to all that comes before there are any bodies
    // still decides which way they will go.
    if (_selection.IsAll()) movementDirection = direction;
    _selection.ForEach(_movingBodies, [=](auto& body) { body.direction = static_cast<int>(direction); });
}

void Movement3DComponent::Data::EnsureRoutine() {
    _updater.EnsureRunning(Player().GetFixedActionManager(), [this] { Step(); });
}

void Movement3DComponent::Data::Step() {
    bool anyRunning = false;
    for (MovingBody3D& body : _movingBodies) {
        if (body.direction == 0 || !body.rigidbody) continue;
        anyRunning = true;
        // A body that is stopped in here is still moved below, to the pose of its final time.
        Advance(body);
        const Pose pose = PoseAt(body.offsetInfo, body.time);
        body.rigidbody->MovePosition(pose.position + body.positionOffset);
        body.rigidbody->MoveRotation(pose.rotation);
    }
    if (!anyRunning) _updater.Stop();
}

void Movement3DComponent::Data::Advance(MovingBody3D& body) {
    // The product lets a ping-pong turn round without changing the order given: direction 1 with
    // loopingDirection -1 runs back.
    body.time += Time::PhysicsDelta() * static_cast<float>(body.direction * body.loopingDirection);
    if (body.time > movement.totalTime || body.time < 0) PassEnd(body, body.time > movement.totalTime);
}

void Movement3DComponent::Data::PassEnd(MovingBody3D& body, bool isFarEnd) {
    const float total = movement.totalTime;
    if (mode == Mode::Normal || mode == Mode::ResetOnFinish) {
        // Each order to go on from the far end leaves the time further past it. Coming back from there is no arrival.
        if (isFarEnd != (body.direction > 0)) return;
        if (!isFarEnd) {
            body.time = 0;
            body.direction = 0;
            return;
        }
    }
    switch (mode) {
        case Mode::Normal:
            // Cleared before the output, whose targets may order the body on at once; clearing it
            // afterwards would undo that order.
            body.direction = 0;
            Fire(kReachedEnd);
            break;
        case Mode::Loop:
            // Keeps the overshoot, so that laps lose no time: on a path of 2 seconds, 2.01 becomes
            // 0.01 and -0.01 becomes 1.99.
            body.time += isFarEnd ? -total : total;
            Fire(isFarEnd ? kReachedEnd : kReachedStart);
            break;
        case Mode::PingPongLoop:
            body.time = isFarEnd ? total : 0;
            body.loopingDirection = -body.loopingDirection;
            Fire(body.loopingDirection < 0 ? kReachedEnd : kReachedStart);
            break;
        case Mode::ContinueFromEnd:
            body.time = isFarEnd ? 0 : total;
            // Shifts the path so that its other end lies where the body now stands. If that end is
            // at x = 0 and the body at x = 7, the offset becomes 7 and the next pass starts from
            // there.
            body.positionOffset = body.rigidbody->Position() - PoseAt(body.offsetInfo, body.time).position;
            break;
        case Mode::ResetOnFinish: {
            // Back to the body's own offset, not to 0: with 0.5 seconds it waits at 0.5 for the
            // next order.
            body.time = body.offsetInfo.time;
            body.direction = 0;
            const Pose start = PoseAt(body.offsetInfo, body.time);
            body.rigidbody->SetPosition(start.position + body.positionOffset);
            body.rigidbody->SetRotation(start.rotation);
            break;
        }
    }
}

Pose Movement3DComponent::Data::PoseAt(const OffsetInfo& offset, float time) const {
    const float total = movement.totalTime;
    // GetPose passes times that Advance has not wrapped, so they are folded here, by one length at
    // most. With a total of 2, a time of 2.5 becomes 0.5 in a loop and 1.5 in a ping-pong.
    if (mode == Mode::Loop) time = time > total ? time - total : time < 0 ? time + total : time;
    if (mode == Mode::PingPongLoop) time = time > total ? 2 * total - time : std::abs(time);
    return {movement.positionData.Evaluate(time) + offset.position, Euler(movement.rotationData.Evaluate(time))};
}

}  // namespace Varkel
