#pragma once

#include "control/ads/ad_manager.h"
#include "control/context/override_remote_variables.h"
#include "flow/context/game_context_with_analytics.h"
#include "flow/menus/menu_reference.h"

namespace Varkel {
class LevelPlayer;
class PushNotificationHelper;
}  // namespace Varkel

namespace Varkel::Kolvark {

class AttributionHelper;
class BGM;
class ChestProgress;
class GiftProgress;
class ItemAdCountTracker;
class QuestProgress;

/// The game's context: it chooses the order of the levels, pays for rewards with ads, and hosts the meta-game.
class KolvarkGameContext : public GameContextWithAnalytics {
    VARKEL_TYPE(KolvarkGameContext, GameContextWithAnalytics);

    /// Places among the flow controller's extra menus.
    enum ExtraMenu { kLevelStartMenu, kMarketMenu, kFailMenu };

    using OverrideRemoteVariables = Kolvark::OverrideRemoteVariables;

    /// From which level on the hand has health and a hold timer.
    struct HandStatusFeatures {
        VARKEL_RECORD(HandStatusFeatures);

        bool active = false;
        int startLevelIndex = 0;
        /// Remote keys, each optional; the level is given as its number.
        std::string remote_active;
        std::string remote_startLevel;

        void Init();
    };

    /// Which levels offer the mini market. The remote values are read at the first question.
    class MiniMarketProgress {
    public:
        int MiniMarketStartLevel();
        int MiniMarketLevelPeriod();
        bool ShouldShow(int levelIndex);

    private:
        void EnsureInitialization();

        int _miniMarketStartLevel = 3;
        int _miniMarketLevelPeriod = 3;
        bool _isInitialized = false;
    };

    /// A level-end screen that a remote switch puts in place of the standard one.
    struct AlternativeGameOverScreen {
        VARKEL_RECORD(AlternativeGameOverScreen);

        std::string remoteKey;
        bool defaultActive = false;
        MenuReference alternativePrefab;

        void ApplyAlternative(MenuManager& flow);
    };

    /// Remote keys: the play order of the authored set, the name of one of `remoteLevelSets`, the order of that one,
    /// and the switch of a reordered set's shuffler.
    std::string remote_defaultLevelOrder = "level_order_2";
    std::string remote_customLevelSet_key = "levelset_custom";
    std::string remote_customLevelSetLevelOrder_key = "levelset_order";
    std::string remote_newSeedBasedShufflerEnabled_key = "levelset_newRandomSystem_enabled";
    std::vector<Ref<ALevelSet>> remoteLevelSets;
    MiniMarketProgress miniMarketProgress;
    HandStatusFeatures handStatusFeatures;
    OverrideRemoteVariables overrideRemoteVariables;
    AlternativeGameOverScreen alternativeGameOverScreen;
    /// Megabytes; a handheld with less gets no shadows.
    int minimumRequiredGraphicsMemoryForShadows = 0;
    Ref<BGM> backgroundMusicManager;

    /// The meta-game's services, each of which puts itself here when it initialises.
    Ref<ChestProgress> chestProgress;
    Ref<GiftProgress> giftProgress;
    Ref<QuestProgress> questProgress;

    /// Null for a level or a menu that runs without this game's context.
    static KolvarkGameContext* Of(const LevelPlayer& player);
    static KolvarkGameContext* Of(const MenuManager& flow);

    /// Components of the same object.
    AdManager& GetAdManager() const;
    AttributionHelper* Attribution() const;
    PushNotificationHelper* PushNotifications() const;
    ItemAdCountTracker* AdCountTracker() const;
    BGM* BackgroundMusicManager() const;

    /// The place in play order, from 0, of the level opened last.
    std::optional<int> LastOpenedLevelIndex() const;

    /// Plays a rewarded ad. Every claim ends in one of `Claimed`, `Canceled` and `Failed`, perhaps before this returns.
    void ClaimReward(const std::string& eventName, ClaimCallback onStateChange) override;
    void ShowInterstitial(const std::string& eventName) override { ShowInterstitial(eventName, nullptr); }
    void ShowInterstitial(const std::string& eventName, AdManager::InterstitialCallback callback);
    void ShowBanner() const { GetAdManager().ShowBanner(); }
    void HideBanner() const { GetAdManager().HideBanner(); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void EnsureGameProgress() override;

    void ApplyLevelSet();
    void ApplyLevelOrder(const std::string& orderKey);
    void LimitShadows() const;
    void FireClaimEvent(const std::string& eventName, std::string_view suffix);
    ClaimResult ReportClaim(const std::string& eventName, AdManager::RewardedAdResult result);
};

}  // namespace Varkel::Kolvark
