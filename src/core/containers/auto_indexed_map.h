#pragma once

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "core/containers/enumerator.h"
#include "platform/assets/content_reader.h"

namespace Varkel {

/// Hands out the lowest free integer as the key of each new element; keys never change.
/// Walks go up the keys of the live map, so elements may be added and removed on the way.
template <class T>
class AutoIndexedMap {
    enum class Yield { Key, Value, Pair };

    template <class Map, Yield kYield>
    class Walk : public Enumerable<Walk<Map, kYield>> {
    public:
        explicit Walk(Map& map) : _map(&map) {}

        bool MoveNext() { return _map->MoveEnumerator(_index); }
        void Reset() { _index = -1; }

        decltype(auto) Current() const {
            if constexpr (kYield == Yield::Key) {
                return int{_index};
            } else if constexpr (kYield == Yield::Value) {
                return (*_map)[_index];
            } else {
                _map->CheckRange(_index);
                return std::pair<int, decltype(_map->_elements[0])>(_index, _map->_elements[_index]);
            }
        }

    private:
        Map* _map;
        int _index = -1;
    };

public:
    using Enumerator = Walk<const AutoIndexedMap, Yield::Key>;
    using ValueEnumerator = Walk<AutoIndexedMap, Yield::Value>;
    using PairEnumerator = Walk<AutoIndexedMap, Yield::Pair>;

    int Count() const { return _count; }
    /// The number of slots: every key is below it.
    int Capacity() const { return static_cast<int>(_elements.size()); }

    /// Stores `element` and returns its key.
    int AddElement(T element) {
        const int key = _nextIndex;
        AddElementAt(key, std::move(element));
        return key;
    }

    /// The element of an occupied key. The reference lasts until the map next grows.
    T& operator[](int key) { return _elements[Occupied(key, "There is no such key in map.")]; }
    const T& operator[](int key) const { return _elements[Occupied(key, "There is no such key in map.")]; }

    /// Replaces the element of an occupied key.
    void Set(int key, T value) {
        _elements[Occupied(key, "Set only works if there is already an element at given index")] = std::move(value);
    }

    bool InRange(int id) const { return id >= 0 && id < Capacity(); }
    bool ContainsKey(int key) const { return InRange(key) && _existences[key]; }

    /// The element of `key`, or null.
    T* Find(int key) { return ContainsKey(key) ? &_elements[key] : nullptr; }
    const T* Find(int key) const { return ContainsKey(key) ? &_elements[key] : nullptr; }

    bool TryGetElement(int key, T& element) const {
        const T* found = Find(key);
        element = found ? *found : T{};
        return found;
    }

    /// The lowest key holding an equal element, or -1.
    int KeyOf(const T& element) const {
        for (int key : GetKeyEnumerator()) {
            if (_elements[key] == element) return key;
        }
        return -1;
    }
    bool ContainsValue(const T& element) const { return KeyOf(element) != -1; }

    /// The `index`-th key in ascending order, or -1.
    int IndexToKey(int index) const {
        if (index < 0) return -1;
        for (int key : GetKeyEnumerator()) {
            if (index-- == 0) return key;
        }
        return -1;
    }

    bool RemoveElement(int key) {
        if (!ContainsKey(key)) return false;
        RemoveUnsafe(key);
        return true;
    }
    bool RemoveByValue(const T& value) { return RemoveElement(KeyOf(value)); }

    /// Frees a key that the caller knows to be occupied.
    void RemoveUnsafe(int key) {
        CheckRange(key);
        _existences[key] = false;
        --_count;
        _nextIndex = std::min(_nextIndex, key);
        _elements[key] = T{};
    }

    void Clear() {
        _elements.clear();
        _existences.clear();
        _nextIndex = _count = 0;
    }

    /// Drops the free slots above the highest key.
    void Trim() {
        while (!_existences.empty() && !_existences.back()) _existences.pop_back();
        _elements.resize(_existences.size());
    }

    /// Advances `key` to the next occupied one; start from -1.
    bool MoveEnumerator(int& key) const {
        while (++key < Capacity()) {
            if (ContainsKey(key)) return true;
        }
        return false;
    }

    Enumerator GetKeyEnumerator() const { return Enumerator(*this); }
    ValueEnumerator GenericEnumerator() { return ValueEnumerator(*this); }
    ValueEnumerator GetEnumerator() { return GenericEnumerator(); }
    /// For `for (auto [key, element] : map.AllPairs())`; `element` is a reference.
    PairEnumerator AllPairs() { return PairEnumerator(*this); }
    auto AllPairs() const { return Walk<const AutoIndexedMap, Yield::Pair>(*this); }

    auto begin() { return GenericEnumerator().begin(); }
    auto begin() const { return Walk<const AutoIndexedMap, Yield::Value>(*this).begin(); }
    std::default_sentinel_t end() const { return {}; }

    template <class Derived>
    static void Describe(TypeBuilder<Derived>& type) {
        type.Field("_elements", &AutoIndexedMap::_elements);
        type.Field("_existences", &AutoIndexedMap::_existences);
        type.Field("_nextIndex", &AutoIndexedMap::_nextIndex);
        type.Field("_count", &AutoIndexedMap::_count);
    }

    /// A list, whose elements get the keys from 0 up, or an object whose keys are numbers.
    void ReadContent(const Json& json, ContentReader& reader) {
        Clear();
        if (json.IsArray()) {
            for (const Json& item : json.Items()) reader.Read(item, _elements[AddElement(T{})]);
            return;
        }
        for (const auto& [name, item] : json.Members()) {
            int key = -1;
            const char* end = name.data() + name.size();
            if (std::from_chars(name.data(), end, key).ptr != end || key < 0 || ContainsKey(key)) {
                item.Fail("each key must be a different whole number from 0 up");
            }
            reader.Read(item, AddElementAt(key, T{}));
        }
    }

    void OnAfterDeserialize() const {
        if (_elements.size() != _existences.size()) throw SerializationError("The lists of a map differ in length.");
    }

protected:
    /// Fills a free key, adding free slots up to it.
    T& AddElementAt(int key, T element) {
        if (key < 0) throw ArgumentOutOfRangeError("Index was out of range.");
        if (key >= Capacity()) {
            _elements.resize(static_cast<size_t>(key) + 1);
            _existences.resize(_elements.size());
        }
        _existences[key] = true;
        ++_count;
        while (ContainsKey(_nextIndex)) ++_nextIndex;
        return _elements[key] = std::move(element);
    }

    std::vector<T> _elements;
    std::vector<Bool> _existences;
    int _nextIndex = 0;  ///< The lowest free key.
    int _count = 0;

private:
    void CheckRange(int key) const {
        if (!InRange(key)) throw ArgumentOutOfRangeError("Index was out of range.");
    }

    int Occupied(int key, const char* complaint) const {
        CheckRange(key);
        if (!_existences[key]) throw InvalidOperationError(complaint);
        return key;
    }
};

}  // namespace Varkel
