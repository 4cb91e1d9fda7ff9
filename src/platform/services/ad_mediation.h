#pragma once

#include <optional>
#include <string>

#include "platform/base/event.h"

namespace Varkel {

/// One advertisement seen.
struct AdImpression {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    /// US dollars.
    std::optional<double> revenue;
};

/// What the game asks of an advertisement network. No event is raised inside the call that causes it. A full-screen ad
/// that was asked for raises opened, then its result if it is rewarded, then closed; one that fails leaves out only
/// opened. A used ad is replaced without being asked.
class AdMediation {
public:
    enum class RewardedResult { Failed, Skipped, Finished };

    Event<> onInitialized;
    Event<> onInterstitialOpened;
    Event<> onInterstitialClosed;
    Event<> onRewardedOpened;
    Event<RewardedResult> onRewardedResult;
    Event<> onRewardedClosed;
    /// The record may be null.
    Event<const AdImpression*> onImpression;

    /// The network that this build uses.
    static AdMediation& Current();

    virtual ~AdMediation() = default;

    virtual void Initialize(std::string_view appKey) = 0;

    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
};

}  // namespace Varkel
