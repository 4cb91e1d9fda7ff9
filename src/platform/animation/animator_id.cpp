#include "platform/animation/animator_id.h"

#include "platform/base/json.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_DESCRIBE(AnimatorId) {
    VARKEL_STORE(_hash);
    type.info.assign = [](void* to, const void* from) {
        *static_cast<AnimatorId*>(to) = *static_cast<const AnimatorId*>(from);
    };
}

std::string AnimatorId::ToString() const {
    return _name[0] ? std::string(_name.data()) : std::to_string(_hash);
}

void AnimatorId::ReadContent(const Json& json, ContentReader&) {
    *this = json.IsString() ? AnimatorId(json.AsString()) : AnimatorId(json.AsInt());
}

}  // namespace Varkel
