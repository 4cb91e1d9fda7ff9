/*
 * Replaces the play button of a bonus level with a small market and, after a delay, a button to
 * decline. Prepare decides once per session whether the offer is due and creates the market the
 * first time. A purchase and a refusal both end in OnItemSelected, which starts the level, hides
 * the offer and equips the chosen weapon. The delay and the fade share one routine, so a single
 * Stop ends whichever is running.
 */
#include "meta/markets/bonus_market_extension.h"

#include "control/game_component.h"
#include "control/level_period.h"
#include "flow/menus/level_start_menu.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "meta/menu_tools.h"
#include "platform/reflect/describe.h"
#include "platform/ui/canvas_group.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kNoThanksFadeSeconds = 0.22f;

}  // namespace

VARKEL_FIELDS(BonusMarketExtension, remote_showLevel, showLevel, miniMarketRes, remote_noThanksDelay, noThanksDelay,
              noThanksButton, noThanksGroup, defaultItemSet);

void BonusMarketExtension::Prepare(BaseMenu& menu) {
    if (!_session.IsNew(menu.Flow().CurrentPlayer())) return;
    // Set first, since EnsureInstance and IsOfferDue both read it.
    _menu = MenuReference::Cast<LevelStartMenu>(&menu);
    EnsureInstance();

    const bool due = IsOfferDue();
    _marketInstance->SetEnabled(due);
    SetShown(*_menu->playButton, !due);
    SetShown(*noThanksGroup, false);
    // A delay still pending from an earlier session would otherwise bring the button up at the
    // wrong time.
    _noThanksDelayAction.Stop();
    if (due)
        _noThanksDelayAction = RunAfter(menu.GetActionManager(), noThanksDelay, [this] { EnableNoThanksButton(); });
}

void BonusMarketExtension::EnsureInstance() {
    // The handlers are added and the remote values read only with the first instance; the values
    // are in place before Prepare uses them.
    if (_marketInstance) return;
    _marketInstance.emplace(*miniMarketRes, *_menu);
    _marketInstance->Menu().onItemBuy.Add(this, &BonusMarketExtension::OnItemSelected);
    Wire(noThanksButton, this, &BonusMarketExtension::NoThanksAction);
    ReadRemote();
}

void BonusMarketExtension::ReadRemote() {
    showLevel = GetRemoteLevelIndex(remote_showLevel, showLevel);
    noThanksDelay = Grindle::GetRemoteFloat(remote_noThanksDelay, noThanksDelay);
}

bool BonusMarketExtension::IsOfferDue() const {
    const GameComponent::Data* game = GameComponent::Current(_menu->Flow());
    int index;
    // The order of the tests matters: index has no value until TryGetLastOpenedLinearIndex
    // succeeds. With showLevel 10, index 9 gets no offer and index 10 does.
    return game && game->levelType == GameComponent::LevelType::Bonus &&
           _menu->Flow().TryGetLastOpenedLinearIndex(index) && index >= showLevel;
}

void BonusMarketExtension::EnableNoThanksButton() {
    Conceal(*noThanksGroup);
    SetShown(*noThanksGroup, true);
    _noThanksDelayAction = FadeIn(_menu->GetActionManager(), *noThanksGroup, 0, kNoThanksFadeSeconds);
}

void BonusMarketExtension::NoThanksAction() {
    // Goes straight to the handler of a purchase, past the market's buying code, so no coins are
    // taken and no ad is shown.
    OnItemSelected(_marketInstance->Menu(), *defaultItemSet, defaultItemSet->defaultItem);
}

void BonusMarketExtension::OnItemSelected(MiniMarket&, ItemSet& set, int id) {
    MenuManager& flow = _menu->Flow();
    _menu->PlayGame();
    // Disabled, not destroyed: after a purchase with coins the market still redraws itself once
    // this handler returns.
    _marketInstance->SetEnabled(false);
    _noThanksDelayAction.Stop();
    SetShown(*noThanksGroup, false);
    RefreshHud(flow);

    const BaseCarryWeapon& weapon = *Ref(set.items[id].TryGetContent<BaseCarryWeapon>(0));
    GameComponent::Current(flow)->EquipWeapon(Instantiate(weapon, &flow.CurrentPlayer()->GetTransform()));
}

}  // namespace Varkel::Kolvark
