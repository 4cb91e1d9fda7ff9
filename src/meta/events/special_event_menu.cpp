/*
 * Runs the screen of a seasonal event, where watched ads unlock a bundle of items and a toggle
 * switches its scenery. PrepareItems has to come before the buttons are used, as it sets the event
 * and the item lists that their actions read. A claimed ad raises the saved count, and on reaching
 * the goal CompletePurchase gives and equips the bundle. The toggle shares the last steps of that
 * path, EquipEventEnvironments and ApplyEquippedEnvironment, and returns to the remembered scenery
 * when turned off.
 */
#include "meta/events/special_event_menu.h"

#include <algorithm>

#include "control/themes/environment.h"
#include "control/themes/level_theme_asset.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "meta/events/special_event.h"
#include "meta/items/item_lists.h"
#include "meta/menu_tools.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/layout/grid_layout.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

using ItemPath = ItemSet::ItemPath;

constexpr float kSplashSeconds = 3.55f;
constexpr float kShopDelay = 0.25f;

}  // namespace

VARKEL_FIELDS(SpecialEventMenu, backButton, inShopButton, itemInfo, gridLayouts, pages, rewardedButton,
              enableDisableToggle, remainingTime, analitycs, sfx, bg, eventClaimBg, eventNameImage);
VARKEL_FIELDS(SpecialEventMenu::ItemInfo, itemGroup);
VARKEL_FIELDS(SpecialEventMenu::GridLayout, grid, baseItem);
VARKEL_FIELDS(SpecialEventMenu::Pages, pages);
VARKEL_FIELDS(SpecialEventMenu::Pages::Page, pageElements);
VARKEL_FIELDS(SpecialEventMenu::EnableDisableToggle, button, image, IsEnable);
VARKEL_FIELDS(SpecialEventMenu::Analitycs, claimButtonClick, claimButtonClickEvent2, rewardedImpression,
              rewardedCompleted, rewardedSkipped, eventButtonTapped, eventScreenClosed, eventScreenOpened, toggleOn,
              toggleOff, shopButtonClick);
VARKEL_FIELDS(SpecialEventMenu::SFX, envOn, envOff, claimButton, unlocked, inShopButton, closeButton);

void SpecialEventMenu::GridLayout::ClearItems() const {
    // Hidden before the loop, which destroys active cells only, so a template kept inside the grid
    // survives to be copied.
    SetShown(*baseItem, false);
    const Transform& cells = grid->GetTransform();
    // Runs backwards because DestroyImmediate takes a cell out at once and moves the later ones
    // down.
    for (int i = cells.ChildCount() - 1; i >= 0; --i) {
        if (SceneObject& cell = cells.GetChild(i).GetSceneObject(); cell.ActiveSelf()) cell.DestroyImmediate();
    }
}

void SpecialEventMenu::GridLayout::Initialize(std::span<const ItemPath> items,
                                              std::span<const Ref<SceneObject>> effects, int count,
                                              int iconIndex) const {
    ClearItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemSet::Item& item = items[i].GetItem();
        Image& icon = Instantiate(*baseItem, &grid->GetTransform());
        icon.sprite = iconIndex == kItemSprite ? item.sprite.Get() : item.TryGetContent<Sprite>(iconIndex);
        // A count of 0 leaves the template's label alone. For other counts the cell's first child
        // must carry a label.
        if (count != 0) icon.GetTransform().GetChild(0).GetComponent<Label>()->text = ToText(count);
        // Effects go by position; a shorter list or an empty entry leaves that cell plain.
        if (i < effects.size() && effects[i]) InstantiateAtOrigin(*effects[i], icon);
        // A copy of the hidden template needs showing itself. Being active is also what lets the
        // next ClearItems find it.
        SetShown(icon, true);
    }
}

// Pages may share elements. If one belongs to pages 0 and 1, EnablePage(1) hides it with page 0
// and shows it again at the end, which is why the showing comes last. Pages in `ignored` are not
// hidden.
void SpecialEventMenu::Pages::EnablePage(int index, std::span<const int> ignored) const {
    for (int page = 0; page < std::ssize(pages); ++page) {
        if (page == index || std::ranges::count(ignored, page) > 0) continue;
        for (const Ref<RectTransform>& element : pages[page].pageElements) SetShown(*element, false);
    }
    for (const Ref<RectTransform>& element : pages.at(index).pageElements) SetShown(*element, true);
}

