#pragma once

#include <span>
#include <string>
#include <vector>

#include "flow/items/prize_data.h"
#include "flow/levels/level_id.h"

namespace Varkel {

/// The challenge levels and when they are open. Times are week time: seconds since Sunday 00:00 on the local clock.
class ChallengeData : public Asset {
    VARKEL_TYPE(ChallengeData, Asset);

    /// Open from `start` up to, but not at, `start + duration`.
    struct Interval {
        VARKEL_RECORD(Interval);

        int start = 0;
        int duration = 0;
    };

    /// A challenge count to reach, and what it wins.
    struct Score {
        VARKEL_RECORD(Score);

        Ref<Sprite> icon;
        float value = 0;
        PrizeData prize;

        /// The `UIItem` state of its row: 1 once reached, else 0.
        int StateAt(int challengeCount) const { return static_cast<float>(challengeCount) >= value ? 1 : 0; }
    };

    struct Level {
        VARKEL_RECORD(Level);

        std::string name;
        /// By their start, and not overlapping.
        std::vector<Interval> intervals;
        LevelId level;
        Ref<Sprite> banner;
        /// Lowest first.
        std::vector<Score> scores;

        /// Seconds until the end of the last window that began by `timeOffset`. Before the first: the lowest int, and
        /// index -1.
        int GetLeftTime(int timeOffset, int& intervalIndex) const;
    };

    std::vector<Level> levels;

    /// Builds the week's schedule; loading does this. Throws when a challenge's windows overlap or run backwards.
    void UpdateInternalStructure();
    /// The indices of the challenges that are open at `time`, ascending.
    std::span<const int> GetActiveLevels(int time) const;
    /// The first challenge that plays this level, or null.
    const Level* TryGetLevel(LevelId id) const;

protected:
    void OnEnable() override { UpdateInternalStructure(); }

private:
    /// From `start` until the next stretch, these challenges are open.
    struct Stretch {
        int64_t start = 0;
        std::vector<int> levels;
    };

    std::vector<Stretch> _schedule;
};

}  // namespace Varkel
