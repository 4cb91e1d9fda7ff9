/*
 * Runs the chest room, where keys are spent on chests and a rewarded ad gives more keys. Each
 * visit resets the per-visit state, then sets up keys, chests and prizes one deferred step later.
 * A tap on a chest takes a key, settles the prize, opens the chest, grants the prize and refreshes
 * the key row, in that order. Coins only animate the counter, while items bring up a claim screen.
 * The visit ends through onFinish, called either by the timer started with the last chest or by
 * the claim button, depending on whether a claim screen is pending.
 */
#include "meta/chests/chest_menu.h"

#include "flow/menus/extensions/score_extension.h"
#include "flow/menus/generic_menu.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "meta/chests/prize_display.h"
#include "meta/items/item_lists.h"
#include "meta/items/item_selector_with_remote_order.h"
#include "meta/menu_tools.h"
#include "meta/store.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/math/random_generator.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/services/grindle.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

using ClaimResult = AGameContext::ClaimResult;

// Handed to SetState of a key slot.
enum SlotState { kSlotHoldsKey, kSlotEmpty };
constexpr float kNoThanksFadeSeconds = 0.2f;

PrizeData Coins(float amount) {
    return {.giftType = PrizeData::Type::Score, .value = amount};
}

}  // namespace

VARKEL_FIELDS(ChestMenu, availableKeyCount, keyCountForRewardedAds, chestCount, keysParent, claimMenu,
              adWatchPanelAnimator, initialStateAnimation, hideButtonsAnimation, watchAdButton, noThanksButton,
              noThanksButtonGroup, coinDisplay, chestCollection, keyCollection, bestPrizeDisplay, watchAdEffects,
              menuOpenEffects, keyAnimationDelayBetweenKeys, endDelay, claimScreenAppearDelay, coinEffectDelay,
              coinAnimationDuration, noThanksButtonDelay, bestPrizeSelector, fallbackBestPrizeScore, stackableItemCount,
              randomPrizes, prizeProbabilityModeHandler, chestContentDisplayModeHandler, remote_randomMoneyPrizes,
              remote_stackableItemCount, remote_noThanksButtonDelay, event_moneyEarned, event_extraKey,
              event_equippedItem, event_itemUnlocked, save_totalOpenedChestMenuCount, save_totalReceivedBestPrizeCount,
              save_totalOpenedChestCount, save_claimedRewardCount);

bool ChestMenu::TryUpdateFloatArrayFromRemote(std::vector<float>& values, const std::string& remoteKey) {
    std::vector<float> remote = ReadRemoteNumbers(remoteKey);
    // An empty remote list counts as not set and leaves the caller's values alone.
    if (remote.empty()) return false;
    values = std::move(remote);
    return true;
}

AGameContext& ChestMenu::Context() const {
    return Flow().Context();
}

ChestProgress& ChestMenu::GetChestProgress() const {
    return *Ref(ChestProgress::Get(Context()));
}

void ChestMenu::Prepare() {
    BaseMenu::Prepare();
    GetActionManager().StopAllRoutines();  // What the last visit left waiting.
    const bool firstTime = std::exchange(_firstTime, false);
    if (MenuMode == Mode::ChestContentDisplay) chestContentDisplayModeHandler.Init(firstTime);
    if (MenuMode == Mode::PrizeProbability) prizeProbabilityModeHandler.Init(firstTime);
    // The claim screen is created and the buttons are wired on the first visit and kept for later
    // ones.
    if (firstTime) {
        ReadRemote();
        _claimMenuInstance = Instantiate(*claimMenu);
        Wire(_claimMenuInstance->buttons.at(0), this, &ChestMenu::ClaimButtonPressed);
        Wire(watchAdButton, this, &ChestMenu::WatchAddButtonClicked);
        Wire(noThanksButton, this, &ChestMenu::NoThanksButtonClicked);
    }

    _sessionCount = GetAndIncreaseMenuOpenCount();
    _openedChestCount = 0;
    _claimScreenOpen = false;
    // UnInitialized differs from both states that ShowKeys asks for, so its first pass touches
    // every slot.
    _keyStates.assign(availableKeyCount, KeyState::UnInitialized);
    coinDisplay->formatString = "{2}";
    coinDisplay->SetToCustomValue(ScoreExtension::kUserTotal, Context().GameProgressValue().TotalScore());
    // The animators work only once the menu is active.
    RunAfter(GetActionManager(), 0, [this] {
        SetupKeysAndWatchAds();
        SetupChests();
        SetupBestPrizeDisplay();
        SetupPrizes();
    });
}

