#pragma once

#include <string>

#include "flow/challenges/challenge_game_component.h"
#include "flow/menus/base_menu.h"
#include "flow/menus/session_watch.h"
#include "flow/widgets/text_reference.h"

namespace Varkel {

class AReusableItem;
class CanvasGroup;
class Image;

/// Shows a challenge level's countdown and progress on the HUD.
class ChallengeHudExtension : public MenuExtension {
    VARKEL_TYPE(ChallengeHudExtension, MenuExtension);

    /// Hidden in other levels.
    Ref<CanvasGroup> root;
    Ref<Image> progressImage;
    TextReference leftTime;
    /// {0} is the seconds left.
    std::string leftTimeFormat = "{0}";
    Ref<SceneObject> timerRoot;
    TextReference score;
    /// {0} is the challenge count and {1} the level's total.
    std::string scoreFormat = "{0}";
    Ref<AReusableItem> challengeChangedEffect;
    Ref<AReusableItem> timerEndEffect;

    bool TimerEnabled() const { return timerRoot->ActiveSelf(); }
    void SetTimerEnabled(bool enabled) { timerRoot->SetActive(enabled); }

    void Prepare(BaseMenu& menu) override;
    void UpdateTimerVisual(ChallengeGameComponent::Data& challenge, float elapsed);
    void UpdateChallengeVisual(const BaseLevelPlayer& player);
    void TimerEnded(ChallengeGameComponent::Data& challenge);
    void ChallengeChanged(BaseLevelPlayer& player, int challenge);

private:
    SessionWatch _session;
};

}  // namespace Varkel
