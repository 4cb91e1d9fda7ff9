#pragma once

#include <unordered_map>
#include <utility>

namespace Varkel {

/// Keeps a current context, and for each owner the context that it replaced. `T` is a handle that may be empty.
template <class T>
class ContextManager {
public:
    const T& Current() const { return _current; }
    void SetCurrent(T context) { _current = std::move(context); }

    /// Makes `context` current and saves the one before it under `owner`.
    void PushContext(const void* owner, T context) { _cd[owner] = std::exchange(_current, std::move(context)); }

    /// Makes the context saved under `owner` current again, or none when there is none.
    void GetContext(const void* owner) {
        const auto saved = _cd.find(owner);
        _current = saved == _cd.end() ? T{} : saved->second;
    }

private:
    std::unordered_map<const void*, T> _cd;
    T _current{};
};

}  // namespace Varkel
