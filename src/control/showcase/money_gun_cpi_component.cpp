/*
 * Stages a single grab. After a short delay it finds the hand through one output, takes over its
 * hold event, gives it the carried weapon and finds the permitted character through the other
 * output. Until the grab, `ShouldHold` decides what the hand may take. The first hold event then
 * removes filter and listener, finishes the carried weapon and passes the power-up to the weapon
 * manager.
 */
#include "control/showcase/money_gun_cpi_component.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "hand/weapons/carried/money_gun_weapon.h"
#include "hand/weapons/carried_weapon_manager.h"
#include "hand/weapons/power_ups/money_gun_power_up.h"
#include "hand/weapons/weapon_manager.h"
#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(MoneyGunCPIComponent, connections, bonusWeaponPrefabReference, weaponReference);

using Data = MoneyGunCPIComponent::Data;

void Data::Start(const InitArgs&) {
    Player().GetRoutineManager().DoAction(
        [this](bool completed) {
            // Nothing is set up if the delay ends without completing.
            if (completed) LateStart();
        },
        kStartDelay);
}

void Data::LateStart() {
    if (auto* hand = Fire(kHand).AsObject<Component>()) _handCharacter = hand->GetComponent<HandCharacter>();
    if (!_handCharacter) return;
    // The showcase has the hand's hold event to itself, the skin's and the weapon menus' listeners included.
    _handCharacter->holdStateChanged.Clear();
    _listener = _handCharacter->holdStateChanged.Add(
        [this](Holdable& holdable, bool held) { HoldStateChangedSpecialWeapon(holdable, held); });
    if (bonusWeaponPrefabReference) WeaponSelected(*bonusWeaponPrefabReference);

    // Until this is set, `ShouldHold` turns down every holdable, and it goes on doing so if the
    // output yields no component.
    if (auto* character = Fire(kCharacter).AsObject<Component>())
        _holdableCharacter = character->GetComponent<HoldableCharacter>();
}

CarriedWeaponManager* Data::CarriedManager() const {
    return _handCharacter ? _handCharacter->weaponManagers.carriedWeaponManager.Get() : nullptr;
}

void Data::CloseMenu() const {
    if (CarriedWeaponManager* carried = CarriedManager()) carried->hudManager.SetMenuOpen(*carried, false);
}

void Data::WeaponSelected(const BaseCarryWeapon& reference) {
    // `_handCharacter` must be set by now; `LateStart` returns early without it.
    HandCharacter& hand = *_handCharacter;
    // A hand that already holds something gets no weapon, and its filter is left alone.
    if (hand.joint.Holded()) return;
    _moneyGunCarryWeapon = InstantiateWeapon(reference);
    _moneyGunCarryWeapon->Init(hand);
    // After the weapon's own start, which shuts the hand to everything: the last filter decides, and the linked
    // character must stay grabbable or the showcase could never go on.
    hand.shouldHold.Renew(this, &Data::ShouldHold);
    CloseMenu();
}

BaseCarryWeapon& Data::InstantiateWeapon(const BaseCarryWeapon& reference) {
    const Transform& hand = _handCharacter->GetTransform();
    SceneObject& copy = Instantiate(reference.GetSceneObject(), Placement{hand.Parent()});
    copy.GetTransform().SetLocalPosition(hand.Position());
    copy.GetTransform().SetLocalRotation(HandCharacter::FlatenRotation(hand.Rotation()));
    // The source object carries such a component, so its copy has one to dereference.
    return *copy.GetComponent<BaseCarryWeapon>();
}

bool Data::ShouldHold(Holdable& holdable) {
    // Compares scene objects and not the holdables themselves, so any holdable on the character's
    // object is accepted.
    return _holdableCharacter && &holdable.GetSceneObject() == &_holdableCharacter->GetSceneObject();
}

// Neither argument is looked at: the first change of hold ends the staging, whichever way it goes.
void Data::HoldStateChangedSpecialWeapon(Holdable&, bool) {
    _handCharacter->shouldHold.Remove(this, &Data::ShouldHold);
    // The token is emptied as it is used, so the listener is removed at most once.
    if (_listener) _handCharacter->holdStateChanged.Remove(*std::exchange(_listener, std::nullopt));
    if (_moneyGunCarryWeapon) _moneyGunCarryWeapon->Finish(BaseCarryWeapon::AfterExit::Destroy);
    UseSpecialWeaponOnCharacter();
    _moneyGunCarryWeapon = nullptr;
    CloseMenu();
}

void Data::UseSpecialWeaponOnCharacter() {
    const CarriedWeaponManager* carried = CarriedManager();
    // Without a hand, its managers or a power-up reference, the grab just ends the carried weapon.
    if (carried && carried->weaponManager && weaponReference)
        carried->weaponManager->UseWeapon(weaponReference->GetSceneObject());
}

}  // namespace Varkel::Kolvark
