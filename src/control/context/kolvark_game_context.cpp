/*
 * Sets the game up when its context starts, and serves menus and levels afterwards. On the first
 * frame it picks a level set by a remote name, may reorder it by a remote list and reads the
 * hand's switches, all before the base class runs its own first frame; the banner, the shadow
 * limit and the game-over screen follow. Rewards go through `ClaimReward`, which tells the caller
 * how the ad went and sends analytics events along the way.
 */
#include "control/context/kolvark_game_context.h"

#include "control/context/hand_progress.h"
#include "control/context/kolvark_level_set.h"
#include "control/level_period.h"
#include "control/services/attribution_helper.h"
#include "control/services/bgm.h"
#include "control/services/mobile_analytics_helper.h"
#include "flow/menus/menu_manager.h"
#include "flow/telemetry/service_starters.h"
#include "meta/items/item_ad_count_tracker.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "platform/services/device_info.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {
namespace {

/// A shorter text is a placeholder such as "0", not an order.
constexpr size_t kShortestLevelOrder = 3;

}  // namespace

VARKEL_FIELDS(KolvarkGameContext, remote_defaultLevelOrder, remote_customLevelSet_key,
              remote_customLevelSetLevelOrder_key, remote_newSeedBasedShufflerEnabled_key, remoteLevelSets,
              handStatusFeatures, overrideRemoteVariables, alternativeGameOverScreen,
              minimumRequiredGraphicsMemoryForShadows, backgroundMusicManager);
VARKEL_FIELDS(KolvarkGameContext::HandStatusFeatures, active, remote_active, startLevelIndex, remote_startLevel);
VARKEL_FIELDS(KolvarkGameContext::AlternativeGameOverScreen, remoteKey, defaultActive, alternativePrefab);

KolvarkGameContext* KolvarkGameContext::Of(const LevelPlayer& player) {
    const auto* flowPlayer = dynamic_cast<const BaseLevelPlayer*>(&player);
    return flowPlayer ? dynamic_cast<KolvarkGameContext*>(flowPlayer->Context()) : nullptr;
}

KolvarkGameContext* KolvarkGameContext::Of(const MenuManager& flow) {
    return dynamic_cast<KolvarkGameContext*>(&flow.Context());
}

void KolvarkGameContext::OnCreate() {
    // Stored remote values are loaded before the base class's `OnCreate`, so anything there that
    // reads remote values comes after them.
    overrideRemoteVariables.Init(*this);
    GameContextWithAnalytics::OnCreate();
}

void KolvarkGameContext::EnsureGameProgress() {
    // Progress that is already set is kept, so repeated calls do not replace it.
    if (!GetGameProgress()) SetGameProgress(std::make_shared<HandProgressData>(saveFile));
}

void KolvarkGameContext::OnFirstFrame() {
    ApplyLevelSet();
    handStatusFeatures.Init();
    GameContextWithAnalytics::OnFirstFrame();
    ShowBanner();
    LimitShadows();
    GetMenuManagerSafe([this](MenuManager& flow) { alternativeGameOverScreen.ApplyAlternative(flow); });
}

void KolvarkGameContext::ApplyLevelSet() {
    // Without a remote value the optional is empty and equals no set's name, so the search fails
    // and the authored `levelData` is used.
    const std::optional<std::string> name = Grindle::GetRemoteString(remote_customLevelSet_key);
    const auto custom =
        std::ranges::find_if(remoteLevelSets, [&](const Ref<ALevelSet>& set) { return set && set->Name() == name; });
    const bool isCustom = custom != remoteLevelSets.end();
    // `ApplyLevelOrder` starts from `GetLevelData()`, so the set has to be chosen first. The
    // order's key is picked to match, because level numbers in an order count within one set.
    SetModifiedLevelSet((isCustom ? *custom : levelData).Get());
    ApplyLevelOrder(isCustom ? remote_customLevelSetLevelOrder_key : remote_defaultLevelOrder);
}

void KolvarkGameContext::ApplyLevelOrder(const std::string& orderKey) {
    const auto* authored = dynamic_cast<const KolvarkLevelSet*>(&GetLevelData());
    const std::string order = Grindle::GetRemoteString(orderKey, "");
    // A set of another type stays in its own order, and so does one whose order text is too short:
    // "1," has two characters and is ignored, while "3,1" has three and is used.
    if (!authored || order.size() < kShortestLevelOrder) return;
    try {
        const bool shuffleBySeed = Grindle::GetRemoteBool(remote_newSeedBasedShufflerEnabled_key, false);
        // The reordered copy is owned by this context. If `Reordered` throws, the set chosen by
        // `ApplyLevelSet` stays in place.
        SetModifiedLevelSet(&authored->Reordered(*this, order, shuffleBySeed));
    } catch (const Error& error) {
        Log::Error("The level order \"{}\" is dropped: {}", order, error.what());
    }
}

void KolvarkGameContext::LimitShadows() const {
    const DeviceInfo& device = Engine::Get<DeviceInfo>();
    if (device.kind != DeviceInfo::Kind::Handheld) return;
    // A device that has exactly the minimum keeps its shadows. With a minimum of 2048, one with
    // 2048 passes and one with 1024 goes on to lose them.
    if (device.graphicsMemorySize >= minimumRequiredGraphicsMemoryForShadows) return;
    for (Light* light : Scene::FindAll<Light>()) light->shadows = LightShadows::None;
}

