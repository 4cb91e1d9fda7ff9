#include "flow/levels/base_level.h"

#include "flow/levels/base_level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(BaseLevel, tag);

const TypeInfo& BaseLevel::PlayerType() const {
    return BaseLevelPlayer::StaticType();
}

}  // namespace Varkel
