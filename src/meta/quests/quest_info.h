#pragma once

#include <string>

namespace Varkel::Kolvark {

/// Something that happened in play and may count toward a quest.
struct QuestInfo {
    std::string questIdentifier;
    float amount = 0;
    /// Narrows the identifier down, such as the name of a body part.
    std::string additional;

    bool operator==(const QuestInfo&) const = default;
};

}  // namespace Varkel::Kolvark