void SpecialEventMenu::EnableDisableToggle::ChangeState(int state) {
    // A flip goes by what the image shows: a fill of 1 turns off, and every other fill turns on.
    IsEnable = state == kFlip ? image->fillAmount != 1 : state == kOn;
    image->fillAmount = IsEnable ? 1 : 0;
}

AGameContext& SpecialEventMenu::Context() const {
    return Flow().Context();
}

ItemSet& SpecialEventMenu::EnvironmentSet() const {
    // Relies on the order of the groups and takes the set of the group's first rule; `at` throws
    // when either is missing.
    return *itemInfo.itemGroup->Groups().at(environment_index).rules.at(0).set;
}

// Refers to the saved progress itself, so a change made through it is in place at once;
// ApplyEquippedEnvironment does the saving.
ItemSetData& SpecialEventMenu::OwnedEnvironments() const {
    return Context().GameProgressValue().GetItemSet(EnvironmentSet());
}

void SpecialEventMenu::Prepare() {
    BaseMenu::Prepare();
    Wire(backButton, this, &SpecialEventMenu::ExecuteBack);
    Wire(rewardedButton.button, this, &SpecialEventMenu::ClaimButtonAction);
    Wire(enableDisableToggle.button, this, &SpecialEventMenu::EnableDisableAction);
    Wire(inShopButton, this, &SpecialEventMenu::OpenShop);
}

void SpecialEventMenu::PrepareItems(SpecialEvent& event) {
    for (int kind = 0; kind < kKindCount; ++kind) _items[kind] = AllItemsOf(*itemInfo.itemGroup, kind);
    _currentEvent = event;
    // Needs the item lists and the current event, both set just above.
    PrepareMenuItems();
    Context().FireAnalyticsEvent(analitycs.eventButtonTapped);
    Context().FireAnalyticsEvent(analitycs.eventScreenOpened);

    remainingTime->text = event.TimeLeftText();
    rewardedButton.Configure(Flow(), event.GetAdCount(Context()), event.rewardedCount);
    bg->sprite = event.menuReferences.menuBg;
    eventClaimBg->sprite = event.menuReferences.claimBg;
    eventNameImage->sprite = event.menuReferences.nameSprite;
    if (!event.IsEventEnabled(Context())) return;
    const std::vector<ItemPath>& environments = _items[environment_index];
    // Only the last of the event's environments is compared: with ids 4 and 7 the toggle is on for
    // 7 and off for 4. The check for an empty list also keeps `back` from being called on one.
    enableDisableToggle.ChangeState(!environments.empty() &&
                                    environments.back().id == OwnedEnvironments().EquippedItem());
}

void SpecialEventMenu::PrepareMenuItems() {
    const SpecialEvent::MenuReferences& looks = _currentEvent->menuReferences;
    // Only weapons are shown with a number; the others pass 0. Scenery uses the item's own sprite,
    // while hands and weapons take an icon from the item's content.
    gridLayouts.at(hand_index).Initialize(_items[hand_index], looks.handEffects, 0, hand_icon_itemset_content_index);
    gridLayouts.at(weapon_index)
        .Initialize(_items[weapon_index], looks.weaponEffects, _currentEvent->weaponCount,
                    weapon_icon_itemset_content_index);
    gridLayouts.at(environment_index).Initialize(_items[environment_index], looks.environmentEffects, 0, kItemSprite);
    pages.EnablePage(_currentEvent->IsEventPurchased(Context()) ? kUnlockedPage : kLockedPage);
}

