/*
 * Walks a body along its heading on physics steps, turning at random when a stretch runs out and
 * looking for another way when the one ahead fails. `CheckDirection` decides whether a heading is
 * open, and `SetOff` commits to one by turning the body and restarting the stretch timer. The
 * speed is drawn once, at creation.
 */
#include "characters/props/small_character.h"

#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kTurnStep = 30;
/// Degrees from straight back, in the order in which a blocked critter tries them.
constexpr float kWaysOut[] = {30, 240, 300, 180, 270, 0};

}  // namespace

VARKEL_FIELDS(SmallCharacter, isRunning, patrolTimeRange, speedRange, layerMask, checkDistance, downwardCheckDistance,
              animator, runAnim);

void SmallCharacter::OnCreate() {
    _rigidbody = GetComponent<Rigidbody>();
    _direction = GetTransform().Forward();
    _speed = Random().Range(speedRange.x, speedRange.y);
    isRunning = true;
}

void SmallCharacter::OnPhysicsStep() {
    if (!isRunning) return;
    // Both times start at 0, so the first step with a clock above 0 already picks a new heading.
    if (Time::Now() > _lastTimeUpdated + _patrolDuration) UpdateDirection();
    if (!CheckDirection(_direction)) FindAWay();
    const Vector3 position = _rigidbody->Position();
    // `_direction` has length 1, so at speed 2 and a step of 0.02 seconds the body moves 0.04
    // units.
    _rigidbody->MovePosition(MoveTowards(position, position + _direction, Time::PhysicsDelta() * _speed));
}

void SmallCharacter::UpdateDirection() {
    const float degrees = kTurnStep * static_cast<float>(Random().Range(1, 4));
    SetOff(AngleAxis(Random().Value() > 0.5f ? degrees : -degrees, kUp) * _direction);
    _patrolDuration = Random().Range(patrolTimeRange.x, patrolTimeRange.y);
}

bool SmallCharacter::CheckDirection(Vector3 direction) const {
    const Ray way(_rigidbody->Position(), direction);
    if (Physics::Raycast(way, checkDistance, layerMask, QueryTriggers::Ignore)) return false;
    // The ground is probed at the far end of the way, so the critter turns before it reaches an
    // edge.
    const auto below =
        Physics::Raycast({way.GetPoint(checkDistance), kDown}, kInfinity, kAllLayers, QueryTriggers::Ignore);
    return below && below->collider->GetSceneObject().HasTag("Carnival");
}

void SmallCharacter::FindAWay() {
    // The angles count from the reversed heading, so 30 means 210 degrees from the old one and 0
    // means straight back.
    _direction = -_direction;
    for (const float degrees : kWaysOut) {
        const Vector3 candidate = AngleAxis(degrees, kUp) * _direction;
        if (CheckDirection(candidate)) return SetOff(candidate);
    }
}

void SmallCharacter::SetOff(Vector3 direction) {
    _direction = direction;
    _rigidbody->MoveRotation(LookRotation(direction));
    _lastTimeUpdated = Time::Now();
}

}  // namespace Varkel::Kolvark
