/*
 * Drives a prop that wanders until the hand takes it and poisons nearby characters while it is
 * carried. Init registers FUpdate, which passes each step to the AI module while the skunk has no
 * carrier and to Poison while it has one. Released and Kill both set `_isSleeping`, and nothing in
 * the class clears it, so one carry is all a skunk gets. Kill starts the death at once and leaves
 * damage and cleanup to an action delayed by `endSequence.time`.
 */
#include "fatalities/props/skunk.h"

#include "characters/ai/holdable_influencer.h"
#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "core/scheduling/routine_manager.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Skunk::AIModule, body, moveSpeed, angularMoveSpeed, step, runMoveSpeedMultiplier, walkingRatio,
              maxWalkTime, minWalkTime, maxWaitTime, minWaitTime, state);
VARKEL_FIELDS(Skunk, holdableInfluencer, endSequence, AI, animationModule, skunkEffect, idleRunAwayDistance, killTime,
              poisoningDistance, stunAfterApply);

namespace {

/// How far ahead a way must be clear, and how high above the ground the skunk looks.
constexpr float kClearAhead = 10;
constexpr float kEyeHeight = 1;
/// Where the skunk goes when it is dropped: below the hand, on its way to the ground.
constexpr float kDropDepth = 2;
constexpr float kArrived = 1e-4f;
constexpr std::string_view kGroundTag = "Ground";

// Compares axis by axis, so the tolerance is a small cube around `b`, not a sphere.
bool IsClose(Vector3 a, Vector3 b) {
    return std::abs(a.x - b.x) < kArrived && std::abs(a.y - b.y) < kArrived && std::abs(a.z - b.z) < kArrived;
}

}  // namespace

void Skunk::Init(const BaseComponent::InitArgs&) {
    Steps().DoRoutine([this] { FUpdate(); });
    if (skunkEffect) skunkEffect->Stop();
    AI.Init(*this);
}

// A character without an entry reads as 0; so does a victim, since Kill removes its entry.
float Skunk::PoisoningTime(HoldableCharacter& character) const {
    const float* time = _poisoningTimes.Find(character);
    return time ? *time : 0;
}

void Skunk::Holded(HandCharacter& hand) {
    StationProp::Holded(hand);
    _hand = hand;
    // The body turns kinematic here, and EscapeModeActive does nothing until the module is enabled
    // again.
    AI.SetActive(false);
    animationModule.PlayAnimation(animationModule.hold);
    if (skunkEffect) skunkEffect->Play();
}

void Skunk::Released() {
    StationProp::Released();
    // `_isSleeping` keeps FUpdate away from the AI, so enabling it here only makes the body
    // non-kinematic again.
    AI.SetActive(true);
    if (skunkEffect) skunkEffect->Stop();
    GetTransform().SetPosition(GetTransform().Position() + kDown * kDropDepth);
    GetTransform().SetRotation(kIdentity);
    _isSleeping = true;
}

void Skunk::FUpdate() {
    if (_isSleeping) return;
    if (!Carrier()) {
        if (AI.Enabled()) AI.Update();
        return;
    }
    Poison();
}

// Adds up, per character, the time spent within `poisoningDistance`. A character that moves away
// keeps its seconds and goes on from there when it returns. With a `killTime` of 3, two seconds
// near the skunk, a break and just over one more second are enough.
void Skunk::Poison() {
    const float now = Time::PhysicsNow();
    for (HoldableCharacter* character : holdableInfluencer->GetCharacters(/*onlyActiveOnes=*/true)) {
        float* time = _poisoningTimes.Find(*character);
        if (!time) {
            // A character seen for the first time starts at 0 and gains nothing this step. On the
            // first carried step that holds for everyone, so `lastUpdateTime` is set before any
            // difference is taken from it.
            _poisoningTimes.Add(*character, 0);
            continue;
        }
        const Vector3 head = character->bodyReferences.Head().Position();
        if (Distance(head, GetTransform().Position()) >= poisoningDistance) continue;
        *time += now - lastUpdateTime;
        if (*time > killTime) {
            Kill(*character);
            // Kill has removed the entry that `time` points to, and one skunk takes one victim, so
            // the loop must end here.
            break;
        }
    }
    // Updated even when nobody is near, or the next character to be poisoned would be charged for
    // the whole gap.
    lastUpdateTime = now;
}

void Skunk::Kill(HoldableCharacter& victim) {
    _chr = victim;
    // Set before the delayed action is queued, so that FUpdate cannot poison a second victim while
    // the first is dying.
    _isSleeping = true;
    Helper().SetActive(*this, true);
    endSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                     FatalityEndSequence::SlowDown::OnWin);
    victim.ragdoll->idleOverrideAnimation = victim.animationModule.poisoningDeath;
    victim.animationModule.PlayAnim(victim, victim.animationModule.poisoningDeath);
    victim.PlayFace(victim.faceAnimationModule.scarredAnim);
    _poisoningTimes.Remove(victim);
    // The action runs after this call has returned, so it reads the victim from `_chr` and not
    // from the parameter. A victim that survives the damage goes back to normal mode, stunned.
    Steps().DoAction(
        [this] {
            HoldableCharacter& poisoned = *_chr;
            poisoned.Damage(1);
            if (!poisoned.IsDead()) {
                poisoned.SwitchMode(HoldableCharacter::Mode::Normal);
                poisoned.ragdoll->ApplyStun(stunAfterApply);
            }
            // The hand lets go before the object is switched off, so it isn't left holding an
            // inactive prop.
            if (_hand) _hand->ReleaseObject();
            GetSceneObject().SetActive(false);
        },
        endSequence.time);
}

