#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Varkel::Bullet {

/// A few threads that share out the jobs of one call among themselves and the caller.
///
/// A pass of the physics takes a fraction of a millisecond and a frame has many, so the threads keep looking for work
/// for a millisecond after each call before they go to sleep: within a frame's physics a call costs no more than a
/// handful of microseconds more than its jobs, and only the first wakes the threads.
class Workers {
public:
    /// `threads` besides the caller; none runs every job on the caller.
    explicit Workers(int threads);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// The threads that a machine can spare for the physics: up to three, leaving one core to the rest.
    static int Spare();

    /// Runs `job(index, worker)` for each index below `count` and returns when all are done. `worker` runs from 0 (the
    /// caller) to `Count() - 1` and tells the jobs that run at the same time apart. Work that is not `worthSharing`
    /// is all done by the caller, and leaves the threads asleep. Not re-entrant.
    void Run(int count, const std::function<void(int index, int worker)>& job, bool worthSharing = true);

    /// The caller and the threads.
    int Count() const { return int(_threads.size()) + 1; }

private:
    using Job = std::function<void(int, int)>;

    void Serve(int worker);
    void Wake();
    /// Takes the jobs of call `call` until none is left.
    void Work(uint32_t call, const Job& job, int count, int worker);

    std::vector<std::jthread> _threads;
    /// Guards the call's number, job and count, which a thread takes together.
    std::mutex _callLock;
    uint32_t _call = 0;
    const Job* _job = nullptr;
    int _count = 0;
    /// The call's number above the index of its next job, so that a thread that comes late to a call takes nothing
    /// of the next.
    std::atomic<uint64_t> _ticket{0};
    /// Jobs not finished yet.
    std::atomic<int> _left{0};
    /// A change wakes the threads.
    std::atomic<uint32_t> _calls{0};
    /// Threads that wait for a change of `_calls` without looking.
    std::atomic<int> _sleeping{0};
    std::mutex _sleepLock;
    std::condition_variable _wake;
    std::atomic<bool> _stopping{false};
};

}  // namespace Varkel::Bullet
