#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/base/thread.h"

namespace Varkel::Threading {

/// Runs actions one after another on a thread of its own. Destroying it waits for those that are queued.
class ActionThread {
public:
    /// An action that throws is logged, after `complaint`, and the thread carries on.
    ActionThread(std::string name, ThreadPriority priority, std::string complaint);
    ~ActionThread();

    /// Both start the thread when it is not running.
    void Start();
    void Add(std::function<void()> action);
    /// Lets the thread end once the queue is empty.
    void Release();

private:
    void StartLocked();
    void Run();

    const std::string _name;
    const ThreadPriority _priority;
    const std::string _complaint;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    bool _running = false;
    bool _released = false;
    std::jthread _thread;  // Last, so that it is joined while the rest still exists.
};

/// Runs `action`; when it throws, logs `complaint` and then the error, and returns false.
bool TryRun(const std::function<void()>& action, const std::string& complaint);

}  // namespace Varkel::Threading
