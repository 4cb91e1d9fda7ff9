#include "platform/base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/base/text.h"

namespace Varkel::Log {
namespace {

std::recursive_mutex mutex;
std::vector<const Listener::Callback*> callbacks;

}  // namespace

void Write(Level level, const std::string& message) {
    // A message may quote a damaged file; its bytes must not reach a terminal or a report as they are.
    const std::string shown = EscapeUnprintable(message);
    const std::lock_guard lock(mutex);
    if (callbacks.empty()) Print(level, shown);
    for (size_t i = 0; i < callbacks.size(); ++i) (*callbacks[i])(level, shown);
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
