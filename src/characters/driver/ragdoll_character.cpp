/*
 * Drives a character as an animated rig that a physical body follows. Each physics step looks for
 * ground and then, for a stunned or dead character, moves the rig to the body. Otherwise it
 * corrects the rig, lets the behaviours set the inputs in `moveModule`, and walks or falls.
 * Headings are kept in radians, while turn speeds and the angles used for steering are in degrees.
 */
#include "characters/driver/ragdoll_character.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr int kLocomotionLayer = 0;
constexpr float kStepsToSettle = 1.5f;
// Compared with the squared length, so an input shorter than about 0.032 counts as standing still.
constexpr float kLeastSquareInput = 0.001f;

// The angle about the up axis, 0 along +z and growing toward +x: (1, 0, 0) gives a quarter turn.
float HeadingOf(Vector3 direction) {
    return std::atan2(direction.x, direction.z);
}

Quaternion TurnTo(float heading) {
    return AngleAxis(heading * kRad2Deg, kUp);
}

// Heavier muscles count for more: values 0 and 4 with masses 3 and 1 give 1. The puppet needs at
// least one muscle with mass, as the sum is divided by the total.
template <class Measure>
Vector3 MeanByMass(Puppet& puppet, Measure measure) {
    Vector3 sum = kZero;
    float mass = 0;
    for (const Muscle& muscle : puppet.Muscles()) {
        sum += measure(muscle) * muscle.body->Mass();
        mass += muscle.body->Mass();
    }
    return sum / mass;
}

}  // namespace

VARKEL_FIELDS(RagdollCharacter, height, groundOffset, puppet, foots, moveModule, groundLayers, idleAnimation,
              runAnimation, idleOverrideAnimation, jumpStateSpeed, walkStateSpeed, health, jumpAnimation,
              runAnimationSpeedMultiplayer, jumpAnimationSpeedLimit, maxWalkWhileTurnAngle);
VARKEL_FIELDS(RagdollCharacter::MoveModule, acceleration, speed, turnSpeed);
VARKEL_FIELDS(RagdollCharacter::Foots, maxBodyDistance);

bool RagdollCharacter::MoveModule::Update(RagdollCharacter& character) {
    const float dt = Time::PhysicsDelta();
    const Vector2 input = character.InputHandlingDisabled ? Vector2(0) : Input;
    const bool moves = SqrLength(input) >= kLeastSquareInput;
    if (moves) {
        prevPos = character.CharacterPosition();
        // The input is relative to the heading as it was before this step's turn, which is added
        // below.
        character.SetCharacterPosition(prevPos + TurnTo(Rotation) * FromXZ(speed * input) * dt);
    }
    if (!character.InputHandlingDisabled) Rotation += TurnInput * turnSpeed * kDeg2Rad * dt;
    // The root faces the way it walks, while `Rotation` keeps the heading: input (1, 0) turns the
    // body a quarter turn off it without changing it.
    character.Root().SetRotation(TurnTo(Rotation + (moves ? HeadingOf(FromXZ(input)) : 0)));
    return moves;
}

// Also true while the floor is ignored, so the character then walks instead of falling, even over
// a gap.
bool RagdollCharacter::Foots::IsTouchingGround() const {
    return _ground || IsIgnoringFloor();
}

bool RagdollCharacter::Foots::IsIgnoringFloor() const {
    return _ignoreFloorTill > Time::PhysicsNow();
}

Collider* RagdollCharacter::Foots::Ground() const {
    return _ground.Get();
}

Rigidbody* RagdollCharacter::Foots::GroundRB() const {
    return _ground ? _ground->AttachedBody() : nullptr;
}

void RagdollCharacter::Foots::DisableGround(float duration) {
    // A shorter request cannot cut a longer one: if the floor is ignored until 15, a call at 12
    // for 1 second leaves 15.
    _ignoreFloorTill = std::max(_ignoreFloorTill, Time::PhysicsNow() + duration);
}

void RagdollCharacter::Foots::Update(const RagdollCharacter& character) {
    const float reach = character.groundOffset + character.height / 2 * (1 + kHeightErrorRate);
    const auto hit =
        Physics::Raycast({character.HipPosition(), kDown}, reach, character.groundLayers, QueryTriggers::Ignore);
    _ground = hit ? hit->collider : nullptr;
    // After a miss the point and normal keep their last values, so check Ground() before relying
    // on them.
    if (!hit) return;
    GroundPoint = hit->point;
    GroundNormal = hit->normal;
}

void RagdollCharacter::Foots::UpdateGround(RagdollCharacter& character) const {
    if (!IsIgnoringFloor()) UpdatePinPosition(character);
}

