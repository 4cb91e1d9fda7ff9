/*
 * Routes the arithmetic inputs through `SetValue`, so one place stores the number and decides
 * whether to send it. `kSend` fires in any mode, and `kGet` answers the caller without firing.
 */
#include "level/components/values/number_component.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(NumberComponent, _connections, _value, triggerOnAwake);
VARKEL_FIELDS(LayerComponent);
VARKEL_FIELDS(LayerMaskComponent);

void NumberComponent::Data::Start(const InitArgs&) {
    // The lambda reads `_value` when it runs, so a change made before then is what gets sent.
    if (HasMode(Mode::TriggerOnAwake)) OnNextStep([this] { OnValueChanged(); });
}

Value NumberComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kSet: SetValue(input.AsFloat()); break;
        case kAdd: SetValue(_value + input.AsFloat()); break;
        case kSubtract: SetValue(_value - input.AsFloat()); break;
        case kSend: OnValueChanged(); break;
        case kIncrement: SetValue(_value + 1); break;
        case kDecrement: SetValue(_value - 1); break;
        case kGet: return _value;
    }
    return {};
}

void NumberComponent::Data::SetValue(float value) {
    _value = value;
    // The old value is not compared: setting 5 over 5 sends again.
    if (!HasMode(Mode::TriggerManually)) OnValueChanged();
}

}  // namespace Varkel
