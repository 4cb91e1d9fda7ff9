/*
 * Pairs an ad that triples the coins with a decline button that appears after a delay, and leaves
 * the locking, paying and moving on to the base class.
 */
#include "control/menus/level_end/game_over_extension.h"

#include "control/menus/remote_delay.h"
#include "flow/menus/menu_helpers.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kNoThanksAppearDelay = 3;

}  // namespace

VARKEL_FIELDS(GameOverExtension, event_rw_claim3x, noThanksButton, noThanksAnimationDelay, noThanksTakenEffect,
              noThanksButtonOnClickSoundEffect);

void GameOverExtension::Prepare(BaseMenu&) {
    Wire(noThanksButton, this, &GameOverExtension::OnNoThanksButtonAction);
    PrepareChoice(*noThanksButton, GetRemoteDelay("nothanks_delay", kNoThanksAppearDelay));
}

void GameOverExtension::ClaimButtonAction() {
    // For a score of 50 the base class's label reads 150 and this pays 100. Other results pay
    // nothing, and the buttons are unlocked again by then.
    Claim(event_rw_claim3x, [this](ClaimResult result) {
        // The win has banked the first third.
        if (result == ClaimResult::Claimed) Pay(2 * Score(), "Claimed x3");
    });
}

void GameOverExtension::OnNoThanksButtonAction() {
    Decline(noThanksTakenEffect, noThanksButtonOnClickSoundEffect, noThanksAnimationDelay);
}

}  // namespace Varkel::Kolvark
