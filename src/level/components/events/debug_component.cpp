#include "level/components/events/debug_component.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

/// Numbers stay numbers, so that a label may give them a pattern.
FormatArgument ToArgument(const Value& value) {
    if (value.GetKind() == Value::Kind::Float) return value.AsFloat();
    if (value.GetKind() == Value::Kind::Int) return value.AsInt();
    return value.ToString();
}

}  // namespace

VARKEL_COMPONENT(DebugComponent, label, useLabelAsFormat);

Value DebugComponent::Data::HandleInput(ILogicComponent*, int, const Value& input) {
    if (useLabelAsFormat) {
        Log::Info("{}", Format(label, ToArgument(input)));
    } else {
        Log::Info("{}: {}", label, input.ToString());
    }
    return {};
}

}  // namespace Varkel
