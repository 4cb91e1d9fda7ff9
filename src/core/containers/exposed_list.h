#pragma once

#include <span>
#include <vector>

#include "core/containers/array.h"
#include "core/containers/collection_extensions.h"
#include "core/containers/enumerator.h"

namespace Varkel {

/// A growable list for per-frame code: owners index `array` directly, and the storage never shrinks by itself.
/// Operations named "Fast" leave released slots as they were, or give up the order of the elements.
template <class T>
class ExposedList {
public:
    /// Walks the live list, so it also visits elements added on the way.
    template <class List>
    class BasicEnumerator {
    public:
        explicit BasicEnumerator(List& list) : _list(&list) {}

        bool MoveNext() { return ++_index < _list->Count(); }
        auto& Current() const { return _list->array[_index]; }
        int CurrentKey() const { return _index; }

    private:
        List* _list;
        int _index = -1;
    };
    using Enumerator = BasicEnumerator<ExposedList>;

    /// The storage. Slots from `Count()` on hold defaults, or what a fast operation left behind.
    Array<T> array;
    /// For the owner's use; the list never touches it.
    float lastSweepTime = 0;

    ExposedList() : ExposedList(4) {}
    explicit ExposedList(int capacity) : array(capacity) {}
    ExposedList(const ExposedList&) = default;
    ExposedList(ExposedList&& other) noexcept { *this = std::move(other); }
    ExposedList& operator=(const ExposedList&) = default;
    ExposedList& operator=(ExposedList&& other) noexcept {
        array = std::move(other.array);
        lastSweepTime = other.lastSweepTime;
        _count = std::exchange(other._count, 0);
        return *this;
    }

    int Count() const { return _count; }
    int Capacity() const { return array.Length(); }
    void SetCapacity(int value) { array.Reallocate(value, _count); }
    /// Grows the storage, at least doubling it, so that `count` elements fit. `Count()` stays.
    void IncreaseCount(int count) { array.Grow(count, _count); }

    void Add(T value) {
        const int index = AddFast();
        array[index] = std::move(value);
    }

    /// Appends a slot without writing it and returns its index.
    int AddFast() {
        if (_count == Capacity()) IncreaseCount(_count + 1);
        return _count++;
    }

    void Insert(int index, T value) {
        CheckIndex(index, _count + 1);
        for (int i = AddFast(); i > index; --i) array[i] = std::move(array[i - 1]);
        array[index] = std::move(value);
    }

    void RemoveAt(int index) {
        CheckIndex(index, _count);
        for (int i = index + 1; i < _count; ++i) array[i - 1] = std::move(array[i]);
        RemoveLast();
    }

    /// Removes and returns an element, putting the last one in its place.
    T RemoveFast(int index) {
        CheckIndex(index, _count);
        Swap(index, _count - 1);
        return RemoveLast();
    }

    /// Removes `count` elements from `index` on, filling the hole from the end.
    void RemoveRangeFast(int index, int count) {
        CheckIndex(index, _count + 1);
        CheckIndex(count, _count - index + 1);
        const int remaining = _count - count;
        for (int from = std::max(index + count, remaining); from < _count; ++from) {
            array[index++] = std::move(array[from]);
        }
        while (_count > remaining) RemoveLast();
    }

    T RemoveLast() {
        T last = std::exchange(Last(), T{});
        --_count;
        return last;
    }

    T RemoveLastFast() {
        T last = Last();
        --_count;
        return last;
    }

    /// Clears the slots it drops; slots it gains keep what they held.
    void SetCount(int count) {
        CheckCount(count);
        if (count >= Capacity()) IncreaseCount(count);
        while (_count > count) RemoveLast();
        _count = count;
    }

    void SetCountFast(int count) {
        CheckCount(count);
        if (count > Capacity()) IncreaseCount(count);
        _count = count;
    }

    void Clear() {
        for (int i = 0; i < _count; ++i) array[i] = T{};
        _count = 0;
    }

    void ClearFast() { _count = 0; }

    /// Shrinks the storage to the elements; false when it was full already.
    bool Trim() {
        if (_count >= Capacity()) return false;
        SetCapacity(_count);
        return true;
    }

    void Swap(int i, int j) { std::swap(array[i], array[j]); }
    void Reverse() { CollectionExtensions::Reverse(array, 0, _count); }

    /// The index of the first equal element, or -1.
    int IndexOf(const T& value) const {
        for (int i = 0; i < _count; ++i) {
            if (array[i] == value) return i;
        }
        return -1;
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    std::vector<T> ToArray() const { return std::vector<T>(Span().begin(), Span().end()); }

    /// The elements in place, valid until the list next grows.
    std::span<T> Span() { return {array.begin(), array.begin() + std::min(_count, Capacity())}; }
    std::span<const T> Span() const { return {array.begin(), array.begin() + std::min(_count, Capacity())}; }

    /// Takes over `storage`, whose first `count` slots become the elements.
    void SetArray(Array<T> storage, int count) {
        CheckIndex(count, storage.Length() + 1);
        array = std::move(storage);
        _count = count;
    }

    /// Slot 0, even when the list is empty.
    T& First() { return array[0]; }
    const T& First() const { return array[0]; }
    T& Last() { return array[_count - 1]; }
    const T& Last() const { return array[_count - 1]; }

    Enumerator GetEnumerator() { return Enumerator(*this); }
    auto begin() { return EnumeratorIterator(GetEnumerator()); }
    auto begin() const { return EnumeratorIterator(BasicEnumerator<const ExposedList>(*this)); }
    std::default_sentinel_t end() const { return {}; }

protected:
    int _count = 0;

private:
    static void CheckCount(int count) {
        if (count < 0) throw ArgumentOutOfRangeError("The count of a list cannot be negative.");
    }
};

}  // namespace Varkel
