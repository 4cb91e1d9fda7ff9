/*
 * Scripts a presentation in which the hand plays the golf power-up on two characters in turn.
 * Holding a character fires the hand's hold event, and the listener answers by creating the
 * power-up and using it. The first character has its skins hidden, and timers call the burying and
 * a swing on it directly. After that the power-up is ended and the hand is made to hold the second
 * character, which sets off a fresh power-up through the same event. The listener serves one
 * event, so it must be added before each hold.
 */
#include "hand/weapons/power_ups/golf_weapon_cpi_component.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "hand/weapons/carried_weapon_manager.h"
#include "hand/weapons/power_ups/golf_power_up.h"
#include "hand/weapons/weapon_manager.h"
#include "level/runtime/level_player.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(GolfWeaponCPIComponent, connections, weaponReference, shootDelay, startCPIDelay,
                 buryFakeCharacterDelay, playFakeShootAnimDelayFactor);

using Data = GolfWeaponCPIComponent::Data;

void Data::Start(const InitArgs&) {
    Player().GetRoutineManager().DoAction(
        [this](bool completed) {
            if (completed) LateStart();
        },
        startCPIDelay);
}

HoldableCharacter* Data::CharacterAt(Output output) {
    auto* component = Fire(output).AsObject<Component>();
    // Null covers both an output that gives no component and a component without a character
    // beside it.
    return component ? component->GetComponent<HoldableCharacter>() : nullptr;
}

void Data::LateStart() {
    auto* hand = Fire(kHand).AsObject<Component>();
    _handCharacter = hand ? hand->GetComponent<HandCharacter>() : nullptr;
    // Comes before HoldCharacter, whose hold event is what brings in the weapon.
    if (_handCharacter) ListenToTheHand();
    _fakeHoldableCharacter = CharacterAt(kFakeCharacter);
    _realHoldableCharacter = CharacterAt(kRealCharacter);
    // A missing real character does not stop the first part; GoToNextEnemy checks for it later.
    if (!_handCharacter || !_fakeHoldableCharacter) return;
    HideCharacter(*_fakeHoldableCharacter);
    HoldCharacter(*_fakeHoldableCharacter);
    // The delay has to cover the golf scene's own release and placing, 0.3 and 0.2 seconds, since
    // burying starts from the position recorded after them.
    Player().GetRoutineManager().DoAction(
        [this](bool completed) {
            if (completed) BuryFakeCharacter();
        },
        buryFakeCharacterDelay);
}

/// The presentation has the hand's hold event to itself from here on.
void Data::ListenToTheHand() {
    _handCharacter->holdStateChanged.Clear();
    _listener = _handCharacter->holdStateChanged.Add(
        [this](Holdable& holdable, bool held) { HoldStateChangedSpecialWeapon(holdable, held); });
}

void Data::HideCharacter(HoldableCharacter& character) {
    for (SkinnedMeshRenderer* skin : character.GetComponentsInChildren<SkinnedMeshRenderer>()) skin->SetEnabled(false);
}

void Data::HoldCharacter(HoldableCharacter& character) {
    HandCharacter& hand = *_handCharacter;
    Rigidbody& head = character.bodyReferences.Head();
    const Holdable::HoldPiece piece = character.FindPiece(head);
    // Kinematic, so that the hand stays at the head, where the next line puts it.
    hand.Body().SetKinematic(true);
    if (piece.transform) hand.GetTransform().SetPosition(piece.transform->Position());
    hand.ResetLastReleseTime();
    hand.HoldPiece(character, piece, head, HandJoint::Mode::Default);
}

void Data::HoldStateChangedSpecialWeapon(Holdable&, bool) {
    // Removed before the weapon is used: the golf scene soon releases the victim, and that change
    // would otherwise bring in a second power-up.
    if (_listener) _handCharacter->holdStateChanged.Remove(*std::exchange(_listener, std::nullopt));
    UseSpecialWeaponOnCharacter();
    if (CarriedWeaponManager* carried = _handCharacter->weaponManagers.carriedWeaponManager.Get())
        carried->hudManager.SetMenuOpen(*carried, false);
}

void Data::UseSpecialWeaponOnCharacter() {
    const CarriedWeaponManager* carried = _handCharacter->weaponManagers.carriedWeaponManager.Get();
    // UseWeapon and InstantiatePowerUp follow these pointers without checking, so they are reached
    // only through here.
    if (!carried || !carried->weaponManager || !weaponReference) return;
    UseWeapon(*weaponReference);
}

void Data::UseWeapon(const GolfPowerUp& reference) {
    WeaponManager& manager = *_handCharacter->weaponManagers.carriedWeaponManager->weaponManager;
    InstantiatePowerUp(reference).UsePowerUp(manager);
}

IWeaponPowerUp& Data::InstantiatePowerUp(const GolfPowerUp& reference) {
    WeaponManager& manager = *_handCharacter->weaponManagers.carriedWeaponManager->weaponManager;
    const Transform& place = manager.GetTransform();
    GolfPowerUp& golf = Instantiate(reference, place.Parent());
    golf.GetTransform().SetLocalPosition(place.Position());
    golf.GetTransform().SetLocalRotation(HandCharacter::FlatenRotation(place.Rotation()));
    // Kept for the timed steps, which find the power-up through this field and do nothing while it
    // is empty.
    _weapon = golf;
    return golf;
}

void Data::BuryFakeCharacter() {
    if (!_weapon) return;
    GolfPowerUp::HitModule& hits = _weapon->hitModule;
    _weapon->ShowHint(false);
    // One hit out of one goes the whole way down. Only this instance changes, so the next power-up
    // keeps the reference's count.
    hits.totalHitCount = 1;
    // BuryCharacter works out its end from this height. Calling it directly skips the effects,
    // sounds and animations of a real hit.
    hits.UpdateHeadHighness();
    hits.BuryCharacter();
    Player().GetRoutineManager().DoAction(
        [this](bool completed) {
            if (completed) PlayFakeShootHit();
        },
        playFakeShootAnimDelayFactor * hits.hitBurryTime);
}

void Data::PlayFakeShootHit() {
    if (!_weapon) return;
    // Unlike a tap, this does not arm the club's head, so the swing by itself does not shoot.
    _weapon->animation.PlayHalfShootHit();
    Player().GetRoutineManager().DoAction(
        [this](bool completed) {
            if (completed) GoToNextEnemy();
        },
        shootDelay);
}

void Data::GoToNextEnemy() {
    // Ends the first scene at once, hiding its victim; an end sequence that finishes later finds
    // it already done.
    if (_weapon) _weapon->FinishDirect();
    _weapon = nullptr;
    if (!_handCharacter || !_realHoldableCharacter) return;
    // The first hold used up the listener, so it is added again before the second.
    ListenToTheHand();
    HoldCharacter(*_realHoldableCharacter);
}

}  // namespace Varkel::Kolvark