void RagdollCharacter::Foots::UpdatePinPosition(RagdollCharacter& character) const {
    Vector3 error = MeanByMass(
        *character.puppet, [](const Muscle& muscle) { return muscle.body->Position() - muscle.AnimatedPosition(); });
    // On the ground the feet decide the height, not the mean offset of the muscles.
    if (_ground) error.y = GroundPoint.y - character.CharacterPosition().y;
    // Only the part beyond `maxBodyDistance` moves the rig: with a limit of 0.5, an error of 2
    // shifts it by 1.5 and leaves 0.5 of slack.
    character.ShiftRig(error - ClampLength(error, maxBodyDistance));
}

RagdollCharacter* RagdollCharacter::TryGetCharacter(const Rigidbody* body) {
    return body && body->GetSceneObject().HasTag(kCharacterTag) ? body->GetComponentInParent<RagdollCharacter>()
                                                                : nullptr;
}

RagdollCharacter* RagdollCharacter::TryGetCharacter(const Collider& collider) {
    return TryGetCharacter(collider.AttachedBody());
}

void RagdollCharacter::Start(const BaseComponent::InitArgs&) {
    SetCharacterDirection(Root().Forward());
    _defaultPinWeight = puppet->pinWeight;
    // Kept for MoveRigToBody, which needs it when there is no ground below.
    _hipHeight = HipPosition().y - CharacterPosition().y;
}

void RagdollCharacter::OnEnable() {
    _enableTime = Time::PhysicsNow();
}

void RagdollCharacter::OnPhysicsStep() {
    const float now = Time::PhysicsNow();
    // Gives the body time to settle after being enabled: with steps of 0.02 seconds and enabling
    // at 0, the step at 0.02 is skipped and the one at 0.04 runs.
    if (_enableTime > now - kStepsToSettle * Time::PhysicsDelta()) return;

    foots.Update(*this);
    // Fall sets this to 0, so it is restored before each step decides anew.
    puppet->pinWeight = _defaultPinWeight;
    if (_stunnedTill >= now || !health.Alive()) {
        // The rig comes along, so that the character gets up where it lies.
        Root().SetPosition(HipPosition());
        SetStunned(true);
        return;
    }
    foots.UpdateGround(*this);
    // Runs after the rig is corrected, so that behaviours see the current position, and before
    // Walk, so that their inputs count in the same step.
    RunBehaviours();
    SetStunned(false);
    if (foots.IsTouchingGround()) {
        Walk();
    } else {
        Fall();
    }
}

void RagdollCharacter::RunBehaviours() {
    // Looked up anew each time, because a behaviour may add or remove others.
    for (auto next = _behaviours.begin(); next != _behaviours.end();) {
        // A copy, so the priority is still valid if the behaviour removes itself. After 5 has
        // gone, the search still goes on to 7.
        const auto [priority, behaviour] = *next;
        behaviour->PuppetUpdate(*this);
        next = _behaviours.upper_bound(priority);
    }
}

void RagdollCharacter::Walk() {
    const bool moved = moveModule.Update(*this);
    // An animation from PlayAnimation holds back the change of state but not the movement above.
    if (WaitingForAnimation()) return;
    Animator& animator = GetAnimator();
    const AnimatorId& state = moved ? runAnimation : idleOverrideAnimation != 0 ? idleOverrideAnimation : idleAnimation;
    // Played only when another state is running, so that the clip is not requested again at each
    // step.
    if (!animator.CurrentState(kLocomotionLayer).IsName(state)) animator.Play(state, kLocomotionLayer);
    if (moved) animator.SetFloat(walkStateSpeed, Length(Velocity()) * runAnimationSpeedMultiplayer);
}

void RagdollCharacter::Fall() {
    // Without pinning, the body falls freely instead of being held to the rig.
    puppet->pinWeight = 0;
    if (WaitingForAnimation()) return;
    // The vertical speed picks the point in the clip: with a limit of 5, rising at 5 gives 1, no
    // vertical speed 0.5 and falling at 5 gives 0.
    GetAnimator().Play(jumpAnimation, kLocomotionLayer,
                       InverseLerp(-jumpAnimationSpeedLimit, jumpAnimationSpeedLimit, Velocity().y));
    GetAnimator().SetFloat(jumpStateSpeed, 0);
}

void RagdollCharacter::MoveRigToBody() {
    foots.Update(*this);
    // Without ground the feet are taken to be as far below the hips as they were at Start.
    const Vector3 feet = foots.Ground() ? foots.GroundPoint : HipPosition() - kUp * _hipHeight;
    ShiftRig(feet - CharacterPosition());
}

/// Moves the rig without the muscles taking it for a speed to match.
void RagdollCharacter::ShiftRig(Vector3 shift) {
    if (shift == kZero) return;
    SetCharacterPosition(CharacterPosition() + shift);
    for (Muscle& muscle : puppet->Muscles()) muscle.animatedCenterOfMass += shift;
}

Transform& RagdollCharacter::Root() const {
    return puppet->TargetRoot();
}

Vector3 RagdollCharacter::CharacterPosition() const {
    return Root().Position() - kUp * groundOffset;
}

