/*
 * Runs a carried weapon from pick-up to removal. `Init` binds the hand first, since the later
 * steps go through it, then places the body, starts the movement and the colliders, and enables
 * the frame and physics callbacks. `Finish` frees the hand but leaves those callbacks running, so
 * the weapon goes on following the hand while the movement plays its exit. Once the movement is
 * idle, `CustomUpdate` calls the subclass hook and disables or destroys the object.
 */
#include "hand/weapons/carried/base_carry_weapon.h"

#include "control/controls.h"
#include "core/glue/engine_extensions.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BaseCarryWeapon, miniGame, weaponMovement, body, weaponAnchor, hands, bodyCollider,
              updateCharacterToHoldLayer, useHandVisualForFirstHand);

void BaseCarryWeapon::OnCreate() {
    for (const Ref<SecondHandSkinManager>& extra : hands) EngineExtensions::DestroyAllChildren(extra->skinAnchor.Get());
    SetEnabled(false);
}

void BaseCarryWeapon::Init(HandCharacter& hand) {
    SetHand(hand);
    Transform& handTransform = hand.GetTransform();
    handTransform.SetRotation(HandCharacter::FlatenRotation(handTransform.Rotation()));
    // Puts the body on the hand at once. `FollowHand` moves it through physics instead, which
    // would sweep it here from wherever the weapon lay.
    body->GetTransform().SetPose(handTransform.GetPose());
    bodyCollider.Init(*this);
    weaponMovement.Init(WeaponRoot(), *weaponAnchor);

    if (HasHelper()) {
        Helper().SetCanBecomeActiveSetup(false);
        Helper().SetActive(*this, true);
    }
    Game().SetStandartGameplayEnabled(true);
    hand.SetInputHandlingDisabled(false);

    DressHands();
    if (updateCharacterToHoldLayer) hand.GetSceneObject().SetLayer(hand.holdLayer);
    hand.SetEquippedWeapon(this);
    SetEnabled(true);
    for (BodyCollider& collider : ExtraColliders()) collider.Init(*this);
}

void BaseCarryWeapon::DressHands() {
    if (UsingHandVisuals()) {
        EngineExtensions::DestroyAllChildren(hands[0]->skinAnchor.Get());
        Hand().animationModule.OverrideIdleAnim(SecondHandSkinManager::GetDefaultAnimation(Hand()));
    } else {
        Hand().SetHandVisible(false);
    }
    // With the hand's own model in use, entry 0 was cleared above and is skipped here: of three
    // hands, 1 and 2 are dressed. Otherwise 0, 1 and 2 are.
    for (size_t i = UsingHandVisuals() ? 1 : 0; i < hands.size(); ++i) hands[i]->Init(Hand());
}

void BaseCarryWeapon::Finish(AfterExit afterExit) {
    // Stored before the check, so a second call during the exit can still change the outcome:
    // `Disable` followed by `Destroy` ends in destruction.
    _afterExit = afterExit;
    if (!IsEquipped()) return;  // Already leaving, and the hand may have another weapon by now.

    weaponMovement.Exit();
    HandCharacter& hand = Hand();
    if (UsingHandVisuals()) {
        hand.animationModule.OverrideIdleAnim({});
        hand.visualHoldModule.ResetTarget();
    } else {
        hand.SetHandVisible(true);
    }
    if (HasHelper()) Helper().SetActive(*this, false);
    hand.UpdateLayer();
    hand.SetEquippedWeapon(nullptr);
}

void BaseCarryWeapon::HandleCollision(BodyCollider& /*sender*/, const Collision& collision) {
    Hand().TryHold(collision);
}

void BaseCarryWeapon::OnFrame() {
    CustomUpdate(GetControls().Input(), true);
}

void BaseCarryWeapon::CustomUpdate(Vector2 input, bool updateWeaponPos) {
    FollowHand();
    if (updateWeaponPos) weaponMovement.UpdateWeaponPosition(input);
    if (weaponMovement.CurrentState() != SecondHandModule::State::Idle) return;
    // The hook comes before the object is switched off or destroyed, so that a subclass can reset
    // its state for a later `Init`.
    OnFinishSequenceEnd();
    SetEnabled(false);
    if (_afterExit == AfterExit::Destroy) GetSceneObject().Destroy();
}

void BaseCarryWeapon::OnLateFrame() {
    // Runs after `OnFrame` has moved the anchor, so the hand's model gets the pose of this frame.
    if (UsingHandVisuals() && IsEquipped()) Hand().visualHoldModule.UpdateTarget(hands[0]->skinAnchor->GetPose());
}

void BaseCarryWeapon::OnPhysicsStep() {
    FollowHand();  // Also here, or it would stutter when a frame has several steps.
    bodyCollider.Update();
    for (BodyCollider& collider : ExtraColliders()) collider.Update();
}

void BaseCarryWeapon::OnDestroy() {
    // The copies are objects of their own beside the weapon, so they would outlast it without
    // this.
    bodyCollider.CleanUp();
    for (BodyCollider& collider : ExtraColliders()) collider.CleanUp();
}

void BaseCarryWeapon::FollowHand() const {
    const Rigidbody& leader = Hand().Body();
    body->MovePosition(leader.Position());
    body->MoveRotation(HandCharacter::FlatenRotation(leader.Rotation()));
}

bool BaseCarryWeapon::IsEquipped() const {
    return HasHand() && Hand().EquippedWeapon() == this;
}

Transform& BaseCarryWeapon::WeaponRoot() const {
    return HasHelper() ? Helper().GetTransform() : GetTransform();
}

}  // namespace Varkel::Kolvark
