/*
 * Takes figures through a chain of lists, from candidate through hold, begun and ended to dead.
 * Trigger stays and exits of the zone's copy fill and empty the candidates, and `Fire` moves one
 * of them to the hold list and starts its clock and beam. From then on `OnFrame` advances it by
 * that clock alone, whether or not it is still in the zone. Beams and clocks are kept beside the
 * lists and dropped when the burst or the death no longer needs them.
 */
#include "hand/weapons/carried/laser_weapon.h"

#include <algorithm>
#include <cmath>

#include "core/effects/a_reusable_item.h"

#include "characters/ai/run_away_from_me.h"
#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

// Measured to either side of the tip's heading, so the whole cone spans 90 degrees. A figure at
// exactly 45 is out.
constexpr float kConeDegrees = 45;

using CharacterList = std::vector<Ref<HoldableCharacter>>;

bool Contains(const CharacterList& stage, const HoldableCharacter& character) {
    return std::ranges::any_of(stage, [&](const Ref<HoldableCharacter>& c) { return c.Get() == &character; });
}

void Remove(CharacterList& stage, const HoldableCharacter& character) {
    std::erase_if(stage, [&](const Ref<HoldableCharacter>& c) { return c.Get() == &character; });
}

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return Normalize(v);
}

}  // namespace

VARKEL_FIELDS(LaserWeapon, fireRecoveryPoint, laserTip, timeToBeginHeadplode, timeToEndHeadplode, timeToDie,
              fireCooldown, headplosionEffectOffset, onHeadplosionEffect, laserbeamEffect, lookAt);
VARKEL_FIELDS(LaserWeapon::TriggerStayNotifier);

void LaserWeapon::TriggerStayNotifier::OnTriggerStay(Collider& other) {
    if (weapon) weapon->HandleTriggerStay(other);
}

void LaserWeapon::TriggerStayNotifier::OnTriggerExit(Collider& other) {
    if (weapon) weapon->HandleTriggerExit(other);
}

void LaserWeapon::Beam::Stop() const {
    // The pool may have handed the effect to someone else since.
    if (item && item->RunId() == runId) item->StopImmediately();
}

void LaserWeapon::Init(HandCharacter& hand) {
    BaseCarryWeapon::Init(hand);
    // The copy exists only after the base `Init`, and is reused by later carries, hence the
    // get-or-add. `BodyCollider` itself passes on neither stays nor exits.
    bodyCollider.ColliderBody()->GetSceneObject().GetOrAddComponent<TriggerStayNotifier>().weapon = this;
}

void LaserWeapon::Finish(AfterExit afterExit) {
    // Read first, because the base call clears it. A repeated `Finish` must not touch the hand's
    // fleeing behaviour, as the hand may carry something else by then.
    const bool wasEquipped = IsEquipped();
    BaseCarryWeapon::Finish(afterExit);
    if (wasEquipped) SetEnemiesFleeing(false);
}

void LaserWeapon::SetEnemiesFleeing(bool fleeing) {
    _runAwayBehaviour = Hand().GetComponentInChildren<RunAwayFromMe>();
    if (_runAwayBehaviour) _runAwayBehaviour->SetForceEnabled(fleeing);
}

bool LaserWeapon::IsStaged(const Character& c) const {
    return Contains(_hold, c) || Contains(_begun, c) || Contains(_ended, c) || Contains(_dead, c);
}

void LaserWeapon::HandleTriggerStay(Collider& other) {
    Character* c = HoldableCharacter::TryGetPiece(other.AttachedBody());
    if (!c || c->IsDead() || _processed.contains(c) || IsStaged(*c)) return;
    // Stays repeat for as long as the contact lasts; this set keeps a figure from being listed
    // again each time. `IsStaged` does the same for one that was shot, left the zone and came
    // back.
    _processed.insert(c);
    _toHeadplode.emplace_back(c);
}

void LaserWeapon::HandleTriggerExit(Collider& other) {
    Character* c = HoldableCharacter::TryGetPiece(other.AttachedBody());
    if (!c || !_processed.erase(c)) return;
    // Only a candidate is dropped by leaving. One that has been shot is in a later list and goes
    // on to its end.
    Remove(_toHeadplode, *c);
}

void LaserWeapon::BeginHeadplode(Character& character) {
    Remove(_hold, character);
    _begun.emplace_back(&character);
    character.PlayFace(character.faceAnimationModule.headPlosion);
}

