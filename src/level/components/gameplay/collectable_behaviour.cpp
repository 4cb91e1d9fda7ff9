/*
 * Takes a pickup from its appearance through random idle animations to its collection. `Start`
 * resets it and registers its share of the level's total, and `OnFrame` picks the next idle
 * animation whenever the current one has ended. The 2D and 3D trigger callbacks both lead to
 * `Touch`, which filters the contacts, and from there to `Collected`. `_collected` is the state
 * they share: once it is set, further touches and idle animations are ignored.
 */
#include "level/components/gameplay/collectable_behaviour.h"

#include "core/animation/a_animation.h"
#include "flow/levels/base_level_player.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(CollectableBehaviour, type, animation, collider, collider3D, appearAnimation, collectedAnimation,
              cycleAnimations, cycleAnimationWeights, layerMask, takeEffect, availableScore, randomSpeedDelta,
              _connections);

void CollectableBehaviour::Start(const BaseComponent::InitArgs& args) {
    _collected = false;
    SetEnabled(true);
    _components = args.components;
    if (animation) animation->EnsureInit();
    _animationState = AnimationStateSafe(PlayAnimation(appearAnimation, false));

    auto* scorer = args.player.As<BaseLevelPlayer>();
    // Other types return before `_player` is assigned, so `Collected` finds no scorer and leaves
    // the score alone.
    if (type != 0 || !scorer) return;
    _player = scorer;
    scorer->SetTotalScore(scorer->TotalScore() + availableScore);
}

bool CollectableBehaviour::ColliderEnabled() const {
    return collider ? collider->Enabled() : collider3D && collider3D->Enabled();
}

void CollectableBehaviour::SetColliderEnabled(bool enabled) {
    if (collider) return collider->SetEnabled(enabled);
    if (collider3D) collider3D->SetEnabled(enabled);
}

bool CollectableBehaviour::Simulated() const {
    if (collider) return collider->AttachedRigidbody() && collider->AttachedRigidbody()->Simulated();
    return collider3D && collider3D->AttachedBody() && collider3D->AttachedBody()->DetectCollisions();
}

void CollectableBehaviour::SetSimulated(bool simulated) {
    if (collider) {
        if (Rigidbody2D* body = collider->AttachedRigidbody()) body->SetSimulated(simulated);
    } else if (Rigidbody* body = collider3D ? collider3D->AttachedBody() : nullptr) {
        body->SetDetectCollisions(simulated);
    }
}

AnimationState* CollectableBehaviour::PlayAnimation(int animationId, bool loop) {
    return animationId >= 0 && animation ? animation->PlayAnimation(animationId, loop) : nullptr;
}

float CollectableBehaviour::GetCycleAnimationWeight(int index) const {
    return index < std::ssize(cycleAnimationWeights) ? cycleAnimationWeights.at(index) : 1;
}

void CollectableBehaviour::ApplyRandom(AnimationState* state) const {
    // The default delta of 0.3 gives a speed between 0.7 and 1.3; a delta of 0 leaves the
    // animation's speed untouched.
    if (state && randomSpeedDelta != 0) state->SetSpeed(Random().Range(1 - randomSpeedDelta, 1 + randomSpeedDelta));
}

void CollectableBehaviour::OnFrame() {
    if (_collected || !animation) return SetEnabled(false);
    if (!_animationState.IsPlaying(*animation)) PlayIdleAnimation();
}

void CollectableBehaviour::OnTriggerEnter(Collider& other) {
    Touch(other.AttachedBody());
}

void CollectableBehaviour::OnTriggerEnter2D(Collider2D& other) {
    Touch(other.AttachedRigidbody());
}

void CollectableBehaviour::Touch(const Component* body) {
    // The layer tested is that of the body, not of the collider that touched, so a collider
    // without a body collects nothing.
    if (!_collected && ColliderEnabled() && body && layerMask.Contains(body->GetSceneObject().GetLayer())) Collected();
}

void CollectableBehaviour::Collected() {
    // Set before the score and the connections are handled, so that a touch during either cannot
    // collect the pickup a second time.
    _collected = true;
    auto* scorer = _player.As<BaseLevelPlayer>();
    if (scorer) scorer->SetScore(scorer->Score() + 1);
    const AnimationState* farewell = PlayAnimation(collectedAnimation, false);
    _connections.InvokeSimple(this, kCollected, GetTransform(), _components);

    const auto hide = [this] { GetSceneObject().SetActive(false); };
    // With no animation to wait for, the pickup hides at once and `takeEffect` is not spawned.
    if (!farewell) return hide();

    SetSimulated(false);  // First: a disabled collider no longer knows its body.
    SetColliderEnabled(false);
    takeEffect.SpawnItem(GetTransform().Position());
    if (!scorer) {
        After(farewell->Duration(), hide);
        return;
    }
    // The level's manager holds this callback, so it carries a reference to test before `hide`
    // uses its plain `this`. An action that ends without completing does not hide the pickup.
    scorer->GetActionManager().DoTimedAction(farewell->Duration(), nullptr, [self = Ref(this), hide](bool completed) {
        if (completed && self) hide();
    });
}

void CollectableBehaviour::PlayIdleAnimation() {
    const int count = static_cast<int>(cycleAnimations.size());
    if (count == 0) return;
    float total = 0;
    for (int i = 0; i < count; ++i) total += GetCycleAnimationWeight(i);

    // Draws a point on the line of all weights and walks along it. With weights 1, 2 and 1, a draw
    // of 2.5 leaves 1.5 after the first and -0.5 after the second, so index 1 is chosen. The bound
    // on `chosen` lets the last animation take whatever rounding leaves over.
    float left = Random().Range(0.f, total);
    int chosen = 0;
    while (chosen < count - 1 && (left -= GetCycleAnimationWeight(chosen)) > 0) ++chosen;
    _animationState = AnimationStateSafe(PlayAnimation(cycleAnimations[chosen], false));
    ApplyRandom(_animationState.state);
}

}  // namespace Varkel
