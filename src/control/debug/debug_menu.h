#pragma once

#include "control/debug/debug_lock.h"
#include "flow/levels/level_id.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class BaseLevelPlayer;
class BaseMenu;
class Button;
class GameContext;
class InputField;
class LogViewer;
class Material;
class Toggle;
}  // namespace Varkel

namespace Varkel::Kolvark {

class DebugAttachmentSelectMenu;
class DebugLevelSelectMenu;
class DebugSkinSelectMenu;
class FpsTest;
class OverrideRemoteVariablesMenu;

/// The developers' hidden menu, which stands in the main scene beside the game. See `DebugLock` for the way in.
class DebugMenu : public Behaviour {
    VARKEL_TYPE(DebugMenu, Behaviour);

    Ref<SceneObject> passwordScreen;
    /// By digit.
    std::array<Ref<Button>, 10> passwordScreenButtons;
    Ref<Button> passwordScreenCloseButton;

    Ref<SceneObject> mainDebugMenu;
    Ref<Button> closeDebugMenuButton;
    Ref<Button> goToPreviousLevelButton, goToNextLevelButton, endCurrentLevel;
    /// Jumps as many levels as the field says.
    Ref<Button> increaseLevelButton;
    Ref<InputField> increaseLevelInput;
    Ref<Button> giveMoneyButton, giveChestKey, resetProgressButton;
    Ref<Button> showRewardedAdButton;
    Ref<Toggle> dontShowAdsToggle;
    /// For taking pictures.
    Ref<Toggle> hideUIToggle;
    Ref<Button> closeBackgroundButton, greenSkyboxButton;
    /// Throws, to show how an error is reported.
    Ref<Button> forceCrashButton;

    /// The screens that it opens, each with its button.
    Ref<Button> levelSelectMenuButton, skinSelectMenuButton, attachmentSelectMenuButton;
    Ref<DebugLevelSelectMenu> levelSelectMenu;
    Ref<DebugSkinSelectMenu> skinSelectMenu;
    Ref<DebugAttachmentSelectMenu> attachmentSelectMenu;
    Ref<Button> performanceTestButton, overrideRemoteVariablesButton, showLogMenuButton;
    Ref<FpsTest> fpsTestMenu;
    Ref<OverrideRemoteVariablesMenu> overrideRemoteVariablesMenu;
    Ref<LogViewer> reporter;

    /// Opens a level, unless the game has yet to show its first start menu.
    static void SafePlayLevel(const GameContext& context, LevelId id);

    void PasswordEnteredCorrectly();
    void SavePasswordEnteredCorrectly();
    void OpenMainDebugMenu();
    void CloseMainDebugMenu() const { mainDebugMenu->SetActive(false); }
    /// Makes `id` the saved next level, opens it and gets out of the way.
    void JumpTo(LevelId id) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void LateAwake();
    void BindKeypad();
    void BindEntries();
    void BindScreens();

    /// Null between levels.
    BaseLevelPlayer* CurrentPlayer() const;
    void GoToPreviousLevel() const;
    void GoToNextLevel() const;
    void EndCurrentLevel() const;
    void IncreaseLevel() const;
    void GiveCoins(float amount) const;
    void GiveChestKey() const;
    void ShowRewardedAd();
    void SetAdsOff(bool off) const;
    void SetUIHidden(bool hidden);
    void ResetProgress() const;
    void ShowLog() const;
    void CloseBackground() const;
    void ShowGreenSky() const;
    void OnSkinEquipped(int id) const;
    void OnAttachmentEquipped(int id) const;

    /// False leaves the menu out of a build.
    bool _debugMenuEnabled = false;
    Ref<Material> _greenSkyboxMaterial;
    DebugLock _lock;
    Ref<GameContext> _context;
    std::vector<Ref<BaseMenu>> _activeMenus;
};

}  // namespace Varkel::Kolvark
