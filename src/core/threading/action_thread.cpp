/*
 * Feeds queued actions to one thread, which is started on demand and ends after `Release`.
 * `_mutex` guards the queue and both flags, and `StartLocked` expects it to be held. `Run` drops
 * it around each action, so an action may itself call `Add`.
 */
#include "core/threading/action_thread.h"

#include <utility>

#include "platform/base/log.h"

namespace Varkel::Threading {

ActionThread::ActionThread(std::string name, ThreadPriority priority, std::string complaint)
    : _name(std::move(name)), _priority(priority), _complaint(std::move(complaint)) {}

ActionThread::~ActionThread() {
    Release();
}

void ActionThread::Start() {
    const std::scoped_lock lock(_mutex);
    StartLocked();
}

void ActionThread::Add(std::function<void()> action) {
    const std::scoped_lock lock(_mutex);
    _queue.push_back(std::move(action));
    StartLocked();
    _wake.notify_one();
}

void ActionThread::Release() {
    const std::scoped_lock lock(_mutex);
    _released = true;
    _wake.notify_one();
}

void ActionThread::StartLocked() {
    _released = false;
    // The assignment joins a previous thread, which cannot stall here: it cleared `_running` under
    // the lock and needs the lock no more.
    if (!_running) _thread = StartThread(_name, _priority, [this] { Run(); });
    _running = true;
}

void ActionThread::Run() {
    while (true) {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _released || !_queue.empty(); });
        // Empty here means released. An `Add` either lands before this test or finds `_running`
        // false and starts a new thread.
        if (_queue.empty()) {
            _running = false;
            return;
        }
        const std::function<void()> action = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        TryRun(action, _complaint);
    }
}

bool TryRun(const std::function<void()>& action, const std::string& complaint) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", complaint);
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace Varkel::Threading
