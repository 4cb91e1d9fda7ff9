#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Varkel {

enum class TouchPhase { Enter, Stay, Exit };

/// Turns "these pairs touch in this step" into enter, stay and exit, in an order that is the same in every run.
/// `Data` is whatever the caller wants to know of a pair; an exit comes with that of the pair's last step.
///
/// Hundreds of pairs touch in every sub-step, so they are kept in flat arrays that live from step to step: the pairs
/// of the step in the order they came, found again through a small open hash table, and sorted once at its end.
template <class Data>
class TouchTracker {
public:
    struct Change {
        TouchPhase phase;
        Data data;
    };

    /// Notes that two things touch and returns the pair's data, which starts each step as a default `Data`.
    /// The ids may come in either order. They decide the order of events, so count them up rather than hash them.
    /// The reference holds until the next call of `Touch` or `Finish`.
    Data& Touch(std::uint64_t a, std::uint64_t b) {
        const Pair pair = std::minmax(a, b);
        if (2 * (_now.size() + 1) > _slots.size()) Grow();
        const size_t mask = _slots.size() - 1;
        for (size_t slot = Hash(pair) & mask;; slot = (slot + 1) & mask) {
            const uint32_t index = _slots[slot];
            if (index == kEmpty) {
                _slots[slot] = static_cast<uint32_t>(_now.size());
                return _now.emplace_back(pair, Data()).second;
            }
            if (_now[index].first == pair) return _now[index].second;
        }
    }

    /// Ends the step. Exits come first, so that whoever counts visitors never sees one in two places.
    std::vector<Change> Finish() {
        std::ranges::sort(_now, {}, &Entry::first);
        std::vector<Change> changes;
        changes.reserve(_before.size() + _now.size());
        // Both lists are in the order of their pairs, so one walk along the other tells whether a pair is in it.
        auto now = _now.begin();
        for (auto& [pair, data] : _before) {
            if (!Reach(now, _now, pair)) changes.push_back({TouchPhase::Exit, std::move(data)});
        }
        auto before = _before.begin();
        for (const auto& [pair, data] : _now) {
            changes.push_back({Reach(before, _before, pair) ? TouchPhase::Stay : TouchPhase::Enter, data});
        }
        std::swap(_before, _now);
        _now.clear();
        std::ranges::fill(_slots, kEmpty);
        return changes;
    }

    /// Drops the pairs of something that has been switched off, without an exit. If it comes back, they enter anew.
    void Forget(std::uint64_t id) {
        std::erase_if(_before,
                      [id](const Entry& entry) { return entry.first.first == id || entry.first.second == id; });
    }

    /// Whether the pair touched in the last finished step and has not been forgotten since.
    bool IsTouching(std::uint64_t a, std::uint64_t b) const {
        return std::ranges::binary_search(_before, Pair(std::minmax(a, b)), {}, &Entry::first);
    }

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    using Entry = std::pair<Pair, Data>;
    using List = std::vector<Entry>;

    static constexpr uint32_t kEmpty = UINT32_MAX;
    static constexpr size_t kFirstSlots = 64;

    /// Only where a pair sits in the table; the order of events comes from sorting.
    static size_t Hash(const Pair& pair) {
        return static_cast<size_t>((pair.first * 0x9e3779b97f4a7c15) ^ (pair.second * 0xc2b2ae3d27d4eb4f)) >> 7;
    }

    void Grow() {
        _slots.assign(std::max(kFirstSlots, 2 * _slots.size()), kEmpty);
        const size_t mask = _slots.size() - 1;
        for (size_t index = 0; index < _now.size(); ++index) {
            size_t slot = Hash(_now[index].first) & mask;
            while (_slots[slot] != kEmpty) slot = (slot + 1) & mask;
            _slots[slot] = static_cast<uint32_t>(index);
        }
    }

    /// Moves `at` along `list` to the first pair not before `pair`, and says whether that is `pair`.
    static bool Reach(typename List::iterator& at, List& list, const Pair& pair) {
        while (at != list.end() && at->first < pair) ++at;
        return at != list.end() && at->first == pair;
    }

    List _before, _now;            ///< `_before` is sorted by pair; `_now` is in the order of touching until `Finish`.
    std::vector<uint32_t> _slots;  ///< Indices into `_now`, at most half of them in use.
};

}  // namespace Varkel
