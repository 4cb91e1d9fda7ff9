#pragma once

#include "platform/scene/behaviour.h"
#include "platform/services/ad_mediation.h"

namespace Varkel::Kolvark {

class AdSoundManager;
class KolvarkGameContext;

/// Every advertisement goes through here: the banner, interstitials paced by level and time, and one rewarded ad at a
/// time. It sits on the context's object.
class AdManager : public Behaviour {
    VARKEL_TYPE(AdManager, Behaviour);

    using RewardedAdResult = AdMediation::RewardedResult;
    enum class InterstitialState { Opened, Closed };
    using RewardedCallback = std::function<void(RewardedAdResult)>;
    using InterstitialCallback = std::function<void(InterstitialState)>;

    /// The ad network's name for the game and for each place in it, from the build's settings.
    struct Account {
        std::string appKey;
        std::vector<std::string> bannerAdUnits;
        std::vector<std::string> interstitialAdUnits;
        std::vector<std::string> rewardedVideoAdUnits;
        std::vector<std::string> rewardedRichMediaAdUnits;
    };

    bool isSdkInitialized = false;
    bool canShowBanners = true;
    bool canShowInterst = true;
    bool canShowRewarded = true;

    /// Real seconds without an interstitial after one, and after a rewarded ad watched to the end.
    float interstitial_cooldown = 10;
    /// Has no effect.
    float interstitial_frequency = 30;
    /// See `LevelPeriod`.
    int interstitial_per_level = 1;

    const Account& GetAccount() const { return _account; }
    /// Null before the first frame.
    AdSoundManager* AdSoundMgr() const;

    /// Calls back at once if the network is ready.
    void NotifyOnSdkInitialized(std::function<void()> action);
    void NotifyOnRewadedInitialized(const std::function<void()>& action) const { action(); }

    /// The banner appears a moment after the network is ready.
    void ShowBanner();
    void HideBanner();

    bool CanShowInterstitial() const;
    /// When none can be shown, `callback` hears `Closed` at once.
    void PlayInterstitial(InterstitialCallback callback = {});
    /// Starts the cool-down.
    void MoveInterstitialClockForward();

    bool IsRewardedVideoAvailable() const;
    /// False, calling nothing, while another is playing. When none can be shown, `onFinish` hears `Failed` at once.
    bool PlayRewardedAd(std::function<void()> onStart, RewardedCallback onFinish, std::string_view adUnitId = {});

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    /// After the context, which decides where remote values come from.
    int ExecutionOrder() const override { return 1; }

    void OnSdkInitialized();
    void OnInterstitialClosed();
    void RewardedAdResultCallback(RewardedAdResult result);
    void Mute() const;

    Account _account;
    int _interstitial_start_level = 2;
    double _nextInterTime = 0;
    bool _rewardedAdPlaying = false;
    std::function<void()> _onRewardedAdStart;
    RewardedCallback _onRewardedAdFinish;
    InterstitialCallback _interstitialState;
    Event<> _onSdkInitialized;
    Ref<KolvarkGameContext> _gameContext;
    Ref<AdSoundManager> _adSoundMgr;
};

}  // namespace Varkel::Kolvark
