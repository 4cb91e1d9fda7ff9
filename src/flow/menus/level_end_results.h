#pragma once

#include <memory>

#include "flow/progress/level_result.h"

namespace Varkel {

/// How a play ended. All null until then. Known as `MenuManager::LevelEndResults`.
struct LevelEndResults {
    /// What was stored for the level before; null until its first win.
    std::shared_ptr<LevelResult> OldResult;
    std::shared_ptr<LevelResult> NewResult;
    /// The better of the two, as stored now; null after a loss.
    std::shared_ptr<LevelResult> MergedResult;

    void Clear() { *this = {}; }
};

}  // namespace Varkel
