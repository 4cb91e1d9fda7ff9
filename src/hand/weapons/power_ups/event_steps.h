#pragma once

// Steps that the event power-ups share: they send the hand away, pose the character by itself and work on it with
// extra hands.

#include <functional>

#include "core/scheduling/routine_manager.h"
#include "platform/animation/animator_id.h"
#include "platform/math/vector.h"

namespace Varkel {
class Transform;
}  // namespace Varkel

namespace Varkel::Kolvark {

class BaseWeaponPowerUp;
class HoldableCharacter;
class SecondHandSkinManager;

/// Seconds of largest priority, which no later face replaces.
constexpr int kHighestPriority = 2147483647;
/// So high that the character, let go of, does not die of the fall.
constexpr float kEventFallHeight = 10;

/// Lets the character stand by itself for a scene: its AI off, its fall harmless, busy, and posed as its idle.
void StandForTheScene(HoldableCharacter& character, AnimatorId idle, AnimatorId face, int facePriority);
/// Takes it off its feet: custom mode, no gravity, no driver, and posed; its face so that nothing replaces it.
void LiftOutOfTheScene(HoldableCharacter& character, AnimatorId body, AnimatorId face,
                       int bodyPriority = kHighestPriority);
/// The bone at the root of the skin that an extra hand shows, or its anchor while it shows none.
Transform& SkinRootBone(const SecondHandSkinManager& hand);
/// Sends `anchor` to `target` and back within `seconds`: each leg moves in its first half and rests in its second.
/// `atTheTurn` runs when it has arrived.
void ReachAndReturn(RoutineManager& routines, Transform& anchor, const Transform& target, float seconds,
                    std::function<void()> atTheTurn = {});

/// Taps of a scene that takes one a cool-down: a finger held down taps again each time the cool-down ends, and one
/// that was down before the scene must be lifted first.
struct SceneTaps {
    /// A touch still held from before: only a release clears it.
    bool pressedLastFrame = true;
    bool onCooldown = false;

    /// Whether this step taps; then the cool-down starts.
    bool Take(bool pressed, RoutineManager& routines, float cooldown);
};
/// The hand, away for the scene, waits kinematic at `where` and comes back to life after `seconds`.
void RestoreHandAfter(BaseWeaponPowerUp& powerUp, const Transform& where, float seconds);
/// The scene has lost its victim: a short end sequence, and the hand back at `where`.
void EndWithoutTheVictim(BaseWeaponPowerUp& powerUp, const Transform& where);

/// The power-up comes to the character's `face` in half a second, whatever the rise says.
void ApproachTheFace(BaseWeaponPowerUp& powerUp, const Transform& face);
/// Once the extra hand has its skin, `prop` goes into it, as placed relative to the hand's root bone.
void PutIntoTheHand(BaseWeaponPowerUp& powerUp, Transform& prop, SecondHandSkinManager& hand);
/// Straightens the skin that the extra hand shows.
void StraightenTheSkin(const SecondHandSkinManager& hand);
/// Starts `step` as the scene's routine on physics steps, a moment after the rise.
void StartSoon(BaseWeaponPowerUp& powerUp, RoutineManager::Routine& routine, std::function<void()> step);

}  // namespace Varkel::Kolvark
