#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace Varkel::Log {

enum class Level { Info, Warning, Error };

/// Hands a line to every live `Listener`, or prints it when there is none, with unprintable bytes escaped
/// (`EscapeUnprintable`). Any thread may call it.
void Write(Level level, const std::string& message);

/// Prints a line on the standard error stream.
void Print(Level level, const std::string& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Receives every line for as long as it lives, on the thread that logged it and one line at a time.
class Listener {
public:
    using Callback = std::function<void(Level, const std::string&)>;

    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Callback _callback;
};

}  // namespace Varkel::Log
