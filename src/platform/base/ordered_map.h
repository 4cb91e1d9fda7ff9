#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/errors.h"

namespace Varkel {

/// A hash map that is walked in insertion order, so that nothing a player can see depends on hashes or addresses.
/// Adding or removing an entry invalidates pointers into the map; removing costs a pass over it.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool Empty() const { return _entries.empty(); }
    bool Contains(const K& key) const { return _indices.contains(key); }

    /// The value under `key`, or null.
    V* Find(const K& key) {
        const auto found = _indices.find(key);
        return found == _indices.end() ? nullptr : &_entries[found->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    /// The value under `key`; throws `KeyNotFoundError` without one.
    V& At(const K& key) {
        if (V* value = Find(key)) return *value;
        throw KeyNotFoundError("The given key was not present in the dictionary.");
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    /// The value under `key`, added as a default one when missing.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : Add(key, V{});
    }

    /// Throws `DuplicateKeyError` when the key is taken.
    V& Add(K key, V value) {
        if (!_indices.emplace(key, _entries.size()).second) {
            throw DuplicateKeyError("An item with the same key has already been added.");
        }
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    /// Whether there was such an entry.
    bool Remove(const K& key) {
        const auto found = _indices.find(key);
        if (found == _indices.end()) return false;
        const size_t removed = found->second;
        _indices.erase(found);
        _entries.erase(_entries.begin() + removed);
        for (auto& [other, index] : _indices) index -= index > removed;
        return true;
    }

    void Clear() {
        _entries.clear();
        _indices.clear();
    }

    /// The entry added `index`-th. Its key must not be changed.
    Entry& EntryAt(size_t index) { return _entries.at(index); }
    const Entry& EntryAt(size_t index) const { return _entries.at(index); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<K, size_t, Hash> _indices;
};

}  // namespace Varkel
