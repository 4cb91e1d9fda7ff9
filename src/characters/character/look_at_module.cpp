/*
 * Steers a character's head through its rigid body. Enable notes the starting rotation and frees
 * the head from its muscle, FixedUpdate runs the timed turn, and after that a sticky look aims
 * straight at the target on each physics step. Init must come first, since the head is reached
 * through the owner it sets.
 */
#include "characters/character/look_at_module.h"

#include "characters/character/holdable_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"

namespace Varkel::Kolvark {
namespace {

/// A look waits while the head is twisted further than this many degrees from where it began.
constexpr float kMaxTwist = 120;
constexpr float kArrivedDegrees = 0.01f;

}  // namespace

void CharacterLookAtModule::Init(HoldableCharacter& character) {
    _owner = character;
    ResetSticky();
}

void CharacterLookAtModule::Enable(Transform& target, float time, bool sticky) {
    _target = target;
    _time = time;
    _sticky = sticky;
    _enabled = true;
    _rot = Head().Rotation();
    FreeHead();
}

void CharacterLookAtModule::Reset() {
    _enabled = false;
    _timeSoFar = 0;
}

void CharacterLookAtModule::ResetSticky() {
    Reset();
    _sticky = false;
}

void CharacterLookAtModule::RestoreOriginalRotation() {
    if (_rot) Head().MoveRotation(*_rot);
}

void CharacterLookAtModule::FixedUpdate() {
    if (_owner->IsDead()) return;
    // Both flags are cleared here, so a look does not resume by itself once the character is put
    // down.
    if (_owner->Carrier() || !_target) {
        ResetSticky();
    } else if (_enabled) {
        Turn();
    } else if (_sticky) {
        Head().SetRotation(Toward(*_target));
    }
}

void CharacterLookAtModule::Turn() {
    // Leaving before the clock advances pauses the turn, which later goes on from the same
    // fraction.
    if (Angle(*_rot, Head().Rotation()) > kMaxTwist) return;
    FreeHead();
    const Quaternion goal = Toward(*_target);
    // With a time of 3 and 1.5 seconds gone, the head is halfway; a time of 0 arrives on the first
    // step. The goal is worked out anew each step, so a moving target is followed.
    const Quaternion rotation = Slerp(*_rot, goal, _time > 0 ? _timeSoFar / _time : 1);
    _timeSoFar += Time::PhysicsDelta();
    const bool arrived = Angle(rotation, goal) < kArrivedDegrees;
    Head().SetRotation(arrived ? goal : rotation);
    if (arrived) Reset();
}

/// Stops the head's muscle from fighting the look.
void CharacterLookAtModule::FreeHead() {
    const bool driven = _owner->ragdoll->Enabled();
    Head().SetKinematic(!driven);
    if (!driven) return;
    Muscle& muscle = *_owner->ragdoll->puppet->FindMuscle(Head());
    muscle.muscleWeight = 0;
    muscle.pinWeight = 0;
}

Rigidbody& CharacterLookAtModule::Head() const {
    return _owner->bodyReferences.Head();
}

Quaternion CharacterLookAtModule::Toward(const Transform& target) const {
    return LookRotation(target.Position() - Head().Position());
}

}  // namespace Varkel::Kolvark
