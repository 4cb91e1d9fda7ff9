#pragma once

#include <functional>

#include "core/effects/reusable_reference.h"
#include "flow/menus/base_menu.h"

namespace Varkel {

class BaseLevelPlayer;
class Button;
class LevelPlayer;

/// The tap-to-play screen in front of a fresh level. Whatever must wait for that tap hands its action to `OpenMenu`.
class LevelStartMenu : public BaseMenu {
    VARKEL_TYPE(LevelStartMenu, BaseMenu);

    using StartAction = std::function<void()>;

    /// The level's extra under which the actions wait.
    static constexpr const char* kLevelStartActionKey = "lsm_start";

    Ref<Button> playButton;
    ReusableReference gameStartSoundEffect;

    /// Shows the flow controller's extra menu at that index, once for each level, and runs `onLevelStart` when it has
    /// been tapped away. After that, or where there is no such menu, the action runs at once.
    static void OpenMenu(LevelPlayer& player, int extraMenuIndex, StartAction onLevelStart);
    void OpenMenu(MenuManager& flow, BaseLevelPlayer& player, StartAction onLevelStart);
    static void AddOnStartAction(BaseLevelPlayer& player, StartAction action);
    /// Whether the level still waits for this menu to be tapped away.
    static bool IsAwaited(const BaseLevelPlayer& player);

    /// The session of the level that it was last prepared for; extensions still see the previous one.
    std::uint32_t CurrentSession() const { return _currentSession; }

    void Prepare() override;
    /// False when the menu is not the open top.
    bool PlayGame();

private:
    std::uint32_t _currentSession = 0;
    std::uint32_t _pushedForSession = 0;
};

}  // namespace Varkel
