/*
 * Shows a finished challenge's scores and pays for the thresholds that this result newly reached.
 * Initialize fills the rows from the old result, and OnOpen compares them with the merged one and
 * queues a step for each difference. ConsumeActionQueue and DoNextAction then call each other,
 * with a delay before each step, until the queue is empty and the menu takes taps again.
 */
#include "flow/challenges/challenge_game_over_extension.h"

#include "flow/challenges/claim_gate.h"
#include "flow/context/a_game_context.h"
#include "flow/menus/game_over_menu.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {
namespace {

enum RowText { kLimit, kPrize };

// A missing result, such as an old one on a first play, counts as 0.
int CountOf(const std::shared_ptr<LevelResult>& result) {
    return result ? result->levelChallenge : 0;
}

}  // namespace

VARKEL_FIELDS(ChallengeGameOverExtension, currentScore, bestScore, prizes, data, replayButton, noThanksButton, animator,
              openingState, bestScoreBrokeEffect, takePrizeDelay, prizeFormat, prizeLimitFormat, bestScoreFormat,
              currentScoreFormat, replayClaimKey, levelEnsScoreEvent);

MenuManager& ChallengeGameOverExtension::GetMenuManager() const {
    return _menu->Flow();
}

std::span<const ChallengeData::Score> ChallengeGameOverExtension::Thresholds() const {
    const ChallengeData::Level* challenge = data->TryGetLevel(GetMenuManager().LastOpenedId());
    return challenge ? challenge->scores : std::span<const ChallengeData::Score>();
}

void ChallengeGameOverExtension::Prepare(BaseMenu& menu) {
    _menu = MenuReference::Cast<GameOverMenu>(&menu);
    // The rows are set up only for a new session. Setting them up again during the payout would
    // put paid rows back to their old state.
    if (_session.IsNew(menu.Flow().CurrentPlayer())) Initialize();
}

void ChallengeGameOverExtension::Initialize() {
    // Drops a payout step still waiting from an earlier showing.
    _wait.Stop();
    PlayAnimation(openingState, 1);
    Wire(replayButton, this, &ChallengeGameOverExtension::ReplayAction);
    Wire(noThanksButton, this, &ChallengeGameOverExtension::NoThanksAction);
    _menu->onOpen.Renew(this, &ChallengeGameOverExtension::OnOpen);

    const LevelEndResults& results = _menu->Results();
    const auto thresholds = Thresholds();
    prizes.SetCount(static_cast<int>(thresholds.size()));
    prizes.ReverseOrder();
    for (int i = 0; const ChallengeData::Score& threshold : thresholds) {
        UIItem& row = prizes[i++];
        // Starts from the old result on purpose, since OnOpen finds the prizes to pay by comparing
        // this state with the best one.
        row.SetState(threshold.StateAt(CountOf(results.OldResult)), 0);
        row.styledTexts.at(kLimit)->SetText(Format(prizeLimitFormat, threshold.value));
        row.styledTexts.at(kPrize)->SetText(Format(prizeFormat, threshold.prize.GetDisplayString(0)));
        row.images.at(0)->sprite = threshold.icon;
    }
    bestScore.SetText(Format(bestScoreFormat, CountOf(results.MergedResult)));
    currentScore.SetText(Format(currentScoreFormat, CountOf(results.NewResult)));

    // Thresholds are stored lowest first, so the last is the highest.
    const float limit = thresholds.empty() ? 0 : thresholds.back().value;
    GetMenuManager().Context().FireAnalyticsEvent(
        levelEnsScoreEvent, {{"limit_score", ToText(limit)}, {"score", ToText(CountOf(results.NewResult))}});
}

void ChallengeGameOverExtension::OnOpen(BaseMenu& menu) {
    menu.onOpen.Remove(this, &ChallengeGameOverExtension::OnOpen);
    // Locked until the queue has run out, so the player can't leave the menu before the prizes are
    // paid.
    menu.SetInteractable(false);
    _actions.clear();

    const int best = CountOf(_menu->Results().MergedResult);
    for (int i = 0; const ChallengeData::Score& threshold : Thresholds()) {
        UIItem& row = prizes[i++];
        // With thresholds 10, 20 and 30, an old result of 12 and a best of 25, only the row for 20
        // differs and is paid.
        if (row.CurrentState() == threshold.StateAt(best)) continue;
        // Row and threshold are held by reference, so neither the rows nor the challenge data may
        // be rebuilt while steps are queued.
        _actions.push_back([this, &row, &threshold, best] {
            TakePrize(row, threshold.prize);
            row.SetState(threshold.StateAt(best));
            row.PlayExtraAnim(0);
        });
    }
    // Queued after the prizes, so the effect for a new best comes last.
    if (CountOf(_menu->Results().OldResult) < best) _actions.push_back([this] { PlayIfSet(bestScoreBrokeEffect); });
    ConsumeActionQueue();
}

void ChallengeGameOverExtension::ConsumeActionQueue() {
    if (_actions.empty()) return _menu->SetInteractable(true);
    _wait = _menu->GetActionManager().DoAction(
        [this](bool completed) {
            // A wait that was stopped does not carry on the queue.
            if (completed) DoNextAction();
        },
        takePrizeDelay);
}

void ChallengeGameOverExtension::DoNextAction() {
    if (_actions.empty()) return;
    // Taken off the queue before it runs, so a step can't be run twice.
    const std::function<void()> action = std::move(_actions.front());
    _actions.pop_front();
    Guard(action);
    ConsumeActionQueue();
}

void ChallengeGameOverExtension::TakePrize(UIItem& item, const PrizeData& prize) {
    PlayIfSet(item.TryGetEffect(0));
    const BaseLevelPlayer* player = GetMenuManager().CurrentPlayer();
    // The prize is given even when there is no current player, with a score of 0.
    prize.AwardAndSave(GetMenuManager().Context(), player ? player->Score() : 0);
    _menu->Prepare();  // For the other extensions to show the new balance.
}

void ChallengeGameOverExtension::NoThanksAction() {
    GetMenuManager().Context().ShowInterstitial("int_ad_impression_challenge");
    _menu->NextLevelAction();
}

void ChallengeGameOverExtension::ReplayAction() {
    if (replayClaimKey.empty()) return DoReplay();
    ClaimFromMenu(*_menu, replayClaimKey, [this] { DoReplay(); });
}

void ChallengeGameOverExtension::DoReplay() {
    GetMenuManager().LevelRestart();
}

void ChallengeGameOverExtension::PlayAnimation(AnimatorId state, float speed) {
    if (!animator) return;
    if (!animator->IsInitialized()) {
        // An animator that isn't ready would not play, so the request is kept and the component
        // enabled for OnFrame to try again. A later request replaces an earlier one.
        _animatorAction = {state, speed};
        return SetEnabled(true);
    }
    animator->Play(state, 0, 0);
    // Applies the state's first pose at once instead of at the animator's next update.
    animator->Update(0);
    animator->speed = speed;
}

void ChallengeGameOverExtension::OnFrame() {
    // Has to come first: PlayAnimation enables the component again if the animator still isn't
    // ready, and disabling afterwards would lose the request.
    SetEnabled(false);
    if (const AnimatorAction pending = std::exchange(_animatorAction, {}); pending.state)
        PlayAnimation(pending.state, pending.speed);
}

}  // namespace Varkel
