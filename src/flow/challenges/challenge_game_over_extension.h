#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>

#include "flow/challenges/challenge_data.h"
#include "flow/menus/base_menu.h"
#include "flow/menus/session_watch.h"
#include "flow/widgets/text_reference.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel {

class GameOverMenu;

/// A challenge's results: pays the prize of each newly reached threshold in turn, then offers a replay or going on.
class ChallengeGameOverExtension : public MenuExtension {
    VARKEL_TYPE(ChallengeGameOverExtension, MenuExtension);

    TextReference currentScore;
    TextReference bestScore;
    /// A row's styled text 0 is the threshold and 1 the prize; image 0 is the icon.
    UICollection<UIItem> prizes;
    Ref<ChallengeData> data;
    Ref<Button> replayButton;
    Ref<Button> noThanksButton;
    Ref<Animator> animator;
    /// Played when a new result is shown.
    AnimatorId openingState;
    Ref<AReusableItem> bestScoreBrokeEffect;
    /// Real seconds before each prize.
    float takePrizeDelay = 0.4f;
    std::string prizeFormat = "{0}";
    std::string prizeLimitFormat = "{0}";
    std::string bestScoreFormat = "{0}";
    std::string currentScoreFormat = "{0}";
    /// The rewarded claim that buys a replay; empty makes it free.
    std::string replayClaimKey;
    /// The analytics event that reports the score.
    std::string levelEnsScoreEvent = "challenge_level_score";

    MenuManager& GetMenuManager() const;

    void Prepare(BaseMenu& menu) override;
    void Initialize();
    void OnOpen(BaseMenu& menu);
    /// Waits for the animator when that is not ready.
    void PlayAnimation(AnimatorId state, float speed);

    /// Runs the queued steps one by one, and then lets the menu take taps.
    void ConsumeActionQueue();
    void DoNextAction();
    void TakePrize(UIItem& item, const PrizeData& prize);

    void NoThanksAction();
    void ReplayAction();
    void DoReplay();

private:
    struct AnimatorAction {
        AnimatorId state;
        float speed = 1;
    };

    void OnFrame() override;
    std::span<const ChallengeData::Score> Thresholds() const;

    Ref<GameOverMenu> _menu;
    SessionWatch _session;
    AnimatorAction _animatorAction;
    std::deque<std::function<void()>> _actions;
    RoutineManager::Routine _wait;
};

}  // namespace Varkel
