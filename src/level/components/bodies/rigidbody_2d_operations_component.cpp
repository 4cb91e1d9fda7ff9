/*
 * Lets the wiring read, place and steer one 2D body. The body comes from an input or from a lookup
 * put off to the next step, and the position, steering and velocity inputs use it directly, so it
 * must be there before they arrive.
 */
#include "level/components/bodies/rigidbody_2d_operations_component.h"

#include "level/components/movement/steering.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(Rigidbody2DOperationsComponent, _connections);

void Rigidbody2DOperationsComponent::Data::Start(const InitArgs&) {
    const auto findBody = [this] {
        // A body given before this runs is kept.
        if (!_rb) _rb = Fire(kBody).TryObject<Rigidbody2D>();
    };
    OnNextStep(findBody, IfStopped::Run);
}

Value Rigidbody2DOperationsComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kGetPosition: return ToVector3(_rb->Position());
        case kSetPosition: _rb->SetPosition(ToVector2(input.AsVector())); break;
        case kSteerTo: SteerTo(*_rb, ToVector2(input.AsVector())); break;
        case kSetVelocity: _rb->SetVelocity(ToVector2(input.AsVector())); break;
        default: _rb = input.AsObject<Rigidbody2D>(); break;
    }
    return {};
}

}  // namespace Varkel
