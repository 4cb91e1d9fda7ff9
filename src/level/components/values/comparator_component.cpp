/*
 * Keeps the last comparison result and sends it according to the trigger mode. `Start` loads the
 * working reference and result, `Compare` replaces the result, and `Trigger` picks the output from
 * it.
 */
#include "level/components/values/comparator_component.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(ComparatorComponent, _connections, value, comparisonMode, triggerMode, startValue);

void ComparatorComponent::Data::Start(const InitArgs&) {
    _value = value;
    _lastValue = startValue;
}

Value ComparatorComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        // Nothing is compared again here: the stored result stands until the next `kCompare`.
        case kSetReference: _value = input.AsFloat(); break;
        case kCompare: Compare(input.AsFloat()); break;
        case kSend: Trigger(); break;
    }
    return {};
}

void ComparatorComponent::Data::Compare(float number) {
    const bool previous = std::exchange(_lastValue, Holds(number));
    // With `GraterThan`, a reference of 5, a start value of false and the change mode, 7 fires
    // `kTrue`, 8 is silent and 3 fires `kFalse`.
    if (triggerMode == TriggerMode::OnEveryInput ||
        (triggerMode == TriggerMode::OnComparisonResultChanged && _lastValue != previous)) {
        Trigger();
    }
}

bool ComparatorComponent::Data::Holds(float number) const {
    switch (comparisonMode) {
        case ComparisonMode::GraterThan: return number > _value;
        case ComparisonMode::GraterEqual: return number >= _value;
        // Exact float equality, with no tolerance.
        case ComparisonMode::Equal: return number == _value;
        case ComparisonMode::NotEqual: return number != _value;
        case ComparisonMode::LessEqual: return number <= _value;
        case ComparisonMode::LessThan: return number < _value;
    }
    return false;
}

}  // namespace Varkel
