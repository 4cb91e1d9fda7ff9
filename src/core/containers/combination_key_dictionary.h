#pragma once

#include "core/containers/pooled_key_dictionary.h"

namespace Varkel {

/// Key groups that are sets: neither order nor repetition matters.
template <class TKey>
struct KeySetRules {
    using Keys = std::vector<TKey>;

    static void Append(Keys& keys, const TKey& key) {
        if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    }
    static void Check(const Keys&) {}
    static bool Equals(const Keys& x, const Keys& y) { return std::ranges::is_permutation(x, y); }

    static uint32_t Hash(const Keys& keys) {
        uint32_t sum = 0;
        for (const TKey& key : keys) {
            const auto hash = static_cast<uint32_t>(std::hash<TKey>{}(key));
            sum += hash * hash;
        }
        return sum;
    }
};

/// A dictionary keyed by a set of values: {1, 2} and {2, 1} name the same entry.
template <class TKey, class TValue>
class CombinationKeyDictionary : public PooledKeyDictionary<TKey, TValue, KeySetRules<TKey>> {
public:
    void Clear(bool recycleKeys) { this->RemoveAll(recycleKeys); }
};

}  // namespace Varkel
