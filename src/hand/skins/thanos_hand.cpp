/*
 * Swaps the ordinary grip on a character for a floating one, and later puts it back. Begin saves
 * the trail position and the ground limit and starts a watch; holding a character saves its
 * current piece and sets a pose chosen by body part; the watch or End restores that piece. The
 * flag preHoldFlag says that a saved piece is waiting, and a set _hand marks the time between
 * Begin and End.
 */
#include "hand/skins/thanos_hand.h"

#include "characters/character/holdable_character.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_manager.h"
#include "platform/particles/particle_system.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

// Given to the animation module in place of the held piece's own type.
constexpr int kFloatingGrip = 3;
constexpr Vector3 kHeadFlareOffset{0, 0.75f, 0};
constexpr float kHandFlareScale = 0.6f;

}  // namespace

VARKEL_FIELDS(ThanosHand, holdPos, limbFlareEffect, headHoldPoseOverride, leftLegHoldPoseOverride,
              rightLegHoldPoseOverride, leftArmHoldPoseOverride, rightArmHoldPoseOverride, fallbackHoldPoseOverride);

void ThanosHand::Begin(HandCharacter& hand) {
    _hand = hand;
    _watch = hand.Player().GetFixedRoutineManager().DoRoutine([this] { RestoreGripWhenTakenOver(); });
    preHoldPos = trail->GetTransform().LocalPosition();
    HandGroundModule& ground = hand.groundModule;
    // The limit drops to 1 below the present ground distance, and the old one is kept for End: at
    // a distance of 5 it becomes 4.
    preHoldMinGround = std::exchange(ground.minGroundDistance, ground.CurrentGroundDistance() - 1);
}

void ThanosHand::End() {
    _watch.Stop();
    // OnDestroy calls End again after an ordinary end; the emptied _hand keeps that second run
    // from writing the saved limit once more.
    if (!_hand) return;
    RestoreGrip();
    std::exchange(_hand, nullptr)->groundModule.minGroundDistance = preHoldMinGround;
}

/// A gate takes the skin away without a word.
void ThanosHand::OnDestroy() {
    // End restores only the grip and the ground limit, so a load still in the hand is released
    // here first, or a character would keep its floating drag.
    if (_hand && _hand->joint.Holded()) ObjectReleased(*_hand->joint.Holded());
    End();
    GripEffectHand::OnDestroy();
}

void ThanosHand::ObjectHolded(Holdable& holdable) {
    if (auto* character = dynamic_cast<HoldableCharacter*>(&holdable)) Levitate(*character);
    if (AReusableItem* flare = _effects.Spawn(limbFlareEffect, kZero, &_hand->GetTransform())) {
        // Local scales multiply down the hierarchy, so a direct child ends at 0.6 * 0.6 = 0.36 of
        // the hand's scale.
        flare->GetTransform().SetLocalScale(Vector3(kHandFlareScale));
        for (Transform* child : flare->GetTransform().Children()) child->SetLocalScale(Vector3(kHandFlareScale));
    }
    trail->GetTransform().SetLocalPosition(holdPos);
}

void ThanosHand::ObjectReleased(Holdable& holdable) {
    GripEffectHand::ObjectReleased(holdable);
    trail->GetTransform().SetLocalPosition(preHoldPos);
    if (auto* character = dynamic_cast<HoldableCharacter*>(&holdable)) {
        character->SetDragMode(HoldableCharacter::kNormalDrag);
    }
}

void ThanosHand::Levitate(HoldableCharacter& character) {
    Rigidbody& body = *_hand->joint.ConnectedBody();
    // Read before the grip is changed below, so that RestoreGrip has the ordinary piece to go back
    // to.
    preHoldPiece = _hand->joint.CurrentPiece();
    preHoldFlag = true;
    character.SetDragMode(HoldableCharacter::kFloatingDrag);
    _hand->animationModule.PieceHolded(kFloatingGrip);
    _hand->joint.SetHoldPose(HoldPoseFor(character, body));

    const Vector3 offset = &body == &character.bodyReferences.Head() ? kHeadFlareOffset : kZero;
    if (AReusableItem* flare = _effects.Spawn(limbFlareEffect, offset, &body.GetTransform())) {
        flare->GetTransform().SetLocalScale(kOne);
    }
}

// Parts are told apart by the identity of their rigidbody; one that matches none takes the
// fallback.
const Pose& ThanosHand::HoldPoseFor(const HoldableCharacter& character, const Rigidbody& body) const {
    const HoldableCharacter::BodyReferences& parts = character.bodyReferences;
    if (&body == &parts.Head()) return headHoldPoseOverride;
    if (&body == &parts.LeftLeg()) return leftLegHoldPoseOverride;
    if (&body == &parts.RightLeg()) return rightLegHoldPoseOverride;
    if (&body == &parts.Leftarm()) return leftArmHoldPoseOverride;
    if (&body == &parts.RightArm()) return rightArmHoldPoseOverride;
    return fallbackHoldPoseOverride;
}

void ThanosHand::RestoreGripWhenTakenOver() {
    if (_hand && (_hand->IsBusy() || MiniGameManager::GetForPlayer(_hand->Player()).ActiveSetup())) RestoreGrip();
}

void ThanosHand::RestoreGrip() {
    // The flag is cleared whatever the second test says, so a saved piece is used at most once. If
    // the hand now holds by another transform, that grip is left as it is.
    if (!std::exchange(preHoldFlag, false) || _hand->joint.CurrentPiece().transform != preHoldPiece.transform) return;
    _hand->joint.SetCurrentPiece(preHoldPiece);
    _hand->animationModule.PieceHolded(preHoldPiece.type);
}

}  // namespace Varkel::Kolvark
