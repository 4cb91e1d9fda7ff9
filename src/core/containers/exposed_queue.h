#pragma once

#include "core/containers/array.h"
#include "core/containers/enumerator.h"

namespace Varkel {

/// A first-in first-out ring whose owner reads the elements in place. Position 0 is the oldest element.
template <class T>
class ExposedQueue {
    template <bool kReversed>
    class Walk : public Enumerable<Walk<kReversed>> {
    public:
        explicit Walk(const ExposedQueue& queue) : _q(&queue) { Reset(); }

        bool MoveNext() {
            if (_index == kFinished) return false;
            _index += kReversed ? -1 : 1;
            if (_index < 0 || _index >= _q->Count()) _index = kFinished;
            return _index != kFinished;
        }
        /// An index into `array`.
        int Current() const { return _q->ToArrayIndex(_index); }
        void Reset() { _index = kReversed ? _q->Count() : -1; }
        void Dispose() { _index = kFinished; }

    private:
        static constexpr int kFinished = -2;

        const ExposedQueue* _q;
        int _index;
    };

public:
    using IndexEnumerator = Walk<false>;
    using ReversedIndexEnumerator = Walk<true>;

    /// The ring; slots without an element hold defaults.
    Array<T> array;

    ExposedQueue() : ExposedQueue(4) {}
    explicit ExposedQueue(int capacity) : array(capacity) {}

    int Count() const { return _size; }
    /// The array index of the oldest element.
    int Head() const { return _head; }
    /// The array index of the newest element.
    int TailIndex() const { return (_tail == 0 ? array.Length() : _tail) - 1; }

    int ToArrayIndex(int position) const {
        const int index = position + _head;
        return index < array.Length() ? index : index - array.Length();
    }

    T& operator[](int position) { return array[ToArrayIndex(position)]; }
    const T& operator[](int position) const { return array[ToArrayIndex(position)]; }

    void Enqueue(T item) {
        if (_size == array.Length()) SetCapacity(std::max(2 * _size, _size + 4));
        array[_tail] = std::move(item);
        _tail = (_tail + 1) % array.Length();
        ++_size;
    }

    T Dequeue() {
        T oldest = std::exchange(Peek(), T{});
        _head = (_head + 1) % array.Length();
        --_size;
        return oldest;
    }

    T& Peek() {
        if (_size == 0) throw Error("The queue is empty.");
        return array[_head];
    }

    void Clear() {
        while (_size > 0) Dequeue();
        _head = _tail = 0;
    }

    /// Moves the elements to the front of a new array, oldest first.
    void SetCapacity(int capacity) {
        if (capacity < _size) throw ArgumentError("Destination array was not long enough.");
        Array<T> resized(capacity);
        for (int i = 0; i < _size; ++i) resized[i] = std::move((*this)[i]);
        array = std::move(resized);
        _head = 0;
        _tail = capacity == _size ? 0 : _size;
    }

    /// Shrinks the ring to its elements unless it is nine tenths full.
    void TrimExcess() {
        if (_size < static_cast<int>(array.Length() * 0.9)) SetCapacity(_size);
    }

    /// The array indices from the oldest element to the newest.
    IndexEnumerator GetIndexEnumerator() const { return IndexEnumerator(*this); }
    ReversedIndexEnumerator GetReversedIndexEnumerator() const { return ReversedIndexEnumerator(*this); }

private:
    int _head = 0;
    int _tail = 0;
    int _size = 0;
};

}  // namespace Varkel
