#pragma once

#include <any>
#include <memory>

#include "core/scheduling/callback.h"

namespace Varkel {

struct FirstArgument {
    template <class T>
    T operator()(T first, const std::any&) const {
        return first;
    }
};

/// `(float progress, data)`, `(float progress)` or `()`.
using RoutineUpdate = Callback<FirstArgument, float, const std::any&>;
/// `(bool complete, data)`, `(bool complete)` or `()`. `complete` is false when the routine was stopped.
using RoutineFinish = Callback<FirstArgument, bool, const std::any&>;

/// Runs timed routines on whichever clock its owner ticks it with, in slot order; a new routine takes the lowest free
/// slot. Callbacks may start and stop routines, or destroy the manager, which ends the tick and finishes nothing.
class RoutineManager {
    struct State;
    struct Closures;

public:
    /// The timing of one routine.
    struct InternalRoutine {
        int id = 0;  ///< Its slot.
        int uniqueId = 0;
        float startTime = 0;
        float duration = 0;  ///< Seconds; negative for endless.
        Closures* closures = nullptr;
    };

    /// Names a routine. A default handle, and one whose routine or manager is gone, behaves as finished.
    class Routine {
    public:
        Routine() = default;

        /// True as soon as the duration has passed, so from the start for a routine of length 0.
        bool IsFinished() const;
        /// The share of the duration that has passed, or the seconds since the start when it has no positive duration.
        float Progress() const;
        /// Ends the routine and calls its finish callback with false.
        void Stop() const;

        RoutineFinish OnFinish() const;
        /// Ignored once `IsFinished`.
        void SetOnFinish(RoutineFinish value) const;

        /// The length of the manager's last tick, in seconds.
        float DeltaTime() const;
        RoutineManager* Manager() const;
        bool TryGetInternalRoutine(InternalRoutine& record) const;

    private:
        friend RoutineManager;

        InternalRoutine* Find(State* state) const;

        std::weak_ptr<State> _manager;
        int _uniqueId = 0;
        int _index = 0;
    };

    RoutineManager();
    RoutineManager(const RoutineManager&) = delete;
    RoutineManager& operator=(const RoutineManager&) = delete;
    ~RoutineManager();

    /// Calls `updateProgress` each tick for `duration` seconds (until stopped when negative), then `onFinish`.
    /// Started during a tick, it runs in that tick only if its slot lies above the one being visited.
    Routine DoRoutine(RoutineUpdate updateProgress, float duration = -1, RoutineFinish onFinish = {},
                      std::any data = {});
    /// Calls `onFinish` after `time` seconds; 0 means at the next tick.
    Routine DoAction(RoutineFinish onFinish, float time = 0, RoutineUpdate updateProgress = {}, std::any data = {});

    void Update(float deltaTime);
    /// Ticks with the frame's scaled time.
    void Update();

    /// Stops every routine in slot order.
    void StopAllRoutines();
    int RoutineCount() const;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Varkel
