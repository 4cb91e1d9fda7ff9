/*
 * Decides at the start of each play which of two shopping panels the start menu gets, and keeps
 * prices, the HUD and a free-offer hint in step while the player shops. Prepare builds the panels
 * and hooks up their callbacks once, then makes the choice anew for each play. A timed search, and
 * after it a return of focus, may start the hint; EndTutorial takes it down. The last purchase is
 * remembered until the level starts and is shown off then. A separate extension at the end holds
 * back a skip button.
 */
#include "meta/markets/mini_market_extension.h"

#include "control/context/kolvark_game_context.h"
#include "control/game_component.h"
#include "flow/menus/level_start_menu.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "level/runtime/level.h"
#include "meta/menu_tools.h"
#include "meta/store.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace Varkel::Kolvark {
namespace {

/// The market opens a little after the start menu is prepared.
constexpr float kFreeOfferSearchSeconds = 1;

}  // namespace

VARKEL_FIELDS(MiniMarketExtension, focusButtonTutorial, miniMarketRes, incrementalMenuRes, tapToPlay);
VARKEL_FIELDS(MiniMarketSkipExtension, buttonGroup, skipButtonDelay);

KolvarkGameContext& MiniMarketExtension::Context() const {
    return GameContextOf(_menuManager->Context());
}

void MiniMarketExtension::Prepare(BaseMenu& menu) {
    _menuManager = menu.Flow();
    _startMenu = menu;
    // The panels are kept from one play to the next, so this block runs once; adding the handlers
    // again would handle each purchase twice.
    if (!_marketInstance) {
        _tapToPlayDelay = Grindle::GetRemoteFloat(MINI_MARKET_TAPTOPLAY_DELAY, _tapToPlayDelay);
        _marketInstance.emplace(*miniMarketRes, menu);
        _marketInstance->Menu().onFinish.Add(this, &MiniMarketExtension::MarketMenuFinish);
        _marketInstance->Menu().onItemBuy.Add(this, &MiniMarketExtension::ItemBought);
        _incrementalInstance.emplace(*incrementalMenuRes, menu);
        _incrementalInstance->Menu().onIncrement.Add(this, &MiniMarketExtension::OnIncrementalUpdate);
        Own(_marketInstance->Menu().GetSceneObject());
        Own(_incrementalInstance->Menu().GetSceneObject());
        menu.onFocusChange.Add(this, &MiniMarketExtension::OnStartMenuFocus);
        menu.onClose.Add(this, [this](BaseMenu&) { EndTutorial(); });
    }
    // The menu can be prepared more than once in a play; the offers chosen the first time then
    // stay as they are.
    if (!_session.IsNew(_menuManager->CurrentPlayer())) return;

    const GameComponent::Data* game = GameComponent::Current(*_menuManager);
    // Without a current game both offers are off, and ShouldOfferUpgrades, which needs one, is not
    // called.
    const bool standard = game && game->levelType == GameComponent::LevelType::Standart;
    const bool upgrades = standard && ShouldOfferUpgrades();
    const bool market = standard && ShouldBeActivated();
    // Forgetting the last purchase makes the next one count as the first of this play in
    // ItemBought.
    _showOff = {};
    _freeOfferSought = false;
    _incrementalInstance->SetEnabled(upgrades);
    _marketInstance->SetEnabled(market);
    if (upgrades || market) DelayTapToPlay();
    if (market) {
        _menuManager->CurrentPlayer()->GetFixedRoutineManager().DoRoutine(
            [this] {
                // Set before the search, which gives up if another menu is on top;
                // OnStartMenuFocus then tries again.
                _freeOfferSought = true;
                LookForFreeOffer();
            },
            kFreeOfferSearchSeconds);
    }
}

// Needs a current game. With a startLevelIndex of 5, level index 4 gets no upgrades and index 5
// does, until all of them are full.
bool MiniMarketExtension::ShouldOfferUpgrades() const {
    const std::optional<int> index = Context().LastOpenedLevelIndex();
    return GameComponent::Current(*_menuManager)->HandStatusEnabled() && index &&
           *index >= Context().handStatusFeatures.startLevelIndex &&
           !_incrementalInstance->Menu().IsAllUpgradesFull(Context());
}

bool MiniMarketExtension::ShouldBeActivated() const {
    const std::optional<int> index = Context().LastOpenedLevelIndex();
    if (_lastBoughtLevel == _menuManager->CurrentPlayer()->level) return false;
    if (!index || !Context().miniMarketProgress.ShouldShow(*index)) return false;
    // Asked last, so the message below is logged only on a level where the market was otherwise
    // due.
    if (miniMarketRes->Available(Context())) return true;
    Log::Info("Not Enough Content, Mini Market Is Not Activated");
    return false;
}

