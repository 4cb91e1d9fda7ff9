#include "hand/weapons/carried/base_carry_weapon.h"

#include "control/controls.h"
#include "core/glue/engine_extensions.h"
#include "fatalities/mini_game_helper.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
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
    _hand = hand;
    _game = GameComponent::GetForPlayer(hand.Player());
    Transform& handTransform = hand.GetTransform();
    handTransform.SetRotation(HandCharacter::FlatenRotation(handTransform.Rotation()));
    body->GetTransform().SetPose(handTransform.GetPose());
    bodyCollider.Init(*this);
    weaponMovement.Init(WeaponRoot(), *weaponAnchor);

    if (miniGame) {
        miniGame->SetCanBecomeActiveSetup(false);
        miniGame->SetActive(*this, true);
    }
    _game->SetStandartGameplayEnabled(true);
    hand.SetInputHandlingDisabled(false);

    DressHands();
    if (updateCharacterToHoldLayer) hand.GetSceneObject().SetLayer(hand.holdLayer);
    hand.SetEquippedWeapon(this);
    SetEnabled(true);
}

void BaseCarryWeapon::DressHands() {
    if (UsingHandVisuals()) {
        EngineExtensions::DestroyAllChildren(hands[0]->skinAnchor.Get());
        _hand->animationModule.OverrideIdleAnim(SecondHandSkinManager::GetDefaultAnimation(*_hand));
    } else {
        _hand->SetHandVisible(false);
    }
    for (size_t i = UsingHandVisuals() ? 1 : 0; i < hands.size(); ++i) hands[i]->Init(*_hand);
}

void BaseCarryWeapon::Finish(bool destroyOnEnd) {
    _destroyOnEnd = destroyOnEnd;
    if (!IsEquipped()) return;  // Already leaving, and the hand may have another weapon by now.

    weaponMovement.Exit();
    if (UsingHandVisuals()) {
        _hand->animationModule.OverrideIdleAnim({});
        _hand->visualHoldModule.ResetTarget();
    } else {
        _hand->SetHandVisible(true);
    }
    if (miniGame) miniGame->SetActive(*this, false);
    _hand->UpdateLayer();
    _hand->SetEquippedWeapon(nullptr);
}

void BaseCarryWeapon::HandleCollision(BodyCollider& /*sender*/, const Collision& collision) {
    _hand->TryHold(collision);
}

void BaseCarryWeapon::OnFrame() {
    CustomUpdate(GetControls().Input(), true);
}

void BaseCarryWeapon::CustomUpdate(Vector2 input, bool updateWeaponPos) {
    FollowHand();
    if (updateWeaponPos) weaponMovement.UpdateWeaponPosition(input);
    if (weaponMovement.CurrentState() != SecondHandModule::State::Idle) return;
    OnFinishSequenceEnd();
    SetEnabled(false);
    if (_destroyOnEnd) GetSceneObject().Destroy();
}

void BaseCarryWeapon::OnLateFrame() {
    if (UsingHandVisuals() && IsEquipped()) _hand->visualHoldModule.UpdateTarget(hands[0]->skinAnchor->GetPose());
}

void BaseCarryWeapon::OnPhysicsStep() {
    FollowHand();  // Also here, or it would stutter when a frame has several steps.
    bodyCollider.Update();
}

void BaseCarryWeapon::FollowHand() const {
    const Rigidbody& leader = _hand->Body();
    body->MovePosition(leader.Position());
    body->MoveRotation(HandCharacter::FlatenRotation(leader.Rotation()));
}

bool BaseCarryWeapon::IsEquipped() const {
    return _hand && _hand->EquippedWeapon() == this;
}

Transform& BaseCarryWeapon::WeaponRoot() const {
    return miniGame ? miniGame->GetTransform() : GetTransform();
}

HandCharacter& BaseCarryWeapon::Hand() const {
    return *_hand;
}

Controls& BaseCarryWeapon::GetControls() const {
    return _game->GetControls();
}

BaseLevelPlayer& BaseCarryWeapon::Player() const {
    return _hand->Player();
}

}  // namespace Varkel::Kolvark
