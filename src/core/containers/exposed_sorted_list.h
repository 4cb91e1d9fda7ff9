#pragma once

#include <cstdint>

#include "core/containers/array.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

/// A map from integers to values kept as one sorted array. Keys compare unsigned, so negative ones come last.
template <class T>
class ExposedSortedList {
public:
    struct Pair {
        int key = 0;
        T value{};

        static void Describe(TypeBuilder<Pair>& type) {
            type.Field("key", &Pair::key);
            type.Field("value", &Pair::value);
        }
    };

    /// The first `Count()` slots hold the pairs in key order.
    Array<Pair> array;

    ExposedSortedList() : array(4) {}
    /// Takes over an array that is already in key order, with no key twice.
    explicit ExposedSortedList(Array<Pair> sortedArray) : array(std::move(sortedArray)), _count(array.Length()) {}

    int Count() const { return _count; }
    int Capacity() const { return array.Length(); }
    void SetCapacity(int value) { array.Reallocate(value, _count); }
    /// Grows the storage, at least doubling it, so that `count` pairs fit.
    void IncreaseCount(int count) { array.Grow(count, _count); }

    /// The slot of `key` among `length` slots from `index`, or the complement of the slot where it belongs.
    int BinarySearch(int index, int length, int key) const {
        int low = index;
        int high = index + length - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            if (array[middle].key == key) return middle;
            if (static_cast<uint32_t>(array[middle].key) > static_cast<uint32_t>(key)) {
                high = middle - 1;
            } else {
                low = middle + 1;
            }
        }
        return ~low;
    }
    int GetIndex(int key) const { return BinarySearch(0, _count, key); }

    bool TryGetValue(int key, T& value) const {
        const int index = GetIndex(key);
        value = index >= 0 ? array[index].value : T{};
        return index >= 0;
    }

    /// The value of a key that is present.
    T& operator[](int key) { return array[GetIndex(key)].value; }
    const T& operator[](int key) const { return array[GetIndex(key)].value; }

    void Add(int key, T value) {
        const int index = GetIndex(key);
        if (index >= 0) throw ArgumentError("The key is already present in the list.");
        Insert(~index, key, std::move(value));
    }

    /// Puts a pair into a given slot; keeping the order is up to the caller.
    void Insert(int index, int key, T value) {
        CheckIndex(index, _count + 1);
        if (_count == Capacity()) IncreaseCount(_count + 1);
        for (int i = _count++; i > index; --i) array[i] = std::move(array[i - 1]);
        array[index] = {key, std::move(value)};
    }

    void SetCountFast(int count) {
        if (count < 0) throw ArgumentOutOfRangeError("The count of a list cannot be negative.");
        if (count >= Capacity()) IncreaseCount(count);
        _count = count;
    }

    void Clear() {
        while (_count > 0) array[--_count] = Pair{};
    }
    void ClearFast() { _count = 0; }
    void Trim() { SetCapacity(_count); }

    const Pair* begin() const { return array.begin(); }
    const Pair* end() const { return array.begin() + std::min(_count, Capacity()); }

private:
    int _count = 0;
};

}  // namespace Varkel
