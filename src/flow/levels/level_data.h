#pragma once

#include <string>
#include <vector>

#include "flow/levels/a_level_set.h"

namespace Varkel {

/// The simplest catalogue: named worlds, each a list of levels.
class LevelData : public ALevelSet {
    VARKEL_TYPE(LevelData, ALevelSet);

    struct World {
        VARKEL_RECORD(World);

        std::string name;
        std::vector<LevelAssetReference> levels;
        /// An author's note; the game does not read it.
        bool completed = false;
        /// How many levels come before this world.
        int LinearIdStart = 0;

        std::string ToString() const { return name.empty() ? "Please enter a name for this world" : name; }
    };

    std::vector<World> worlds;

    int WorldCount() const override { return static_cast<int>(worlds.size()); }
    int GetLevelCount(int world) const override;
    bool TryIncreaseLevel(ID& id) const override;
    /// Throws `NotSupportedError`.
    bool TryDecreaseLevel(ID& id) const override;
    std::vector<ID> GetDependencies(ID target) const override;
    ID ToNearestLevelId(ID id) const override;
    bool TryGetLinearIndex(ID id, int& index) const override;
    const LevelAssetReference& operator[](ID id) const override;

    void OnEnable() override;

private:
    bool HasWorld(int world) const { return world >= 0 && world < WorldCount(); }
};

}  // namespace Varkel
