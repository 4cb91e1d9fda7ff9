#pragma once

#include "flow/context/game_context.h"
#include "flow/levels/level_set.h"

namespace Varkel::Kolvark::Test {

/// Holds a log for comparing a level set's authored order with that of its random levels.
class LevelIncreaseRobot : public Behaviour {
    VARKEL_TYPE(LevelIncreaseRobot, Behaviour);

    struct LevelSetLog {
        struct LevelSet {
            struct Data {
                int index = 0;
                std::string name;
            };

            std::string name;
            std::vector<Data> data;
        };

        struct Random {
            struct Data {
                int levelNo = 0;
                int index = 0;
                std::string name;
            };

            std::vector<Data> data;
        };

        LevelSet levelSet;
        Random random;
        std::string createdTime;
    };

    /// The index of the first level of that name, or -1.
    static int FindLevelSetIndex(const LevelSetLog::LevelSet& levelSet, std::string_view levelName);

    /// Begins an empty log.
    void Init(LevelSet& levelSet, const GameContext& context, int levelCountInLevelSet, int requestedLevelCount);
    const LevelSetLog& GetLog() const { return _levelSetLog; }

private:
    Ref<LevelSet> _defaultLevelSet;
    Ref<ALevelSet> _contextLevelSet;
    int _levelCountInLevelSet = 0;
    int _levelCount = 0;
    LevelSetLog _levelSetLog;
};

}  // namespace Varkel::Kolvark::Test
