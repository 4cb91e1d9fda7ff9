#include "platform/base/thread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Varkel {
namespace {

constexpr size_t kLongestName = 15;

int Niceness(ThreadPriority priority) {
    return priority == ThreadPriority::Lowest ? 19 : 10;
}

}  // namespace

std::jthread StartThread(std::string name, ThreadPriority priority, std::function<void()> body) {
    return std::jthread([name = name.substr(0, kLongestName), priority, body = std::move(body)] {
        // Both are hints, so a refusal is no reason not to run.
        pthread_setname_np(pthread_self(), name.c_str());
        if (priority != ThreadPriority::Normal) setpriority(PRIO_PROCESS, gettid(), Niceness(priority));
        body();
    });
}

}  // namespace Varkel
