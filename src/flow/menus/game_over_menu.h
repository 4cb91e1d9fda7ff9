#pragma once

#include <functional>
#include <string>

#include "flow/menus/base_menu.h"
#include "flow/menus/level_end_results.h"
#include "flow/widgets/text_reference.h"

namespace Varkel {

class AGameContext;
class AReusableItem;
class Button;

/// Shown after a won level.
class GameOverMenu : public BaseMenu {
    VARKEL_TYPE(GameOverMenu, BaseMenu);

    /// Set by the flow controller.
    std::function<void(GameOverMenu&)> onMenuClicked;
    std::function<void(BaseMenu& topMenu)> openNextLevel;
    std::function<bool(GameOverMenu&)> onRestartClicked;

    /// {0} is the best score, and the best challenge count.
    std::string scoreFormat = "x {0}";
    std::string challengeFormat = "x {0}";
    Ref<Button> goToMenuButton;
    Ref<Button> goToNextLevel;
    Ref<Button> restartLevelButton;

    const LevelEndResults& Results() const { return _results; }
    TextReference& ScoreText() { return _scoreText; }
    Button* MenuButton() const;

    using BaseMenu::Prepare;
    void Prepare(AGameContext& context, const LevelEndResults& results);

    void GoToMenuAction();
    void NextLevelAction() { NextLevelAction(*this); }
    /// For an extension that has pushed `topMenu` over this one.
    void NextLevelAction(BaseMenu& topMenu);
    void RestartLevelAction();

protected:
    void OnCreate() override;

private:
    LevelEndResults _results;
    TextReference _scoreText;
    Ref<AReusableItem> _scoreEffect;
    TextReference _challengeText;
    Ref<AReusableItem> _challengeEffect;
};

}  // namespace Varkel
