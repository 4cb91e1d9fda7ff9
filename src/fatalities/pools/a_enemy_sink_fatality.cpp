/*
 * Dips the character by moving a kinematic hand, whose height above the bottom point decides both
 * the motion and the end. `Immerse` sets the scene up and `Surface` takes it down. In between, the
 * subclass calls `movementManager.FixedUpdate` in each physics step, which first advances
 * `endSequence` and then moves the hand. Once the end sequence has started, input no longer
 * counts, and it reports back through `PlayEndEffect` and the subclass's `Finish`.
 */
#include "fatalities/pools/a_enemy_sink_fatality.h"

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "control/extra_reusable_items.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(AEnemySinkFatality::MovementManager, bottomPoint, movementRange, speed, inputDescentAmount,
              inputDescendTime, descentMovementLoop, dragger);
VARKEL_FIELDS(AEnemySinkFatality::EndSequence, killHeight, duration, effectDelay);
VARKEL_FIELDS(AEnemySinkFatality, miniGame, endSequence, movementManager, endEffect);

namespace {

/// Added to the camera's direction, this all but replaces it by world -z.
constexpr Vector3 kLimbGripBias{0, 0, -135};

}  // namespace

Vector3 AEnemySinkFatality::MovementManager::GetWorldBottomPoint(const AEnemySinkFatality& game) const {
    return game.GetTransform().TransformPoint(bottomPoint);
}

void AEnemySinkFatality::MovementManager::Start(const AEnemySinkFatality& game) {
    _controlsTouched = false;
    _currentHeight = movementRange;
    _taps = TapDetector(TapDetector::Start::Pressed);
    dragger.StartDrag(game.Hand().Body());
}

float AEnemySinkFatality::MovementManager::FixedUpdate(AEnemySinkFatality& game, bool passive) {
    const Quaternion rotation = HandRotation(game);
    _controlsTouched |= game.Pressed();
    // Judges the height left by the last step. It may call `Finish`, so the helper has to be
    // checked again before the hand is moved.
    game.endSequence.Update(*this, game);
    if (!game.Helper().IsActive()) return 0;  // Finished: the hand is the player's again.

    float deltaHeight = 0;
    if (game.endSequence.Started()) {
        deltaHeight = -speed * Time::PhysicsDelta();
    } else if (!passive) {
        deltaHeight = FollowInput(game.Pressed());
    }
    // Capped at the top only: with a range of 2, a hand at 1.95 that rises by 0.1 stops at 2.
    _currentHeight = std::min(_currentHeight + deltaHeight, movementRange);
    dragger.FixedUpdate(Pose{GetWorldBottomPoint(game) + kUp * _currentHeight, rotation}, Time::PhysicsDelta());
    return deltaHeight;
}

float AEnemySinkFatality::MovementManager::FollowInput(bool pressed) {
    const float now = Time::PhysicsNow();
    if (_taps.Tapped(pressed)) _descentStartTime = now;

    // A tap runs its full time even if the press ends, and a new one restarts it. An amount of 0.3
    // over 0.2 seconds is 1.5 units a second, or 0.03 in a step of 0.02.
    if (now - _descentStartTime < inputDescendTime) {
        _currentHeight -= inputDescentAmount / inputDescendTime * Time::PhysicsDelta();
        // Moved along in each step of the tap, so that the curve is read from about 0 once the tap
        // runs out.
        _descentloopStartTime = now;
        // The height is already changed, so the caller must not add the descent a second time.
        return 0;
    }
    return (pressed ? -descentMovementLoop.Evaluate(now - _descentloopStartTime) : speed) * Time::PhysicsDelta();
}

Quaternion AEnemySinkFatality::MovementManager::HandRotation(const AEnemySinkFatality& game) {
    const Transform& camera = game.Helper().CameraTarget();
    const bool byTheHead = game.Hand().joint.ConnectedBody() == &game.Victim().bodyReferences.Head();
    // Held by the head, the character is dipped with the hand facing along the camera. With
    // another grip a camera direction of (0, 0, 1) becomes (0, 0, -134), which is world -z.
    return LookRotation(camera.Forward() + (byTheHead ? kZero : kLimbGripBias), camera.Up());
}

void AEnemySinkFatality::EndSequence::Update(const MovementManager& mod, AEnemySinkFatality& game) {
    if (!_started) {
        if (mod.CurrentHeight() >= killHeight) return;
        _started = true;
        _startTime = Time::PhysicsNow();
        game.ShowHint(false);
        return;
    }
    const float elapsed = Time::PhysicsNow() - _startTime;
    // The end is tested before the effect, so with a `duration` of 2 an `effectDelay` of 2 or more
    // would leave the effect unplayed.
    if (elapsed > duration) {
        game.Finish();
    } else if (!_effectPlayed && elapsed > effectDelay) {
        _effectPlayed = true;
        game.PlayEndEffect();
    }
}

void AEnemySinkFatality::PlayEndEffect() {
    const Vector3 bottom = movementManager.GetWorldBottomPoint(*this);
    if (endEffect.ReferenceItem()) {
        endEffect.SpawnItem(bottom, &Player().GetTransform());
    } else if (auto* effects = Victim().GetComponent<ExtraReusableItems>()) {
        effects->lavaEndEffect.SpawnItem(bottom, &Player().GetTransform());
    }
    // Called even when neither effect was found, so a subclass can hang its own step on it.
    EndEffectPlayed();
}

void AEnemySinkFatality::Immerse() {
    HoldableCharacter& character = Victim();
    _cutter = CharacterCutter::GetOrCreate(character);
    _cutter->SwitchToCutMode(this, /*showBones=*/true);
    Helper().SetActive(*this, true);

    // It has to sink through the pool's rim and the ground.
    for (const Muscle& muscle : character.ragdoll->puppet->Muscles()) {
        for (Collider* collider : muscle.body->GetComponents<Collider>()) collider->SetEnabled(false);
    }
    // Kinematic, so that the weight in its grip cannot pull the hand off the height that the
    // dragger gives it.
    Hand().Body().SetKinematic(true);
    character.PlayFace(character.faceAnimationModule.cry2);
    movementManager.Start(*this);
    endSequence.GameStarted();
}

CharacterCutter& AEnemySinkFatality::Cutter() const {
    return *_cutter;
}

void AEnemySinkFatality::Surface() {
    const Vector3 halfway = movementManager.GetWorldBottomPoint(*this) + kUp * (movementManager.movementRange / 2);
    Hand().Body().SetKinematic(false);
    HandBack({halfway, GetTransform().Rotation()});

    // Clears the reference as it is used, so `Cutter` must not be called from here on.
    std::exchange(_cutter, nullptr)->FinishGame(this);
    Hand().ReleaseObject();
    Victim().Die(/*deactivate=*/true);
    // Comes after the last use of `Victim`.
    ForgetCharacter();
    ShowHint(false);
}

}  // namespace Varkel::Kolvark
