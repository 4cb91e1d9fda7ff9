/*
 * Drives one chest from closed to opened: preparing clears its prize and shows the chest alone, a
 * tap goes to the menu, and the menu then either puts a prize in and opens it or plays the no-key
 * animation. Whether it is open is not stored separately but read from its button, which opening
 * disables.
 */
#include "meta/chests/chest.h"

#include "core/animation/a_animation.h"
#include "flow/menus/menu_helpers.h"
#include "meta/chests/chest_menu.h"
#include "meta/chests/prize_display.h"
#include "meta/menu_tools.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"
#include "platform/ui/canvas_group.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Chest, chestMenu, button, prizeDisplay, anim, initialRevealAnimation, cycleAnimation, openAnimation,
              noKeyAnimation, animator, idle, openPrize, chestVisualGroup, chestOpenEffects, scorePrizeOpenEffects,
              itemPrizeOpenEffects, scorePrizeOpenSound, itemPrizeOpenSound, scorePrizeOpenSoundDelay,
              itemPrizeOpenSoundDelay);

void ChestUtility::PlayEffects(std::span<const Ref<AReusableItem>> effects, bool skipIfAlreadyPlaying) {
    for (const Ref<AReusableItem>& effect : effects) {
        if (effect && !(skipIfAlreadyPlaying && effect->IsActive())) effect->Play();
    }
}

void Chest::SetPrizeData(const PrizeData& prize) {
    _prizeData = prize;
    prizeDisplay->SetupDisplay(prize);
}

bool Chest::IsOpen() const {
    // Changing the button elsewhere would therefore also change which chests the menu counts as
    // closed.
    return !button->interactable;
}

void Chest::DelayedPrepare() {
    _prizeData.reset();
    anim->EnsureInit();
    Wire(button, this, &Chest::OnClick);
    button->interactable = true;
    SetPrizeAlpha(0);
    anim->PlayOrdered(initialRevealAnimation, cycleAnimation, true);
    animator->Play(idle);
}

void Chest::OnClick() {
    chestMenu->OnChestClicked(*this);
}

void Chest::Open() {
    button->interactable = false;
    anim->PlayAnimation(openAnimation, false);
    // Unlike SetPrizeAlpha, which trades one for the other, this makes both fully visible for the
    // opening.
    prizeDisplay->SetAlpha(1);
    chestVisualGroup->alpha = 1;

    // Throws std::bad_optional_access if no prize was set. Each type other than Score takes the
    // item effects and sound.
    const bool coins = _prizeData.value().giftType == PrizeData::Type::Score;
    ChestUtility::PlayEffects(coins ? scorePrizeOpenEffects : itemPrizeOpenEffects);
    RunAfter(chestMenu->GetActionManager(), coins ? scorePrizeOpenSoundDelay : itemPrizeOpenSoundDelay,
             [sound = coins ? scorePrizeOpenSound : itemPrizeOpenSound] { PlayIfSet(sound); });
    animator->Play(openPrize);
    ChestUtility::PlayEffects(chestOpenEffects);
}

void Chest::InsufficientFunds() {
    anim->PlayOrdered(noKeyAnimation, cycleAnimation, true);
}

void Chest::SetPrizeAlpha(float alpha) {
    prizeDisplay->SetAlpha(alpha);
    // At an alpha of 0.25 the prize is a quarter visible and the chest three quarters.
    chestVisualGroup->alpha = 1 - alpha;
}

}  // namespace Varkel::Kolvark
