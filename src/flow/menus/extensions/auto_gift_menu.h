#pragma once

#include <string>
#include <vector>

#include "core/animation/animation_owners.h"
#include "flow/items/prize_data.h"
#include "flow/menus/base_menu.h"
#include "flow/menus/session_watch.h"

namespace Varkel {

class AReusableItem;
class BaseLevelPlayer;
class Button;
class Image;
class ItemGroupData;
class Label;
class PrizeDisplayMenu;

/// Fills a gift bar by one step for each level, and offers a free item when it is full. The menu takes no taps until
/// the bar has moved.
class AutoGiftMenu : public MenuExtension, public IAnimationOwner {
    VARKEL_TYPE(AutoGiftMenu, MenuExtension);

    /// In the saved progress: the bar's per cent, and the gift that it is filling up to.
    static constexpr const char* ProgressKey = "auto gift progress";
    static constexpr const char* PrizeDataItemSetNameKey = "auto_gift_prize_data:set_name";
    static constexpr const char* PrizeDataItemIdKey = "auto_gift_prize_data:item_id";

    enum class ReclaimMode { NotReady, Claimed, Unclaimed };

    /// Lets the player return to a gift that was turned down. It does nothing without its button.
    struct ReclaimModule {
        VARKEL_RECORD(ReclaimModule);

        /// Shown after the gift has been offered, and before.
        std::vector<Ref<SceneObject>> reclaimSpecifics;
        std::vector<Ref<SceneObject>> defaultSpecifics;
        Ref<Button> reclaimButton;

        void Prepare(AutoGiftMenu& owner) const;
        void SetMode(ReclaimMode mode) const;
        static void SetEnabled(const std::vector<Ref<SceneObject>>& objects, bool enabled);
    };

    int progressStepPercentage = 10;
    /// Hidden when there is nothing left to give.
    Ref<Transform> menuRoot;
    /// The first or the last plays when the bar begins to move, by whether it will be full; the second while it moves.
    Ref<AReusableItem> increaseEndEffect;
    Ref<AReusableItem> increaseProgressEffect;
    Ref<AReusableItem> completedEffect;
    std::vector<Ref<Image>> icons;
    Ref<Label> progressText;
    /// {0} is the fill, from 0 to 1.
    std::string progressTextFormat = "{0}";
    /// Optional; its animation `progressState` is scrubbed to the fill.
    Ref<AAnimation> progressAnimation;
    int progressState = 0;
    /// Real seconds before and of the bar's movement.
    float animationDelay = 0.5f;
    float animationTime = 0.5f;
    Ref<Image> progressUI;
    Ref<PrizeDisplayMenu> giftCollectMenuRes;
    ReclaimModule reclaimModule;
    Ref<ItemGroupData> itemSelector;
    /// The analytics event of opening the gift.
    std::string eventClaimMenuOpen;

    AAnimation* GetAnimationPlayer() override;
    /// Null before the first preparation and between levels.
    BaseLevelPlayer* CurrentPlayer() const;

    void Prepare(BaseMenu& menu) override;
    virtual void StartAnimations();
    virtual int GetStepPercentage() const { return progressStepPercentage; }

    /// Steps the bar, chooses the gift and saves. False when there is no gift.
    bool UpdateData(BaseMenu& menu);
    /// Whether that filled the bar.
    bool IncreaseValue(AGameProgress& progress);
    bool UpdateSelectedItem(AGameProgress& progress, bool filled);

    void SetProgressVisually(float fill, bool playEffect);
    void OpenGiftCollectMenu();

private:
    void OnDestroy() override;
    void OnMenuFocusChange(bool focused);
    void MoveBar();
    void ShowGift();
    void OnGiftAnswered(PrizeDisplayMenu& collectMenu, bool collected);

    Ref<BaseMenu> _menu;
    Ref<PrizeDisplayMenu> _giftCollectMenu;
    RoutineManager::Routine _animation;
    SessionWatch _session;
    PrizeData _prize;
    /// Per cent before and after this level's step.
    int _oldValue = 0;
    int _newValue = 0;
    bool _animationsChecked = false;
};

}  // namespace Varkel
