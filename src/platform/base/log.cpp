#include "platform/base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Varkel::Log {
namespace {

std::recursive_mutex mutex;
std::vector<const Listener::Callback*> callbacks;

}  // namespace

void Write(Level level, const std::string& message) {
    const std::lock_guard lock(mutex);
    if (callbacks.empty()) Print(level, message);
    for (size_t i = 0; i < callbacks.size(); ++i) (*callbacks[i])(level, message);
}

void Print(Level level, const std::string& message) {
    static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], message.c_str());
}

Listener::Listener(Callback callback) : _callback(std::move(callback)) {
    const std::lock_guard lock(mutex);
    callbacks.push_back(&_callback);
}

Listener::~Listener() {
    const std::lock_guard lock(mutex);
    std::erase(callbacks, &_callback);
}

}  // namespace Varkel::Log
