/*
 * Reminds the player of a sole remaining enemy by making the hand point at it from time to time.
 * `Update` decides whether pointing starts, goes on or ends, and meanwhile feeds the enemy's hip
 * position to the animation module. The first start also turns the hand, at once or, if a mini
 * game station is active, when the manager next reports a change. `Init` must come first, since
 * the rest works through `hand`.
 */
#include "hand/modules/hand_point_module.h"

#include "characters/character/holdable_character.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_manager.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HandPointModule, enable, pointPeriod, pointDuration, minDistanceToPoint, minAngleToPoint, enemyTeam);

void HandPointModule::Init(HandCharacter& owner) {
    hand = owner;
}

void HandPointModule::Update() {
    if (!enable) return;
    const HoldableCharacter* enemy = LastEnemy();
    const float elapsed = Time::PhysicsNow() - _lastPointStartTime;
    const bool wasPointing = _pointing;
    // Both limits count from the last start: with a period of 10 and a duration of 3, pointing
    // that starts at 10 ends at 13 and may start again at 20. An enemy that no longer needs a hint
    // cuts it short.
    _pointing = enemy && NeedsHint(*enemy) && (wasPointing ? elapsed < pointDuration : elapsed >= pointPeriod);

    if (_pointing && !wasPointing) {
        if (!_isRotated) TurnWhenFree();
        _lastPointStartTime = Time::PhysicsNow();
    }
    if (_pointing) {
        hand->animationModule.UpdatePointingMode(enemy->ragdoll->HipPosition());
    } else if (wasPointing) {
        hand->animationModule.FinishPointingMode();
    }
}

void HandPointModule::RotateHandToCharacter() {
    const HoldableCharacter* enemy = LastEnemy();
    if (!enemy) return;
    hand->GetTransform().SetRotation(LookRotation(enemy->ragdoll->HipPosition() - hand->Body().Position()));
    // The move module keeps its own heading, so without this its next update would turn the hand
    // back.
    hand->moveModule.UpdateDirection(*hand);
    _isRotated = true;
}

HoldableCharacter* HandPointModule::LastEnemy() const {
    const auto* enemies = CharacterData::GetForPlayer(hand->Player()).GetCharacters(enemyTeam);
    return enemies && enemies->size() == 1 ? enemies->front().Get() : nullptr;
}

bool HandPointModule::NeedsHint(const HoldableCharacter& enemy) const {
    const Pose& pose = hand->Body().GetPose();
    const Vector3 offset = enemy.ragdoll->HipPosition() - pose.position;
    return enemy.CurrentMode() == HoldableCharacter::Mode::Normal && Angle(pose.Forward(), offset) >= minAngleToPoint &&
           Length(offset) >= minDistanceToPoint;
}

void HandPointModule::TurnWhenFree() {
    MiniGameManager& stations = MiniGameManager::GetForPlayer(hand->Player());
    if (!stations.ActiveSetup()) return RotateHandToCharacter();
    // Pointing can start again while a station is still active, so the earlier listener is dropped
    // before another is added.
    stations.onActiveSetupChanged.Remove(_stationListener);
    _stationListener = stations.onActiveSetupChanged.Add(hand.Get(), [this](auto&&...) { OnMiniGameFinish(); });
}

void HandPointModule::OnMiniGameFinish() {
    MiniGameManager::GetForPlayer(hand->Player()).onActiveSetupChanged.Remove(_stationListener);
    RotateHandToCharacter();
}

}  // namespace Varkel::Kolvark
