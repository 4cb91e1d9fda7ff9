/*
 * Keeps the HUD's enemy count, coins and row of chest keys up to date. Prepare takes the current
 * player, hooks the restart event and, where the context has chest progress, listens for collected
 * keys. From then on OnFrame polls the count and the coins, while a collected key goes to
 * ChestModule, which refills the row, slides it in and schedules its exit.
 */
#include "control/menus/hud/generic_hud_extension.h"

#include "flow/context/a_game_context.h"
#include "flow/menus/extensions/score_extension.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "meta/chests/chest_key.h"
#include "meta/chests/chest_progress.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(GenericHudExtension, enemyCount, coins, chestModule);
VARKEL_FIELDS(GenericHudExtension::ChestModule, items, keyEffect, animator, enterAnimation, exitAnimation,
              initialAnimation, screenDuration);

void GenericHudExtension::Prepare(BaseMenu& menu) {
    _player = menu.Flow().CurrentPlayer();
    // The menu must be a GameHud, as the result of the cast is used directly.
    MenuReference::Cast<GameHud>(&menu)->onRestart.Renew(this, &GenericHudExtension::OnRestart);
    UpdateEnemyCount();
    chestModule.Prepare(menu);
    // UpdateKeys reads the key limit from the chest progress, so without one no key event may
    // reach it.
    if (ChestProgress::Get(menu.Flow().Context())) {
        ChestKey::ListenKeyCollectedEvents(*_player, this, &GenericHudExtension::OnKeyCollected);
    }
}

/// Neither the level's total of enemies nor the player's balance announces a change.
void GenericHudExtension::OnFrame() {
    UpdateEnemyCount();
    if (coins && _player && !_player->IsFinished()) coins->UpdateScores();
}

void GenericHudExtension::UpdateEnemyCount() {
    if (_player) enemyCount.SetText(ToText(_player->LevelChallenge()) + "/" + ToText(_player->TotalChallenge()));
}

void GenericHudExtension::OnRestart(GameHud& hud) const {
    hud.Flow().Context().FireAnalyticsEvent("Level_Restart");
}

void GenericHudExtension::ChestModule::Prepare(BaseMenu& menu) {
    _menu = menu;
    const MenuManager& flow = menu.Flow();
    const ChestProgress* chests = ChestProgress::Get(flow.Context());
    int index;
    // The order matters: index has no value until TryGetLastOpenedLinearIndex succeeds, and only
    // then is it read.
    const bool hasKeys = chests && flow.TryGetLastOpenedLinearIndex(index) && chests->IsFirstChestKeyShowed(index);
    items.CurrentParent()->GetSceneObject().SetActive(hasKeys);
    if (chests) UpdateKeys(ChestKey::KeyManager::GetKeyManager(*flow.CurrentPlayer()).CurrentKeyCount());
    // A hide still pending from before would play the exit animation over the initial one.
    _screenDurationAction.Stop();
    animator->Play(initialAnimation);
}

void GenericHudExtension::ChestModule::UpdateKeys(int keyCount) {
    items.SetCount(ChestProgress::Get(_menu->Flow().Context())->maxKeyCount);
    // With room for 3 keys and 2 held, the states become 1, 1, 0.
    for (int i = 0; i < items.Count(); ++i) items[i].SetState(i < keyCount ? 1 : 0);
}

void GenericHudExtension::ChestModule::OnKeyCollected(int keyCount) {
    UpdateKeys(keyCount);
    // Each key starts the wait anew: with a duration of 2, keys picked up at 0 and 1 seconds keep
    // the row until 3.
    _screenDurationAction.Stop();
    _screenDurationAction = _menu->GetActionManager().DoAction([this] { HideKeys(); }, screenDuration);
    animator->Play(enterAnimation);
    PlayIfSet(keyEffect);
}

void GenericHudExtension::ChestModule::HideKeys() const {
    animator->Play(exitAnimation);
}

}  // namespace Varkel::Kolvark
