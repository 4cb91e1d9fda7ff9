#pragma once

#include "control/ads/rewarded_button.h"
#include "control/menus/level_end/reward_taken_animation.h"
#include "core/effects/reusable_reference.h"
#include "flow/context/a_game_context.h"
#include "flow/menus/base_menu.h"
#include "meta/chests/chest_menu_handle.h"

namespace Varkel::Kolvark {

class GiftExtension;
class ScoreAnimation;

/// What the two forms of the level-end screen share. The player claims more coins for an ad, or declines; around that
/// choice come the interstitial, the chest room and the gift, and after it the next level.
class LevelEndExtension : public MenuExtension {
    VARKEL_TYPE(LevelEndExtension, MenuExtension);

    using RewardTakenAnimation = Kolvark::RewardTakenAnimation;

    Ref<GameOverMenu> gameOverMenu;
    Ref<ScoreAnimation> scoreAnimation;
    RewardedButton rewardedButton;
    /// Shows the amount to be claimed.
    Ref<Label> claimReward;
    std::optional<RewardTakenAnimation> rewardTakenAnimation;
    Ref<AReusableItem> moneyPulseEffect;
    Ref<GiftExtension> giftExtension;
    ChestMenuHandle chestMenuHandler;
    ReusableReference claimButtonOnClickSoundEffect;

    virtual void ClaimButtonAction() = 0;
    /// Waits for the gift, or any other menu that has come up meanwhile.
    void GoToNextLevel();

protected:
    using ClaimResult = AGameContext::ClaimResult;

    /// `declineButton` appears `declineDelay` seconds after the chest room, or after the start without one.
    void PrepareChoice(Button& declineButton, float declineDelay);
    /// The buttons stay locked until the ad opens or fails. `onResult` hears of every step.
    void Claim(const std::string& eventName, AGameContext::ClaimCallback onResult);
    void Pay(float amount, std::string_view source);
    /// Leaves after `delay` seconds.
    void Decline(const Ref<AReusableItem>& effect, ReusableReference& sound, float delay);

    /// The level's score; 0 once it has closed.
    float Score() const;
    AGameContext& Context() const;

private:
    void OnFrame() override;
    void SetButtonsInteractable(bool interactable) const;
    void ShowInterstitial(std::function<void()> onFinish);
    void BeginAnimations();

    Ref<BaseLevelPlayer> _player;
    Ref<Button> _declineButton;
    float _declineDelay = 0;
    bool _showInterstitialBeforeClaim = false;
    bool _isLeaving = false;
    bool _chestRoomShown = false;
};

}  // namespace Varkel::Kolvark
