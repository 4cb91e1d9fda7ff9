/*
 * Pushes a dropped body down with extra acceleration on each physics step and reports the point of
 * its first contact to its station, once.
 */
#include "machines/falling_dislike.h"

#include "characters/character/holdable_character.h"
#include "machines/dislike.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FallingDislike, throwSpeed);

void FallingDislike::Init(Dislike& station, float speedMultiplier) {
    _fatality = station;
    // A throw speed of 20 with a multiplier of 1.5 pulls at 30, whatever the body's mass.
    _speed = throwSpeed * speedMultiplier;
}

void FallingDislike::OnEnable() {
    _isFalling = true;
    _rb = GetComponent<Rigidbody>();
}

void FallingDislike::OnPhysicsStep() {
    if (_isFalling && _rb) _rb->AddForce(kDown * _speed, ForceMode::Acceleration);
}

void FallingDislike::OnCollisionEnter(const Collision& collision) {
    // A collision without contact points does not use up the hit, so a later one can still count.
    if (!_fatality || _isUsed || collision.contacts.empty()) return;
    _fatality->FellOn(collision.contacts.front().point);
    _isUsed = true;
}

}  // namespace Varkel::Kolvark
