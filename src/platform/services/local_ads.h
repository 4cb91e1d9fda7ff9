#pragma once

#include <deque>

#include "platform/services/ad_mediation.h"

namespace Varkel {

class AdCard;
class SceneObject;

/// Advertisements without a network: a full-screen card with a countdown, and a banner strip.
class LocalAds : public AdMediation {
public:
    enum class Outcome {
        AskPlayer,  ///< Shows the card. Closing it before the countdown ends skips the ad.
        Finish,
        Skip,
        Fail,  ///< The ad never opens.
    };

    /// How every ad ends that has no scripted outcome.
    Outcome defaultOutcome = Outcome::AskPlayer;
    /// False stands for a network that has nothing to show.
    bool hasFill = true;

    /// Decides how the next full-screen ad ends; several calls queue up.
    void Script(Outcome outcome) { _script.push_back(outcome); }

    /// The card on the screen, or null.
    AdCard* Card() const;
    bool IsBannerShown() const;

    void Initialize(std::string_view appKey) override;

    void LoadBanner() override {}
    void ShowBanner() override;
    void DestroyBanner() override;

    void LoadInterstitial() override { _interstitialLoaded = true; }
    bool IsInterstitialReady() const override { return CanShow() && _interstitialLoaded; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return CanShow(); }
    void ShowRewardedVideo() override;

private:
    enum class Kind { Interstitial, Rewarded };

    bool CanShow() const { return _initialized && hasFill && !_showing; }
    void Show(Kind kind, bool ready);
    void Open(Kind kind);
    bool ShowCard(Kind kind);
    void Close(Kind kind, RewardedResult result);
    void ReportEnd(Kind kind, RewardedResult result);
    void ReportImpression(const char* adUnit);

    std::deque<Outcome> _script;
    Ref<AdCard> _card;
    Ref<SceneObject> _banner;
    bool _initialized = false;
    bool _interstitialLoaded = false;
    bool _showing = false;
};

}  // namespace Varkel