void MiniMarketExtension::DelayTapToPlay() {
    Conceal(*tapToPlay);
    // With a delay of 2 and the default fade of 0.2 seconds, the group starts to appear after 2
    // seconds and takes taps after 2.2.
    FadeIn(_menuManager->CurrentPlayer()->GetRoutineManager(), *tapToPlay, _tapToPlayDelay);
}

void MiniMarketExtension::LookForFreeOffer() {
    const MiniMarket& market = _marketInstance->Menu();
    // A closed market still holds the offers of its last opening.
    if (isTutorialLevel || market.CurrentState() != BaseMenu::State::Open) return;
    if (!_startMenu || _menuManager->TopMenu() != _startMenu.Get() ||
        _startMenu->CurrentState() != BaseMenu::State::Open)
        return;
    const UIItem* freeOffer = market.GetItemWithState(MiniMarket::c_stateFullFree);
    if (!freeOffer) return;
    // Marks the hint as running, which blocks a second one and tells EndTutorial that there is a
    // back button to bring back.
    isTutorialLevel = true;
    focusButtonTutorial.Initialize(RectTransform::Of(*freeOffer));
    SetShown(*market.backButton, false);
}

void MiniMarketExtension::OnFrame() {
    if (focusButtonTutorial.Enabled()) focusButtonTutorial.Update();
}

void MiniMarketExtension::EndTutorial() {
    // Several callbacks end the hint. Only the first call after it started does anything, so the
    // back button is touched only if the hint hid it.
    if (!std::exchange(isTutorialLevel, false)) return;
    focusButtonTutorial.DisableTutorial();
    SetShown(*_marketInstance->Menu().backButton, true);
}

void MiniMarketExtension::OnStartMenuFocus(bool isFocused) {
    if (!isFocused) {
        EndTutorial();
    } else if (_freeOfferSought) {
        // Focus that arrives before the timed search does not start the hint early.
        LookForFreeOffer();
    }
    RefreshPrices(isFocused);
}

/// Both panels, and the menus opened over them, spend the same coins.
void MiniMarketExtension::RefreshPrices(bool isFocused) {
    if (!isFocused) return;
    if (_incrementalInstance->Menu().CurrentState() == BaseMenu::State::Open)
        _incrementalInstance->Menu().UpdateVisuals();
    if (MiniMarket& market = _marketInstance->Menu(); market.CurrentState() == BaseMenu::State::Open) {
        AGameProgress& progress = Context().GameProgressValue();
        market.UpdateDisplays(progress, market.GetAndUpdateNumberOfDisplay(progress), progress.TotalScore());
    }
}

void MiniMarketExtension::ItemBought(MiniMarket&, ItemSet& set, int id) {
    BaseLevelPlayer& player = *_menuManager->CurrentPlayer();
    // Read before _showOff is overwritten. Only the first purchase hands over the start callback,
    // which reads _showOff when it runs: after buying id 3 and then id 5, that one callback shows
    // 5.
    const bool firstPurchase = !_showOff.set;
    _showOff = {set, id};
    _lastBoughtLevel = player.level;
    if (firstPurchase)
        LevelStartMenu::OpenMenu(player, KolvarkGameContext::kLevelStartMenu, [this] { OnLevelStart(); });
    RefreshHud(*_menuManager);
    EndTutorial();
    RefreshPrices(true);
}

void MiniMarketExtension::OnLevelStart() {
    if (_showOff.set) GameComponent::Current(*_menuManager)->ShowOffWeapon(*_showOff.set, _showOff.id);
}

bool MiniMarketExtension::IsMarketShown() const {
    return _marketInstance && _marketInstance->Menu().CurrentState() != BaseMenu::State::Closed;
}

void MiniMarketExtension::OnIncrementalUpdate(ItemSet&, int) {
    // The upgrade panel is enabled only when there is a current game, so there is one to update
    // here.
    GameComponent::Current(*_menuManager)->UpdateHandStatus();
    RefreshPrices(true);
}

void MiniMarketExtension::MarketMenuFinish(BaseMenu&) {
    _marketInstance->SetEnabled(false);
    EndTutorial();
}

void MiniMarketSkipExtension::Prepare(BaseMenu& menu) {
    if (!_session.IsNew(menu.Flow().CurrentPlayer())) return;
    // A wait or fade left from the previous play would otherwise bring the button in early.
    _routine.Stop();
    Conceal(*buttonGroup);
    // There are two stages, and _routine holds whichever is running so that Stop reaches both.
    // With a delay of 2 seconds the button takes taps from second 2, when the fade starts, and is
    // fully visible at 2.2.
    _routine = RunAfter(menu.GetActionManager(), skipButtonDelay, [this, &menu] {
        SetUsable(*buttonGroup, true);
        _routine = FadeIn(menu.GetActionManager(), *buttonGroup, 0);
    });
}

}  // namespace Varkel::Kolvark
