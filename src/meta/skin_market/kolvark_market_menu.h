#pragma once

#include <string>
#include <vector>

#include "flow/context/a_game_context.h"
#include "flow/market/base_market_menu.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"
#include "platform/math/animation_curve.h"

namespace Varkel {
class ScoreExtension;
class Toggle;
}  // namespace Varkel

namespace Varkel::Kolvark {

class ItemUI3DSimulator;
class MarketPageGroup;
class PageColorUI;

/// The skin market: categories of pages, each of which unlocks its items at random.
class KolvarkMarketMenu : public BaseMarketMenu {
    VARKEL_TYPE(KolvarkMarketMenu, BaseMarketMenu);

    /// The categories, and the toggles that choose between them.
    class CategoryManager {
        VARKEL_RECORD(CategoryManager);

        /// The category shown first.
        int initialPage = 0;
        /// Whether the toggles are shown.
        bool enabled = true;
        std::string remote_enabled = "market_categories_enabled";
        /// Each has a toggle as its first extra reference, and the category's icon as its first image.
        UICollection<UIItem> toggleCollection;
        Ref<SceneObject> toggleGroup;
        std::vector<Ref<MarketPageGroup>> pages;

        void Initialize();
        int Count() const { return static_cast<int>(pages.size()); }
        MarketPageGroup& operator[](int index) const;
        /// The initial category, whichever toggle is on.
        MarketPageGroup& CurrentPage() const { return (*this)[initialPage]; }
        Toggle& GetToggle(int index) const;
    };

    CategoryManager categoryManager;
    Ref<PageColorUI> tabButtonCollection;
    /// Optional.
    Ref<ScoreExtension> totalScore;
    /// Optional; shows the equipped item of the initial category, live.
    Ref<ItemUI3DSimulator> preview;
    bool openEquippedPageAfterPrepare = false;
    /// Real seconds of the flicker before a random unlock.
    float unlockAnimTime = 2;
    /// Over the flicker's progress; the highlight jumps each time this reaches a new whole number.
    AnimationCurve unlockIndexChangeTimes;

    void Prepare() override;
    void OnOpen() override;
    void OnClose() override;

    /// False when none of the group's items is equipped.
    bool OpenPageWithEquippedItem(MarketPageGroup& group);
    /// Of the initial category; does nothing for a page that it does not have.
    void OpenPage(int index);
    /// Plays an ad for an item, with the menu locked, and reports each step to analytics.
    void ClaimReward(const std::string& itemName, int adsWatched, const std::string& eventName,
                     AGameContext::ClaimCallback onResult);

private:
    void ShowInPreview(ItemSet& set, int id);

    bool _firstTime = true;
};

}  // namespace Varkel::Kolvark
