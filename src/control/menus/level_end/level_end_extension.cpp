/*
 * Runs the choice between an ad reward and going on without one. PrepareChoice, called from a
 * derived class's Prepare, sets up both buttons; then, after an optional interstitial,
 * BeginAnimations lets the chest room go first, reveals the decline button and starts the gift
 * picture. Pay and Decline both lead to GoToNextLevel, which only raises a flag. OnFrame acts on
 * it when the screen is on top and the gift extension is idle.
 */
#include "control/menus/level_end/level_end_extension.h"

#include "control/menus/level_end/gift_extension.h"
#include "control/menus/level_end/score_animation.h"
#include "flow/menus/game_over_menu.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "meta/quests/quest_progress.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

/// Seconds for which the screen takes no taps, to give an interstitial the time to cover it.
constexpr float kInterstitialWait = 0.3f;

}  // namespace

VARKEL_FIELDS(LevelEndExtension, gameOverMenu, scoreAnimation, rewardedButton, claimReward, rewardTakenAnimation,
              moneyPulseEffect, giftExtension, chestMenuHandler, claimButtonOnClickSoundEffect);

void LevelEndExtension::PrepareChoice(Button& declineButton, float declineDelay) {
    MenuManager& flow = gameOverMenu->Flow();
    _player = flow.CurrentPlayer();
    _declineButton = declineButton;
    _declineDelay = declineDelay;
    _showInterstitialBeforeClaim = Grindle::GetRemoteBool("inter_before_claim", _showInterstitialBeforeClaim);
    _isLeaving = false;

    if (rewardTakenAnimation) rewardTakenAnimation->Init(*gameOverMenu, *claimReward, GetTransform());
    declineButton.GetSceneObject().SetActive(false);
    rewardedButton.Configure(flow);
    // Drops handlers left by Configure or an earlier Prepare, so that one tap makes one claim.
    rewardedButton.button->onClick.Clear();
    rewardedButton.button->onClick.Add(this, &LevelEndExtension::ClaimButtonAction);
    // Worked out in double, since a float cannot hold every whole number above 16,777,216. A score
    // of 50.7 shows as 150.
    claimReward->text = ToText(3 * std::trunc(double{Score()}));
    SetButtonsInteractable(true);
    gameOverMenu->SetInteractable(true);

    gameOverMenu->GetActionManager().DoAction([this] {
        if (!_showInterstitialBeforeClaim) return BeginAnimations();
        ShowInterstitial([this] { BeginAnimations(); });
    });
}

void LevelEndExtension::ShowInterstitial(std::function<void()> onFinish) {
    gameOverMenu->SetInteractable(false);
    Context().ShowInterstitial("");
    // The timer continues the flow, not the ad: onFinish runs after the wait whether or not an ad
    // came up.
    _player->GetFixedRoutineManager().DoAction(
        [this, onFinish] {
            gameOverMenu->SetInteractable(true);
            onFinish();
        },
        kInterstitialWait);
}

void LevelEndExtension::BeginAnimations() {
    // A room that is not due calls back at once, before this is known.
    _chestRoomShown = false;
    chestMenuHandler.Prepare(*gameOverMenu, [this] {
        if (!_player) return;
        // Still false when the callback runs inside Prepare, and true only when a room has held it
        // back.
        if (_chestRoomShown) scoreAnimation->StartFromCurrent();
        RoutineManager& routines = _player->GetRoutineManager();
        // The delay counts from here, so time spent in the chest room does not use it up.
        routines.DoAction([this] { _declineButton->GetSceneObject().SetActive(true); }, _declineDelay);
        routines.DoAction([this](bool completed) {
            if (completed && giftExtension) giftExtension->PlayAnimationIfNecessary();
        });
    });
    _chestRoomShown = chestMenuHandler.IsRoomPending();
}

void LevelEndExtension::Claim(const std::string& eventName, AGameContext::ClaimCallback onResult) {
    SetButtonsInteractable(false);
    rewardedButton.SetState(RewardedButton::ButtonState::Loading);
    Context().ClaimReward(eventName, [self = Ref(this), player = _player, onResult](ClaimResult result) {
        // The screen or the player can be gone by the time the ad reports its result.
        if (!self || !player) return;
        self->gameOverMenu->SetInteractable(true);
        self->rewardedButton.SetState(RewardedButton::ButtonState::Normal);
        // After a successful claim the buttons stay locked, so that nothing more can be claimed or
        // declined before the screen leaves.
        self->SetButtonsInteractable(result != ClaimResult::Claimed);
        onResult(result);
    });
}

void LevelEndExtension::Pay(float amount, std::string_view source) {
    Context().GameProgressValue().ChangeTotalScore(Context(), amount, source);
    // Saved before the animation starts, so the payment does not depend on its playing to the end.
    Context().SaveProgress();
    if (rewardTakenAnimation) {
        rewardTakenAnimation->PlayAnim([this] { GoToNextLevel(); });
    } else {
        // Only raises the flag, so the lines below still run before the screen leaves.
        GoToNextLevel();
    }
    scoreAnimation->Play();
    claimButtonOnClickSoundEffect.SpawnItem(kZero, &GetTransform());
    QuestProgress::ReportImmediately(*_player, {"claim3x_button", 1});
}

void LevelEndExtension::Decline(const Ref<AReusableItem>& effect, ReusableReference& sound, float delay) {
    SetButtonsInteractable(false);
    scoreAnimation->Play();
    PlayIfSet(effect);
    PlayIfSet(moneyPulseEffect);
    sound.SpawnItem(kZero, &GetTransform());
    _player->GetRoutineManager().DoAction(
        [this] {
            // The interstitial has one place or the other: when it was set to come before the
            // choice, declining goes straight on.
            if (_showInterstitialBeforeClaim) return GoToNextLevel();
            ShowInterstitial([this] { GoToNextLevel(); });
        },
        delay);
}

void LevelEndExtension::GoToNextLevel() {
    _isLeaving = true;
}

/// The flow refuses the next level while another menu is on top, and by then the buttons are locked.
void LevelEndExtension::OnFrame() {
    if (!_isLeaving || !gameOverMenu->Flow().IsTopAndReady(gameOverMenu.Get())) return;
    // Lets a running fill end and a due gift menu open first; once open, that menu keeps this
    // screen from being on top.
    if (giftExtension && giftExtension->IsBusy()) return;
    _isLeaving = false;
    gameOverMenu->NextLevelAction();
}

void LevelEndExtension::SetButtonsInteractable(bool interactable) const {
    rewardedButton.button->interactable = _declineButton->interactable = interactable;
}

float LevelEndExtension::Score() const {
    return _player ? _player->Score() : 0;
}

AGameContext& LevelEndExtension::Context() const {
    return gameOverMenu->Flow().Context();
}

}  // namespace Varkel::Kolvark
