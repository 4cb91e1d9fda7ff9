#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/object.h"

namespace Varkel::Kolvark {

/// Objects in the order they came, of which the first with the highest priority is the active one.
template <class T>
class PriorityList {
public:
    struct Element {
        int priority;
        Ref<T> element;
    };

    int Count() const { return static_cast<int>(_elements.size()); }
    const Element& operator[](int index) const { return _elements.at(index); }

    /// Null for an empty list, and when the active object has been destroyed.
    T* Active() const {
        return _elements.empty() ? nullptr : std::ranges::max_element(_elements, {}, &Element::priority)->element.Get();
    }

    /// -1 when absent.
    int IndexOf(const T& element) const {
        const auto found =
            std::ranges::find_if(_elements, [&](const Element& entry) { return entry.element == &element; });
        return found == _elements.end() ? -1 : static_cast<int>(found - _elements.begin());
    }

    void Add(T& element, int priority) { _elements.push_back({priority, element}); }
    void RemoveAt(int index) { _elements.erase(_elements.begin() + index); }

private:
    std::vector<Element> _elements;
};

}  // namespace Varkel::Kolvark
