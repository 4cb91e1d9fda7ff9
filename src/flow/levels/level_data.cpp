/*
 * Serves a catalogue straight from nested vectors, so an id's world and level are plain positions
 * in them. OnEnable turns the sizes of the worlds into running totals, and TryGetLinearIndex adds
 * the level to them, so OnEnable has to run again after the worlds change. Stepping and
 * dependencies read the sizes themselves and need no such preparation.
 */
#include "flow/levels/level_data.h"

#include "core/containers/array.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(LevelData, worlds);
VARKEL_FIELDS(LevelData::World, name, levels, completed);

void LevelData::OnEnable() {
    int total = 0;
    for (World& world : worlds) {
        // Worlds of 3, 2 and 4 levels start at 0, 3 and 5, so level 1 of world 2 has linear index
        // 6.
        world.LinearIdStart = total;
        total += static_cast<int>(world.levels.size());
    }
}

int LevelData::GetLevelCount(int world) const {
    CheckIndex(world, WorldCount());
    return static_cast<int>(worlds[world].levels.size());
}

bool LevelData::TryIncreaseLevel(ID& id) const {
    if (!HasWorld(id.World())) return false;
    // An absent level reads as -1, so an id that names just a world moves to level 0 if that world
    // has levels.
    if (id.Level() + 1 < GetLevelCount(id.World())) {
        id.SetLevel(id.Level() + 1);
    } else if (HasWorld(id.World() + 1)) {
        id = ID::New(id.World() + 1, 0);
    } else {
        return false;
    }
    return true;
}

bool LevelData::TryDecreaseLevel(ID&) const {
    throw NotSupportedError("The method or operation is not implemented.");
}

std::vector<LevelId> LevelData::GetDependencies(ID target) const {
    const int world = target.World();
    if (target.Level() != 0) return {ID::New(world, target.Level() - 1)};
    if (world > 0) return {ID::New(world - 1, GetLevelCount(world - 1) - 1)};
    return {};
}

LevelId LevelData::ToNearestLevelId(ID id) const {
    return id.World() >= 0 ? id : ID::New(0, 0);
}

bool LevelData::TryGetLinearIndex(ID id, int& index) const {
    index = HasWorld(id.World()) ? worlds[id.World()].LinearIdStart + id.Level() : -1;
    return HasWorld(id.World());
}

const LevelAssetReference& LevelData::operator[](ID id) const {
    CheckIndex(id.Level(), GetLevelCount(id.World()));
    return worlds[id.World()].levels[id.Level()];
}

}  // namespace Varkel
