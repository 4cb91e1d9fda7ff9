#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "core/animation/animation_state.h"
#include "platform/base/errors.h"

namespace Varkel {

/// Owns and recycles the states of one kind of player.
template <std::derived_from<AnimationState> T>
class AnimationStatePool {
public:
    /// In the order they were handed out.
    const std::vector<T*>& ActiveList() const { return _activeList; }

    /// The state freed last, or a new one.
    T& Pop() {
        if (_list.empty()) return _states.emplace_back();
        T& state = *_list.back();
        _list.pop_back();
        return state;
    }

    T& NewState(std::shared_ptr<void> realState, int track, int animationId) {
        T& state = Pop();
        state.SetRealState(std::move(realState));
        state.SetTrack(track);
        state.SetAnimationId(animationId);
        _activeList.push_back(&state);
        return state;
    }

    /// These throw for a state that is not active.
    void ReleaseState(int index, T& state) {
        if (index < 0 || index >= std::ssize(_activeList) || _activeList[index] != &state) {
            throw ArgumentOutOfRangeError("The animation state is not active.");
        }
        ++state.id;
        state.SetRealState(nullptr);
        _list.push_back(&state);
        _activeList.erase(_activeList.begin() + index);
    }
    void ReleaseState(T& state) {
        ReleaseState(static_cast<int>(std::ranges::find(_activeList, &state) - _activeList.begin()), state);
    }

    /// Releases the first state that wraps `realState`, if there is one.
    void ReleaseState(const void* realState) {
        if (T* state = TryGetState(realState)) ReleaseState(*state);
    }

    /// The first active state that wraps `realState`, or null; `index` receives its place in the active list.
    T* TryGetState(const void* realState, int* index = nullptr) const {
        const auto found = std::ranges::find(_activeList, realState, &T::RealState);
        if (found == _activeList.end()) return nullptr;
        if (index) *index = static_cast<int>(found - _activeList.begin());
        return *found;
    }

    /// The first active state on `track`, or null.
    T* TryGetState(int track) const {
        const auto found = std::ranges::find(_activeList, track, &T::Track);
        return found == _activeList.end() ? nullptr : *found;
    }

private:
    std::deque<T> _states;
    std::vector<T*> _list;
    std::vector<T*> _activeList;
};

}  // namespace Varkel
