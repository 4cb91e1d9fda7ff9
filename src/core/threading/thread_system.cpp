/*
 * Passes work from the `DoOn` functions to handlers found through `Published` slots. `With`
 * creates a handler if it must, then hands the work over under the slot's lock. Main-thread
 * functions are polled each frame, secondary actions go to one `ActionThread`, and the rest to a
 * pool of them. Creating a handler needs the main thread, so a call from another thread succeeds
 * only once the handler exists.
 */
#include "core/threading/thread_system.h"

#include "platform/base/log.h"
#include "platform/reflect/describe.h"

namespace Varkel::Threading::ThreadSystem {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

/// Where other threads find a handler, since they may not ask the engine. A handler withdraws as it goes, so nothing
/// is left here when the engine ends.
template <class Handler>
class Published {
public:
    Handler* Get() {
        const std::scoped_lock lock(_mutex);
        return _handler;
    }

    void Publish(Handler& handler) {
        const std::scoped_lock lock(_mutex);
        _handler = &handler;
    }

    void Withdraw(Handler& handler) {
        const std::scoped_lock lock(_mutex);
        // The comparison keeps an instance that was never published from clearing the slot of one
        // that is.
        if (_handler == &handler) _handler = nullptr;
    }

    /// Calls `use` with the handler, which cannot go meanwhile. `ensure` makes one or throws.
    void With(auto ensure, auto use) {
        // The handler may be withdrawn between `ensure` and the lock; the loop then makes another
        // or lets `ensure` throw. `use` runs under the lock, so it must not touch the same slot
        // again. It runs at most once, which is why callers may move their work into it.
        while (true) {
            ensure();
            const std::scoped_lock lock(_mutex);
            if (_handler) return use(*_handler);
        }
    }

private:
    std::mutex _mutex;
    Handler* _handler = nullptr;
};

Published<MainThreadEventQueueHandler> mainHandler;
Published<SecondaryThreadEventQueueHandler> secondaryHandler;
Published<NewThreadEventQueueHandler> workerPool;

void RequireMainThread() {
    if (std::this_thread::get_id() != kMainThread) {
        throw InvalidOperationError("Engine objects can only be created on the main thread.");
    }
}

template <class Handler>
Handler& CreateHandler(const char* name) {
    RequireMainThread();
    SceneObject& object = SceneObject::Create(name);
    object.KeepAcrossScenes();
    return object.AddComponent<Handler>();
}

void EnsureWorkerPool() {
    // Any thread passes once the pool exists. When it does not, the pool's constructor fills the
    // slot.
    if (workerPool.Get()) return;
    RequireMainThread();
    Engine::Get<NewThreadEventQueueHandler>();
}

}  // namespace

VARKEL_FIELDS(MainThreadEventQueueHandler);
VARKEL_FIELDS(SecondaryThreadEventQueueHandler);

void InitializeMainThreadHandler() {
    MainThreadEventQueueHandler::EnsureShared();
    EnsureWorkerPool();
}

void DoOnMainThread(std::function<bool()> function) {
    MainThreadEventQueueHandler::AddFunction(std::move(function));
}

void DoOnSecondaryThread(std::function<void()> action) {
    SecondaryThreadEventQueueHandler::AddAction(std::move(action));
}

void DoOnNewThread(std::function<void()> action) {
    NewThreadEventQueueHandler::DoAction(std::move(action));
}

void MainThreadEventQueueHandler::EventQueue::AddAction(std::function<bool()> function) {
    const std::scoped_lock lock(_subroutineLock);
    _tempSubroutines.push_back(std::move(function));
}

// The lock covers only the hand-over, so a function may queue another while it runs; that one
// waits in `_tempSubroutines` for the next pass.
void MainThreadEventQueueHandler::EventQueue::TriggerEvents() {
    static const std::string kComplaint =
        "ERROR: Exception at ThreadSystem, a function queued on MainThreadEventQueueHandler has thrown an exception, "
        "removing function from queue...";
    {
        const std::scoped_lock lock(_subroutineLock);
        std::ranges::move(_tempSubroutines, std::back_inserter(_subroutines));
        _tempSubroutines.clear();
    }
    for (size_t i = 0; i < _subroutines.size();) {
        // Stays true when the function throws, so a failing function is removed like a finished
        // one.
        bool finished = true;
        TryRun([&] { finished = _subroutines[i](); }, kComplaint);
        if (finished) {
            // The index stays put because an uncalled function has moved in: with A, B and C
            // queued, when A finishes, C is called next and then B.
            _subroutines[i].swap(_subroutines.back());
            _subroutines.pop_back();
        } else {
            ++i;
        }
    }
}

