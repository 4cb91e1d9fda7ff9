#pragma once

#include <functional>
#include <string>
#include <thread>

namespace Varkel {

enum class ThreadPriority { Lowest, BelowNormal, Normal };

/// Starts a thread that is joined when the result is destroyed. Debuggers show the start of `name`.
std::jthread StartThread(std::string name, ThreadPriority priority, std::function<void()> body);

}  // namespace Varkel
