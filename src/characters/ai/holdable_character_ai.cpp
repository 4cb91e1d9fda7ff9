/*
 * Each physics step turns the zones touching the character into one behaviour: attack, flee or
 * neither. `Detector` gathers contacts as trigger events arrive, and `Refresh` sorts them into
 * lists by type. `PickCurrentState` compares the top danger with the top target, and `SwitchState`
 * ends the old state before it starts the new one. A weapon is itself a state, so attacking and
 * fleeing go through the same three calls. A stun, or a character mode other than Normal, leaves
 * no state at all.
 */
#include "characters/ai/holdable_character_ai.h"

#include <algorithm>

#include "characters/ai/puppet_run_away_behaviour.h"
#include "characters/character/holdable_character.h"
#include "characters/weapons/base_weapon.h"
#include "core/effects/a_reusable_item.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {
namespace {

using ZoneType = HoldableInfluencer::Type;

/// The animator layer that a daze silences.
constexpr int kAlertLayer = 1;

// An absent zone gets the lowest int, so it never outranks a real one, and an armed character
// without a danger passes the comparison in `PickCurrentState`.
int RankOf(const HoldableInfluencer* zone) {
    return zone ? zone->rank : std::numeric_limits<int>::min();
}

}  // namespace

VARKEL_FIELDS(HoldableCharacterAI, remote_weaponActive, weaponActive, _stunModule);
VARKEL_FIELDS(HoldableCharacterAI::Detector);
VARKEL_FIELDS(HoldableCharacterAI::StunModule, stunEffect);

void HoldableCharacterAI::OnCreate() {
    _character = GetComponent<HoldableCharacter>();
    _runAwayBehaviour = GetComponent<PuppetRunAwayBehaviour>();

    SceneObject& hip = Body().GetSceneObject();
    _detector = hip.AddComponent<Detector>();
    // `Refresh` measures from the hip and reports the character through this link, so it must be
    // set before the first physics step.
    _detector->ai = this;
    // Not on the hip's own layer, which a hand that is holding somebody passes through unnoticed.
    SceneObject& reach = SceneObject::Create("Reach", &hip.GetTransform());
    reach.SetLayer(Layers::Find("IgnoreRaycast"));
    _targetDetector = reach.AddComponent<SphereCollider>();
    _targetDetector->SetTrigger(true);
    // The reach stays off until `SetWeapon` gives it a radius; until then only zones that touch
    // the hip itself are noticed.
    _targetDetector->SetEnabled(false);

    // The local `weaponActive` is the fallback when the remote value is absent. Arming the
    // character earlier than this would go by the local value alone.
    if (!remote_weaponActive.empty()) weaponActive = Grindle::GetRemoteBool(remote_weaponActive, weaponActive);
}

HoldableCharacter& HoldableCharacterAI::Character() const {
    return *_character;
}

Rigidbody& HoldableCharacterAI::Body() const {
    return _character->bodyReferences.Hip();
}

// A weapon that can no longer be used counts as none, although `_currentWeapon` may still hold it;
// the character then flees from dangers like an unarmed one.
BaseWeapon* HoldableCharacterAI::CurrentWeapon() const {
    return _currentWeapon && _currentWeapon->CanBeUsed() ? _currentWeapon.Get() : nullptr;
}

void HoldableCharacterAI::SetWeapon(const BaseWeapon& weaponRes) {
    if (!weaponActive) return;
    if (_currentWeapon) _currentWeapon->GetSceneObject().Destroy();
    const Pose hand = _character->bodyReferences.RightHand().GetPose();
    _currentWeapon = Instantiate(weaponRes, hand.position, hand.rotation, GetTransform().Parent());
    _currentWeapon->ApplyToCharacter(*this);
    _targetDetector->SetRadius(_currentWeapon->characterDetectRadius);
    _targetDetector->SetEnabled(true);
}

// The next physics step sees the running stun, picks no state and so ends the attack or flight in
// progress.
void HoldableCharacterAI::ApplyStun(float duration) {
    if (_currentWeapon) _currentWeapon->BecomeUnusuable(*this);
    _stunModule.ApplyStun(*this, duration);
}

void HoldableCharacterAI::OnPhysicsStep() {
    SwitchState(PickCurrentState());
    if (_currentState) _currentState->OnFixedUpdate(*this);
}

// Picking the same state again does not restart it, so `OnStart` and `OnEnd` come in pairs.
void HoldableCharacterAI::SwitchState(IState* state) {
    if (state == _currentState) return;
    if (_currentState) _currentState->OnEnd(*this);
    _currentState = state;
    if (state) state->OnStart(*this);
}

