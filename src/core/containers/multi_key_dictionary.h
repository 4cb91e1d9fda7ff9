#pragma once

#include "core/containers/pooled_key_dictionary.h"

namespace Varkel {

struct KeyCountMismatchException : Error {
    KeyCountMismatchException() : Error("KeyCountMismatchException") {}
};

/// Key groups that are lists of one fixed length.
template <class TKey>
struct KeyListRules {
    using Keys = std::vector<TKey>;

    int keyCount = 0;

    static void Append(Keys& keys, const TKey& key) { keys.push_back(key); }
    void Check(const Keys& keys) const {
        if (std::ssize(keys) != keyCount) throw KeyCountMismatchException();
    }
    static bool Equals(const Keys& x, const Keys& y) { return x == y; }

    static uint32_t Hash(const Keys& keys) {
        uint32_t hash = 0;
        for (const TKey& key : keys) hash = (hash + static_cast<uint32_t>(std::hash<TKey>{}(key))) * 23;
        return hash;
    }
};

/// A dictionary keyed by a fixed number of values in order: (1, 2) and (2, 1) are different entries.
template <class TKey, class TValue>
class MultiKeyDictionary : public PooledKeyDictionary<TKey, TValue, KeyListRules<TKey>> {
public:
    explicit MultiKeyDictionary(int keyCount) { Clear(keyCount); }

    void Clear() { this->RemoveAll(false); }
    void Clear(int newKeyCount) {
        this->_rules.keyCount = newKeyCount;
        Clear();
    }
};

}  // namespace Varkel