AdManager& KolvarkGameContext::GetAdManager() const {
    // This returns a reference while the accessors below return pointers, so the object must carry
    // an `AdManager`.
    return *Ref(GetComponent<AdManager>());
}

AttributionHelper* KolvarkGameContext::Attribution() const {
    return GetComponent<AttributionHelper>();
}

PushNotificationHelper* KolvarkGameContext::PushNotifications() const {
    return GetComponent<PushNotificationHelper>();
}

ItemAdCountTracker* KolvarkGameContext::AdCountTracker() const {
    return GetComponent<ItemAdCountTracker>();
}

BGM* KolvarkGameContext::BackgroundMusicManager() const {
    return backgroundMusicManager.Get();
}

std::optional<int> KolvarkGameContext::LastOpenedLevelIndex() const {
    const std::optional<int> number = LastOpenedLevelNumber();
    // Level numbers start at 1 and indices at 0, so number 5 gives 4. No number stays no index,
    // rather than turning into -1.
    return number ? std::optional(*number - 1) : std::nullopt;
}

void KolvarkGameContext::ClaimReward(const std::string& eventName, ClaimCallback onStateChange) {
    FireAnalyticsEvent(eventName);
    // Both callbacks copy the event name and the caller's callback, since the ad may report after
    // this method has returned. They hold the context as a plain `this`, so it has to outlive the
    // ad.
    const auto onStart = [=, this] {
        FireClaimEvent(eventName, "_impression");
        onStateChange(ClaimResult::Impression);
    };
    const auto onFinish = [=, this](AdManager::RewardedAdResult result) {
        onStateChange(ReportClaim(eventName, result));
    };
    // Callers lock their buttons until they hear back, so a refusal must be reported too.
    if (!Engine::Get<DeviceInfo>().internetReachable || !GetAdManager().PlayRewardedAd(onStart, onFinish)) {
        onStateChange(ClaimResult::Failed);
    }
}

// Turns the ad's result into the claim's and sends the matching event. For "double_coins" a
// finished ad sends "double_coins_completed" and a skipped one "double_coins_skipped"; for other
// results no event is sent from here, and the claim has failed.
AGameContext::ClaimResult KolvarkGameContext::ReportClaim(const std::string& eventName,
                                                          AdManager::RewardedAdResult result) {
    switch (result) {
        case AdManager::RewardedAdResult::Finished:
            FireClaimEvent(eventName, "_completed");
            MobileAnalyticsHelper::FireWatchedRewardedEvent();
            return ClaimResult::Claimed;
        case AdManager::RewardedAdResult::Skipped: FireClaimEvent(eventName, "_skipped"); return ClaimResult::Canceled;
        default: return ClaimResult::Failed;
    }
}

void KolvarkGameContext::FireClaimEvent(const std::string& eventName, std::string_view suffix) {
    // A blank name sends nothing, as the suffix alone would otherwise go out as an event.
    if (!Trim(eventName).empty()) FireAnalyticsEvent(eventName + std::string(suffix));
}

void KolvarkGameContext::ShowInterstitial(const std::string& eventName, AdManager::InterstitialCallback callback) {
    FireAnalyticsEvent(eventName);
    GetAdManager().PlayInterstitial(std::move(callback));
}

void KolvarkGameContext::HandStatusFeatures::Init() {
    // An empty key leaves the authored value alone. With a key, the authored value is still passed
    // along as the default.
    if (!remote_active.empty()) active = Grindle::GetRemoteBool(remote_active, active);
    if (!remote_startLevel.empty()) startLevelIndex = GetRemoteLevelIndex(remote_startLevel, startLevelIndex);
}

void KolvarkGameContext::AlternativeGameOverScreen::ApplyAlternative(MenuManager& flow) {
    // `defaultActive` is the fallback for the remote switch. When the switch is off, the flow
    // keeps the menu it has.
    if (!Grindle::GetRemoteBool(remoteKey, defaultActive)) return;
    alternativePrefab.EnsureInit();
    flow.gameOverMenu = alternativePrefab;
}

void KolvarkGameContext::MiniMarketProgress::EnsureInitialization() {
    // `std::exchange` sets the flag and returns its old value, so the remote values are read on
    // the first call and later calls return here. Both getters come through this method, so the
    // order in which they are called does not matter.
    if (std::exchange(_isInitialized, true)) return;
    _miniMarketStartLevel = Grindle::GetRemoteInt("mini_market_start_level", _miniMarketStartLevel);
    _miniMarketLevelPeriod = Grindle::GetRemoteInt("mini_market_level_period", _miniMarketLevelPeriod);
}

int KolvarkGameContext::MiniMarketProgress::MiniMarketStartLevel() {
    EnsureInitialization();
    return _miniMarketStartLevel;
}

int KolvarkGameContext::MiniMarketProgress::MiniMarketLevelPeriod() {
    EnsureInitialization();
    return _miniMarketLevelPeriod;
}

bool KolvarkGameContext::MiniMarketProgress::ShouldShow(int levelIndex) {
    // `LevelPeriod` is asked by level number, so index 2 is checked as level 3, which is also the
    // default start.
    return LevelPeriod{MiniMarketStartLevel(), MiniMarketLevelPeriod()}.Includes(levelIndex + 1);
}

}  // namespace Varkel::Kolvark
