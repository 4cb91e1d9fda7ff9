/*
 * Plays full-screen ads and a banner on the device itself. Show posts Open as a reply; Open puts
 * up a card or follows a scripted outcome, and Close and ReportEnd raise the closing events.
 * `_showing` is set when a full-screen ad is accepted and cleared in Close, and in between neither
 * kind counts as ready.
 */
#include "platform/services/local_ads.h"

#include "platform/assets/assets.h"
#include "platform/base/log.h"
#include "platform/scene/instantiate.h"
#include "platform/services/ad_card.h"
#include "platform/services/replies.h"

namespace Varkel {
namespace {

constexpr const char* kInterstitialCard = "templates/services/interstitial_ad";
constexpr const char* kRewardedCard = "templates/services/rewarded_ad";
constexpr const char* kBanner = "templates/services/banner_ad";

}  // namespace

AdMediation& AdMediation::Current() {
    return Engine::Get<LocalAds>();
}

AdCard* LocalAds::Card() const {
    return _card.Get();
}

bool LocalAds::IsBannerShown() const {
    return static_cast<bool>(_banner);
}

void LocalAds::Initialize(std::string_view) {
    Replies::Post([this] {
        // Set before the event, so a listener can already ask for an ad.
        _initialized = true;
        onInitialized();
    });
}

void LocalAds::ShowBanner() {
    if (_banner || !_initialized || !hasFill) return;
    _banner = Instantiate(Assets::Load<SceneObject>(kBanner));
    _banner->KeepAcrossScenes();
    Replies::Post([this] { ReportImpression("banner"); });
}

void LocalAds::DestroyBanner() {
    if (_banner) _banner->DestroyImmediate();
}

void LocalAds::ShowInterstitial() {
    Show(Kind::Interstitial, IsInterstitialReady());
}

void LocalAds::ShowRewardedVideo() {
    Show(Kind::Rewarded, IsRewardedVideoAvailable());
}

void LocalAds::Show(Kind kind, bool ready) {
    // This goes to ReportEnd and not to Close, because another ad may be open and its `_showing`
    // must not be cleared by a refused request.
    if (!ready) return Replies::Post([this, kind] { ReportEnd(kind, RewardedResult::Failed); });
    // Set at once and not in Open, so that a second request made before the reply runs is refused.
    _showing = true;
    Replies::Post([this, kind] { Open(kind); });
}

void LocalAds::Open(Kind kind) {
    Outcome outcome = defaultOutcome;
    // Each ad that gets this far uses up one entry. With Skip and then Finish queued, the first ad
    // is skipped, the second finishes and the third follows `defaultOutcome`.
    if (!_script.empty()) {
        outcome = _script.front();
        _script.pop_front();
    }
    if (outcome == Outcome::Fail || (outcome == Outcome::AskPlayer && !ShowCard(kind))) {
        return Close(kind, RewardedResult::Failed);
    }

    // The end is arranged before any listener runs, so that one that throws cannot leave the ad open.
    if (outcome != Outcome::AskPlayer) {
        const auto result = outcome == Outcome::Finish ? RewardedResult::Finished : RewardedResult::Skipped;
        Replies::Post([this, kind, result] { Close(kind, result); });
    }
    (kind == Kind::Rewarded ? onRewardedOpened : onInterstitialOpened)();
    ReportImpression(kind == Kind::Rewarded ? "rewarded_video" : "interstitial");
}

bool LocalAds::ShowCard(Kind kind) {
    try {
        _card = Instantiate(Assets::Load<AdCard>(kind == Kind::Rewarded ? kRewardedCard : kInterstitialCard));
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return false;
    }
    _card->GetSceneObject().KeepAcrossScenes();
    _card->onClosed.Add(
        [this, kind](bool watched) { Close(kind, watched ? RewardedResult::Finished : RewardedResult::Skipped); });
    return true;
}

// The flag is cleared before the listeners run, so one of them may ask for the next ad.
void LocalAds::Close(Kind kind, RewardedResult result) {
    _showing = false;
    ReportEnd(kind, result);
}

void LocalAds::ReportEnd(Kind kind, RewardedResult result) {
    if (kind == Kind::Interstitial) return onInterstitialClosed();
    // A listener that throws here must not keep the closed event from being raised.
    try {
        onRewardedResult(result);
    } catch (const std::exception& error) {
        Log::Error("A listener failed on an ad's result: {}", error.what());
    }
    onRewardedClosed();
}

void LocalAds::ReportImpression(const char* adUnit) {
    // The record lives only until the listeners return, so one that needs it later must copy it.
    const AdImpression impression{.adNetwork = "local", .adUnit = adUnit, .instanceName = "default"};
    onImpression(&impression);
}

}  // namespace Varkel
