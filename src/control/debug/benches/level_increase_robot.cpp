/*
 * Looks levels up by name in a recorded set and starts a fresh log, keeping the given set, the
 * context's set and both counts beside it.
 */
#include "control/debug/benches/level_increase_robot.h"

#include "platform/base/date_time.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark::Test {

VARKEL_FIELDS(LevelIncreaseRobot);

int LevelIncreaseRobot::FindLevelSetIndex(const LevelSetLog::LevelSet& levelSet, std::string_view levelName) {
    const auto found = std::ranges::find(levelSet.data, levelName, &LevelSetLog::LevelSet::Data::name);
    // The index stored in the entry, not its position: an entry holding 7 gives 7 even when it
    // comes first in `data`.
    return found == levelSet.data.end() ? -1 : found->index;
}

void LevelIncreaseRobot::Init(LevelSet& levelSet, const GameContext& context, int levelCountInLevelSet,
                              int requestedLevelCount) {
    _defaultLevelSet = levelSet;
    _contextLevelSet = context.GetLevelData();
    _levelCountInLevelSet = levelCountInLevelSet;
    _levelCount = requestedLevelCount;
    _levelSetLog = {.levelSet = {.name = levelSet.Name()}, .createdTime = Calendar::Now().ToString()};
}

}  // namespace Varkel::Kolvark::Test
