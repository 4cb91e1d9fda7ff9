/*
 * Joins the names of a step's operation and type, for logging.
 */
#include "flow/menus/flow_action.h"

#include "platform/reflect/describe.h"

namespace Varkel {

std::string FlowAction::ToString() const {
    return "(" + EnumName(operation) + " , " + EnumName(type) + ")";
}

}  // namespace Varkel
