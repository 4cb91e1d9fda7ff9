#include "level/components/values/position_component.h"

#include "platform/reflect/describe.h"
#include "platform/scene/transform.h"

namespace Varkel {

VARKEL_COMPONENT(PositionComponent, _parent, _connections);

void PositionComponent::Data::Start(const InitArgs& args) {
    _parentTransform = args.parentTr;
    Fire(kPosition, WorldPosition());
}

Value PositionComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    return index == kGet ? Value(WorldPosition()) : Value();
}

// A plain sum: the parent's rotation and scale play no part.
Vector3 PositionComponent::Data::WorldPosition() const {
    return _parentTransform->Position() + position;
}

}  // namespace Varkel
