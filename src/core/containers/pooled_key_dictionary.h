#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/base/errors.h"

namespace Varkel {

/// What the dictionaries keyed by groups of values share. A lookup builds its key in a recycled container, so it
/// allocates nothing. `Rules` supplies `Append`, `Check`, `Hash` and `Equals` for a key group.
template <class TKey, class TValue, class Rules>
class PooledKeyDictionary {
public:
    using Keys = std::vector<TKey>;

    struct Pair {
        Keys key;
        TValue value;
    };

    /// A key group being built. It is spent once it has been added or disposed.
    class Key {
    public:
        Key& AddKey(const TKey& key) {
            Rules::Append(_keys, key);
            return *this;
        }

        void Add(TValue value) {
            if (Find() != _dic->_pairs.end())
                throw DuplicateKeyError("An item with the same key has already been added.");
            const auto pair = _dic->_pairs.insert(_dic->_pairs.end(), {std::move(_keys), std::move(value)});
            _dic->_dictionary.emplace(&pair->key, pair);
        }

        bool TryGet(TValue& value, bool disposeKey) {
            const auto pair = Find(disposeKey);
            const bool found = pair != _dic->_pairs.end();
            value = found ? pair->value : TValue{};
            return found;
        }

        bool Contains(bool disposeKey) { return Find(disposeKey) != _dic->_pairs.end(); }

        bool Remove(bool disposeKey) {
            const auto pair = Find(disposeKey);
            if (pair == _dic->_pairs.end()) return false;
            _dic->_dictionary.erase(&pair->key);
            _dic->_keyCache.push_back(std::move(pair->key));
            _dic->_pairs.erase(pair);
            return true;
        }

        /// Gives the container back for the next key.
        void Dispose() { _dic->_keyCache.push_back(std::move(_keys)); }

    private:
        friend PooledKeyDictionary;

        Key(PooledKeyDictionary& dictionary, Keys keys) : _dic(&dictionary), _keys(std::move(keys)) {}

        typename std::list<Pair>::iterator Find(bool disposeKey = false) {
            _dic->_rules.Check(_keys);
            const auto entry = _dic->_dictionary.find(&_keys);
            if (disposeKey) Dispose();
            return entry == _dic->_dictionary.end() ? _dic->_pairs.end() : entry->second;
        }

        PooledKeyDictionary* _dic;
        Keys _keys;
    };

    PooledKeyDictionary() = default;
    PooledKeyDictionary(PooledKeyDictionary&&) = default;
    PooledKeyDictionary& operator=(PooledKeyDictionary&&) = default;

    Key NewKey() {
        if (_keyCache.empty()) return Key(*this, {});
        Keys keys = std::move(_keyCache.back());
        _keyCache.pop_back();
        keys.clear();
        return Key(*this, std::move(keys));
    }

    int Count() const { return static_cast<int>(_pairs.size()); }

    /// The pairs in the order they were added.
    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

protected:
    void RemoveAll(bool recycleKeys) {
        _dictionary.clear();
        if (recycleKeys) {
            for (Pair& pair : _pairs) _keyCache.push_back(std::move(pair.key));
        }
        _pairs.clear();
    }

    Rules _rules;

private:
    struct ByContents {
        size_t operator()(const Keys* keys) const { return Rules::Hash(*keys); }
        bool operator()(const Keys* x, const Keys* y) const { return Rules::Equals(*x, *y); }
    };

    std::vector<Keys> _keyCache;
    std::list<Pair> _pairs;
    std::unordered_map<const Keys*, typename std::list<Pair>::iterator, ByContents, ByContents> _dictionary;
};

}  // namespace Varkel
