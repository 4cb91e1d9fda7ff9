/*
 * Fills the pool with swimming fish once, then runs a cycle of waiting, dipping and finishing for
 * one character after another. `StartGame` delays two things: `LatchFish`, which hangs hidden fish
 * on the victim, and `canCut`, without which nothing is eaten away. While the hand sinks, `Eat`
 * keeps `isEating` set, which the swimmers read to choose between roaming and jumping.
 */
#include "fatalities/pools/pirana_mini_game.h"

#include <cmath>

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/pools/piranha.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(PiranaMiniGame, initialCooldown, piranha, burnModule, eatTime, piranhaCount, akvaryumAnim, suEffeck,
              vibration);

namespace {

/// Where the swimming fish are let in, above the station's foot.
constexpr Vector3 kSwimmingHeight{0, 3, 0};
/// How much a fish may be larger or smaller than its template, on every axis at once.
constexpr float kSwimmerSizeSpread = 0.2f;
// Biters only grow, by 0 to 0.2, while swimmers may also shrink.
constexpr float kBiterGrowth = 0.2f;
/// Seconds from the start until the fish bite, and until anything is eaten.
constexpr float kBiteDelay = 1.5f;
constexpr float kCutDelay = 1;

const AnimatorId kSplash("Splash");
const AnimatorId kAttack("Attack");

void Grow(Transform& fish, float by) {
    // Adds to the scale rather than multiplying it: -0.2 takes a scale of 1 to 0.8, and one of 2
    // to 1.8.
    fish.SetLocalScale(fish.LocalScale() + Vector3{by, by, by});
}

}  // namespace

void PiranaMiniGame::Init(const BaseComponent::InitArgs&) {
    Transform& pool = GetTransform();
    for (int count = 0; count < piranhaCount; ++count) {
        // The fish looks for its `PiranaMiniGame` among its parents, so it has to be a child of
        // the pool to learn when to jump.
        auto& fish = Instantiate(*piranha, pool.Position() + kSwimmingHeight, pool.Rotation(), &pool);
        Grow(fish.GetTransform(), Random().Range(-kSwimmerSizeSpread, kSwimmerSizeSpread));
    }
}

void PiranaMiniGame::FUpdate() {
    if (Helper().IsActive()) {
        Dip();
    } else if (TakeCarriedCharacter()) {
        StartGame();
    }
}

void PiranaMiniGame::StartGame() {
    HoldableCharacter& character = Victim();
    Steps().DoAction(
        [this, target = Ref(&character)](bool completed) {
            if (completed && target) LatchFish(*target);
        },
        kBiteDelay);

    // The helper, taking the level while the hand still carries the character, has switched the hand's input off.
    Immerse();
    character.SwitchMode(HoldableCharacter::Mode::Carried);
    _startTime = Time::PhysicsNow();
    ShowHint(true);
    // With the default `initialCooldown` of 1.5 this delay is over first, so it holds back the
    // cutting only when the cooldown is set shorter.
    Steps().DoAction([this](bool completed) { canCut |= completed; }, kCutDelay);
}

void PiranaMiniGame::LatchFish(HoldableCharacter& character) {
    const Vector3 pool = GetTransform().Position();
    for (MeshRenderer* piece : character.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        Transform& at = piece->GetTransform();
        Piranha& fish = *Instantiate(*piranha, at.Position(), kIdentity).GetComponent<Piranha>();
        // The fish shows itself when it enters a trigger contact with a collider tagged "Ground".
        fish.ShowMeshes(false);
        Grow(fish.GetTransform(), Random().Range(0.0f, kBiterGrowth));
        // Otherwise `OnFrame` would swim it away from the piece it bites.
        fish.canMove = false;
        fish.GetTransform().SetParent(&at);
        const Vector3 centre = piece->GetBounds().center;
        fish.GetTransform().SetPosition(centre);
        fish.GetTransform().SetRotation(LookRotation(centre - pool));
        if (Animator* animator = fish.GetAnimator()) animator->SetTrigger(kAttack);
    }
}

void PiranaMiniGame::Dip() {
    const bool passive = Time::PhysicsNow() - _startTime <= initialCooldown;
    if (!passive && canCut && movementManager.ControlsTouched()) {
        burnModule.Burn(Cutter(), movementManager.GetWorldBottomPoint(*this));
    }
    if (movementManager.FixedUpdate(*this, passive) < 0) Eat();
}

void PiranaMiniGame::Eat() {
    isEating = true;
    akvaryumAnim->SetBool(kSplash, true);
    // Each sinking step puts the end off: with an `eatTime` of 0.5, sinking until 3.0 splashes
    // until about 3.5. The action checks `completed`, so that a stopped one does not end the
    // splash.
    _stopEating.Stop();
    _stopEating = Steps().DoAction(
        [this](bool completed) {
            if (completed) StopEating();
        },
        eatTime);
    suEffeck->Play();
    if (!_vibrationPlaying && vibration) {
        _vibrationPlaying = true;
        vibration->Play();
    }
}

void PiranaMiniGame::StopEating() {
    isEating = false;
    akvaryumAnim->SetBool(kSplash, false);
    suEffeck->Stop();
    // The flag is set only when there is a `vibration`, so it also guards the pointer.
    if (std::exchange(_vibrationPlaying, false)) vibration->Stop();
}

void PiranaMiniGame::EndEffectPlayed() {
    // Only hides the character: the scene runs on until `Finish`, where `Surface` still needs it.
    Victim().GetSceneObject().SetActive(false);
}

void PiranaMiniGame::Finish() {
    Surface();
    // Makes the next character wait for its own `kCutDelay`.
    canCut = false;
}

}  // namespace Varkel::Kolvark