void ChestMenu::ReadRemote() {
    // The present value goes in as the default, so what was set on the menu holds when there is no
    // remote one.
    stackableItemCount = Grindle::GetRemoteInt(remote_stackableItemCount, stackableItemCount);
    noThanksButtonDelay = Grindle::GetRemoteFloat(remote_noThanksButtonDelay, noThanksButtonDelay);
    if (std::vector<float> amounts; TryUpdateFloatArrayFromRemote(amounts, remote_randomMoneyPrizes)) {
        randomPrizes.clear();
        for (float amount : amounts) randomPrizes.push_back(Coins(amount));
    }
}

void ChestMenu::OnOpen() {
    BaseMenu::OnOpen();
    Context().FireAnalyticsEvent("chest_menu_opened");
    ChestUtility::PlayEffects(menuOpenEffects);
}

void ChestMenu::OnClose() {
    BaseMenu::OnClose();
    Context().FireAnalyticsEvent("chest_menu_closed");
}

void ChestMenu::SetupChests() {
    chestCollection.SetCount(chestCount);
    for (int i = 0; i < chestCount; ++i) {
        chestCollection[i].GetSceneObject().SetName(fmt::format("Chest{}", i));
        chestCollection[i].DelayedPrepare();
    }
}

void ChestMenu::SetupBestPrizeDisplay() {
    ItemGroupData::RandomSelector selector = bestPrizeSelector->NewRandomSelector(Context());
    // Coins stand in as the best prize when the selector has no item to offer.
    _bestPrize = Coins(fallbackBestPrizeScore);
    if (selector.AvailableCount() > 0) {
        // The visit number goes to the selector, so the choice can change from one visit to the
        // next.
        const ItemSet::ItemPath item = selector.Select(_sessionCount);
        _bestPrize = {.giftType = item.Stackable() ? PrizeData::Type::ItemWithQuantity : PrizeData::Type::SingleItem,
                      .set = item.set,
                      .itemId = item.id,
                      .value = item.Stackable() ? static_cast<float>(stackableItemCount) : 1};
    }
    bestPrizeDisplay->SetupDisplay(_bestPrize);
}

void ChestMenu::SetupPrizes() {
    // The index is a turn, not a chest: 2 makes the third chest opened hold the best prize,
    // whichever one is tapped. Turns count from 0, so -1 matches none of them.
    _bestPrizeIndex = MenuMode == Mode::PrizeProbability
                          ? prizeProbabilityModeHandler.SelectBestPrizeIndex(availableKeyCount, chestCount)
                          : -1;
}

void ChestMenu::SetupKeysAndWatchAds() {
    // Stopping has to come before the slots are updated. A stopped action still fills its slot, so
    // doing it later could put a key back into a slot that ShowKeys had just emptied. The exchange
    // leaves the list empty for the new actions.
    for (const RoutineManager::Routine& action : std::exchange(_actions, {})) action.Stop();
    keyCollection.SetCount(availableKeyCount);
    const int keyCount = GetChestProgress().KeyCount();
    SetShown(*keysParent, keyCount > 0);
    if (keyCount > 0) {
        ShowAdPanel(false);
        ShowKeys(keyCount);
    } else if (!AllChestsOpened()) {
        ShowAdPanel(true);
        // Forgetting the states makes every key appear afresh once an ad has brought new ones.
        _keyStates.assign(availableKeyCount, KeyState::UnInitialized);
    }
}

