#pragma once

#include "flow/menus/base_menu.h"
#include "flow/widgets/text_reference.h"

namespace Varkel {

class AReusableItem;
class BaseLevelPlayer;
class Button;

/// What is on the screen while a level plays: score and challenge counters, pause and restart.
class GameHud : public BaseMenu {
    VARKEL_TYPE(GameHud, BaseMenu);

    Ref<Button> pauseButton;
    Ref<Button> restartButton;

    /// Raised when the flow controller has accepted the request.
    Event<GameHud&> onRestart;
    Event<GameHud&> onPause;

    /// The session of the level that it was last prepared for; extensions still see the previous one.
    std::uint32_t CurrentSession() const { return _currentSession; }

    void Prepare() override;
    virtual void Prepare(BaseLevelPlayer& player);

    void PauseAction();
    void RestartAction();

protected:
    void OnCreate() override;

private:
    void ScoreChanged(BaseLevelPlayer& player, float score);
    void ChallengeChanged(BaseLevelPlayer& player, int challenge);
    void HideRestartUntilStarted(BaseLevelPlayer& player);

    TextReference _scoreText;
    /// The effects are crossed, and templates rely on it: this one plays when the challenge changes.
    Ref<AReusableItem> _scoreEffect;
    TextReference _challengeText;
    Ref<AReusableItem> _challengeEffect;
    std::uint32_t _currentSession = 0;
};

}  // namespace Varkel
