#pragma once

#include <cstdint>
#include <utility>

#include "level/runtime/level_player.h"

namespace Varkel {

/// Lets a menu extension, which is prepared before every push, do something once for each play of a level.
class SessionWatch {
public:
    /// True the first time it is shown a play; a restarted level is a new one. False for null.
    bool IsNew(const LevelPlayer* player) {
        return player && std::exchange(_last, player->Session()) != player->Session();
    }

private:
    std::uint32_t _last = 0;
};

}  // namespace Varkel