void ChestMenu::ShowKeys(int keyCount) {
    float delay = 0;
    for (int i = 0; i < availableKeyCount; ++i) {
        const KeyState wanted = i < keyCount ? KeyState::Enabled : KeyState::Disabled;
        // Slots that already have the wanted state are skipped, so they do not animate again.
        // Going from 3 keys to 2, slots 0 and 1 stay as they are and slot 2 is emptied.
        if (std::exchange(_keyStates[i], wanted) == wanted) continue;
        UIItem& slot = keyCollection[i];
        slot.SetState(kSlotEmpty);
        if (wanted == KeyState::Disabled) continue;
        // This runs when it is stopped, too: a player who taps early still sees the keys that are left.
        const auto appear = [&slot] {
            slot.SetState(kSlotHoldsKey);
            ChestUtility::PlayEffects(slot.effects);
        };
        _actions.push_back(GetActionManager().DoAction(appear, delay));
        // Only slots that gain a key push the delay on. With 0.2 between keys, three new ones
        // appear at 0, 0.2 and 0.4 seconds.
        delay += keyAnimationDelayBetweenKeys;
    }
}

void ChestMenu::ShowAdPanel(bool shown) {
    adWatchPanelAnimator->Play(shown ? initialStateAnimation : hideButtonsAnimation);
    // An earlier fade must end before the button is concealed, or it could bring the button back
    // into view.
    _noThanksDelay.Stop();
    Conceal(*noThanksButtonGroup);
    if (!shown) return;
    // The fade's length is taken off the wait, so the button is fully visible at
    // noThanksButtonDelay: a delay of 3 starts the fade at 2.8 seconds.
    _noThanksDelay = FadeIn(GetActionManager(), *noThanksButtonGroup, noThanksButtonDelay - kNoThanksFadeSeconds,
                            kNoThanksFadeSeconds);
}

std::vector<Chest*> ChestMenu::ClosedChests() const {
    std::vector<Chest*> closed;
    for (int i = 0; i < chestCollection.Count(); ++i) {
        // These pointers lead into chestCollection, so they should not be kept past its next
        // SetCount.
        if (!chestCollection[i].IsOpen()) closed.push_back(&chestCollection[i]);
    }
    return closed;
}

PrizeData ChestMenu::GetRandomPrize() const {
    // An empty randomPrizes makes at throw std::out_of_range, so the list needs at least one
    // entry.
    return randomPrizes.at(Random().Range(0, static_cast<int>(randomPrizes.size())));
}

PrizeData ChestMenu::GetPrizeData(const Chest& chest, int turn) const {
    // A prize already put into the chest wins over both the best prize's turn and the random draw.
    if (chest.GetPrizeData()) return *chest.GetPrizeData();
    return turn == _bestPrizeIndex ? _bestPrize : GetRandomPrize();
}

bool ChestMenu::TryConsumeOneKey() {
    ChestProgress& progress = GetChestProgress();
    if (progress.KeyCount() <= 0) return false;
    progress.SetKeyCount(progress.KeyCount() - 1);
    return true;
}

void ChestMenu::OnChestClicked(Chest& chest) {
    // Lives until the method returns, so it spans both taking the key and granting the prize. It
    // needs a name, because an unnamed temporary would end on this very line.
    const AGameContext::SaveBatch keyAndPrize(Context());
    // Without a key nothing is counted or drawn, and the chest stays closed.
    if (!TryConsumeOneKey()) return chest.InsufficientFunds();
    SetTotalOpenedChestCount(TotalOpenedChestCount() + 1);

    // The old count is the turn, 0 for the first chest, and the raised count is what the steps
    // below see.
    const PrizeData prize = GetPrizeData(chest, _openedChestCount++);
    // The prize must be in place before Open, which reads it to choose effects and sound.
    chest.SetPrizeData(prize);
    chest.Open();
    GivePrizeStuff(prize);
    if (AllChestsOpened()) OnAllChestsOpen();
    // Comes after the key is spent and the chest is open, since both decide between the key row
    // and the ad panel.
    SetupKeysAndWatchAds();
    if (MenuMode == Mode::ChestContentDisplay) chestContentDisplayModeHandler.UpdatePrizes(*this, _openedChestCount);
}

void ChestMenu::GivePrizeStuff(const PrizeData& prize) {
    prize.ApplyToData(Context(), Context().GameProgressValue(), 0, 0, true, event_moneyEarned);
    Context().SaveProgress();
    if (prize.giftType == PrizeData::Type::Score) {
        // The coins are already granted and saved by now; only the counter on screen lags behind.
        RunAfter(GetActionManager(), coinEffectDelay,
                 [this] { coinDisplay->UpdateScoresWithAnimation(coinAnimationDuration); });
    } else if (!std::exchange(_claimScreenOpen, true)) {
        ScheduleClaimScreen(prize);
    }
}

