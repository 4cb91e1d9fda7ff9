/*
 * Steers 2D bodies along a pose curve by giving them new velocities in each fixed step. Entries
 * come from the bodies asked for after Start, or from a spawner through AddBody; an entry's id is
 * its index and stays valid, because entries are never erased. Step brakes the entries whose
 * velocity is 0, while the others advance in time and are steered to the pose they have reached.
 * The routine stops after a step in which nothing moved.
 */
#include "level/components/movement/movement_module.h"

#include "level/components/movement/steering.h"
#include "level/runtime/level_player.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel {

VARKEL_COMPONENT(MovementModule, _mode, autoStart, motorForce, startFromInitialPosition);

void MovementModule::Data::Start(const InitArgs& args) {
    BaseData::Start(args);
    EnsureData();
    OnNextStep([this] { CollectBodies(); });
}

Value MovementModule::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kQueryInput: return this;
        case kBackward: SetSelectedSpeed(-1); break;
        case kStop: SetSelectedSpeed(0); break;
        case kSelect: _selection.index = InputIndex(input); break;
        case kSetTime:
            EnsureRoutine();
            // A stopped entry takes the new time but stays where it is until it gets a velocity.
            _selection.ForEach(_objects, [time = input.AsFloat()](MovingObject& entry) { entry.time = time; });
            break;
        default: SetSelectedSpeed(1); break;
    }
    return {};
}

int MovementModule::Data::AddBody(Rigidbody2D* body, float normalizedTime) {
    EnsureRoutine();
    EnsureData();  // A spawner may hand over a body before this has started.
    // With a duration of 4 seconds, 0.25 starts the body at 1 second.
    _objects.push_back({.time = poseCurve.duration * normalizedTime, .body = body});
    if (startFromInitialPosition) UpdatePose(_objects.back());
    return static_cast<int>(_objects.size()) - 1;
}

void MovementModule::Data::RemoveBody(int id) {
    // The entry stays behind without a body, since erasing it would shift the ids after it.
    _objects.at(id).body = nullptr;
    _objects.at(id).velocity = 0;
}

void MovementModule::Data::SetBody(int id, Rigidbody2D* body) {
    // The checked access comes first and throws for an unknown id, so the plain index below is
    // within range.
    _objects.at(id).body = body;
    UpdatePose(_objects[id]);
}

void MovementModule::Data::CollectBodies() {
    // An answer that is no Rigidbody2D still takes up an entry, so the ids follow the order of the
    // answers.
    for (const Value& answer : Ask(kBodies)) AddBody(answer.TryObject<Rigidbody2D>(), 0);
    if (!autoStart) return;
    EnsureRoutine();
    // This also sets going what a spawner added before this step.
    for (MovingObject& entry : _objects) entry.velocity = 1;
}

void MovementModule::Data::SetSelectedSpeed(float speed) {
    if (speed != 0) EnsureRoutine();
    _selection.ForEach(_objects, [speed](MovingObject& entry) { entry.velocity = speed; });
}

void MovementModule::Data::EnsureRoutine() {
    _routine.EnsureRunning(Player().GetFixedActionManager(), [this] { Step(); });
}

void MovementModule::Data::Step() {
    bool anyMoving = false;
    // Goes by index and reads the size anew each time, because an output fired in Advance may add
    // entries and move the storage.
    for (std::size_t id = 0; id < _objects.size(); ++id) {
        if (_objects[id].velocity == 0) {
            Brake(_objects[id]);
            continue;
        }
        anyMoving = _objects[id].updated = true;
        Advance(id);
        Drive(_objects[id]);
    }
    if (!anyMoving) _routine.Stop();
}

void MovementModule::Data::Brake(MovingObject& entry) const {
    // Clearing the flag makes this happen once per stop; later steps leave the body to whatever
    // else moves it.
    if (!std::exchange(entry.updated, false) || !entry.body) return;
    entry.body->SetVelocity({0, 0});
    if (poseCurve.hasAngle) entry.body->SetAngularVelocity(0);
}

// An end is noticed in the step after the time has passed it.
void MovementModule::Data::Advance(std::size_t id) {
    MovingObject& entry = _objects[id];
    const float duration = poseCurve.duration;
    const float next = entry.time + entry.velocity * Time::PhysicsDelta();
    const bool forward = entry.velocity > 0;
    if (forward ? entry.time <= duration : entry.time >= 0) {
        entry.time = next;
        return;
    }

    const float passedEnd = forward ? duration : 0;
    const float otherEnd = forward ? 0 : duration;
    if (_mode == Mode::Loop || _mode == Mode::ContinueFromEnd) {
        // On a path from x = 0 to x = 5, each forward pass adds 5 to the offset and each backward
        // pass takes 5 away.
        if (_mode == Mode::ContinueFromEnd) entry.offset += poseCurve.Point(passedEnd) - poseCurve.Point(otherEnd);
        // Carries the overshoot over: with a duration of 2, 2.03 becomes 0.03 going forward, and
        // -0.03 becomes 1.97 going backward.
        entry.time = next + (otherEnd - passedEnd);
        return;
    }
    entry.velocity = 0;  // Before the output, whose targets may set it going again, or add bodies.
    Fire(forward ? kReachedEnd : kReachedStart, static_cast<float>(id));
    // Looked up again, as `entry` dangles if the output made the vector grow. Drive still takes
    // the body to this time before the next step brakes it.
    _objects[id].time = _mode == Mode::ResetOnFinish ? otherEnd : passedEnd;
}

void MovementModule::Data::Drive(const MovingObject& entry) const {
    if (!entry.body) return;
    SteerTo(*entry.body, EvaluatePosition(entry.time, entry.offset));
    if (poseCurve.hasAngle) SteerBy(*entry.body, DeltaAngle(entry.body->Rotation(), EvaluateAngle(entry.time)));
}

}  // namespace Varkel