void LaserWeapon::EndHeadplode(Character& character) {
    Remove(_begun, character);
    _ended.emplace_back(&character);
    lookAt = fireRecoveryPoint;
    onHeadplosionEffect.SpawnItem(character.bodyReferences.Head().Position() + headplosionEffectOffset);
    std::erase_if(_beams, [&](const Beam& beam) {
        if (beam.character.Get() != &character) return false;
        beam.Stop();
        return true;
    });
}

void LaserWeapon::EndCharacter(Character& character) {
    Remove(_ended, character);
    _dead.emplace_back(&character);
    character.Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/true);
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    character.ragdoll->ApplyStun(kInfinity);
    // The dead list is not walked, so the clock has no more use.
    _times.erase(&character);
}

bool LaserWeapon::IsLeaving() const {
    const auto state = weaponMovement.CurrentState();
    return state != SecondHandModule::State::Entering && state != SecondHandModule::State::Playing;
}

void LaserWeapon::OnFrame() {
    BaseCarryWeapon::OnFrame();
    const float delta = Time::Delta();
    // Advanced before `Fire`, so a figure shot in this frame starts from 0 and is first counted in
    // the next.
    for (auto& [character, time] : _times) time += delta;

    std::erase_if(_beams, [](const Beam& beam) {
        if (beam.character) return false;
        beam.Stop();
        return true;
    });
    // Each stage is walked on a copy, as its members move on to the next stage while it is walked. A character whose
    // object has gone drops out of every stage.
    const auto walk = [&](CharacterList& stage, float after, void (LaserWeapon::*next)(Character&)) {
        std::erase_if(stage, [](const Ref<Character>& c) { return !c; });
        for (const Ref<Character>& c : CharacterList(stage)) {
            if (c && _times[c.Get()] > after) (this->*next)(*c);
        }
    };
    // The limits all count from the shot, not from the previous stage: with the defaults the face
    // swells after 0.3 seconds, the head bursts after 0.8 and death follows after 1. The walks go
    // in stage order, so after one long frame of 1.1 seconds a figure passes through all three at
    // once.
    walk(_hold, timeToBeginHeadplode, &LaserWeapon::BeginHeadplode);
    walk(_begun, timeToEndHeadplode, &LaserWeapon::EndHeadplode);
    walk(_ended, timeToDie, &LaserWeapon::EndCharacter);

    _fireTimeSoFar += delta;
    if (_fireTimeSoFar > fireCooldown && !_toHeadplode.empty()) Fire();

    // Enemies flee only while the laser comes in or plays; once it leaves they may come back.
    if (!IsLeaving()) SetEnemiesFleeing(true);
    // Comes after the base has moved the anchor, so that the aim decides its rotation for this
    // frame.
    if (lookAt) weaponAnchor->LookAt(lookAt->Position(), kUp);
}

void LaserWeapon::Fire() {
    // Reset even if nobody turns out to be in the cone; the next try then waits a full cooldown as
    // well.
    _fireTimeSoFar = 0;
    const Vector3 heading = Flat(laserTip->Forward());
    for (auto it = _toHeadplode.rbegin(); it != _toHeadplode.rend(); ++it) {
        const Ref<Character> c = *it;
        if (!c) continue;
        const Vector3 toCharacter = Flat(c->CurrentPosition().position - GetTransform().Position());
        // Rounding can bring the dot product of two unit vectors slightly above 1, where `acos`
        // gives NaN. NaN fails the comparison below and would count as inside the cone.
        const float degrees = std::acos(std::clamp(Dot(toCharacter, heading), -1.f, 1.f)) * kRad2Deg;
        if (degrees >= kConeDegrees) continue;

        // A reverse iterator's `base` lies one past its element. For the last of three,
        // `it.base()` is the end and `std::next(it).base()` is index 2, the element itself. The
        // erase invalidates `it`, so `c` is a copy and the loop is left by returning.
        _toHeadplode.erase(std::next(it).base());
        lookAt = &c->bodyReferences.Head().GetTransform();
        AReusableItem* beam = laserbeamEffect.SpawnItem(kZero, laserTip.Get());
        // Without an effect the run is 0 and `Stop` does nothing, but the figure still goes
        // through its stages.
        _beams.push_back({c, beam, beam ? beam->RunId() : 0});
        _times[c.Get()] = 0;
        _hold.push_back(c);
        return;
    }
}

}  // namespace Varkel::Kolvark
