#pragma once

#include <algorithm>
#include <vector>

#include "core/scheduling/action_manager.h"
#include "level/components/movement/movement_module_interface.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

class Component;

/// Makes copies of several templates at the start and activates them at once or one by one, handing each to a mover.
class MultiplePrefabSpawnerComponent : public ComponentKind<MultiplePrefabSpawnerComponent> {
    VARKEL_TYPE(MultiplePrefabSpawnerComponent, ComponentDefinition);

public:
    /// Any other input is the slot of a `ConnectionMap`.
    enum Input { kStartSpawning, kSpawnObject };
    enum Output { kMovementModule };

    struct ObjectReference {
        VARKEL_RECORD(ObjectReference);

        Vector3 position = kZero;  ///< Relative to the spawner, as is the rotation.
        Quaternion rotation = kIdentity;
        int index = 0;             ///< Of the template; negative picks one at random.
        float movementOffset = 0;  ///< Added to the object's phase on the path.

        bool spawned = false;
        Ref<Component> instance;
    };

    /// Joins an output of the copies of one template to the spawner's links on output `slotId`.
    struct ConnectionMap {
        VARKEL_RECORD(ConnectionMap);

        int componentIndex = 0;  ///< Of the template.
        int componentOutputId = 0;
        int slotId = 0;
        bool all = false;  ///< The links fire once, when every copy has fired, instead of for each.
    };

    struct SpawnModule {
        VARKEL_RECORD(SpawnModule);

        float spawnCooldown = 0;  ///< Seconds between two objects.
    };

    class Data : public BaseComponent, public IRotationOwner, public IChild {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// Slots are numbered from here, clear of the fixed inputs.
        static constexpr int kComponentSlotIdStart = 1024;

        std::vector<ObjectReference> objects;
        /// Of each template, the component that is started and wired.
        std::vector<Ref<Component>> prefabReferences;
        bool autoSpawn = true;
        SpawnModule spawnModule;
        /// The share of the path over which the objects are spread.
        float autoMovementOffsetTime = 1;
        /// Phases count from wherever the first object has got to.
        bool movementTimesRelativeToTheFirst = true;
        std::vector<ConnectionMap> componentConnections;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }
        /// The slots of `componentConnections`, where the copies' outputs come in and go on.
        bool HasInputChannel(int number) const { return HasSlot(number); }
        bool HasOutputChannel(int number) const { return HasSlot(number); }
        Quaternion Rotation() const override { return _rotation; }
        void SetRotation(Quaternion rotation) override { _rotation = rotation; }
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }

    private:
        bool HasSlot(int number) const {
            return std::ranges::find(componentConnections, number, &ConnectionMap::slotId) !=
                   componentConnections.end();
        }
        void Prepare(ObjectReference& object, const InitArgs& args);
        void Wire(ILogicComponent& copy, int templateIndex, int ownId);
        void CountDown(int slot, const Value& input);
        void StartSpawning();
        void SpawnDue(float seconds);
        void Spawn(int index);

        LogicConnections _connections;
        Quaternion _rotation = kIdentity;
        ElementReference _parent;

        bool _spawnStarted = false;
        Ref<IMovementModule> _movementModule;
        ActionManager::Routine _spawnRoutine;
        int _elementToSpawn = 0;
        std::optional<int> _object0Id;
        std::vector<int> _eventCounts;  ///< For each connection map, the copies that have yet to fire.
    };
};

}  // namespace Varkel
