/*
 * Swaps an intact set of objects for a broken one when a solid body enters the trigger, and
 * reports the break to quests and analytics once per obstacle. Obstacles with the same name share
 * one counter kept with the player, which tells when the last of them has gone. Hitting a
 * character also ends the trigger's work, since BreakOn clears isCollisionEnabled. Splinters take
 * a separate path: the children of pieceParent pass their contacts to Attached, whether or not the
 * obstacle is broken.
 */
#include "characters/hazards/breakable_obstacle.h"

#include <algorithm>

#include "characters/character/holdable_character.h"
#include "characters/hazards/wince.h"
#include "flow/context/a_game_context.h"
#include "flow/levels/base_level_player.h"
#include "hand/hand_character.h"
#include "hand/status/hand_status_module.h"
#include "meta/quests/quest_progress.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_DESCRIBE(BreakableObstacle) {
    VARKEL_STORE(pieceRes, pieceParent, first, second, obstacleName, breakEventPostfix, breakAllEventPostfix,
                 maxPieceSpawnCount, isCollisionEnabled, vibrationEffectRes, enemyBreakSoundEffect,
                 handBreakSoundEffect);
    VARKEL_METHODS(SwitchToFirst, SwitchToSecond, Switch);
}
VARKEL_FIELDS(BreakableObstacle::SinkableObstaclePiece, Owner);

BreakableObstacle::ObstacleData& BreakableObstacle::ObstacleData::GetForPlayer(LevelPlayer& player) {
    return player.GetOrCreateExtra<ObstacleData>("obs_key");
}

// Three obstacles named crate, with the default postfixes, count down 2, 1, 0: each fires
// crate_broken, and the last also crate_completed. An unregistered name is ignored, and without a
// context the count still falls though no event goes out.
void BreakableObstacle::ObstacleData::ObstacleDied(const BreakableObstacle& obstacle) {
    const auto entry = _obstacles.find(obstacle.obstacleName);
    if (entry == _obstacles.end()) return;
    const int left = --entry->second;
    AGameContext* context = obstacle._player->Context();
    if (!context) return;
    context->FireAnalyticsEvent(obstacle.obstacleName + obstacle.breakEventPostfix);
    if (left <= 0) context->FireAnalyticsEvent(obstacle.obstacleName + obstacle.breakAllEventPostfix);
}

void BreakableObstacle::Start(const BaseComponent::InitArgs& args) {
    _player = BaseLevelPlayer::From(*args.player);
    _player->GetFixedRoutineManager().DoAction([this] { ObstacleData::GetForPlayer(*_player).Register(*this); });
    SwitchToFirst();
    if (!pieceParent) return;
    for (const Transform* piece : pieceParent->Children())
        piece->GetSceneObject().AddComponent<SinkableObstaclePiece>().Owner = this;
}

void BreakableObstacle::ShowBroken(bool broken) {
    _showsBroken = broken;
    for (const Ref<SceneObject>& object : first) object->SetActive(!broken);
    for (const Ref<SceneObject>& object : second) object->SetActive(broken);
}

void BreakableObstacle::OnTriggerEnter(Collider& other) {
    const SceneObject& intruder = other.GetSceneObject();
    if (!isCollisionEnabled || other.IsTrigger() || !other.AttachedBody()) return;
    // Without this, obstacles that touch one another or the ground could break with nobody near.
    if (intruder.HasTag(kObstacleTag) || intruder.HasTag("Ground")) return;

    SwitchToSecond();
    if (HoldableCharacter* character = HoldableCharacter::TryGetCharacter(other.AttachedBody())) BreakOn(*character);
    if (HandCharacter::TryGet(other)) handBreakSoundEffect.SpawnItem(kZero, &GetTransform());
    // Switching back to the first set does not clear this flag, so a second break shows the broken
    // set again but is not reported.
    if (std::exchange(_obstacleDied, true)) return;
    QuestProgress::Report(*_player, {"AnObjectIsBroken", 1, obstacleName});
    ObstacleData::GetForPlayer(*_player).ObstacleDied(*this);
}

void BreakableObstacle::BreakOn(HoldableCharacter& character) {
    isCollisionEnabled = false;
    Wince(character, vibrationEffectRes.SpawnItem(kZero, &GetTransform()));
    if (HandCharacter* hand = character.Carrier()) hand->StatusModule().RenewHoldDuration();
    enemyBreakSoundEffect.SpawnItem(kZero, &GetTransform());
}

void BreakableObstacle::Attached(Rigidbody& body, Vector3 contactPoint) {
    // The count is shared by all pieces and all bodies touched: with a limit of 5, the calls that
    // find it at 0 to 5 pass.
    if (_spawnCount > maxPieceSpawnCount || !pieceRes) return;
    ++_spawnCount;
    // A child of the body, so that it moves along, and turned from the contact point toward the
    // body's position.
    Instantiate(*pieceRes, contactPoint, LookRotation(body.Position() - contactPoint), &body.GetTransform());
}

void BreakableObstacle::SetObstacleTagRecursive(const BreakableObstacle& obstacle) {
    // Inactive parts count too, since ShowBroken switches one of the two sets off.
    for (const Transform* part : obstacle.GetComponentsInChildren<Transform>(Inactive::Include)) {
        part->GetSceneObject().SetTag(std::string(kObstacleTag));
    }
}

bool BreakableObstacle::CheckObstacleTagRecursive(const BreakableObstacle& obstacle) {
    return std::ranges::all_of(obstacle.GetComponentsInChildren<Transform>(Inactive::Include),
                               [](const Transform* part) { return part->GetSceneObject().HasTag(kObstacleTag); });
}

}  // namespace Varkel::Kolvark
