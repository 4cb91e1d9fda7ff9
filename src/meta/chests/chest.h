#pragma once

#include <optional>
#include <span>
#include <vector>

#include "flow/items/prize_data.h"
#include "platform/animation/animator_id.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class AAnimation;
class Animator;
class AReusableItem;
class Button;
class CanvasGroup;
}  // namespace Varkel

namespace Varkel::Kolvark {

class ChestMenu;
class PrizeDisplay;

namespace ChestUtility {

/// Empty references are passed over.
void PlayEffects(std::span<const Ref<AReusableItem>> effects, bool skipIfAlreadyPlaying = false);

}  // namespace ChestUtility

/// One chest of the chest room.
class Chest : public Behaviour {
    VARKEL_TYPE(Chest, Behaviour);

    Ref<ChestMenu> chestMenu;
    Ref<Button> button;
    Ref<PrizeDisplay> prizeDisplay;
    /// Moves the chest.
    Ref<AAnimation> anim;
    int initialRevealAnimation = 0;
    int cycleAnimation = 0;
    int openAnimation = 0;
    int noKeyAnimation = 0;
    /// Moves the prize.
    Ref<Animator> animator;
    AnimatorId idle;
    AnimatorId openPrize;
    Ref<CanvasGroup> chestVisualGroup;
    std::vector<Ref<AReusableItem>> chestOpenEffects;
    std::vector<Ref<AReusableItem>> scorePrizeOpenEffects;
    std::vector<Ref<AReusableItem>> itemPrizeOpenEffects;
    Ref<AReusableItem> scorePrizeOpenSound;
    Ref<AReusableItem> itemPrizeOpenSound;
    /// Seconds after the opening.
    float scorePrizeOpenSoundDelay = 0;
    float itemPrizeOpenSoundDelay = 0;

    /// Nothing until a prize has been put in.
    const std::optional<PrizeData>& GetPrizeData() const { return _prizeData; }
    void SetPrizeData(const PrizeData& prize);
    bool IsOpen() const;

    /// Empties and shuts it.
    void DelayedPrepare();
    void OnClick();
    /// Needs a prize.
    void Open();
    void InsufficientFunds();
    /// Fades from the chest, at 0, to its prize.
    void SetPrizeAlpha(float alpha);

private:
    std::optional<PrizeData> _prizeData;
};

}  // namespace Varkel::Kolvark
