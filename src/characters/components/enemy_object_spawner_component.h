#pragma once

#include "core/scheduling/routine_manager.h"
#include "level/runtime/component_definition.h"
#include "platform/scene/scene_object.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Drops a trail of objects behind a walking character.
class EnemyObjectSpawnerComponent : public ComponentKind<EnemyObjectSpawnerComponent> {
    VARKEL_TYPE(EnemyObjectSpawnerComponent, ComponentDefinition);

    enum Input { kStart, kStop };
    enum Output { kGetCharacter };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        LogicConnections connections;
        Ref<SceneObject> objectReference;
        /// From the character's feet, along the world's axes.
        Vector3 spawnOffset = kZero;
        /// How far it walks between two objects.
        float spawnDistanceInterval = 0;
        bool startOnAwake = false;
        /// Seconds after which it stops by itself.
        float maxDuration = 200;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }

        void Stop() { _distanceRoutine.Stop(); }

    private:
        void StartSpawner();
        void Step();

        Ref<HoldableCharacter> _target;
        Vector2 _lastPosition{0, 0};
        float _distance = 0;
        RoutineManager::Routine _distanceRoutine;
    };
};

}  // namespace Varkel::Kolvark
