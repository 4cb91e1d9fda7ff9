// The flow controller's queue and its sequences. What it does with levels is in menu_manager_levels.cpp.

#include "flow/menus/menu_manager.h"

#include "flow/context/a_game_context.h"
#include "flow/levels/a_level_set.h"
#include "flow/market/base_market_menu.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/game_over_menu.h"
#include "flow/menus/lists/level_select_menu.h"
#include "flow/menus/main_menu.h"
#include "flow/menus/pause_menu.h"
#include "flow/progress/a_game_progress.h"
#include "level/runtime/level.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene.h"

namespace Varkel {
namespace {

using Type = FlowAction::Type;

constexpr auto Open = FlowAction::Open;
constexpr auto Close = FlowAction::Close;
constexpr auto PopAll = FlowAction::PopAll;

}  // namespace

VARKEL_FIELDS(MenuManager, gameHud, pauseMenu, loadingMenu, gameOverMenu, mainMenu, levelSelectMenu, marketMenu);

AGameContext& MenuManager::Context() const {
    return *_gameContext;
}

GameHud* MenuManager::CurrentHud() const {
    return _currentHud.Get();
}

// A level's own game-over menu goes before the common one.
GameOverMenu* MenuManager::CurrentGameOverMenu() const {
    return _currentLevelInfo.gameOverMenu ? _currentLevelInfo.gameOverMenu.Get()
                                          : gameOverMenu.GetTyped<GameOverMenu>();
}

bool MenuManager::TryGetLastOpenedLinearIndex(int& index) const {
    // Stays -1 when there is no context yet.
    index = -1;
    return _gameContext && Context().GetLevelData().TryGetLinearIndex(_lastId, index);
}

void MenuManager::UpdateNextLevelTpPlay() {
    _id = Context().GameProgressValue().NextLevelToPlay();
}

// The gate for taps: it fails while a sequence runs or the menu is still moving, so a double tap
// starts one sequence. A null menu passes if the stack is empty.
bool MenuManager::IsTopAndReady(const BaseMenu* menu) const {
    return !_isBusy && TopMenu() == menu && (!menu || menu->CurrentState() == BaseMenu::State::Open);
}

// Runs the callback at once when idle; otherwise it waits in line for `BecomeIdle`.
void MenuManager::NotifyWhenAvailable(std::function<void()> callback) {
    if (!_isBusy) return callback();
    _onAvailable.push_back(std::move(callback));
}

void MenuManager::NotifyWhenSettled(std::function<void()> callback) {
    NotifyWhenAvailable([this, callback] {
        if (!TopMenu() || !TopMenu()->IsInTransition()) return callback();
        // An idle queue is not enough, as a menu pushed from elsewhere may still be moving. The
        // retry goes through `NotifyWhenAvailable` again, because a sequence may have started by
        // the next frame.
        NextFrame([this, callback] { NotifyWhenSettled(callback); });
    });
}

void MenuManager::StartGame(AGameContext& context, bool& testMode) {
    _gameContext = context;
    for (MenuReference* menu :
         {&levelSelectMenu, &gameHud, &pauseMenu, &gameOverMenu, &mainMenu, &marketMenu, &loadingMenu}) {
        menu->EnsureInit();
    }

    BaseLevelPlayer* standing = Scene::FindFirst<BaseLevelPlayer>();
    // A player that already stands in the scene with a level is played directly, without any
    // menus.
    testMode = standing && standing->level;
    if (testMode) {
        // The player gets its context before the level starts.
        standing->SetContext(&context);
        standing->PlayLevel(*standing->level);
    } else if (mainMenu.menuRes) {
        TryRun({Open(Type::MainMenu)});
    } else if (!_isBusy) {
        // Reached just when idle, since `TryRun` would refuse a busy queue but `_id` would have
        // been changed under the running sequence.
        UpdateNextLevelTpPlay();
        TryRun({Open(Type::Loading), Open(Type::Level), Close(Type::Loading), Open(Type::Hud).Immediately()});
    }
}

void MenuManager::MainMenuPlayAction(BaseMenu& menu) {
    if (!IsTopAndReady(&menu)) return;
    UpdateNextLevelTpPlay();
    // The menus are popped without animation because the loading screen is already up when that
    // step is reached.
    TryRun({Open(Type::Loading), PopAll().Immediately(), Close(Type::Level), Open(Type::Level), Close(Type::Loading),
            Open(Type::Hud).Immediately()});
}

void MenuManager::MainMenuToLevelSelect(BaseMenu& menu) {
    // The target is checked before queueing: the list begins with `PopAll`, which would leave the
    // stack empty if the next menu could not be prepared.
    if (IsTopAndReady(&menu) && levelSelectMenu.menuRes) TryRun({PopAll(), Open(Type::LevelSelect)});
}

void MenuManager::MainMenuToMarket(BaseMenu& menu) {
    if (IsTopAndReady(&menu) && marketMenu.menuRes) TryRun({PopAll(), Open(Type::Market)});
}

void MenuManager::MarketToMain(BaseMenu& menu) {
    if (IsTopAndReady(&menu) && mainMenu.menuRes) TryRun({PopAll(), Open(Type::MainMenu)});
}

void MenuManager::LevelMenuBack(BaseMenu& menu) {
    MarketToMain(menu);
}

bool MenuManager::TryOpenLevel(LevelId id) {
    // The null menus take the place of those a previous level brought along, so this level uses
    // the common ones.
    return TryOpenLevel(id, gameHud.InstanceSafe(), nullptr, nullptr);
}

bool MenuManager::TryOpenLevel(LevelId id, BaseMenu* hud, GameOverMenu* levelGameOverMenu, PauseMenu* levelPauseMenu) {
    // Tested here as well as in `TryRun`, so that a refused call leaves `_currentHud` and `_id` as
    // they were.
    if (_isBusy) return false;
    _currentHud = MenuReference::Cast<GameHud>(hud);
    _id = id;
    return TryRun({Open(Type::Loading), PopAll().Immediately(), Close(Type::Level), Open(Type::Level),
                   UseLevelMenus(levelGameOverMenu, levelPauseMenu), Close(Type::Loading), Action::OpenMenu(hud)});
}

bool MenuManager::LevelRestart(Extras args) {
    if (_isBusy) return false;
    _id = _lastId;
    // A level keeps its own menus: a challenge pays its prizes from its game-over menu, also on a replay.
    const bool hasOwnHud = _currentHud && _currentHud.Get() != gameHud.Instance();
    // The level's own menus and HUD are read while this list is built, before the step that closes
    // the level. Time is set running because a restart can come from the pause menu, which is open
    // while it is frozen.
    return TryRun({Open(Type::Loading), Open(Type::TimeScale), PopAll().Immediately(), Close(Type::Level),
                   Action::OpenLevel(std::move(args)),
                   UseLevelMenus(_currentLevelInfo.gameOverMenu.Get(), _currentLevelInfo.pauseMenu.Get()),
                   hasOwnHud ? Action::OpenMenu(CurrentHud()) : Open(Type::Hud), Close(Type::Loading)});
}

void MenuManager::OpenNextLevel(BaseMenu* menu) {
    if (IsTopAndReady(menu)) RunNextLevel();
}

void MenuManager::RunNextLevel() {
    UpdateNextLevelTpPlay();
    TryRun({Open(Type::TimeScale), PopAll(), Open(Type::Loading), Close(Type::Level), Open(Type::Level),
            Close(Type::Loading), Open(Type::Hud)});
}

void MenuManager::GameToMenu(BaseMenu& menu) {
    if (!IsTopAndReady(&menu) || !mainMenu.menuRes) return;
    // Time runs again first, since this is also the way out of the pause menu.
    TryRun({Open(Type::TimeScale), Open(Type::Loading), PopAll().Immediately(), Close(Type::Level),
            Open(Type::MainMenu).Immediately(), Close(Type::Loading)});
}

bool MenuManager::PauseGame(BaseMenu& hud) {
    // Without a pause menu the request is refused, as the game would be frozen with nothing to
    // continue it.
    const bool hasMenu = _currentLevelInfo.pauseMenu || pauseMenu.menuRes;
    return IsTopAndReady(&hud) && hasMenu && TryRun({Close(Type::TimeScale), Open(Type::Pause)});
}

void MenuManager::PauseMenuContinue(BaseMenu& menu) {
    // The reverse of pausing: time stands still until the menu has closed.
    if (IsTopAndReady(&menu)) TryRun({Close(Type::Pause), Open(Type::TimeScale)});
}

// Makes the change of menus a queued step, so the old level's menus stay in use until the steps
// before it are done. Refs are captured because the menus may be gone when its turn comes.
FlowAction MenuManager::UseLevelMenus(GameOverMenu* levelGameOverMenu, PauseMenu* levelPauseMenu) {
    return Action::Custom([this, gameOver = Ref(levelGameOverMenu), pause = Ref(levelPauseMenu)](const Action&) {
        _currentLevelInfo.gameOverMenu = gameOver;
        _currentLevelInfo.pauseMenu = pause;
        ConsumeQueue();
    });
}

// Either takes the whole list or, while busy, none of it. Steps that finish at once run inside
// this call, so the sequence may be over when it returns.
bool MenuManager::TryRun(std::initializer_list<Action> actions) {
    if (_isBusy) return false;
    _queue.insert(_queue.end(), actions);
    ConsumeQueue();
    return true;
}

void MenuManager::ConsumeQueue() {
    if (_queue.empty()) return BecomeIdle();
    // Moved out and popped before it runs, because a step that finishes at once calls this method
    // again from within `Execute`.
    const Action action = std::move(_queue.front());
    _queue.pop_front();
    Execute(action);
}

void MenuManager::BecomeIdle() {
    _isBusy = false;
    // A listener may start a sequence; those behind it then wait for that one too.
    while (!_isBusy && !_onAvailable.empty()) {
        // Taken off the list before the call, so a listener that adds another or starts a sequence
        // finds the list in order.
        const std::function<void()> listener = std::move(_onAvailable.front());
        _onAvailable.pop_front();
        Guard(listener);
    }
}

// What a step calls when it is done; without that call the queue stands still and the controller
// stays busy. The Ref turns a late call into nothing if the controller has gone.
std::function<void()> MenuManager::Continuation() {
    return [self = Ref(this)] {
        if (self) self->ConsumeQueue();
    };
}

void MenuManager::Execute(const Action& action) {
    _isBusy = true;
    // Set just when `Dispatch` returns, so a step that is cut short also counts as not handled.
    bool handled = false;
    Guard([&] { handled = Dispatch(action); });
    if (handled) return;
    Log::Error("action is not handled: {}", action.ToString());
    Abandon(action.type);
}

// True means that the step has taken on the duty to continue the queue, not that it is finished.
// Steps that need no menu are dealt with in the switch; the others wait for the top of the stack
// to come to rest.
bool MenuManager::Dispatch(const Action& action) {
    const bool opens = action.operation == Operation::open;
    switch (action.type) {
        case Type::Level: opens ? OpenLevel(action.data) : CloseLevel(); return true;
        case Type::Loading: SetLoadingShown(opens); return true;
        case Type::Delay: AfterRealSeconds(action.param1, Continuation()); return true;
        case Type::CustomAction: action.customAction(action); return true;
        case Type::TimeScale:
            Time::SetScale(opens ? 1 : 0);
            ConsumeQueue();
            return true;
        default: break;
    }

    // Anybody may push or pop on the stack, so its top can be on the move when a sequence comes to it.
    if (TopMenu() && TopMenu()->IsInTransition()) {
        // The action is captured by copy, since the reference leads to a local of `ConsumeQueue`
        // that is gone by the next frame.
        NextFrame([this, action] { Execute(action); });
        return true;
    }
    BaseMenu* menu = PrepareMenuOf(action);
    // A null menu is a failure except for `Null`, and even that is accepted just for popping: a
    // default action, "(open , Null)", comes back from `HandleMenuAction` as not handled.
    return (menu || action.type == Type::Null) && HandleMenuAction(menu, action.operation, action.immediate);
}

BaseMenu* MenuManager::PrepareMenuOf(const Action& action) {
    const Ref<PauseMenu> levelPauseMenu = _currentLevelInfo.pauseMenu;
    switch (action.type) {
        case Type::MainMenu: return PrepareMainMenu();
        case Type::LevelSelect: return PrepareLevelSelectMenu();
        // Opening the common HUD also makes it the current one, in place of a level's own.
        case Type::Hud: return (_currentHud = PrepareGameHud(CurrentPlayer())).Get();
        case Type::Market: return PrepareMarket();
        case Type::Pause:
            return PreparePauseMenu(CurrentPlayer(),
                                    levelPauseMenu ? levelPauseMenu.Get() : pauseMenu.GetTyped<PauseMenu>());
        case Type::GameOver: return PrepareGameOver(CurrentGameOverMenu());
        case Type::CustomMenu: return action.customMenu.Get();
        default: return nullptr;
    }
}

bool MenuManager::HandleMenuAction(BaseMenu* menu, Operation operation, bool immediate) {
    if (operation == Operation::close) return menu && PopMenuControlled(*menu, Continuation(), !immediate);
    if (operation != Operation::popUntil) return menu && PushMenu(*menu, Continuation(), !immediate);
    if (menu || TopMenu()) return PopUntil(menu, Continuation(), !immediate);
    // With an empty stack there is no pop to call the continuation, so the queue goes on from
    // here.
    ConsumeQueue();
    return true;
}

void MenuManager::SetLoadingShown(bool shown) {
    BaseMenu* loading = loadingMenu.Instance();
    // A game without a loading screen skips the step instead of failing.
    if (!loading) return ConsumeQueue();
    loading->SetMenuManager(this);
    // Shown directly and not pushed on the stack, which is why `PopAll` leaves it standing.
    loading->SetEnabledWithAnimation(shown, Continuation());
}

// Replaces the rest of a failed sequence with steps that lead back to something usable. If opening
// a level fails with the stack empty, that is closing the level if a player exists, opening the
// main menu and closing the loading screen. A failed main menu or loading screen is not queued
// again, which would repeat the failure.
void MenuManager::Abandon(ActionType failed) {
    _queue.clear();
    if (failed == Type::Level && CurrentPlayer()) _queue.push_back(Close(Type::Level));
    // The player needs something to tap: the main menu or, in a game without one, the level after the broken one.
    if (!TopMenu() && mainMenu.menuRes && failed != Type::MainMenu) {
        _queue.push_back(Open(Type::MainMenu).Immediately());
    } else if (failed == Type::Level && !mainMenu.menuRes && PassOverLevel()) {
        _queue.insert(_queue.end(), {Open(Type::Level), Close(Type::Loading), Open(Type::Hud)});
        // Returns here because the steps just added already close the loading screen.
        return ConsumeQueue();
    }
    if (failed != Type::Loading) _queue.push_back(Close(Type::Loading));
    ConsumeQueue();
}

bool MenuManager::PassOverLevel() {
    const ALevelSet& levels = Context().GetLevelData();
    int levelCount = 0;
    for (int world = 0; world < levels.WorldCount(); ++world) levelCount += levels.GetLevelCount(world);
    LevelId next = _lastId;
    // Past the last level the order starts again.
    if (!levels.TryIncreaseLevel(next)) next = levels.ToNearestLevelId(LevelId::New(0, 0));
    // With worlds of 3 and 2 levels and the counter at 0, four calls move on and the fifth gives
    // up. The second test ends it when the order leads back to the same level.
    if (++_levelsPassedOver >= levelCount || next == _lastId) {
        Log::Error("No level can be loaded.");
        return false;
    }
    _id = next;
    return true;
}

LevelSelectMenu* MenuManager::PrepareLevelSelectMenu() {
    auto* menu = levelSelectMenu.GetTyped<LevelSelectMenu>();
    if (!menu) return nullptr;
    menu->onLevelSelected = [this](LevelId id) { return TryOpenLevel(id); };
    menu->onBackPressed = [this](LevelSelectMenu& sender) { LevelMenuBack(sender); };
    // Also activates the menu and fills its pages, so it needs the context.
    menu->SetParameters(Context());
    return menu;
}

GameHud* MenuManager::PrepareGameHud(BaseLevelPlayer*) {
    // Nothing is filled in here, as the HUD reads the current player when it is prepared.
    return gameHud.GetTyped<GameHud>();
}

PauseMenu* MenuManager::PreparePauseMenu(BaseLevelPlayer* player, PauseMenu* menu) {
    if (!menu) return nullptr;
    // Without a player the menu still gets its callbacks, so its buttons work.
    if (player) menu->Prepare(*player);
    menu->onContinueClicked = [this](PauseMenu& sender) { PauseMenuContinue(sender); };
    menu->onMenuClicked = [this](PauseMenu& sender) { GameToMenu(sender); };
    menu->onRestartClicked = [this](PauseMenu&) { return LevelRestart(); };
    return menu;
}

GameOverMenu* MenuManager::PrepareGameOver(GameOverMenu* menu) {
    if (!menu) return nullptr;
    menu->Prepare(Context(), CurrentResults());
    menu->onMenuClicked = [this](GameOverMenu& sender) { GameToMenu(sender); };
    // Checks the menu passed in rather than this one, as an extension may have pushed its own on
    // top.
    menu->openNextLevel = [this](BaseMenu& top) { OpenNextLevel(&top); };
    menu->onRestartClicked = [this](GameOverMenu&) { return LevelRestart(); };
    return menu;
}

BaseMarketMenu* MenuManager::PrepareMarket() {
    auto* menu = marketMenu.GetTyped<BaseMarketMenu>();
    if (menu) menu->backButtonAction = [this](BaseMarketMenu& sender) { MarketToMain(sender); };
    return menu;
}

MainMenu* MenuManager::PrepareMainMenu() {
    auto* menu = mainMenu.GetTyped<MainMenu>();
    // Null makes `Dispatch` report the step as not handled, which leads to `Abandon`.
    if (!menu) return nullptr;
    menu->onPlayGame = [this](MainMenu& sender) { MainMenuPlayAction(sender); };
    menu->openLevelsMenu = [this](MainMenu& sender) { MainMenuToLevelSelect(sender); };
    menu->openMarket = [this](MainMenu& sender) { MainMenuToMarket(sender); };
    return menu;
}

}  // namespace Varkel
