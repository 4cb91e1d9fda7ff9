/*
 * Keeps the scores in an extra of the level player, stored under one fixed key, which is how
 * separate components reach the same table. Each component adds its share to the total at its
 * start, and its inputs later raise the value.
 */
#include "level/components/events/score_component.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(ScoreComponent, key, maxPotentialValue);

ScoreComponent::ScoreValue ScoreComponent::ScoreData::Get(const std::string& key) const {
    // `find` rather than `[]`, which would insert an entry for a key that is merely asked about.
    const auto entry = _scores.find(key);
    return entry == _scores.end() ? ScoreValue{} : entry->second;
}

ScoreComponent::ScoreData& ScoreComponent::GetOrCreateScoreData(LevelPlayer& player) {
    return player.GetOrCreateExtra<ScoreData>(kScoreDataKey);
}

ScoreComponent::ScoreData* ScoreComponent::TryGetScoreData(const LevelPlayer& player) {
    return player.TryGetExtra<ScoreData>(kScoreDataKey);
}

void ScoreComponent::Data::Start(const InitArgs&) {
    // Adds instead of setting: three components with the same key and a share of 1 make a total of
    // 3.
    GetOrCreateScoreData(Player()).ModifyTotal(key, maxPotentialValue);
}

Value ScoreComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    if (index != kAddOne && index != kAdd) return {};
    return GetOrCreateScoreData(Player()).ModifyValue(key, index == kAdd ? input.AsFloat() : 1);
}

}  // namespace Varkel
