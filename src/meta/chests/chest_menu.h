#pragma once

#include <string>
#include <vector>

#include "flow/menus/base_menu.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"
#include "meta/chests/chest.h"
#include "meta/chests/chest_modes.h"
#include "meta/chests/chest_progress.h"

namespace Varkel {
class GenericMenu;
class ScoreExtension;
}  // namespace Varkel

namespace Varkel::Kolvark {

class ItemSelectorWithRemoteOrder;

/// The chest room. Each key opens a chest; one chest holds the best prize and the others coins. An ad buys more keys.
class ChestMenu : public BaseMenu {
    VARKEL_TYPE(ChestMenu, BaseMenu);

    using Mode = ChestMenuMode;
    enum class KeyState { UnInitialized, Enabled, Disabled };

    /// Key slots, and so the chests opened in one round.
    int availableKeyCount = 3;
    int keyCountForRewardedAds = 3;
    int chestCount = 9;
    Ref<RectTransform> keysParent;
    /// A template with a button, an image of the item, and a transform and a rich label for its count.
    Ref<GenericMenu> claimMenu;
    Ref<Animator> adWatchPanelAnimator;
    /// Its states that show and hide the two buttons.
    AnimatorId initialStateAnimation;
    AnimatorId hideButtonsAnimation;
    Ref<Button> watchAdButton;
    Ref<Button> noThanksButton;
    Ref<CanvasGroup> noThanksButtonGroup;
    Ref<ScoreExtension> coinDisplay;
    UICollection<Chest> chestCollection;
    /// State 0 holds a key, state 1 is empty.
    UICollection<UIItem> keyCollection;
    Ref<PrizeDisplay> bestPrizeDisplay;
    std::vector<Ref<AReusableItem>> watchAdEffects;
    std::vector<Ref<AReusableItem>> menuOpenEffects;

    // Seconds.
    float keyAnimationDelayBetweenKeys = 0.3f;
    float endDelay = 0.4f;
    float claimScreenAppearDelay = 1.5f;
    float coinEffectDelay = 1.5f;
    float coinAnimationDuration = 0.3f;
    float noThanksButtonDelay = 2;

    Ref<ItemSelectorWithRemoteOrder> bestPrizeSelector;
    /// The best prize in coins, when the player has all the items.
    float fallbackBestPrizeScore = 1000;
    /// The quantity of a stackable best prize.
    int stackableItemCount = 2;
    std::vector<PrizeData> randomPrizes;
    PrizeProbabilityModeHandler prizeProbabilityModeHandler;
    ChestContentDisplayModeHandler chestContentDisplayModeHandler;

    std::string remote_randomMoneyPrizes = "chest_money_amounts";
    std::string remote_stackableItemCount = "chest_powerup_count";
    std::string remote_noThanksButtonDelay = "chest_lose_it_button_delay";
    std::string event_moneyEarned = "chest_menu";
    std::string event_extraKey = "rw_extra_key";
    std::string event_equippedItem = "item_equipped";
    std::string event_itemUnlocked = "item_unlocked";
    std::string save_totalOpenedChestMenuCount = "total_opened_chest_menu_count";
    std::string save_totalReceivedBestPrizeCount = "chest_menu_total_received_best_prize_count";
    std::string save_totalOpenedChestCount = "total_opened_chest_count";
    std::string save_claimedRewardCount = "chest_claim_reward_count";

    /// Set by the opener, which closes the room on `onFinish`.
    Mode MenuMode = Mode::PrizeProbability;
    Event<> onFinish;

    /// False, leaving `values` alone, without a usable remote list.
    static bool TryUpdateFloatArrayFromRemote(std::vector<float>& values, const std::string& remoteKey);

    ChestProgress& GetChestProgress() const;
    ItemSet& KeyItemSet() const { return *GetChestProgress().keyItemSet; }
    int KeyItemId() const { return GetChestProgress().keyItemId; }
    bool AllChestsOpened() const { return _openedChestCount >= chestCount; }
    std::vector<Chest*> ClosedChests() const;
    const PrizeData& BestPrize() const { return _bestPrize; }
    PrizeData GetRandomPrize() const;
    /// What `chest` gives when it is opened at that turn, from 0.
    PrizeData GetPrizeData(const Chest& chest, int turn) const;

    // Saved counts.
    int TotalOpenedChestCount() const;
    void SetTotalOpenedChestCount(int count);
    int TotalClaimedRewardCount() const;
    void SetTotalClaimedRewardCount(int count);
    int TotalReceivedBestPrizeCount() const;
    void SetTotalReceivedBestPrizeCount(int count);
    int GetAndIncreaseMenuOpenCount();

    void Prepare() override;
    void OnOpen() override;
    void OnClose() override;

    void OnChestClicked(Chest& chest);
    void WatchAddButtonClicked();
    void NoThanksButtonClicked() { onFinish(); }
    void ClaimButtonPressed();

private:
    AGameContext& Context() const;
    void ReadRemote();
    void SetupChests();
    void SetupBestPrizeDisplay();
    void SetupPrizes();
    void SetupKeysAndWatchAds();
    void ShowKeys(int keyCount);
    void ShowAdPanel(bool shown);

    bool TryConsumeOneKey();
    void GivePrizeStuff(const PrizeData& prize);
    void ScheduleClaimScreen(const PrizeData& prize);
    void OnAllChestsOpen();
    void OnWatchAddSuccess();
    void OnWatchAddSuccessAnimation();

    RoutineManager::Routine _noThanksDelay;
    /// Keys that are about to appear.
    std::vector<RoutineManager::Routine> _actions;
    std::vector<KeyState> _keyStates;
    Ref<GenericMenu> _claimMenuInstance;
    /// Shown, or about to be.
    bool _claimScreenOpen = false;
    int _openedChestCount = 0;
    PrizeData _bestPrize;
    /// The turn that yields it; -1 for none.
    int _bestPrizeIndex = -1;
    /// Earlier openings of the room.
    int _sessionCount = 0;
    bool _firstTime = true;
};

}  // namespace Varkel::Kolvark