void SpecialEventMenu::ClaimButtonAction() {
    // Collected before the ad runs, so the count includes the one about to start: with 2 watched
    // it says 3, even if this one is then skipped.
    const AdEvents events{analitycs.rewardedImpression,
                          analitycs.rewardedCompleted,
                          analitycs.rewardedSkipped,
                          {{"event_name", _currentEvent->GetSceneObject().Name()},
                           {"videos_watched", ToText(_currentEvent->GetAdCount(Context()) + 1)}}};
    PlayIfSet(sfx.claimButton);
    rewardedButton.SetState(RewardedButton::ButtonState::Loading);
    Context().FireAnalyticsEvent(analitycs.claimButtonClick, events.parameters);
    Context().FireAnalyticsEvent(analitycs.claimButtonClickEvent2, events.parameters);
    WatchAd(*this, events, [this](AGameContext::ClaimResult result) {
        if (result == AGameContext::ClaimResult::Claimed) {
            _currentEvent->IncreaseAdCount(Context());
            // The count is read back after the increase: with a goal of 5, the ad that moves it
            // from 4 to 5 completes the purchase.
            if (_currentEvent->GetAdCount(Context()) >= _currentEvent->rewardedCount) CompletePurchase();
        }
        // Done for every result, so after a skipped ad the button leaves its loading state with
        // the count unchanged.
        rewardedButton.SetCurrentRwCount(_currentEvent->GetAdCount(Context()));
        rewardedButton.SetState(RewardedButton::ButtonState::Normal);
    });
}

void SpecialEventMenu::CompletePurchase() {
    _currentEvent->CompletePurchase(Context());
    pages.EnablePage(kSplashPage);
    PlayIfSet(sfx.unlocked);
    // Only the change of page waits for the splash; the items are given straight away below.
    RunAfter(Flow().CurrentPlayer()->GetFixedRoutineManager(), kSplashSeconds,
             [this] { pages.EnablePage(kUnlockedPage); });
    // EquipItems is about to put the event's scenery on, so the saved flag and the toggle are set
    // to agree with it.
    _currentEvent->SetEventEnabled(Context(), true);
    enableDisableToggle.ChangeState(EnableDisableToggle::kOn);
    EquipItems();
}

void SpecialEventMenu::GiveAll(ItemKind kind) const {
    for (const ItemPath& item : _items[kind]) GiveItem(Context().GameProgressValue(), item, _currentEvent->weaponCount);
}

void SpecialEventMenu::EquipItems() {
    GiveAll(hand_index);
    GiveAll(weapon_index);
    EquipEventEnvironments();
    // Comes last because it saves what the steps above gave and shows the scenery they left
    // equipped.
    ApplyEquippedEnvironment();
}

void SpecialEventMenu::EquipEventEnvironments() const {
    // Must precede the giving. Afterwards the equipped scenery may be the event's own, and turning
    // the toggle off would lead back to that.
    SpecialEvent::SaveLastEquippedEnvItem(Context(), OwnedEnvironments().EquippedItem());
    GiveAll(environment_index);
}

void SpecialEventMenu::ApplyEquippedEnvironment() const {
    // Saves first and without condition, so the change is kept even when no scenery is equipped or
    // the environment has no themer to show it.
    Context().SaveProgress();
    const ItemSet::Item* equipped = EnvironmentSet().GetEquippedItem(Context());
    Environment& environment = Environment::GetForPlayer(*Flow().CurrentPlayer());
    if (equipped && environment.Themer()) environment.SetTheme(equipped->TryGetContent<LevelThemeAsset>(0));
}

void SpecialEventMenu::EnableDisableAction() {
    // Flipped first, so IsEnable below is the new state. If scenery 2 was in use, turning on
    // remembers 2 and gives the event's scenery; turning off equips 2 again.
    enableDisableToggle.ChangeState(EnableDisableToggle::kFlip);
    const bool on = enableDisableToggle.IsEnable;
    on ? EquipEventEnvironments()
       : OwnedEnvironments().SetEquippedItem(SpecialEvent::GetLastEquippedEnvItemId(Context()));
    PlayIfSet(on ? sfx.envOn : sfx.envOff);
    Context().FireAnalyticsEvent(on ? analitycs.toggleOn : analitycs.toggleOff);
    ApplyEquippedEnvironment();
}

void SpecialEventMenu::ExecuteBack() {
    backButtonAction(*this);
    PlayIfSet(sfx.closeButton);
    Context().FireAnalyticsEvent(analitycs.eventScreenClosed);
}

void SpecialEventMenu::OpenShop() {
    PlayIfSet(sfx.inShopButton);
    RunAfter(Flow().CurrentPlayer()->GetFixedRoutineManager(), kShopDelay, [this] {
        // The screen may have changed during the delay. If the pop reports failure, neither the
        // analytics event nor the skin market follows.
        if (!Flow().PopMenuControlled(*this, {}, false)) return;
        Context().FireAnalyticsEvent(analitycs.shopButtonClick);
        PushSkinMarket(Flow());
    });
}

}  // namespace Varkel::Kolvark