void RagdollCharacter::SetCharacterPosition(Vector3 position) {
    Root().SetPosition(position + kUp * groundOffset);
}

Vector3 RagdollCharacter::CharacterDirection() const {
    return TurnTo(CharacterAngle()) * kForward;
}

void RagdollCharacter::SetCharacterDirection(Vector3 direction) {
    SetCharacterAngle(HeadingOf(direction));
}

Quaternion RagdollCharacter::CharacterCurrentRotation() const {
    return Root().Rotation();
}

void RagdollCharacter::SetCharacterCurrentRotation(Quaternion rotation) {
    Root().SetRotation(rotation);
    // The heading has to follow, because the next walking step sets the root's rotation from it.
    SetCharacterDirection(rotation * kForward);
}

Vector3 RagdollCharacter::HipPosition() const {
    return puppet->Hip().body->Position();
}

Vector3 RagdollCharacter::Velocity() const {
    return MeanByMass(*puppet, [](const Muscle& muscle) { return muscle.body->Velocity(); });
}

Animator& RagdollCharacter::GetAnimator() const {
    return *puppet->TargetAnimator();
}

bool RagdollCharacter::Stunned() const {
    return !puppet->IsAlive();
}

void RagdollCharacter::SetStunned(bool stunned) {
    puppet->SetState(stunned ? PuppetState::Dead : PuppetState::Alive);
}

void RagdollCharacter::ApplyStun(float duration) {
    // Stuns do not add up; the one that ends last counts.
    _stunnedTill = std::max(_stunnedTill, Time::PhysicsNow() + duration);
    SetStunned(true);
}

// This does not revive: if the character has no health left, the next step stuns it again.
void RagdollCharacter::RemoveStun() {
    _stunnedTill = 0;
    SetStunned(false);
}

void RagdollCharacter::MakeItRagdoll() {
    // The stun has no end, so enabling the driver again does not get the character up until
    // RemoveStun is called.
    ApplyStun(kInfinity);
    SetEnabled(false);
}

void RagdollCharacter::ModifyHealth(float amount) {
    const bool wasAlive = health.Alive();
    health.SetCurrent(health.Current() + amount);
    // Takes effect at once instead of at the next physics step. If health returns, that step lifts
    // the stun, unless a timed one is still running.
    if (wasAlive && !health.Alive()) SetStunned(true);
}

float RagdollCharacter::PlayAnimation(AnimatorId state) {
    Animator& animator = GetAnimator();
    animator.Play(state, kLocomotionLayer, 0);
    // Makes the animator enter the state now, so that the length read below is that of the new
    // state.
    animator.Update(0);
    const float length = animator.CurrentState(kLocomotionLayer).length;
    _animationEndTime = Time::PhysicsNow() + length;
    return length;
}

bool RagdollCharacter::WaitingForAnimation() const {
    return _animationEndTime > Time::PhysicsNow();
}

void RagdollCharacter::AddBehaviour(IBehaviour& behaviour) {
    // The priority is the key, so a second behaviour with the same priority replaces the first.
    _behaviours[behaviour.Priority()] = &behaviour;
}

bool RagdollCharacter::RemoveBehaviour(const IBehaviour& behaviour) {
    return _behaviours.erase(behaviour.Priority()) > 0;
}

bool RagdollCharacter::UpdateInputsForTarget(Vector3 target) {
    const Vector3 offset = WithY(target - CharacterPosition(), 0);
    const float stride = moveModule.speed.y * Time::PhysicsDelta();
    // Reached within about 2.8 strides: at speed 5 and steps of 0.02 seconds a stride is 0.1, so
    // the limit is about 0.28. The inputs are left as they were.
    if (SqrLength(offset) <= 8 * stride * stride) return false;
    const float turn = UpdateTurnInputForDirection(offset);
    // Turns on the spot until the target is less than `maxWalkWhileTurnAngle` degrees off, then
    // walks forward while turning.
    moveModule.Input = {0, std::abs(turn) < maxWalkWhileTurnAngle ? 1 : 0};
    return true;
}

float RagdollCharacter::UpdateTurnInputForDirection(Vector3 direction) {
    const float turn = DeltaAngle(HeadingOf(Root().Forward()) * kRad2Deg, HeadingOf(direction) * kRad2Deg);
    // Asks for no more than the angle left, to avoid overshooting: at 180 degrees a second and
    // steps of 0.02, a step turns 3.6 degrees, so 1.8 left gives 0.5 and 90 left gives 1. The test
    // for 0 avoids 0 / 0 when the turn speed is 0.
    moveModule.TurnInput = turn == 0 ? 0 : Clamp(turn / (moveModule.turnSpeed * Time::PhysicsDelta()), -1, 1);
    return turn;
}

void RagdollCharacter::ClearInputs() {
    moveModule.Input = {0, 0};
    moveModule.TurnInput = 0;
}

}  // namespace Varkel::Kolvark
