#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "control/ads/rewarded_button.h"
#include "core/effects/reusable_reference.h"
#include "flow/items/item_set.h"
#include "flow/menus/base_menu.h"

namespace Varkel {
class GridLayout;
class Image;
class ItemGroupData;
class ItemSetData;
}  // namespace Varkel

namespace Varkel::Kolvark {

class SpecialEvent;

/// Shows a special event's items, counts the ads that unlock them, and then switches its scenery on and off.
class SpecialEventMenu : public BaseMenu {
    VARKEL_TYPE(SpecialEventMenu, BaseMenu);

    /// The rule sets of the item group, and their grids.
    enum ItemKind { hand_index, weapon_index, environment_index, kKindCount };
    enum Page { kLockedPage, kUnlockedPage, kSplashPage };

    /// Which of an item's contents is its picture here.
    static constexpr int hand_icon_itemset_content_index = 1;
    static constexpr int weapon_icon_itemset_content_index = 3;
    static constexpr int kItemSprite = -1;

    struct ItemInfo {
        VARKEL_RECORD(ItemInfo);

        Ref<ItemGroupData> itemGroup;
    };

    struct GridLayout {
        VARKEL_RECORD(GridLayout);

        Ref<Varkel::GridLayout> grid;
        /// Its first child is the label of a count.
        Ref<Image> baseItem;

        /// A `count` of 0 is not shown.
        void Initialize(std::span<const ItemSet::ItemPath> items, std::span<const Ref<SceneObject>> effects, int count,
                        int iconIndex) const;
        void ClearItems() const;
    };

    struct Pages {
        VARKEL_RECORD(Pages);

        struct Page {
            VARKEL_RECORD(Page);

            /// An element may be on several pages.
            std::vector<Ref<RectTransform>> pageElements;
        };

        std::vector<Page> pages;

        void EnablePage(int index, std::span<const int> ignored = {}) const;
    };

    struct EnableDisableToggle {
        VARKEL_RECORD(EnableDisableToggle);

        enum State { kFlip = -1, kOff, kOn };

        Ref<Button> button;
        /// Filled while on.
        Ref<Image> image;
        bool IsEnable = false;

        void ChangeState(int state);
    };

    /// Names of analytics events; an empty one sends nothing.
    struct Analitycs {
        VARKEL_RECORD(Analitycs);

        std::string claimButtonClick, claimButtonClickEvent2;
        std::string rewardedImpression, rewardedCompleted, rewardedSkipped;
        std::string eventButtonTapped, eventScreenClosed, eventScreenOpened;
        std::string toggleOn, toggleOff, shopButtonClick;
    };

    struct SFX {
        VARKEL_RECORD(SFX);

        Ref<AReusableItem> envOn, envOff, claimButton, unlocked, inShopButton, closeButton;
    };

    Ref<Button> backButton;
    Ref<Button> inShopButton;
    ItemInfo itemInfo;
    /// The opener closes the menu on this.
    Event<SpecialEventMenu&> backButtonAction;
    /// By `ItemKind`.
    std::vector<GridLayout> gridLayouts;
    Pages pages;
    RewardedButton rewardedButton;
    EnableDisableToggle enableDisableToggle;
    Ref<Label> remainingTime;
    Analitycs analitycs;
    SFX sfx;
    Ref<Image> bg;
    Ref<Image> eventClaimBg;
    Ref<Image> eventNameImage;

    void Prepare() override;
    /// Fills the menu, once it has been pushed.
    void PrepareItems(SpecialEvent& event);
    void PrepareMenuItems();

    void ClaimButtonAction();
    void CompletePurchase();
    void EquipItems();
    void EnableDisableAction();
    void ExecuteBack();
    void OpenShop();

private:
    AGameContext& Context() const;
    ItemSet& EnvironmentSet() const;
    ItemSetData& OwnedEnvironments() const;
    void GiveAll(ItemKind kind) const;
    void EquipEventEnvironments() const;
    void ApplyEquippedEnvironment() const;

    /// By `ItemKind`.
    std::array<std::vector<ItemSet::ItemPath>, kKindCount> _items;
    Ref<SpecialEvent> _currentEvent;
};

}  // namespace Varkel::Kolvark
