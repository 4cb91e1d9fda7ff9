/*
 * Stands between the game and the ad network, with separate checks for each kind of ad. A play
 * call stores the caller's callbacks in members, and the network's later events fire them.
 * Interstitials also wait for `_nextInterTime`, which a closed interstitial and a finished
 * rewarded ad both push forward. Banner requests made before the network is ready are retried, and
 * other actions are queued.
 */
#include "control/ads/ad_manager.h"

#include "control/ads/ad_sound_manager.h"
#include "control/context/kolvark_game_context.h"
#include "control/level_period.h"
#include "flow/menus/menu_helpers.h"
#include "platform/reflect/describe.h"
#include "platform/services/app_settings.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kBannerDelay = 2;

AdManager::Account ReadAccount() {
    const AppSettings& settings = Engine::Get<AppSettings>();
    // Follows the member order of `Account`. The four lists have the same type, so a swap would
    // still compile.
    return {settings.GetString("adAppKey"), settings.GetStrings("bannerAdUnits"),
            settings.GetStrings("interstitialAdUnits"), settings.GetStrings("rewardedVideoAdUnits"),
            settings.GetStrings("rewardedRichMediaAdUnits")};
}

}  // namespace

VARKEL_FIELDS(AdManager, _interstitial_start_level, interstitial_cooldown, interstitial_frequency,
              interstitial_per_level);

void AdManager::OnCreate() {
    _account = ReadAccount();
    _gameContext = GetComponent<KolvarkGameContext>();

    AdMediation& network = AdMediation::Current();
    network.Initialize(_account.appKey);
    network.onInitialized.Add(this, &AdManager::OnSdkInitialized);
    network.onInterstitialOpened.Add(this, [this] { CallIfSet(_interstitialState, InterstitialState::Opened); });
    network.onInterstitialClosed.Add(this, &AdManager::OnInterstitialClosed);
    network.onRewardedOpened.Add(this, [this] { CallIfSet(_onRewardedAdStart); });
    network.onRewardedResult.Add(this, &AdManager::RewardedAdResultCallback);

    // Each field's own value goes in as the default for its remote setting.
    _interstitial_start_level = Grindle::GetRemoteInt("showinter_level", _interstitial_start_level);
    interstitial_cooldown = Grindle::GetRemoteFloat("interstitial_cooldown", interstitial_cooldown);
    interstitial_frequency = Grindle::GetRemoteFloat("interstitial_frequency", interstitial_frequency);
    interstitial_per_level = Grindle::GetRemoteInt("interstitial_per_level", interstitial_per_level);
}

void AdManager::OnFirstFrame() {
    _adSoundMgr = GetSceneObject().AddComponent<AdSoundManager>();
}

AdSoundManager* AdManager::AdSoundMgr() const {
    return _adSoundMgr.Get();
}

void AdManager::Mute() const {
    // Silences the game ahead of the network's opened event, on which the sound manager does so
    // again. The manager does not exist before the first frame.
    if (_adSoundMgr) _adSoundMgr->TurnOffSounds();
}

void AdManager::OnSdkInitialized() {
    AdMediation::Current().LoadBanner();
    AdMediation::Current().LoadInterstitial();
    // Set before the queued actions run, so that one which calls `NotifyOnSdkInitialized` again
    // runs at once and is not queued.
    isSdkInitialized = true;
    // The queue is emptied before it is called, so its actions are dropped after this one run.
    std::exchange(_onSdkInitialized, {})();
}

void AdManager::NotifyOnSdkInitialized(std::function<void()> action) {
    if (isSdkInitialized) return action();
    _onSdkInitialized.Add(std::move(action));
}

void AdManager::ShowBanner() {
    if (!isSdkInitialized) {
        // Tries again each frame until the network is ready.
        NextFrame([this] { ShowBanner(); });
        return;
    }
    // `canShowBanners` is read when the delay ends, so switching it off during those two seconds
    // removes the banner.
    After(kBannerDelay, [this] { canShowBanners ? AdMediation::Current().ShowBanner() : HideBanner(); });
}

void AdManager::HideBanner() {
    AdMediation::Current().DestroyBanner();
}

// False before any level has been opened, because there is no number to test.
bool AdManager::CanShowInterstitial() const {
    const std::optional<int> number = _gameContext->LastOpenedLevelNumber();
    return number && LevelPeriod{_interstitial_start_level, interstitial_per_level}.Includes(*number) &&
           Time::RealNow() >= _nextInterTime && canShowInterst;
}

void AdManager::PlayInterstitial(InterstitialCallback callback) {
    if (!isSdkInitialized || !CanShowInterstitial() || !AdMediation::Current().IsInterstitialReady()) {
        // The caller hears `Closed` without an `Opened` before it, so code that continues on
        // `Closed` works whether or not an ad was shown.
        return CallIfSet(std::move(callback), InterstitialState::Closed);
    }
    Mute();
    AdMediation::Current().ShowInterstitial();
    if (callback) _interstitialState = std::move(callback);
}

void AdManager::OnInterstitialClosed() {
    CallIfSet(_interstitialState, InterstitialState::Closed);
    MoveInterstitialClockForward();
}

void AdManager::MoveInterstitialClockForward() {
    // The clock never moves back: with the next time at 100, a call at 85 with a cool-down of 10
    // gives 95, and 100 stays.
    _nextInterTime = std::max(_nextInterTime, Time::RealNow() + interstitial_cooldown);
}

bool AdManager::IsRewardedVideoAvailable() const {
    return isSdkInitialized && AdMediation::Current().IsRewardedVideoAvailable();
}

bool AdManager::PlayRewardedAd(std::function<void()> onStart, RewardedCallback onFinish, std::string_view) {
    if (_rewardedAdPlaying) return false;
    if (!AdMediation::Current().IsRewardedVideoAvailable() || !canShowRewarded) {
        // Still returns true, because the request was answered. False means only that another ad
        // is playing and these callbacks were dropped.
        CallIfSet(std::move(onFinish), RewardedAdResult::Failed);
        return true;
    }
    // The flag and both callbacks are in place before the ad is shown, since the network's events
    // read them.
    _rewardedAdPlaying = true;
    _onRewardedAdStart = std::move(onStart);
    _onRewardedAdFinish = std::move(onFinish);
    Mute();
    AdMediation::Current().ShowRewardedVideo();
    return true;
}

void AdManager::RewardedAdResultCallback(RewardedAdResult result) {
    // Cleared first, so that neither the throw below nor a failing callback can block later
    // rewarded ads.
    _rewardedAdPlaying = false;
    // Relies on `Failed` being the lowest value of the enum and `Finished` the highest.
    if (result < RewardedAdResult::Failed || result > RewardedAdResult::Finished) {
        throw ArgumentOutOfRangeError("The ad network reported an unknown result.");
    }
    // An ad that failed or was left early does not delay the next interstitial.
    if (result == RewardedAdResult::Finished) MoveInterstitialClockForward();
    // Guarded, so that the network still gets to report the closing that brings the sound back.
    Guard([&] { CallIfSet(_onRewardedAdFinish, result); });
}

}  // namespace Varkel::Kolvark
