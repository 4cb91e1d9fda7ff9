#include "level/runtime/element_reference.h"

#include "platform/base/json.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(ElementReference, id);

void ElementReference::ReadContent(const Json& json, ContentReader&) {
    id = json.IsNull() ? kNone : json.AsInt();
}

}  // namespace Varkel
