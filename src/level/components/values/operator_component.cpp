/*
 * Stores two operands and computes the result afresh each time it is sent. Inputs go through the
 * setters, which call `TriggerLogic`; `kSend` calls `Trigger` directly and so works under any
 * rule.
 */
#include "level/components/values/operator_component.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(OperatorComponent, _mode, _triggerMode, _input1Value, _input2Value, _connections);

Value OperatorComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kLeft: SetInput1Value(input.AsFloat()); break;
        case kRight: SetInput2Value(input.AsFloat()); break;
        case kSend: Trigger(); break;
    }
    return {};
}

void OperatorComponent::Data::SetInput1Value(float value) {
    _input1Value = value;
    TriggerLogic();
}

void OperatorComponent::Data::SetInput2Value(float value) {
    _input2Value = value;
    TriggerLogic();
}

void OperatorComponent::Data::TriggerLogic() {
    // Under `ForEveryInput`, setting 2 and then 3 on a sum that starts from zeros sends 2 first
    // and then 5.
    if (_triggerMode == TriggerMode::ForEveryInput) Trigger();
}

float OperatorComponent::Data::Result() const {
    switch (_mode) {
        case Mode::Add: return _input1Value + _input2Value;
        // Order matters here and in `Divide`: the left input comes first, so 6 and 2 give 4, or 3
        // when divided.
        case Mode::Subtract: return _input1Value - _input2Value;
        case Mode::Multiply: return _input1Value * _input2Value;
        case Mode::Divide: return _input1Value / _input2Value;
    }
    return 0;
}

}  // namespace Varkel