HoldableCharacterAI::IState* HoldableCharacterAI::PickCurrentState() {
    // Zones are refreshed before the stun is checked, so entries and exits are still reported
    // while the character is dazed or carried.
    _detector->Refresh();
    HoldableInfluencer* danger = _detector->GetActive(ZoneType::Danger);
    HoldableInfluencer* target = _detector->GetActive(ZoneType::AttackTarget);
    // `Update` stands first because it also ends a stun that is over; behind the mode check it
    // would be skipped in other modes.
    if (_stunModule.Update(*this) || _character->CurrentMode() != HoldableCharacter::Mode::Normal) return nullptr;

    BaseWeapon* weapon = CurrentWeapon();
    // The danger must outrank both the target and the weapon's own threshold to cause flight. With
    // a target of rank 3 and `dontRunAwayRank` 4, a danger of rank 4 is ignored and one of rank 5
    // is fled from. If the danger is ignored and there is no target, the character does neither.
    if (weapon && RankOf(danger) <= std::max(RankOf(target), weapon->dontRunAwayRank)) {
        if (!target) return nullptr;
        weapon->Target = target;
        return weapon;
    }
    // Set on each pass, so a flight under way turns to a new danger without leaving the state.
    _runAwayState.danger = danger;
    return danger ? &_runAwayState : nullptr;
}

// Comes before the first `UpdateTarget` of a flight, which is the call that applies the fleeing
// speeds.
void HoldableCharacterAI::RunAwayState::OnStart(HoldableCharacterAI& ai) {
    ai._character->UpdateRunAwaySpeedIfNecessary();
}

void HoldableCharacterAI::RunAwayState::OnFixedUpdate(HoldableCharacterAI& ai) {
    // The body can be used unchecked because `Refresh` has dropped zones without one earlier in
    // the same step.
    ai._runAwayBehaviour->UpdateTarget(danger->Body()->Position());
}

void HoldableCharacterAI::RunAwayState::OnEnd(HoldableCharacterAI& ai) {
    ai._runAwayBehaviour->StopRunning();
}

void HoldableCharacterAI::StunModule::ApplyStun(HoldableCharacterAI& ai, float time) {
    HoldableCharacter& character = ai.Character();
    character.ragdoll->idleOverrideAnimation = character.animationModule.stunAnim;
    character.ragdoll->AddBehaviour(*this);
    character.GetAnimator().SetLayerWeight(kAlertLayer, 0);
    // Measured on the physics clock: a stun of 2 seconds given at 10 lasts through 12 and ends at
    // the first step after it.
    _endTime = Time::PhysicsNow() + time;
    _active = true;
    if (stunEffect) stunEffect->Play();
}

bool HoldableCharacterAI::StunModule::Update(HoldableCharacterAI& ai) {
    HoldableCharacter& character = ai.Character();
    // Being carried ends the stun at once, whatever time is left.
    if (_active && (character.Carrier() || _endTime < Time::PhysicsNow())) EndStun(ai);
    if (_active) character.ragdoll->idleOverrideAnimation = character.animationModule.stunAnim;
    return _active;
}

// Does not ask whether a stun is running, so `RemoveStun` also resets the idle animation and the
// alert layer of a character that was not dazed.
void HoldableCharacterAI::StunModule::EndStun(HoldableCharacterAI& ai) {
    HoldableCharacter& character = ai.Character();
    character.ragdoll->idleOverrideAnimation = 0;
    character.ragdoll->RemoveBehaviour(*this);
    character.GetAnimator().SetLayerWeight(kAlertLayer, 1);
    _active = false;
    if (stunEffect) stunEffect->Stop();
}

void HoldableCharacterAI::Detector::OnTriggerEnter(Collider& other) {
    HoldableInfluencer* zone = HoldableInfluencer::TryGetInfluencer(other);
    if (zone) _contacts.push_back(zone);
}

// Removes a single entry, so a zone touched by both hip and reach stays until the second of them
// leaves.
void HoldableCharacterAI::Detector::OnTriggerExit(Collider& other) {
    const Ref zone(HoldableInfluencer::TryGetInfluencer(other));
    const auto contact = std::ranges::find(_contacts, zone);
    if (contact != _contacts.end()) _contacts.erase(contact);
}

void HoldableCharacterAI::Detector::Refresh() {
    // A zone that is switched off or destroyed leaves without a word.
    std::erase_if(_contacts, [](const Ref<HoldableInfluencer>& zone) { return !zone || !zone->Body(); });
    // Needs the contacts pruned first, since a zone is dropped from its list when no contact is
    // left.
    for (List& list : _influencers) DropLeftZones(list);

    for (const Ref<HoldableInfluencer>& zone : _contacts) {
        List& list = ListOf(zone->type);
        if (list.IndexOf(*zone) >= 0) continue;
        // The radius counts only for entering. With an `enterRadius` of 3, a zone touched at
        // distance 4 waits in the contacts, is entered at 3, and is kept at 5 as long as the touch
        // lasts.
        if (Distance(zone->GetTransform().Position(), ai->Body().Position()) > zone->enterRadius) continue;
        list.Add(*zone, zone->rank);
        zone->CharacterEntered(ai->Character());
    }
}

void HoldableCharacterAI::Detector::DropLeftZones(List& list) {
    // Runs backwards because `RemoveAt` shifts the later elements down.
    for (int index = list.Count() - 1; index >= 0; --index) {
        // A copy, since the list's own element is gone after `RemoveAt`. It is null for a
        // destroyed zone, which is then removed without a call.
        const Ref<HoldableInfluencer> zone = list[index].element;
        if (std::ranges::count(_contacts, zone) > 0) continue;
        list.RemoveAt(index);
        if (zone) zone->CharacterExited(ai->Character());
    }
}

}  // namespace Varkel::Kolvark
