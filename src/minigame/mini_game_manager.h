#pragma once

#include "level/runtime/level_player.h"

namespace Varkel::Kolvark {

class MiniGameHelper;

/// Knows which station, if any, has taken over its level.
class MiniGameManager {
public:
    static constexpr std::string_view kKey = "mg_manager";

    /// After every change, with the new helper or null.
    Event<const Ref<MiniGameHelper>&> onActiveSetupChanged;

    /// Made on first use.
    static MiniGameManager& GetForPlayer(LevelPlayer& player) { return player.GetOrCreateExtra<MiniGameManager>(kKey); }

    /// Tests false when no station is at work.
    const Ref<MiniGameHelper>& ActiveSetup() const { return _activeSetup; }

    void SetActiveSetup(Ref<MiniGameHelper> helper) {
        if (helper.Alive() == _activeSetup.Alive()) return;
        _activeSetup = helper;
        onActiveSetupChanged(helper);
    }

private:
    Ref<MiniGameHelper> _activeSetup;
};

}  // namespace Varkel::Kolvark