void Skunk::OnTriggerEnter(Collider& other) {
    if (!_isSleeping && HandCharacter::TryGet(other)) AI.EscapeModeActive(true);
}

void Skunk::OnTriggerExit(Collider& other) {
    if (!_isSleeping && HandCharacter::TryGet(other)) AI.EscapeModeActive(false);
}

void Skunk::AIModule::Init(Skunk& owner) {
    _skunk = owner;
    // The current pose serves as the first target, so if ChangeMode finds no walkable way the
    // skunk stays where it is. `_skunk` must be set by then, because ChangeMode reads the
    // animations through it.
    _targetPosition = body->Position();
    _targetRotation = body->Rotation();
    ChangeMode();
    SetActive(true);
}

void Skunk::AIModule::SetActive(bool enabled) {
    body->SetKinematic(!enabled);
    _enabled = enabled;
}

void Skunk::AIModule::Update() {
    const float now = Time::PhysicsNow();
    // Run has no time limit and ends only through EscapeModeActive(false). The clock of the
    // earlier state goes on meanwhile: if a 3 second walk began at 10 and the hand leaves at 15,
    // the next update picks a new mode.
    if (now - _currentStateStartTime > _currentStateTotalTime && state != SkunkStates::Run) ChangeMode();
    switch (state) {
        case SkunkStates::Wait: body->SetVelocity(kZero); break;
        case SkunkStates::Walk: Walk(moveSpeed); break;
        case SkunkStates::Run: Walk(moveSpeed * runMoveSpeedMultiplier); break;
    }
}

// Both limits are per step: with `moveSpeed` 2, a run multiplier of 3 and a step of 0.02 s, a
// running skunk covers at most 0.12 units. Once it arrives it looks for the next target, so one
// walk can have several legs.
void Skunk::AIModule::Walk(float speed) {
    const float dt = Time::PhysicsDelta();
    body->MovePosition(MoveTowards(body->Position(), _targetPosition, dt * speed));
    body->MoveRotation(RotateTowards(body->Rotation(), _targetRotation, dt * angularMoveSpeed));
    if (IsClose(body->Position(), _targetPosition)) FindWalkablePoint();
}

void Skunk::AIModule::ChangeMode() {
    _currentStateStartTime = Time::PhysicsNow();
    AnimationModule& animation = _skunk->animationModule;
    // With a `walkingRatio` of 0.25, a draw of 0.2 walks and a draw of 0.6 waits.
    if (Random().Value() < walkingRatio) {
        state = SkunkStates::Walk;
        animation.PlayAnimation(animation.walk);
        _currentStateTotalTime = Random().Range(minWalkTime, maxWalkTime);
        FindWalkablePoint();
    } else {
        state = SkunkStates::Wait;
        animation.PlayAnimation(animation.idle);
        _currentStateTotalTime = Random().Range(minWaitTime, maxWaitTime);
    }
}

// Keeps the directions that pass two tests and picks one of them at random. On failure the old
// target stays, so a skunk already standing on it searches again at each walking step.
bool Skunk::AIModule::FindWalkablePoint() {
    const Pose pose = body->GetPose();
    const Vector3 forward = pose.Forward(), right = pose.Right();
    // Right comes twice, and neither left nor back at all: a skunk of habit.
    const Vector3 candidates[] = {forward,          right,          right, forward + right, forward - right,
                                  -forward - right, right - forward};
    const Vector3 eye = pose.position + kUp * kEyeHeight;
    _walkableDirections.clear();
    for (const Vector3& direction : candidates) {
        // First test: nothing but triggers may lie within `kClearAhead` at eye height.
        if (Physics::Raycast({eye, direction}, kClearAhead, kAllLayers, QueryTriggers::Ignore)) continue;
        // Second test: a ray straight down from the end of the step must meet ground first. This
        // rules out ledges with nothing below and spots covered by some other object.
        hit = Physics::Raycast({eye + direction * step, kDown}, kInfinity, kAllLayers, QueryTriggers::Ignore);
        if (hit && hit->collider->GetSceneObject().Tag() == kGroundTag) _walkableDirections.push_back(direction);
    }
    if (_walkableDirections.empty()) {
        Log::Warning("Skunk can't walk");
        return false;
    }
    const Vector3 direction = Random().Pick(_walkableDirections);
    // The diagonal sums are not normalised, so with a `step` of 2 a diagonal leg is about 2.83
    // units long.
    _targetPosition = pose.position + direction * step;
    // The height difference is dropped so that the skunk turns without tilting.
    _targetRotation = LookRotation(WithY(_targetPosition - pose.position, 0));
    return true;
}

void Skunk::AIModule::EscapeModeActive(bool active) {
    if (!_enabled) return;
    AnimationModule& animation = _skunk->animationModule;
    if (active) {
        FindWalkablePoint();
        // The animator is sped up by the same factor as the movement, to keep the two in
        // proportion.
        animation.animator->speed = runMoveSpeedMultiplier;
        state = SkunkStates::Run;
        animation.PlayAnimation(animation.run);
    } else {
        animation.animator->speed = 1;
        state = SkunkStates::Walk;
    }
}

}  // namespace Varkel::Kolvark
