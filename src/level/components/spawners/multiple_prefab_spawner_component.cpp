/*
 * Makes every copy up front, inactive, and later only switches copies on. `Start` gets the mover,
 * then `Prepare` instantiates, starts and wires each object. A routine or a `kSpawnObject` input
 * leads to `Spawn`, which activates the copy and adds its body to the mover. Outputs of the copies
 * either go straight to the spawner's targets or come back through `HandleInput` to be counted.
 */
#include "level/components/spawners/multiple_prefab_spawner_component.h"

#include "level/runtime/level_player.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

// `spawned` and `instance` are left out, as `Spawn` and `Prepare` fill them in during play.
VARKEL_FIELDS(MultiplePrefabSpawnerComponent::ObjectReference, position, rotation, index, movementOffset);
VARKEL_FIELDS(MultiplePrefabSpawnerComponent::ConnectionMap, componentIndex, componentOutputId, slotId, all);
VARKEL_FIELDS(MultiplePrefabSpawnerComponent::SpawnModule, spawnCooldown);
VARKEL_COMPONENT(MultiplePrefabSpawnerComponent, _connections, _rotation, _parent, objects, prefabReferences, autoSpawn,
                 spawnModule, autoMovementOffsetTime, movementTimesRelativeToTheFirst, componentConnections);

void MultiplePrefabSpawnerComponent::Data::Start(const InitArgs& args) {
    _movementModule = Fire(kMovementModule).TryObject<IMovementModule>();
    // Sized before the loop because `Wire` counts into it while the copies are prepared.
    _eventCounts.assign(componentConnections.size(), 0);
    for (ObjectReference& object : objects) Prepare(object, args);
    if (autoSpawn) StartSpawning();
}

Value MultiplePrefabSpawnerComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kStartSpawning: StartSpawning(); break;
        case kSpawnObject: Spawn(InputIndex(input)); break;
        default: CountDown(index, input); break;
    }
    return 0;
}

void MultiplePrefabSpawnerComponent::Data::Prepare(ObjectReference& object, const InitArgs& args) {
    const int templateIndex =
        object.index >= 0 ? object.index : Random().Range(0, static_cast<int>(prefabReferences.size()));
    // The offset is turned by the spawner's rotation, then divided by the parent's scale to cancel
    // it: 6 units under a scale of 2 become a local 3.
    const auto place = [&](SceneObject& copy) {
        const Pose pose = Pose{position, _rotation} * Pose{object.position, object.rotation};
        copy.GetTransform().SetLocalPose({pose.position / args.parentTr->LocalScale(), pose.rotation});
    };
    Component& copy =
        Instantiate(*prefabReferences.at(templateIndex), {.parent = args.parentTr.Get(), .prepare = place});
    copy.GetSceneObject().SetActive(false);
    object.instance = copy;

    if (auto* extension = dynamic_cast<IComponentExtension*>(&copy)) extension->Start(args);
    if (auto* logic = dynamic_cast<ILogicComponent*>(&copy)) Wire(*logic, templateIndex, args.componentId);
}

void MultiplePrefabSpawnerComponent::Data::Wire(ILogicComponent& copy, int templateIndex, int ownId) {
    for (std::size_t i = 0; i < componentConnections.size(); ++i) {
        const ConnectionMap& map = componentConnections[i];
        if (map.componentIndex != templateIndex || !HasLinks(map.slotId)) continue;
        if (!copy.Connections()) copy.SetConnections({});
        LogicConnections* links = copy.Connections();
        if (!links) return;

        // The copy reports to the spawner's own input `slotId`, which ends in `CountDown`. Three
        // copies of the template bring the count to 3.
        if (map.all) {
            ++_eventCounts[i];
            links->AddConnection({.input = map.slotId, .output = map.componentOutputId, .target = ownId});
            continue;
        }
        // Here the spawner's links are put on the copy's own output, so its events bypass the
        // spawner.
        for (const LogicConnection& link : _connections.GetConnections(map.slotId)) {
            links->AddConnection({.input = link.input, .output = map.componentOutputId, .target = link.target});
        }
    }
}

void MultiplePrefabSpawnerComponent::Data::CountDown(int slot, const Value& input) {
    const std::size_t map =
        std::ranges::find(componentConnections, slot, &ConnectionMap::slotId) - componentConnections.begin();
    // An unknown slot gives the end index and is ignored. From 3, the third event reaches 0 and
    // fires with its own input; later ones go below 0 and stay silent.
    if (map < _eventCounts.size() && --_eventCounts[map] == 0) Fire(slot, input);
}

void MultiplePrefabSpawnerComponent::Data::StartSpawning() {
    if (std::exchange(_spawnStarted, true)) return;
    _spawnRoutine.EnsureRunning(Player().GetFixedActionManager(), [this](float seconds) { SpawnDue(seconds); });
}

void MultiplePrefabSpawnerComponent::Data::SpawnDue(float seconds) {
    // With a cooldown of 0.5, element 3 waits until `seconds` reaches 1.5, and a call spawns at
    // most one. Without a cooldown, one call spawns all that remain.
    const float cooldown = spawnModule.spawnCooldown;
    if (cooldown <= 0) {
        while (_elementToSpawn < std::ssize(objects)) Spawn(_elementToSpawn++);
    } else if (seconds >= cooldown * static_cast<float>(_elementToSpawn)) {
        Spawn(_elementToSpawn++);
    }
    if (_elementToSpawn >= std::ssize(objects)) _spawnRoutine.Stop();
}

void MultiplePrefabSpawnerComponent::Data::Spawn(int index) {
    if (index < 0 || index >= std::ssize(objects)) return;
    ObjectReference& object = objects[index];
    // Tested in this order, a missing instance is not marked as spawned. The flag also makes the
    // routine pass over an object that an input has already spawned.
    if (!object.instance || std::exchange(object.spawned, true)) return;
    object.instance->GetSceneObject().SetActive(true);
    if (!_movementModule) return;

    // With four objects, a spread of 1 and no offset of its own, object 1 gets 0.25.
    float phase =
        object.movementOffset + autoMovementOffsetTime * static_cast<float>(index) / static_cast<float>(objects.size());
    if (movementTimesRelativeToTheFirst && _object0Id) phase += _movementModule->GetNormalizedTime(*_object0Id);
    const int id = _movementModule->AddBody(object.instance->GetComponent<Rigidbody2D>(), Repeat(phase, 1));
    // Stored after the phase is worked out, so object 0 is not shifted by its own time.
    if (index == 0) _object0Id = id;
    _movementModule->SetSpeed(id, 1);
}

}  // namespace Varkel
