/*
 * Turns each challenge's weekly windows into one sorted list of stretches, so that a lookup by
 * time is a binary search. UpdateInternalStructure sweeps over the starts and ends in order,
 * keeping the set of open challenges, and GetActiveLevels reads the result. It must run again
 * whenever the windows change.
 */
#include "flow/challenges/challenge_data.h"

#include <set>

#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"

namespace Varkel {
namespace {

/// Ordered by time, and ends before starts, so that one window may begin where another of its challenge ends.
struct EndPoint {
    int64_t time;
    bool isStart;
    int level;

    auto operator<=>(const EndPoint&) const = default;
};

std::vector<EndPoint> SortedEndPoints(const std::vector<ChallengeData::Level>& levels) {
    std::vector<EndPoint> endpoints;
    for (int index = 0; index < std::ssize(levels); ++index) {
        for (const auto& [start, duration] : levels[index].intervals) {
            // An empty window's end would sort before its own start and make the sweep throw.
            if (duration == 0) continue;
            endpoints.push_back({start, true, index});
            // Widened before adding, so a late start with a long duration can't overflow an int.
            endpoints.push_back({int64_t{start} + duration, false, index});
        }
    }
    std::ranges::sort(endpoints);
    return endpoints;
}

}  // namespace

VARKEL_FIELDS(ChallengeData, levels);
VARKEL_FIELDS(ChallengeData::Interval, start, duration);
VARKEL_FIELDS(ChallengeData::Score, icon, value, prize);
VARKEL_FIELDS(ChallengeData::Level, name, intervals, level, banner, scores);

// For a window at 100 lasting 50, time 120 gives 30 and time 160 gives -10: a negative result
// means it has closed.
int ChallengeData::Level::GetLeftTime(int timeOffset, int& intervalIndex) const {
    const auto later = std::ranges::upper_bound(intervals, timeOffset, {}, &Interval::start);
    intervalIndex = static_cast<int>(later - intervals.begin()) - 1;
    if (intervalIndex < 0) return std::numeric_limits<int>::min();
    return intervals[intervalIndex].start - timeOffset + intervals[intervalIndex].duration;
}

void ChallengeData::UpdateInternalStructure() {
    _schedule.clear();
    std::set<int> active;
    for (const EndPoint& point : SortedEndPoints(levels)) {
        const bool changed = point.isStart ? active.insert(point.level).second : active.erase(point.level) > 0;
        // A failed insert means two overlapping windows; a failed erase, an end before its start.
        if (!changed) throw InvalidOperationError("Time intervals are not arranged correctly.");
        // Changes at the same moment share one stretch.
        if (_schedule.empty() || _schedule.back().start != point.time) _schedule.push_back({point.time});
        _schedule.back().levels.assign(active.begin(), active.end());
    }
}

std::span<const int> ChallengeData::GetActiveLevels(int time) const {
    const auto later = std::ranges::upper_bound(_schedule, time, {}, &Stretch::start);
    return later == _schedule.begin() ? std::span<const int>() : std::prev(later)->levels;
}

const ChallengeData::Level* ChallengeData::TryGetLevel(LevelId id) const {
    const auto found = std::ranges::find(levels, id, &Level::level);
    return found == levels.end() ? nullptr : &*found;
}

}  // namespace Varkel
