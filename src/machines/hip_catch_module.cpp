/*
 * Supplies the steps of a catch by the hip, for the deriving module to call in order: Catch()
 * once, then Drag() and CheckReached() while it lasts, and Release() at the end. How long the hold
 * lasts is not decided here; the noted start time is left for that.
 */
#include "machines/hip_catch_module.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HipCatchModule, headDragger, draggerPosition, holdTime);

namespace {

/// The hip counts as at the spot this near.
constexpr float kReachedDistance = 0.5f;

}  // namespace

void HipCatchModule::Catch(HoldableCharacter& character) {
    _isReached = false;
    Rigidbody& hip = character.bodyReferences.Hip();
    hip.SetKinematic(true);
    headDragger.StartDrag(hip);
}

void HipCatchModule::Drag(float deltaTime) const {
    headDragger.FixedUpdate(draggerPosition->GetPose(), deltaTime);
}

void HipCatchModule::CheckReached(const HoldableCharacter& character) {
    // Latched, so a hip that drifts off and back does not restart the hold time; Catch() clears
    // it.
    if (_isReached) return;
    if (Distance(character.bodyReferences.Hip().Position(), draggerPosition->Position()) < kReachedDistance) {
        _isReached = true;
        _startHoldingTime = Time::Now();
    }
}

void HipCatchModule::Release(HoldableCharacter& character, const MiniGameHelper& helper) {
    headDragger.StopDrag();
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    character.bodyReferences.Hip().SetKinematic(false);
    // With the camera target at (0, 2, -5) and the spot at (0, 1, 0), the direction is (0, 1, -5).
    character.ragdoll->SetCharacterDirection(helper.CameraTarget().Position() - draggerPosition->Position());
}

}  // namespace Varkel::Kolvark
