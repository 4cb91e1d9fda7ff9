/*
 * Binds a HUD to one player's challenge. Preparation looks up the level's challenge data, hides
 * the whole block if there is none, and otherwise subscribes to the player and the timer and draws
 * the starting values. From then on those events alone refresh the texts and the bar and play the
 * effects.
 */
#include "flow/challenges/challenge_hud_extension.h"

#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/image.h"

namespace Varkel {

VARKEL_FIELDS(ChallengeHudExtension, root, progressImage, leftTime, leftTimeFormat, timerRoot, score, scoreFormat,
              challengeChangedEffect, timerEndEffect);

void ChallengeHudExtension::Prepare(BaseMenu& menu) {
    BaseLevelPlayer* player = menu.Flow().CurrentPlayer();
    // A menu can be prepared again within one level, so this stops the handlers below from being
    // added a second time for the same player.
    if (!_session.IsNew(player)) return;
    ChallengeGameComponent::Data* challenge = ChallengeGameComponent::GetFromPlayer(*player);
    root->GetSceneObject().SetActive(challenge != nullptr);
    if (!challenge) return;

    player->OnLevelChallengeChange.Add(this, &ChallengeHudExtension::ChallengeChanged);
    SetTimerEnabled(challenge->TimerEnabled());
    if (challenge->TimerEnabled()) {
        // Shows the full limit before the first timer event: a limit of 30 reads 30 now and 18
        // once 12 seconds have elapsed.
        UpdateTimerVisual(*challenge, 0);
        challenge->OnTimerUpdated.Add(this, &ChallengeHudExtension::UpdateTimerVisual);
        challenge->OnTimerEnded.Add(this, &ChallengeHudExtension::TimerEnded);
    }
    UpdateChallengeVisual(*player);
}

void ChallengeHudExtension::UpdateTimerVisual(ChallengeGameComponent::Data& challenge, float elapsed) {
    leftTime.SetText(Format(leftTimeFormat, challenge.timeLimit - elapsed));
}

void ChallengeHudExtension::UpdateChallengeVisual(const BaseLevelPlayer& player) {
    score.SetText(Format(scoreFormat, player.LevelChallenge(), player.TotalChallenge()));
    // The bar is optional, while the text is set either way. With 3 of 4 reached the bar fills to
    // 0.75.
    if (!progressImage) return;
    progressImage->fillAmount =
        InverseLerp(0, static_cast<float>(player.TotalChallenge()), static_cast<float>(player.LevelChallenge()));
}

void ChallengeHudExtension::TimerEnded(ChallengeGameComponent::Data&) {
    PlayIfSet(timerEndEffect);
}

void ChallengeHudExtension::ChallengeChanged(BaseLevelPlayer& player, int) {
    UpdateChallengeVisual(player);
    PlayIfSet(challengeChangedEffect);
}

}  // namespace Varkel
