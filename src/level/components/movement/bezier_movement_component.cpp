/*
 * Builds the path in world space, collects the linked bodies and passes inputs on to the selected
 * ones. `Start` makes the path first and collects bodies a frame later, since each body begins on
 * that path. Motion runs in one shared routine, which a body starts when it is told to go and
 * which ends itself once all of them are paused.
 */
#include "level/components/movement/bezier_movement_component.h"

#include "level/components/movement/bezier_connected_body.h"
#include "level/components/movement/bezier_debug_panel.h"
#include "level/runtime/level_player.h"
#include "platform/base/log.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel {

VARKEL_COMPONENT(BezierMovementComponent, _connections, _rotation, maxSpeed, damping, autoStart, mode,
                 enableDebugButtons, applyRotation, forwardAngleOffset, backwardAngleOffset, path);

void BezierMovementComponent::Data::Start(const InitArgs& args) {
    const Pose pose{position, _rotation};
    // Works on a clone, so the stored path stays relative to the component.
    _path = path.Clone();
    for (BezierPath3D::Point& point : _path.Points()) {
        // The control points are transformed like the positions, so the curve keeps its shape when
        // the component is turned.
        for (Vector3* place : {&point.position, &point.leftControl, &point.rightControl})
            *place = pose.TransformPoint(*place);
    }
    if (enableDebugButtons) {
        SceneObject::Create("BezierMovement Temp Buttons", args.parentTr.Get()).AddComponent<Temp>().SeedData(*this);
    }
    OnNextFrame([this] { CollectBodies(); });
}

Value BezierMovementComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    const auto order = [this](auto method, auto... args) {
        // With one body selected, only that one gets the order; with an index past the end, none
        // does.
        _selection.ForEach(_connectedBodies, [&](const auto& body) { std::invoke(method, *body, args...); });
    };
    // Direction and damping are ignored unless the input is a number, so an empty signal can't
    // pause a body or change its damping.
    const bool isNumber = input.GetKind() == Value::Kind::Float;
    switch (index) {
        case kSelect: _selection.index = InputIndex(input); break;
        case kForward: order(&ConnectedBody::Forward, 1.f); break;
        case kBackward: order(&ConnectedBody::Backward, -1.f); break;
        case kStop: order(&ConnectedBody::Stop); break;
        case kReset: order(&ConnectedBody::Reset); break;
        case kResetToEnd: order(&ConnectedBody::ResetToEnd); break;
        case kSetDirection:
            if (isNumber) order(&ConnectedBody::SetDirection, input.AsFloat());
            break;
        case kSetDamping:
            if (isNumber) SetDamping(input.AsFloat());
            break;
    }
    return this;
}

int BezierMovementComponent::Data::AddBody(Rigidbody2D* body, float) {
    // The id is the body's place in the list, which is why a removal shifts the later ones.
    const int id = static_cast<int>(_connectedBodies.size());
    _connectedBodies.push_back(std::make_shared<ConnectedBody>(*this, body, id));
    return id;
}

void BezierMovementComponent::Data::SetSpeed(int id, float speed) {
    _connectedBodies.at(id)->SetMaxSpeed(speed);
}

void BezierMovementComponent::Data::RemoveBody(int id) {
    // Released before the erase, so the body is left at rest instead of keeping its last velocity.
    _connectedBodies.at(id)->Release();
    _connectedBodies.erase(_connectedBodies.begin() + id);
}

void BezierMovementComponent::Data::SetBody(int id, Rigidbody2D* body) {
    _connectedBodies.at(id)->SetBody(body);
}

float BezierMovementComponent::Data::GetNormalizedTime(int id) const {
    return _connectedBodies.at(id)->NormalizedTime();
}

void BezierMovementComponent::Data::CollectBodies() {
    if (!HasLinks(kBodies)) return Log::Error("There is no rigidbody connected to the BezierMovementComponent");
    for (const Value& answer : Ask(kBodies)) {
        if (auto* body = answer.TryObject<Rigidbody2D>()) AddBody(body, 0);
    }
    // Goes through the normal input, so it reaches the bodies selected at that time.
    if (autoStart) HandleInput(this, kForward, {});
}

void BezierMovementComponent::Data::SetDamping(float value) {
    // The negated test also turns NaN away. A value of 0 passes and freezes the speed.
    if (!(value >= 0)) return Log::Error("Damping should be positive number!");
    _selection.ForEach(_connectedBodies, [value](const auto& body) { body->SetDamping(value); });
}

void BezierMovementComponent::Data::EnsureRoutine() {
    _routine.EnsureRunning(Player().GetFixedActionManager(), [this] { Step(); });
}

void BezierMovementComponent::Data::Step() {
    bool anyPlaying = false;
    for (std::size_t id = 0; id < _connectedBodies.size(); ++id) {
        // Holds its own reference, because an output fired in `Step` may take the body out of the
        // list while its code still runs.
        const std::shared_ptr<ConnectedBody> body = _connectedBodies[id];
        if (!body->IsPlaying()) continue;
        anyPlaying = true;
        body->Step();
    }
    // A body that pauses in this pass was counted as playing, so the routine ends one pass later.
    if (!anyPlaying) _routine.Stop();
}

}  // namespace Varkel
