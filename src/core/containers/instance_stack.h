#pragma once

#include <vector>

#include "platform/scene/instantiate.h"

namespace Varkel {

/// Takes the most recent live object off a stack of pooled ones, dropping any that were destroyed while they waited.
template <class T>
T* PopAlive(std::vector<Ref<T>>& stack) {
    while (!stack.empty()) {
        T* object = stack.back().Get();
        stack.pop_back();
        if (object) return object;
    }
    return nullptr;
}

}  // namespace Varkel
