#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/component.h"

namespace Varkel {

/// The components that a system works on each frame, in the order they joined.
template <class T>
class RunningComponents {
public:
    /// Does nothing for one that has joined already.
    void Add(T& component) {
        if (std::ranges::find(_components, Ref(component)) == _components.end()) _components.emplace_back(component);
    }

    void Remove(T& component) { std::ranges::replace(_components, Ref(component), Ref<T>()); }

    /// Components may join and leave during the walk; those that join are visited. An exception stops only its own.
    template <class Visitor>
    void ForEach(Visitor visit) {
        std::erase_if(_components, [](const Ref<T>& component) { return !component; });
        for (size_t i = 0; i < _components.size(); ++i) {
            if (T* component = _components[i].Get()) component->Guard([&] { visit(*component); });
        }
    }

private:
    std::vector<Ref<T>> _components;
};

}  // namespace Varkel