void MainThreadEventQueueHandler::EnsureShared() {
    if (mainHandler.Get()) return;
    try {
        mainHandler.Publish(CreateHandler<MainThreadEventQueueHandler>("MainThreadEventQueueHandler"));
    } catch (const std::exception& error) {
        Log::Error(
            "ERROR: Call ThreadSystem.InitializeMainThreadHandler on main thread before calling any other ThreadSystem "
            "function. \nGameobject required for MainThreadEventQueueHandler cannot be created on secondary "
            "threads...");
        Log::Error("{}", error.what());
        throw;
    }
}

MainThreadEventQueueHandler& MainThreadEventQueueHandler::Shared() {
    EnsureShared();
    return *mainHandler.Get();
}

void MainThreadEventQueueHandler::AddFunction(std::function<bool()> function) {
    mainHandler.With(EnsureShared, [&](auto& handler) { handler._queue.AddAction(std::move(function)); });
}

void MainThreadEventQueueHandler::OnFirstFrame() {
    if (mainHandler.Get() == this) return;
    throw InvalidOperationError(
        "MainThreadEventQueueHandler behaviour should not be used directly. Use EventQueue.MainEventQueue instead.");
}

void MainThreadEventQueueHandler::OnDestroy() {
    mainHandler.Withdraw(*this);
}

SecondaryThreadEventQueueHandler::SecondaryThreadEventQueueHandler()
    : _thread("SecondaryThreadEventQueueHandler thread", ThreadPriority::Lowest,
              "SecondaryThreadEventQueueHandler Error! there is an exception while executing an action on "
              "SecondaryThreadEventQueueHandler!") {}

// Does not publish the new handler itself; `OnCreate` does, and `With` depends on that to leave
// its loop.
SecondaryThreadEventQueueHandler& SecondaryThreadEventQueueHandler::Instance() {
    SecondaryThreadEventQueueHandler* existing = secondaryHandler.Get();
    return existing ? *existing : CreateHandler<SecondaryThreadEventQueueHandler>("SecondaryThreadEventQueueHandler");
}

void SecondaryThreadEventQueueHandler::AddAction(std::function<void()> action) {
    secondaryHandler.With(Instance, [&](auto& handler) { handler.InternalAddAction(std::move(action)); });
}

void SecondaryThreadEventQueueHandler::OnCreate() {
    if (secondaryHandler.Get()) {
        GetSceneObject().Destroy();
        throw InvalidOperationError(
            "Multiple instances of SecondaryThreadEventQueueHandler detected. There cannot be more than one instance "
            "of SecondaryThreadEventQueueHandler.");
    }
    secondaryHandler.Publish(*this);
    GetSceneObject().KeepAcrossScenes();
    InitThread();
}

void SecondaryThreadEventQueueHandler::OnDestroy() {
    // Withdrawn first: `AddAction` adds under the slot's lock, so after this line no call through
    // it can restart the thread being released.
    secondaryHandler.Withdraw(*this);
    ReleaseThread();
}

NewThreadEventQueueHandler::NewThreadEventQueueHandler() {
    workerPool.Publish(*this);
}

NewThreadEventQueueHandler::~NewThreadEventQueueHandler() {
    // `_workers` is declared last and so destroyed first, which joins the threads while `_idle`
    // and `_poolLock` still exist for the workers' return to the pool.
    workerPool.Withdraw(*this);
}

void NewThreadEventQueueHandler::DoAction(std::function<void()> action) {
    workerPool.With(EnsureWorkerPool, [&](auto& pool) { pool.Dispatch(std::move(action)); });
}

void NewThreadEventQueueHandler::Dispatch(std::function<void()> action) {
    const std::scoped_lock lock(_poolLock);
    if (_idle.empty()) {
        // A deque does not move its elements when it grows at the end, so the pointers in `_idle`
        // stay valid.
        _idle.push_back(
            &_workers.emplace_back("NewThreadEventQueueHandler worker thread", ThreadPriority::BelowNormal,
                                   "NewThreadEventQueueHandler Error! there is an exception while executing "
                                   "an action on NewThreadEventQueueHandler!"));
    }
    ActionThread* worker = _idle.back();
    _idle.pop_back();
    worker->Add(std::move(action));
    // Runs after the action on the same worker, even when that threw a standard exception, and
    // makes the worker available again. Two overlapping actions thus need two workers, and a third
    // that starts after both have returned needs no new one.
    worker->Add([this, worker] {
        const std::scoped_lock lock(_poolLock);
        _idle.push_back(worker);
    });
}

}  // namespace Varkel::Threading::ThreadSystem
