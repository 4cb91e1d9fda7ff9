/*
 * Copies new links over a component's own list in place, and turns a logic value into an input
 * number.
 */
#include "level/runtime/logic_component.h"

#include "level/runtime/logic_connections.h"
#include "platform/math/math.h"

namespace Varkel {

void ILogicComponent::SetConnections(const LogicConnections& connections) {
    if (LogicConnections* own = Connections()) *own = connections;
}

int InputIndex(const Value& input) {
    return ToInt(input.AsFloat());
}

}  // namespace Varkel
