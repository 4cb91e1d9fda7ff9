#pragma once

#include <deque>
#include <utility>
#include <vector>

namespace Varkel {

/// Holds a scheduler's closures at fixed addresses. A running closure may grow the scheduler or stop itself, so one
/// that is released inside a `CallScope` is destroyed, and its place reused, only when the outermost scope ends.
template <class Closures>
class ClosureStore {
public:
    class CallScope {
    public:
        explicit CallScope(ClosureStore& store) : _store(store) { ++_store._depth; }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;
        ~CallScope() {
            // Sweep while still inside the scope: a closure's destructor may stop further work.
            if (_store._depth == 1) _store.Sweep();
            --_store._depth;
        }

    private:
        ClosureStore& _store;
    };

    Closures* Add(Closures closures) {
        if (_free.empty()) return &_all.emplace_back(std::move(closures));
        Closures* place = _free.back();
        _free.pop_back();
        *place = std::move(closures);
        return place;
    }

    void Release(Closures* closures) {
        const CallScope scope(*this);
        _released.push_back(closures);
    }

private:
    void Sweep() {
        while (!_released.empty()) {
            Closures* place = _released.back();
            _released.pop_back();
            *place = Closures{};
            _free.push_back(place);
        }
    }

    std::deque<Closures> _all;
    std::vector<Closures*> _free;
    std::vector<Closures*> _released;
    int _depth = 0;
};

}  // namespace Varkel
