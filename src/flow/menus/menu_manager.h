#pragma once

#include <deque>
#include <functional>

#include "flow/levels/base_level_player.h"
#include "flow/levels/level_asset_reference.h"
#include "flow/levels/level_id.h"
#include "flow/menus/flow_action.h"
#include "flow/menus/level_end_results.h"
#include "flow/menus/menu_stack.h"

namespace Varkel {

class AGameContext;
class BaseMarketMenu;
class GameHud;
class GameOverMenu;
class LevelSelectMenu;
class MainMenu;
class PauseMenu;

/// The flow controller: the menu stack with a queue of actions on top. Every change of screen is a sequence of actions
/// run one after the other; while one runs the controller is busy and refuses another.
class MenuManager : public UI::MenuManager {
    VARKEL_TYPE(MenuManager, UI::MenuManager);

    using Action = FlowAction;
    using ActionType = FlowAction::Type;
    using Operation = FlowAction::Operation;
    using LevelEndResults = Varkel::LevelEndResults;

    /// The level now played.
    struct CurrentLevelInfo {
        Ref<BaseLevelPlayer> player;
        LevelEndResults results;
        /// These replace the standard menus for this level.
        Ref<GameOverMenu> gameOverMenu;
        Ref<PauseMenu> pauseMenu;
        LevelAssetReference levelResource;
        /// The level's end has been acted on.
        bool handled = false;
    };

    MenuReference gameHud;
    MenuReference pauseMenu;
    /// Optional. It is shown over the stack, never on it.
    MenuReference loadingMenu;
    /// Shown after a win; without it the next level follows at once.
    MenuReference gameOverMenu;
    /// Optional. Without it the game boots straight into the next level.
    MenuReference mainMenu;
    MenuReference levelSelectMenu;
    MenuReference marketMenu;

    /// Raised before the player has its context or its level.
    Event<MenuManager&, LevelPlayer&> onPlayerCreated;

    /// Throws before `StartGame`.
    AGameContext& Context() const;
    GameHud* CurrentHud() const;
    /// Null between levels.
    BaseLevelPlayer* CurrentPlayer() const { return _currentLevelInfo.player.Get(); }
    LevelPlayer* CurrentLevel() const override { return CurrentPlayer(); }
    LevelEndResults CurrentResults() const { return CurrentPlayer() ? _currentLevelInfo.results : LevelEndResults(); }
    GameOverMenu* CurrentGameOverMenu() const;

    LevelId LastOpenedId() const { return _lastId; }
    bool TryGetLastOpenedLinearIndex(int& index) const;
    /// Empty before the first level; it stays known after the level has closed.
    std::string LastOpenedLevelName() const { return _currentLevelInfo.levelResource.LevelName(); }

    bool IsBusy() const { return _isBusy; }
    /// Whether the controller is idle and `menu` is the top and open. Null stands for an empty stack.
    bool IsTopAndReady(const BaseMenu* menu) const;
    /// Calls back when the controller is idle: at once, or in the order of asking.
    void NotifyWhenAvailable(std::function<void()> callback);
    /// Calls back when, besides, the top menu is at rest, so that a push or a pop will be accepted.
    void NotifyWhenSettled(std::function<void()> callback);

    /// Makes the standard menus and shows the first screen. `testMode` tells that a level standing in the scene is
    /// played instead, without the flow.
    void StartGame(AGameContext& context, bool& testMode);
    /// Aims the next opening of a level at the saved next level to play.
    void UpdateNextLevelTpPlay();

    // The sequences. Those that take a menu run only when `IsTopAndReady(menu)`, the others only when idle, and none
    // leads to a menu that has no template.
    void MainMenuPlayAction(BaseMenu& menu);
    void MainMenuToLevelSelect(BaseMenu& menu);
    void MainMenuToMarket(BaseMenu& menu);
    void MarketToMain(BaseMenu& menu);
    void LevelMenuBack(BaseMenu& menu);
    bool TryOpenLevel(LevelId id);
    /// Opens a level with menus of its own; a null game-over or pause menu stands for the standard one.
    bool TryOpenLevel(LevelId id, BaseMenu* hud, GameOverMenu* levelGameOverMenu, PauseMenu* levelPauseMenu);
    /// Plays the last opened level again with the same menus; `args` become its extras.
    bool LevelRestart(Extras args = {});
    void OpenNextLevel(BaseMenu* menu);
    void GameToMenu(BaseMenu& menu);
    bool PauseGame(BaseMenu& hud);
    void PauseMenuContinue(BaseMenu& menu);

    /// Runs a sequence of one's own. False while busy.
    bool TryRun(std::initializer_list<Action> actions);
    /// Runs the next action, or goes idle. Every action ends by calling this.
    void ConsumeQueue();

protected:
    /// These bind a standard menu to the controller before it is shown.
    virtual LevelSelectMenu* PrepareLevelSelectMenu();
    virtual GameHud* PrepareGameHud(BaseLevelPlayer* player);
    virtual PauseMenu* PreparePauseMenu(BaseLevelPlayer* player, PauseMenu* menu);
    virtual MainMenu* PrepareMainMenu();
    GameOverMenu* PrepareGameOver(GameOverMenu* menu);
    BaseMarketMenu* PrepareMarket();

private:
    void Execute(const Action& action);
    bool Dispatch(const Action& action);
    bool HandleMenuAction(BaseMenu* menu, Operation operation, bool immediate);
    BaseMenu* PrepareMenuOf(const Action& action);
    void SetLoadingShown(bool shown);
    void Abandon(ActionType failed);
    /// Aims at the level after the one that failed, unless every level has failed in turn.
    bool PassOverLevel();
    void BecomeIdle();
    std::function<void()> Continuation();
    Action UseLevelMenus(GameOverMenu* levelGameOverMenu, PauseMenu* levelPauseMenu);
    void RunNextLevel();

    void OpenLevel(const Extras& args);
    void LoadLevelCompleted(const AssetLoad& load, const Extras& args);
    void OnLevelStart(LevelPlayer& player);
    void OnLevelFailedToStart(LevelPlayer& player);
    void OnLevelFinished(BaseLevelPlayer& player, const BaseLevelPlayer::LevelFinishParams& params);
    void BankWin(const LevelEndResults& results);
    void FinishLevel(const Ref<BaseLevelPlayer>& player);
    void CloseLevel();
    void CollectAfter(int frameEnds);

    Ref<AGameContext> _gameContext;
    Ref<GameHud> _currentHud;
    CurrentLevelInfo _currentLevelInfo;
    /// The level to open next, and the one opened last.
    LevelId _id;
    LevelId _lastId;
    /// Levels that failed to load one after the other, each passed over for the next.
    int _levelsPassedOver = 0;
    std::deque<Action> _queue;
    std::deque<std::function<void()>> _onAvailable;
    bool _isBusy = false;
};

}  // namespace Varkel
