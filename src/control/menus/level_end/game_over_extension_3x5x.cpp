/*
 * Turns the angle of a swinging needle into a multiplier for the level's coins. Prepare loads the
 * multipliers and the speed and labels the zones; on each physics step ShowOffer then refreshes
 * the offer from the needle. A claim stops the needle first, because the multiplier is not stored
 * but read again from the angle when the result arrives.
 */
#include "control/menus/level_end/game_over_extension_3x5x.h"

#include "control/menus/remote_delay.h"
#include "flow/menus/menu_helpers.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

using Multipliers = GameOverExtension3x5x::Multipliers;

constexpr Multipliers kDefaultMultipliers{2, 3, 5};
// Five zones share three multipliers in mirror order, so the defaults label them x2, x3, x5, x3
// and x2.
constexpr std::array kMultiplierOfZone{0, 1, 2, 1, 0};

}  // namespace

Multipliers GameOverExtension3x5x::ParseMultipliers(std::string_view list) {
    Multipliers multipliers;
    size_t count = 0;
    for (const std::string& piece : Split(list, ',')) {
        const std::optional<float> number = TryParseFloat(piece);
        // Entries that are not numbers, not finite or negative are skipped without ending the
        // list: "2,x,3,5" gives 2, 3 and 5, while "2,3" falls back to the defaults.
        if (number && std::isfinite(*number) && *number >= 0) multipliers[count++] = *number;
        if (count == multipliers.size()) return multipliers;
    }
    return kDefaultMultipliers;
}

VARKEL_FIELDS(GameOverExtension3x5x, event_rw_claim2x3x5x, getButton, getAnimationDelay, getTakenEffect,
              getButtonOnClickSoundEffect, multiplierText, needle, angles, textElements);

void GameOverExtension3x5x::Prepare(BaseMenu&) {
    _claimBarMultipliers = ParseMultipliers(Grindle::GetRemoteString("claimBarSystem_multipliers", ""));
    needle->speed = Grindle::GetRemoteFloat("claimBarSystem_speed", 1);
    for (size_t zone = 0; zone < textElements.size(); ++zone) {
        textElements[zone]->text = "x" + ToText(_claimBarMultipliers[kMultiplierOfZone[zone]]);
    }
    Wire(getButton, this, &GameOverExtension3x5x::GetButtonAction);
    PrepareChoice(*getButton, GetRemoteDelay("claimBarSystem_nothanks_delay", 0));
}

float GameOverExtension3x5x::DeduceExtraScoreMultiplier() const {
    // As the player sees it: the canvas itself turns with the camera.
    const float angle = DeltaAngle(0, needle->GetTransform().LocalEulerAngles().z);
    // The outer borders are tested first, since an angle beyond them is beyond the inner ones too.
    // With borders 60, 20, -20 and -60, a turn of 30 lies in an inner zone and -10 in the middle;
    // an angle exactly on a border counts for the outer side.
    if (angle >= angles[0] || angle <= angles[3]) return _claimBarMultipliers[0];
    if (angle >= angles[1] || angle <= angles[2]) return _claimBarMultipliers[1];
    return _claimBarMultipliers[2];
}

void GameOverExtension3x5x::ShowOffer() const {
    const float multiplier = DeduceExtraScoreMultiplier();
    multiplierText->text = ToText(multiplier);
    claimReward->text = ToText(Score() * multiplier);
}

void GameOverExtension3x5x::ClaimButtonAction() {
    // Nothing here sets it moving again before the next Prepare, so a retry after a cancelled ad
    // offers the same multiplier.
    needle->speed = 0;
    ShowOffer();  // The needle may have crossed a border since the last step.
    Claim("", [this](ClaimResult result) { OnClaimResult(result); });
}

void GameOverExtension3x5x::OnClaimResult(ClaimResult result) {
    const float multiplier = DeduceExtraScoreMultiplier();
    const auto report = [&](const char* suffix) {
        Context().FireAnalyticsEvent(event_rw_claim2x3x5x + suffix, {{"multiplier", ToText(multiplier)}});
    };
    if (result == ClaimResult::Impression) report("_impression");
    if (result == ClaimResult::Canceled) report("_skipped");
    if (result != ClaimResult::Claimed) return;
    report("_completed");
    Pay(Score() * multiplier, "Claimed x2x3x5");
}

void GameOverExtension3x5x::GetButtonAction() {
    needle->speed = 0;
    Decline(getTakenEffect, getButtonOnClickSoundEffect, getAnimationDelay);
}

}  // namespace Varkel::Kolvark
