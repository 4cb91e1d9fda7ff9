#include "platform/physics3d/bullet/workers.h"

#include <algorithm>
#include <chrono>
#include <string>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "platform/base/thread.h"

namespace Varkel::Bullet {
namespace {

/// How long a thread looks for the next call before it sleeps: longer than the gaps between the calls of a frame's
/// steps, the longest of which come between two steps and between the passes of a crowded one. Waking the threads
/// takes the caller longer than most calls' jobs.
constexpr auto kWatchTime = std::chrono::milliseconds(1);
constexpr int kMostThreads = 3;

/// Tells the core that this is a wait, so that it spends less power and leaves the other thread of the core more.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    asm volatile("yield" ::: "memory");
#endif
}

constexpr uint64_t Ticket(uint32_t call, uint32_t index) {
    return uint64_t(call) << 32 | index;
}

}  // namespace

Workers::Workers(int threads) {
    for (int worker = 1; worker <= threads; ++worker) {
        _threads.push_back(StartThread("Physics " + std::to_string(worker), ThreadPriority::Normal,
                                       [this, worker] { Serve(worker); }));
    }
}

Workers::~Workers() {
    _stopping = true;
    _calls.fetch_add(1);
    Wake();
    _threads.clear();
}

int Workers::Spare() {
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, kMostThreads);
}

void Workers::Run(int count, const Job& job, bool worthSharing) {
    if (count <= 0) return;
    if (_threads.empty() || count == 1 || !worthSharing) {
        for (int index = 0; index < count; ++index) job(index, 0);
        return;
    }
    uint32_t call;
    {
        const std::scoped_lock lock(_callLock);
        call = ++_call;
        _job = &job;
        _count = count;
        _left.store(count, std::memory_order_relaxed);
        _ticket.store(Ticket(call, 0), std::memory_order_release);
    }
    _calls.fetch_add(1);
    if (_sleeping.load() > 0) Wake();
    Work(call, job, count, 0);
    while (_left.load(std::memory_order_acquire) > 0) Pause();
}

void Workers::Wake() {
    // Taking the lock makes sure that a thread that saw no call yet is waiting by now.
    { const std::scoped_lock lock(_sleepLock); }
    _wake.notify_all();
}

void Workers::Serve(int worker) {
    // Counted from none, the number when the threads were made: a thread that starts late must still see the calls
    // made before it started, the last of which may be the one that ends it.
    uint32_t seen = 0;
    while (true) {
        const auto until = std::chrono::steady_clock::now() + kWatchTime;
        while (_calls.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < until) {
            for (int i = 0; i < 32; ++i) Pause();
        }
        {
            // Counted before the last look, so that a call made after that look is sure to wake the thread.
            std::unique_lock lock(_sleepLock);
            _sleeping.fetch_add(1);
            _wake.wait(lock, [&] { return _calls.load() != seen; });
            _sleeping.fetch_sub(1);
        }
        seen = _calls.load(std::memory_order_acquire);
        if (_stopping) return;
        uint32_t call;
        const Job* job;
        int count;
        {
            const std::scoped_lock lock(_callLock);
            call = _call;
            job = _job;
            count = _count;
        }
        if (job) Work(call, *job, count, worker);
    }
}

void Workers::Work(uint32_t call, const Job& job, int count, int worker) {
    // An index is taken only while the ticket still names this call, and the call waits for each one taken, so the
    // job outlives every use of it.
    uint64_t ticket = _ticket.load(std::memory_order_acquire);
    while (true) {
        if (uint32_t(ticket >> 32) != call || int(uint32_t(ticket)) >= count) return;
        if (!_ticket.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel)) continue;
        job(int(uint32_t(ticket)), worker);
        _left.fetch_sub(1, std::memory_order_acq_rel);
        ticket = _ticket.load(std::memory_order_acquire);
    }
}

}  // namespace Varkel::Bullet
