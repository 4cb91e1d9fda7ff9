/*
 * Decides which theme a level gets and passes it on. Theme components register first; a deferred
 * action then picks by equipped item or by level order. Both ways end in `SetTheme`, which hands
 * the theme to the themer and then to the waiting subscribers.
 */
#include "control/themes/environment.h"

#include "control/context/kolvark_game_context.h"
#include "flow/items/item_set.h"
#include "flow/levels/base_level_player.h"
#include "platform/base/log.h"

namespace Varkel::Kolvark {

Environment& Environment::GetForPlayer(LevelPlayer& player) {
    return player.GetOrCreateExtra<Environment>(kExtraKey, player);
}

Environment::Environment(LevelPlayer& player) {
    // Put off because this object is made for the first caller that asks, when other components
    // may not have registered yet.
    player.GetFixedRoutineManager().DoAction([this, &player] { LateInit(player); });
}

void Environment::LateInit(const LevelPlayer& player) {
    if (!_themer) return;
    const bool byItem = _themer->usageMode == GeneralThemeComponent::UsageMode::ItemSet;
    byItem ? ChooseByEquippedItem(player) : ChooseByLevelOrder(player);
}

void Environment::ChooseByEquippedItem(const LevelPlayer& player) {
    if (!_themer->environmentItemSet) return;
    const ItemSet::Item* item = _themer->environmentItemSet->GetEquippedItem(BaseLevelPlayer::ContextOf(player));
    if (!item) return Log::Error("why do we have no equipped level theme???");
    SetTheme(item->TryGetContent<LevelThemeAsset>(0));
}

void Environment::ChooseByLevelOrder(const LevelPlayer& player) {
    // An override meant for the opening beats the level order, the earliest registered first.
    for (const Ref<LevelThemeComponent::Data>& themeOverride : _themeOverrides) {
        if (themeOverride->overrideOnAwake) return SetTheme(themeOverride->theme.Get());
    }
    const KolvarkGameContext* context = KolvarkGameContext::Of(player);
    const std::optional<int> index = context ? context->LastOpenedLevelIndex() : std::nullopt;
    // The index wraps round: with 3 themes, index 7 gives 7 % 3 = 1, the second theme.
    if (index && !Themes().empty()) SetTheme(Themes()[*index % Themes().size()].Get());
}

void Environment::SetTheme(LevelThemeAsset* theme) {
    _themer->SetCurrentTheme(theme);
    // The list is emptied before it is called, so a waiting listener hears one theme only. That
    // theme can be null, which listeners must check.
    std::exchange(_listeners, {})(*_themer, theme);
}

void Environment::Subscribe(Listener listener) {
    if (Theme()) return listener(*_themer, Theme());
    _listeners.Add(std::move(listener));
}

}  // namespace Varkel::Kolvark
