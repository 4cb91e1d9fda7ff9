#include "level/components/values/vector3_component.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(Vector3Component, _value, _connections, triggerOnAwake, autoTrigger);

void Vector3Component::Data::Start(const InitArgs&) {
    if (triggerOnAwake) Fire(kValue, _value);
}

Value Vector3Component::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kSet: SetValue(input.AsVector()); break;
        case kAdd: SetValue(_value + input.AsVector()); break;
        case kSubtract: SetValue(_value - input.AsVector()); break;
        case kSend: Fire(kValue, _value); break;
        default: return _value;
    }
    return {};
}

void Vector3Component::Data::SetValue(Vector3 value) {
    _value = value;
    if (autoTrigger) Fire(kValue, _value);
}

}  // namespace Varkel
