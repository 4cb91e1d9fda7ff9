#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/base/errors.h"

namespace Varkel {

/// Raises `IndexOutOfRangeError` unless `index` lies in [0, length).
inline void CheckIndex(int index, int length) {
    if (index < 0 || index >= length) throw IndexOutOfRangeError("Index was outside the bounds of the array.");
}

/// A fixed run of default-initialised slots whose indexing is always checked. Copies are deep.
template <class T>
class Array {
public:
    Array() = default;
    explicit Array(int length) : _slots(Allocate(length)), _length(length) {}
    Array(std::initializer_list<T> values) : Array(static_cast<int>(values.size())) {
        std::ranges::copy(values, begin());
    }
    Array(const Array& other) : Array(other._length) { std::ranges::copy(other, begin()); }
    Array(Array&& other) noexcept : _slots(std::move(other._slots)), _length(std::exchange(other._length, 0)) {}
    Array& operator=(Array other) noexcept {
        std::swap(_slots, other._slots);
        std::swap(_length, other._length);
        return *this;
    }

    int Length() const { return _length; }

    T& operator[](int index) {
        CheckIndex(index, _length);
        return _slots[index];
    }
    const T& operator[](int index) const {
        CheckIndex(index, _length);
        return _slots[index];
    }

    /// Moves the first `kept` elements to new storage of `length` slots.
    void Reallocate(int length, int kept) {
        if (kept > length || kept > _length) throw ArgumentError("Destination array was not long enough.");
        Array resized(length);
        std::move(begin(), begin() + kept, resized.begin());
        *this = std::move(resized);
    }

    /// Doubles the storage (an empty one gets four slots), or makes it `needed` long when that is more.
    void Grow(int needed, int kept) { Reallocate(std::max(_length == 0 ? 4 : _length * 2, needed), kept); }

    T* begin() { return _slots.get(); }
    T* end() { return begin() + _length; }
    const T* begin() const { return _slots.get(); }
    const T* end() const { return begin() + _length; }

private:
    static std::unique_ptr<T[]> Allocate(int length) {
        if (length < 0) throw ArgumentOutOfRangeError("The length of an array cannot be negative.");
        return length == 0 ? nullptr : std::make_unique<T[]>(length);
    }

    std::unique_ptr<T[]> _slots;
    int _length = 0;
};

}  // namespace Varkel
