/*
 * Poses characters, moves extra hands and brings the player's hand back, either by setting state
 * at once or by scheduling callbacks on a RoutineManager and returning straight away. A callback
 * may run after its objects are gone, so Refs are held and tested before use. Where a callback
 * tests its completed flag, a step cut short leaves things as they stand. Whatever is passed on by
 * plain reference, such as the routine manager, must outlive the callbacks.
 */
#include "hand/weapons/power_ups/event_steps.h"

#include "characters/ai/holdable_character_ai.h"
#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/scheduling/routine_manager.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/muscle.h"
#include "platform/ragdoll/puppet.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Varkel::Kolvark {
namespace {

/// The prop goes into the hand once its skin is on, and the scene starts as long after the rise.
constexpr float kDressSeconds = 0.1f;
constexpr float kApproachSeconds = 0.5f;
constexpr float kShortEnd = 0.2f;

/// The share of the way that a leg has gone: all of it by the middle.
float FirstHalf(float progress) {
    // A progress of 0.25 gives 0.5, and from 0.5 on the result stays at 1, which is the rest at
    // the end of a leg.
    return Clamp01(2 * progress);
}

}  // namespace

void StandForTheScene(HoldableCharacter& character, AnimatorId idle, AnimatorId face, int facePriority) {
    if (HoldableCharacterAI* ai = character.AI()) {
        ai->RemoveStun();
        ai->SetEnabled(false);
    }
    character.fallChecker.fallHeight = kEventFallHeight;
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    character.ragdoll->idleOverrideAnimation = idle;
    character.animationModule.PlayAnim(character, idle);
    character.PlayFace(face, facePriority);
}

// Nothing here gives back the gravity, the driver or the mode, so a caller that wants the
// character on its feet again must set them itself.
void LiftOutOfTheScene(HoldableCharacter& character, AnimatorId body, AnimatorId face, int bodyPriority) {
    character.SwitchMode(HoldableCharacter::Mode::Custom);
    for (Muscle& muscle : character.ragdoll->puppet->Muscles()) muscle.body->SetUseGravity(false);
    character.ragdoll->SetEnabled(false);
    character.ragdoll->idleOverrideAnimation = body;
    character.animationModule.PlayAnim(character, body, false, bodyPriority);
    character.PlayFace(face, kHighestPriority);
}

Transform& SkinRootBone(const SecondHandSkinManager& hand) {
    Transform& anchor = *hand.skinAnchor;
    const SkinnedMeshRenderer* skin = anchor.GetComponentInChildren<SkinnedMeshRenderer>();
    // The fallbacks run from the skin's root bone to its first bone and then to the renderer's own
    // transform. The result belongs to the skin shown now, so look it up again after a change of
    // skin.
    if (!skin) return anchor;
    if (skin->rootBone) return *skin->rootBone;
    if (!skin->bones.empty() && skin->bones.front()) return *skin->bones.front();
    return skin->GetTransform();
}

void ReachAndReturn(RoutineManager& routines, Transform& anchor, const Transform& target, float seconds,
                    std::function<void()> atTheTurn) {
    // With `seconds` at 1, the way out arrives at 0.15, rests and turns at 0.3; the way back
    // arrives at 0.65 and rests until 1. Home is a world position read once, while the target is
    // followed as it moves.
    const Vector3 home = anchor.Position();
    const Ref<Transform> moved = anchor;
    const Ref<Transform> goal = const_cast<Transform&>(target);
    const auto back = [&routines, moved, goal, home, seconds, atTheTurn = std::move(atTheTurn)](bool completed) {
        // An interrupted way out runs neither the turn nor the way back, so the anchor stays where
        // it stopped.
        if (!completed || !moved || !goal) return;
        if (atTheTurn) atTheTurn();
        const Vector3 from = goal->Position();
        routines.DoRoutine(
            [moved, from, home](float progress) {
                if (moved) moved->SetPosition(Lerp(from, home, FirstHalf(progress)));
            },
            0.7f * seconds,
            [moved, home](bool done) {
                if (done && moved) moved->SetPosition(home);
            });
    };
    routines.DoRoutine(
        [moved, goal, home](float progress) {
            if (moved && goal) moved->SetPosition(Lerp(home, goal->Position(), FirstHalf(progress)));
        },
        0.3f * seconds, back);
}

bool SceneTaps::Take(bool pressed, RoutineManager& routines, float cooldown) {
    // Call this on steps without a press too, since only those clear the held touch.
    if (!pressed) pressedLastFrame = false;
    // Nothing sets it again, so a finger held down taps once a cool-down.
    if (!pressed || pressedLastFrame || onCooldown) return false;
    onCooldown = true;
    // The callback holds this object's address, so the taps must stay in place until the cool-down
    // has run.
    routines.DoAction([this](bool) { onCooldown = false; }, cooldown);
    return true;
}

void RestoreHandAfter(BaseWeaponPowerUp& powerUp, const Transform& where, float seconds) {
    HandCharacter& hand = powerUp.Hand();
    hand.Body().SetKinematic(true);
    hand.Body().MovePosition(where.Position());
    const Ref<HandCharacter> returning = hand;
    const Ref<BaseWeaponPowerUp> scene = powerUp;
    powerUp.Steps().DoAction(
        [returning, scene](bool completed) {
            if (!completed || !returning) return;
            returning->Body().SetKinematic(false);
            // It wakes where the scene's camera looks, close by, while the scene's own hand still holds its prop.
            if (scene) scene->HideHandUntilTheEnd();
            returning->GetSceneObject().SetActive(true);
        },
        seconds);
}

void EndWithoutTheVictim(BaseWeaponPowerUp& powerUp, const Transform& where) {
    // Set before FinishUsing, so that whatever that call starts can already read the short time.
    powerUp.fatalityEndSequence.time = kShortEnd;
    powerUp.FinishUsing();
    RestoreHandAfter(powerUp, where, kShortEnd);
}

void ApproachTheFace(BaseWeaponPowerUp& powerUp, const Transform& face) {
    const Ref<Transform> goal = const_cast<Transform&>(face);
    Transform& self = powerUp.GetTransform();
    powerUp.Steps().DoRoutine(
        [&self, goal, from = self.Position()](float progress) {
            if (goal) self.SetPosition(Lerp(from, goal->Position(), Clamp01(progress)));
        },
        kApproachSeconds);
}

void PutIntoTheHand(BaseWeaponPowerUp& powerUp, Transform& prop, SecondHandSkinManager& hand) {
    const Ref<Transform> held = prop;
    const Ref<SecondHandSkinManager> holder = hand;
    powerUp.Steps().DoAction(
        [held, holder](bool completed) {
            // The bone is looked up here and not at the call, when the skin may not be on yet.
            // Keep::Local makes the prop's old local placement count from the bone.
            if (completed && held && holder) held->SetParent(&SkinRootBone(*holder), Keep::Local);
        },
        kDressSeconds);
}

void StraightenTheSkin(const SecondHandSkinManager& hand) {
    if (hand.skinAnchor->ChildCount() > 0) hand.skinAnchor->GetChild(0).SetLocalRotation(kIdentity);
}

void StartSoon(BaseWeaponPowerUp& powerUp, RoutineManager::Routine& routine, std::function<void()> step) {
    RoutineManager& steps = powerUp.Steps();
    steps.DoAction(
        [&steps, &routine, step = std::move(step)](bool completed) {
            // `routine` receives the step only now, so stopping it during the delay does not
            // cancel the start.
            if (completed) routine = steps.DoRoutine(step);
        },
        kDressSeconds);
}

}  // namespace Varkel::Kolvark
