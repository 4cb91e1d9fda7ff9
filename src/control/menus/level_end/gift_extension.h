#pragma once

#include "core/effects/reusable_reference.h"
#include "flow/items/item_set.h"
#include "flow/menus/base_menu.h"

namespace Varkel {
class CanvasGroup;
class Image;
class Label;
class UIItem;
}  // namespace Varkel

namespace Varkel::Kolvark {

class GiftProgress;
class KolvarkGameContext;
class KolvarkGiftMenu;
class ProgressionRectMask;

/// Fills a picture of the next gift skin on the level-end screen, and opens the gift menu when it is whole. The first
/// gifts are free; later ones cost an ad or, with the try-it switch on, are lent for a level first.
class GiftExtension : public MenuExtension {
    VARKEL_TYPE(GiftExtension, MenuExtension);

    /// State 1 while this behaviour is disabled, else 0.
    Ref<UIItem> banner;
    Ref<ProgressionRectMask> progressionMask;
    /// All show the gift's sprite, and are hidden when there is nothing left to give.
    std::vector<Ref<Image>> iconImages;
    Ref<Label> progressionText;
    /// {0} is the whole percentage.
    std::string progressionTextFormat;
    /// Optional marks that take the text's place after the gift menu.
    Ref<Label> trying;
    Ref<Label> claimed;
    Ref<KolvarkGiftMenu> giftMenuRes;
    /// Made interactable when the gift menu closes.
    Ref<CanvasGroup> buttonsGroup;
    int defaultFreeSkinCount = 1;
    std::string remote_gift_free_skin_count = "gift_x_free_skin";
    bool try_it_module_active = false;
    std::string remote_try_it_module_active = "try_it_enabled";
    std::string save_gift_display_count = "save_gift_display_count";
    /// Otherwise the picture waits for `PlayAnimationIfNecessary`.
    bool playAnimationAutomatically = true;
    ReusableReference progressSoundEffect;
    ReusableReference progressCompleteSoundEffect;

    void Prepare(BaseMenu& menu) override;
    void PlayAnimationIfNecessary();
    /// Whether it is filling, or about to open the gift menu.
    bool IsBusy() const;

    void AnimateProgress(float from, float to);
    void ResetProgress(float progress);
    void UpdateText(float progress);

private:
    void PrepareGift(GiftProgress& gifts, int levelIndex);
    void Offer(const ItemSet::ItemPath& gift, int displayCount, int levelIndex, bool onTrial);
    void ShowGift(const ItemSet::ItemPath& gift) const;
    int FreeSkinCount() const;

    void OnProgress();
    void OnProgressComplete();
    /// The gift menu opens as soon as the level-end screen is on top and at rest.
    void EnableGiftMenu() { _isMenuDue = IsActiveAndEnabled(); }
    void OnLateFrame() override;
    void OnStandardGiftClosed(BaseMenu& giftMenu);
    void OnTrialGiftClosed(BaseMenu& giftMenu);

    Ref<KolvarkGameContext> _context;
    Ref<BaseMenu> _menu;
    Ref<KolvarkGiftMenu> _giftMenu;
    float _oldProgress = 0;
    float _progress = 0;
    bool _animationsReady = false;
    bool _isMenuDue = false;
};

}  // namespace Varkel::Kolvark
