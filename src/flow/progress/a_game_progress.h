#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/levels/level_id.h"
#include "flow/progress/item_set_data.h"
#include "flow/progress/level_result.h"
#include "flow/progress/quantity_item_set_data.h"
#include "platform/base/ordered_map.h"

namespace Varkel {

class AGameContext;
class ALevelSet;
class ItemSet;

/// Everything the player has achieved. It never writes itself: whoever changes it calls `AGameContext::SaveProgress`.
class AGameProgress : public Reflected {
    VARKEL_TYPE(AGameProgress, Reflected);

    using ItemSetData = Varkel::ItemSetData;
    using QuantityItemSetData = Varkel::QuantityItemSetData;
    using Pair = QuantityItemSetData::Pair;
    using Bytes = std::vector<uint8_t>;

    /// The best result of a level, or null before its first win.
    virtual std::shared_ptr<LevelResult> TryGetLevelResult(LevelId id) const = 0;
    /// Stores the result and banks its score.
    virtual void SetLevelResult(AGameContext& context, LevelId id, std::shared_ptr<LevelResult> result) = 0;
    /// Earns or, with a negative amount, spends coins. A `source` that is not blank reports the transaction.
    virtual void ChangeTotalScore(AGameContext& context, float amount, std::string_view source);
    virtual void ResetAllData();

    /// The coin balance.
    float TotalScore() const { return _totalScore; }
    void SetTotalScore(float value) { _totalScore = value; }

    LevelId NextLevelToPlay() const { return _nextLevelToPlay; }
    void SetNextLevelToPlay(LevelId id) { _nextLevelToPlay = id; }

    /// Whether every level that `id` depends on has been completed.
    bool IsUnlocked(const ALevelSet& levels, LevelId id, const AGameContext& context) const;
    /// The most challenge marks earned in a level; 0 before its first win.
    int BestChallenge(LevelId id) const;

    /// These create the entry when it is missing. The reference lasts until `ResetAllData`.
    ItemSetData& GetItemSet(const std::string& identifier, int defaultItem);
    /// Items with a default level are owned again on every call. Throws for a stackable set.
    ItemSetData& GetItemSet(const ItemSet& set);
    /// Starting quantities are given once. Throws for a plain set.
    QuantityItemSetData& GetQuantityItemSet(const ItemSet& set);

    /// Floats, ints and bools share one table, an int being kept as the float with its bits.
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void SetFloat(const std::string& key, float value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    void SetBool(const std::string& key, bool value);
    bool Has32BitValue(const std::string& key) const;
    bool RemoveValue(const std::string& key);

    /// Doubles and longs share a second table in the same way.
    double GetDouble(const std::string& key, double defaultValue = 0) const;
    void SetDouble(const std::string& key, double value);
    int64_t GetLong(const std::string& key, int64_t defaultValue = 0) const;
    void SetLong(const std::string& key, int64_t value);
    bool Has64BitValue(const std::string& key) const;
    bool Remove64Value(const std::string& key);

    /// Bytes and strings share a third, a string being kept as little-endian UTF-16. Null when the key is missing.
    const Bytes* GetBytes(const std::string& key) const;
    void SetBytes(const std::string& key, Bytes bytes);
    std::string GetString(const std::string& key, std::string defaultValue = "") const;
    void SetString(const std::string& key, std::string_view value);
    bool HasBytes(const std::string& key) const;
    bool RemoveBytes(const std::string& key);

private:
    /// Absent until first used, which the file records.
    template <class T>
    using Table = std::optional<OrderedMap<std::string, T>>;

    Table<std::shared_ptr<ItemSetData>> _itemSets;
    Table<std::shared_ptr<QuantityItemSetData>> _quantityItemSets;
    Table<float> _generalUseValues;
    Table<double> _generalUse64Bits;
    LevelId _nextLevelToPlay;
    float _totalScore = 0;
    Table<Bytes> _generalUseBytes;
};

}  // namespace Varkel
