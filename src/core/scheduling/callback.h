#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <utility>

namespace Varkel {

/// A scheduler callback. Most callers have no use for every argument, so it accepts three shapes of function: one
/// that takes all of `Args`, one that takes only what `Essential` picks from them, and one that takes nothing.
template <class Essential, class... Args>
class Callback {
    using Brief = std::invoke_result_t<Essential, Args...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Callback> &&
             (std::invocable<F&, Args...> || std::invocable<F&, Brief> || std::invocable<F&>)) Callback(F function) {
        if constexpr (requires { function.target_type(); }) {
            if (!function) return;
        }
        if constexpr (std::invocable<F&, Args...>) {
            _function = std::move(function);
        } else if constexpr (std::invocable<F&, Brief>) {
            static_assert(!std::invocable<F&, std::any>, "To receive the data, take every argument.");
            _function = [function = std::move(function)](Args... args) mutable { function(Essential{}(args...)); };
        } else {
            _function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(_function); }

    /// Does nothing when there is no target.
    void operator()(Args... args) const {
        if (_function) _function(args...);
    }

    /// A callback that calls `first` and then `second`.
    friend Callback operator+(Callback first, Callback second) {
        if (!first) return second;
        if (!second) return first;
        return [first = std::move(first), second = std::move(second)](Args... args) {
            first(args...);
            second(args...);
        };
    }
    Callback& operator+=(Callback next) { return *this = std::move(*this) + std::move(next); }

private:
    std::function<void(Args...)> _function;
};

}  // namespace Varkel
