#pragma once

#include <string>

#include "control/ads/rewarded_button.h"
#include "flow/items/item_set.h"
#include "flow/menus/base_menu.h"

namespace Varkel {
class Image;
}

namespace Varkel::Kolvark {

class HandUISimulator;

/// Offers a gift skin: free, for an ad, or on trial for one level and for an ad after that.
class KolvarkGiftMenu : public BaseMenu {
    VARKEL_TYPE(KolvarkGiftMenu, BaseMenu);

    /// Saved during a trial: the id of the skin that the hand wears, and the index of the level that offered it.
    static constexpr const char* save_tryItSkinOverride = "tryItSkinOverride";
    static constexpr const char* save_tryItLevel = "tryItLevelIndx";

    /// Must be among the menu's extensions.
    Ref<HandUISimulator> sim;
    Ref<Button> tryItButton;
    RewardedButton claimAdButton;
    Ref<Button> claimFreeButton;
    Ref<Button> loseItButton;
    Ref<Image> giftIcon;
    std::string event_claimReward = "gift_ad_tapped";

    static bool TryItInProgress(const MenuManager& flow);

    void InitWithGift(const ItemSet::ItemPath& item, bool free);
    /// Begins a trial; the caller saves.
    void InitWithGiftTryIt(const ItemSet::ItemPath& item, AGameContext& context, int tryLevel);
    /// Whether the skin has been claimed since it was offered.
    bool Collected() const { return _collected; }

    void Prepare() override;
    void OnOpen() override;

    void OnTryItBtnClick();
    void OnClaimAdBtnClick();
    void OnClaimFreeBtnClick();
    void LoseItBtnClick();
    void ClaimAndEquipSkin(const ItemSet::ItemPath& path);

protected:
    void OnCreate() override;

private:
    enum class Offer { Trial, ForAd, Free };

    void Show(const ItemSet::ItemPath& item, Offer offer);
    void ShowButtonOf(Offer offer) const;
    void RecoverTrial();
    void EndTrial() const;

    ItemSet::ItemPath _itemPath;
    bool _collected = false;
};

}  // namespace Varkel::Kolvark
