/*
 * Spawns copies of an object along a character's path, spaced by the distance it covers on the
 * ground. Start looks the character up, and a start signal or `startOnAwake` then runs Step as a
 * timed routine.
 */
#include "characters/components/enemy_object_spawner_component.h"

#include "characters/character/holdable_character.h"
#include "characters/components/character_values.h"
#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_COMPONENT(EnemyObjectSpawnerComponent, connections, objectReference, spawnOffset, spawnDistanceInterval,
                 startOnAwake, maxDuration);

void EnemyObjectSpawnerComponent::Data::Start(const InitArgs&) {
    // A walking character is made in the first physics step, which the next frame need not have.
    OnNextStep([this] {
        OnNextFrame([this] {
            _target = CharacterOfObject(Fire(kGetCharacter));
            if (startOnAwake) StartSpawner();
        });
    });
}

Value EnemyObjectSpawnerComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index == kStart) StartSpawner();
    if (index == kStop) Stop();
    return {};
}

void EnemyObjectSpawnerComponent::Data::StartSpawner() {
    // A second start begins afresh: the running routine ends before its handle is overwritten.
    Stop();
    _distance = 0;
    // A start signal that comes before the character is found is dropped, not kept for later.
    if (!_target) return;
    _lastPosition = ToXZ(_target->ragdoll->CharacterPosition());
    _distanceRoutine = Player().GetRoutineManager().DoRoutine([this] { Step(); }, maxDuration);
}

void EnemyObjectSpawnerComponent::Data::Step() {
    const Pose pose = _target->CurrentPosition();
    // The exchange stores the new position and yields the former one, so this adds the length of
    // one step.
    _distance += Distance(ToXZ(pose.position), std::exchange(_lastPosition, ToXZ(pose.position)));
    if (_distance < spawnDistanceInterval) return;
    // The excess is dropped: with an interval of 2 and steps of 0.75, objects appear after 2.25
    // and 4.5.
    _distance = 0;
    Instantiate(*objectReference, pose.position + spawnOffset, pose.rotation, &Player().GetTransform());
}

}  // namespace Varkel::Kolvark
