#pragma once

#include <memory>
#include <vector>

namespace Varkel {

/// Keeps plain objects for reuse. It resets nothing: an object comes out as it went in.
template <class T>
class BasicPool {
public:
    /// The released objects, the most recent last.
    std::vector<std::unique_ptr<T>> stack;

    std::unique_ptr<T> Get() {
        if (stack.empty()) return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(stack.back());
        stack.pop_back();
        return object;
    }

    void Release(std::unique_ptr<T> object) { stack.push_back(std::move(object)); }
};

}  // namespace Varkel