void ChestMenu::ScheduleClaimScreen(const PrizeData& prize) {
    GenericMenu& screen = *_claimMenuInstance;
    // The screen is filled by position, so the claim menu needs at least one image, transform and
    // styled text; at throws if one is absent.
    screen.images.at(0)->sprite = prize.Icon();
    SetShown(*screen.transforms.at(0), prize.giftType == PrizeData::Type::ItemWithQuantity);
    screen.styledTexts.at(0)->text = bestPrizeDisplay->FormatCountValue(ToText(ToInt(prize.value)));
    // The name is copied into the action because the prize belongs to the click and is gone by the
    // time the delay ends.
    RunAfter(GetActionManager(), claimScreenAppearDelay, [this, name = prize.Item().name] {
        Flow().PushMenu(*_claimMenuInstance);
        Context().FireAnalyticsEvent(event_itemUnlocked, {{"item_name", name}});
        Context().FireAnalyticsEvent(event_equippedItem, {{"item_name", name}});
    });
}

void ChestMenu::ClaimButtonPressed() {
    Flow().PopMenuControlled(*_claimMenuInstance, [this] {
        // Lowered once the screen has been popped, so the next item can schedule it again.
        _claimScreenOpen = false;
        if (AllChestsOpened()) onFinish();
    });
}

void ChestMenu::OnAllChestsOpen() {
    RunAfter(GetActionManager(), endDelay, [this] {
        // If a claim screen is still due or showing after endDelay, finishing is left to
        // ClaimButtonPressed.
        if (!_claimScreenOpen) onFinish();
    });
}

void ChestMenu::WatchAddButtonClicked() {
    Context().FireAnalyticsEvent(event_extraKey);
    WatchAdLocked(*this, "", [this](ClaimResult result) {
        // An impression is only counted and reported; the keys come with Claimed alone.
        if (result == ClaimResult::Impression) {
            // Raised before the event is sent, so the event includes this ad: with 4 stored it
            // reports 5.
            SetTotalClaimedRewardCount(TotalClaimedRewardCount() + 1);
            Context().FireAnalyticsEvent(event_extraKey + "_impression", {{"rw", ToText(TotalClaimedRewardCount())}});
        }
        if (result == ClaimResult::Canceled) Context().FireAnalyticsEvent(event_extraKey + "_skipped");
        if (result == ClaimResult::Claimed) OnWatchAddSuccess();
    });
}

void ChestMenu::OnWatchAddSuccess() {
    Context().FireAnalyticsEvent(event_extraKey + "_completed");
    ChestProgress& progress = GetChestProgress();
    progress.SetKeyCount(progress.KeyCount() + keyCountForRewardedAds);
    // Needs the new key count already stored, because the key row is rebuilt from it.
    OnWatchAddSuccessAnimation();
}

void ChestMenu::OnWatchAddSuccessAnimation() {
    SetupKeysAndWatchAds();
    ChestUtility::PlayEffects(watchAdEffects);
}

int ChestMenu::TotalOpenedChestCount() const {
    return Context().GameProgressValue().GetInt(save_totalOpenedChestCount);
}

void ChestMenu::SetTotalOpenedChestCount(int count) {
    StoreInt(Context(), save_totalOpenedChestCount, count);
}

int ChestMenu::TotalClaimedRewardCount() const {
    return Context().GameProgressValue().GetInt(save_claimedRewardCount);
}

void ChestMenu::SetTotalClaimedRewardCount(int count) {
    StoreInt(Context(), save_claimedRewardCount, count);
}

int ChestMenu::TotalReceivedBestPrizeCount() const {
    return Context().GameProgressValue().GetInt(save_totalReceivedBestPrizeCount);
}

void ChestMenu::SetTotalReceivedBestPrizeCount(int count) {
    StoreInt(Context(), save_totalReceivedBestPrizeCount, count);
}

int ChestMenu::GetAndIncreaseMenuOpenCount() {
    // Turns the raised count into a visit number that starts at 0: when IncreaseStored gives 1,
    // this visit is 0.
    return IncreaseStored(Context(), save_totalOpenedChestMenuCount) - 1;
}

}  // namespace Varkel::Kolvark
