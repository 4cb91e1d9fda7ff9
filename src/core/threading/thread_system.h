#pragma once

#include "core/threading/action_thread.h"
#include "platform/scene/behaviour.h"

/// Moves work between the main thread and background threads. All of its threads are joined when the engine ends.
namespace Varkel::Threading::ThreadSystem {

/// Call on the main thread before any other thread uses the system.
void InitializeMainThreadHandler();

/// Calls `function` once a frame until it returns true.
void DoOnMainThread(std::function<bool()> function);
/// Queues `action` on the one low-priority thread, whose first use must be from the main thread.
void DoOnSecondaryThread(std::function<void()> action);
/// Runs `action` at once on an idle worker thread, or on a new one.
void DoOnNewThread(std::function<void()> action);

class MainThreadEventQueueHandler : public Behaviour {
    VARKEL_TYPE(MainThreadEventQueueHandler, Behaviour);

public:
    class EventQueue {
    public:
        /// From any thread; the function is first called in the next `TriggerEvents`.
        void AddAction(std::function<bool()> function);
        /// Calls every function. One that finishes or throws gives its place to the last.
        void TriggerEvents();

    private:
        std::mutex _subroutineLock;
        std::vector<std::function<bool()>> _tempSubroutines;
        std::vector<std::function<bool()>> _subroutines;
    };

    static void EnsureShared();
    /// For the main thread; others use `AddFunction`.
    static MainThreadEventQueueHandler& Shared();
    static void AddFunction(std::function<bool()> function);

private:
    void OnFirstFrame() override;
    void OnFrame() override { _queue.TriggerEvents(); }
    void OnDestroy() override;

    EventQueue _queue;
};

class SecondaryThreadEventQueueHandler : public Behaviour {
    VARKEL_TYPE(SecondaryThreadEventQueueHandler, Behaviour);

public:
    SecondaryThreadEventQueueHandler();

    /// For the main thread; others use `AddAction`.
    static SecondaryThreadEventQueueHandler& Instance();
    static void AddAction(std::function<void()> action);

    void InternalAddAction(std::function<void()> action) { _thread.Add(std::move(action)); }
    void InitThread() { _thread.Start(); }
    /// Lets the thread end once its queue is empty; the next action starts another.
    void ReleaseThread() { _thread.Release(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    ActionThread _thread;
};

/// The pool of worker threads. It grows to the most actions that ever ran at once.
class NewThreadEventQueueHandler {
public:
    NewThreadEventQueueHandler();
    ~NewThreadEventQueueHandler();

    static void DoAction(std::function<void()> action);

private:
    void Dispatch(std::function<void()> action);

    std::mutex _poolLock;
    std::vector<ActionThread*> _idle;
    std::deque<ActionThread> _workers;
};

}  // namespace Varkel::Threading::ThreadSystem
