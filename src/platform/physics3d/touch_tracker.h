#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Varkel {

enum class TouchPhase { Enter, Stay, Exit };

/// Turns "these pairs touch in this step" into enter, stay and exit, in an order that is the same in every run.
/// `Data` is whatever the caller wants to know of a pair; an exit comes with that of the pair's last step.
template <class Data>
class TouchTracker {
public:
    struct Change {
        TouchPhase phase;
        Data data;
    };

    /// Notes that two things touch and returns the pair's data, which starts each step as a default `Data`.
    /// The ids may come in either order. They decide the order of events, so count them up rather than hash them.
    Data& Touch(std::uint64_t a, std::uint64_t b) { return _now[std::minmax(a, b)]; }

    /// Ends the step. Exits come first, so that whoever counts visitors never sees one in two places.
    std::vector<Change> Finish() {
        std::vector<Change> changes;
        changes.reserve(_now.size());
        // Both maps are in the order of their pairs, so one walk along the other tells whether a pair is in it.
        auto now = _now.begin();
        for (auto& [pair, data] : _before) {
            if (!Reach(now, _now, pair)) changes.push_back({TouchPhase::Exit, std::move(data)});
        }
        auto before = _before.begin();
        for (const auto& [pair, data] : _now) {
            changes.push_back({Reach(before, _before, pair) ? TouchPhase::Stay : TouchPhase::Enter, data});
        }
        _before = std::exchange(_now, {});
        return changes;
    }

    /// Drops the pairs of something that has been switched off, without an exit. If it comes back, they enter anew.
    void Forget(std::uint64_t id) {
        std::erase_if(_before, [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
    }

    /// Whether the pair touched in the last finished step and has not been forgotten since.
    bool IsTouching(std::uint64_t a, std::uint64_t b) const { return _before.contains(std::minmax(a, b)); }

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    using Map = std::map<Pair, Data>;

    /// Moves `at` along `map` to the first pair not before `pair`, and says whether that is `pair`.
    static bool Reach(typename Map::iterator& at, Map& map, const Pair& pair) {
        while (at != map.end() && at->first < pair) ++at;
        return at != map.end() && at->first == pair;
    }

    Map _before, _now;
};

}  // namespace Varkel
