#pragma once

#include <any>
#include <memory>

#include "core/scheduling/callback.h"

namespace Varkel {

/// Runs timed actions and endless routines on whichever clock its owner ticks it with: first the actions, then the
/// routines, each in slot order. Work started during a tick waits for the next, except that a routine started by an
/// action runs in the same one. Callbacks may destroy the manager, which ends the tick and finishes nothing.
class ActionManager {
    struct State;
    struct InternalAction;

public:
    struct UpdateParams {
        float progress;
        const std::any& data;
    };

    struct ProgressOnly {
        float operator()(const UpdateParams& params) const { return params.progress; }
        float operator()(float time) const { return time; }
    };
    struct CompletedOnly {
        bool operator()(const std::any&, bool completed) const { return completed; }
    };

    /// `(const UpdateParams&)`, `(float progress)` or `()`. The last call has progress exactly 1.
    using ActionUpdate = Callback<ProgressOnly, const UpdateParams&>;
    /// `(data, bool completed)`, `(bool completed)` or `()`. `completed` is false when the action was stopped.
    using ActionComplete = Callback<CompletedOnly, const std::any&, bool>;
    /// `(float secondsSinceStart)` or `()`.
    using RoutineCallback = Callback<ProgressOnly, float>;

    /// Names a timed action. A default handle, and one whose action or manager is gone, behaves as finished.
    class Action {
    public:
        Action() = default;

        int Index() const { return _index; }
        bool IsFinished() const { return !Find(); }
        /// Ends the action and calls its finish callback with false. False when it had ended already.
        bool Stop();
        /// Repeats the progress callback without advancing time. False when the action has ended.
        bool UpdateImmediate() const;

        /// These read nothing and write nothing once the action has ended.
        std::any Data() const;
        void SetData(std::any value) const;
        ActionComplete OnFinish() const;
        void SetOnFinish(ActionComplete value) const;

    private:
        friend ActionManager;

        InternalAction* Find() const;

        std::weak_ptr<State> _manager;
        int _index = 0;
        int _id = 0;
    };

    /// Names an endless routine; stale handles behave as for `Action`.
    class Routine {
    public:
        Routine() = default;

        bool IsFinished() const;
        /// False when the routine had ended already.
        bool Stop();
        /// Starts `callback` on `manager` unless this routine is still running.
        void EnsureRunning(ActionManager& manager, RoutineCallback callback);

    private:
        friend ActionManager;

        std::weak_ptr<State> _manager;
        int _index = 0;
        int _id = 0;
    };

    ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    /// Calls `updateProgress` each tick for `time` seconds, then `onFinish`; 0 means at the next tick.
    Action DoTimedAction(float time, ActionUpdate updateProgress, ActionComplete onFinish = {}, std::any data = {});
    /// Calls `callback` each tick until it is stopped.
    Routine DoRoutine(RoutineCallback callback);

    void Update(float deltaTime);
    /// Ticks with the frame's scaled time.
    void Update();

    /// Stops every action and routine. Whatever the finish callbacks start is dropped without a call.
    void StopAllActions();

    /// These count slots up to the highest in use, and shrink only at the start of the next tick.
    int TotalCount() const { return ActionCount() + RoutineCount(); }
    int ActionCount() const;
    int RoutineCount() const;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Varkel
