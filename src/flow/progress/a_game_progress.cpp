/*
 * Keeps the player's progress in tables keyed by string and converts between the types callers use
 * and the few types stored. Values are read through `Find` and `ValueOr`, which create nothing,
 * and written through `Entry`, which makes both table and slot. Ints and bools are layers over the
 * float accessors, longs over the double ones and strings over the byte ones, so a key names one
 * slot per table whatever type wrote it. Unlocking and challenge counts rest on
 * `TryGetLevelResult`, which a derived class supplies.
 */
#include "flow/progress/a_game_progress.h"

#include "flow/context/a_game_context.h"
#include "flow/items/item_set.h"
#include "flow/levels/a_level_set.h"
#include "flow/progress/utf16.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"

namespace Varkel {
namespace {

// A missing table and a missing key both give null, so reading does not turn an absent table into
// an empty one.
template <class Table>
auto* Find(const Table& table, const std::string& key) {
    return table ? table->Find(key) : nullptr;
}

template <class Table, class T>
T ValueOr(const Table& table, const std::string& key, T defaultValue) {
    const T* value = Find(table, key);
    return value ? *value : defaultValue;
}

/// The entry under `key`; both it and the table are made when missing.
template <class Table>
auto& Entry(Table& table, const std::string& key) {
    if (!table) table.emplace();
    return (*table)[key];
}

template <class... Tables>
void ClearAll(Tables&... tables) {
    ((tables ? tables->Clear() : void()), ...);
}

/// Cuts toward zero. A damaged save can hold any balance, so what does not fit reads as 0.
int64_t WholeCoins(float amount) {
    // The bound is 2^63, the first float above the `int64_t` range, because casting a value that
    // does not fit is undefined. NaN fails the comparison too and gives 0.
    return std::abs(amount) < 0x1p63f ? static_cast<int64_t>(amount) : 0;
}

}  // namespace

VARKEL_FIELDS(AGameProgress, _itemSets, _quantityItemSets, _generalUseValues, _generalUse64Bits, _nextLevelToPlay,
              _totalScore, _generalUseBytes);

void AGameProgress::ChangeTotalScore(AGameContext& context, float amount, std::string_view source) {
    // The balance changes before any check, so a blank source or a missing level number only
    // silences the report. With a balance of 10.5 and an amount of -3.7, the report carries -3 and
    // 6.
    _totalScore += amount;
    if (amount == 0 || Trim(source).empty()) return;
    if (const std::optional<int> level = context.LastOpenedLevelNumber()) {
        Grindle::SendMoneyTransaction("money", *level, WholeCoins(amount), WholeCoins(_totalScore),
                                      std::string(source));
    }
}

void AGameProgress::ResetAllData() {
    // Tables that exist are emptied but stay present, and absent ones stay absent.
    ClearAll(_itemSets, _quantityItemSets, _generalUseValues, _generalUse64Bits, _generalUseBytes);
    _nextLevelToPlay = {};
    _totalScore = 0;
}

bool AGameProgress::IsUnlocked(const ALevelSet& levels, LevelId id, const AGameContext& context) const {
    // A level without dependencies is unlocked, since `all_of` is true for an empty range. A
    // dependency with a stored result still blocks the level until that result is marked
    // completed.
    return context.bypassLevelUnlocking || std::ranges::all_of(levels.GetDependencies(id), [this](LevelId dependency) {
               const auto result = TryGetLevelResult(dependency);
               return result && result->completed;
           });
}

int AGameProgress::BestChallenge(LevelId id) const {
    const auto result = TryGetLevelResult(id);
    return result ? result->levelChallenge : 0;
}

ItemSetData& AGameProgress::GetItemSet(const std::string& identifier, int defaultItem) {
    auto& entry = Entry(_itemSets, identifier);
    // A new slot holds null, so `defaultItem` counts only when the entry is made and is ignored on
    // later calls.
    if (!entry) entry = std::make_shared<ItemSetData>(defaultItem);
    return *entry;
}

ItemSetData& AGameProgress::GetItemSet(const ItemSet& set) {
    if (set.stackable) {
        throw InvalidOperationError(Format("Item set {0} is stackable. Use {1} instead or change {2} field to false.",
                                           set.ToString(), "GetQuantityItemSet", "stackable"));
    }
    ItemSetData& entry = GetItemSet(set.Name(), set.defaultItem);
    // `AddItem` skips ids that are owned already, so repeating this on every call makes no
    // duplicates.
    for (const auto [id, item] : set.items.AllPairs()) {
        if (item.defaultLevel > 0) entry.AddItem(id);
    }
    return entry;
}

QuantityItemSetData& AGameProgress::GetQuantityItemSet(const ItemSet& set) {
    if (!set.stackable) {
        throw InvalidOperationError(
            Format("Item set {0} is NOT stackable. Use {1} instead or change {2} field to true.", set.ToString(),
                   "GetItemSet", "stackable"));
    }
    auto& entry = Entry(_quantityItemSets, set.Name());
    // Leaving early keeps the starting quantities from being added again. Without it, an item with
    // default level 3 and 1 left would rise to 4 on the next call.
    if (entry) return *entry;
    entry = std::make_shared<QuantityItemSetData>();
    for (const auto [id, item] : set.items.AllPairs()) {
        if (item.defaultLevel > 0) entry->AddItem(id, item.defaultLevel);
    }
    return *entry;
}

float AGameProgress::GetFloat(const std::string& key, float defaultValue) const {
    return ValueOr(_generalUseValues, key, defaultValue);
}

void AGameProgress::SetFloat(const std::string& key, float value) {
    Entry(_generalUseValues, key) = value;
}

int AGameProgress::GetInt(const std::string& key, int defaultValue) const {
    // The default makes the same trip through float bits, so a missing key gives it back
    // unchanged.
    return std::bit_cast<int>(GetFloat(key, std::bit_cast<float>(defaultValue)));
}

void AGameProgress::SetInt(const std::string& key, int value) {
    SetFloat(key, std::bit_cast<float>(value));
}

bool AGameProgress::GetBool(const std::string& key, bool defaultValue) const {
    // Bools are compared as numbers, not as bits. `SetBool` stores 1.0f, which `GetInt` would read
    // as 1065353216, so a key should be read as the type that wrote it.
    return GetFloat(key, defaultValue ? 1 : 0) != 0;
}

void AGameProgress::SetBool(const std::string& key, bool value) {
    SetFloat(key, value ? 1 : 0);
}

bool AGameProgress::Has32BitValue(const std::string& key) const {
    return Find(_generalUseValues, key);
}

bool AGameProgress::RemoveValue(const std::string& key) {
    return _generalUseValues && _generalUseValues->Remove(key);
}

double AGameProgress::GetDouble(const std::string& key, double defaultValue) const {
    return ValueOr(_generalUse64Bits, key, defaultValue);
}

void AGameProgress::SetDouble(const std::string& key, double value) {
    Entry(_generalUse64Bits, key) = value;
}

int64_t AGameProgress::GetLong(const std::string& key, int64_t defaultValue) const {
    // Copying the bits keeps all 64 of them. Converting the number to double instead would round
    // beyond 2^53, turning 9007199254740993 into 9007199254740992.
    return std::bit_cast<int64_t>(GetDouble(key, std::bit_cast<double>(defaultValue)));
}

void AGameProgress::SetLong(const std::string& key, int64_t value) {
    SetDouble(key, std::bit_cast<double>(value));
}

bool AGameProgress::Has64BitValue(const std::string& key) const {
    return Find(_generalUse64Bits, key);
}

bool AGameProgress::Remove64Value(const std::string& key) {
    return _generalUse64Bits && _generalUse64Bits->Remove(key);
}

const AGameProgress::Bytes* AGameProgress::GetBytes(const std::string& key) const {
    // The caller gets a pointer, not a copy, and should be done with it before the table changes.
    return Find(_generalUseBytes, key);
}

void AGameProgress::SetBytes(const std::string& key, Bytes bytes) {
    Entry(_generalUseBytes, key) = std::move(bytes);
}

std::string AGameProgress::GetString(const std::string& key, std::string defaultValue) const {
    const Bytes* bytes = GetBytes(key);
    // A stored empty string comes back empty; the default is for a missing key only.
    return bytes ? FromUtf16(*bytes) : defaultValue;
}

void AGameProgress::SetString(const std::string& key, std::string_view value) {
    SetBytes(key, ToUtf16(value));
}

bool AGameProgress::HasBytes(const std::string& key) const {
    return GetBytes(key);
}

bool AGameProgress::RemoveBytes(const std::string& key) {
    return _generalUseBytes && _generalUseBytes->Remove(key);
}

}  // namespace Varkel
