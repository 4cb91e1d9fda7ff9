#pragma once

#include <vector>

#include "level/runtime/component_definition.h"

namespace Varkel {

class Rigidbody2D;

/// Throws copies of 2D bodies into the level, reusing the oldest when a pool is spent. Any input not listed spawns.
class Rigidbody2DInstantiaterComponent : public ComponentKind<Rigidbody2DInstantiaterComponent> {
    VARKEL_TYPE(Rigidbody2DInstantiaterComponent, ComponentDefinition);

public:
    enum Input { kSpawn, kSpawnAt, kSetVelocity };
    enum Output { kSpawned };

    enum class SpawnMode { Ordered, Random };

    /// A ring of copies of one template.
    class Pool {
        VARKEL_RECORD(Pool);

    public:
        void Initialize(Transform& parent, int maxCount, bool fill);

        /// The next copy, freshly activated at `point`. One that has yet to be made goes under `parent`.
        Rigidbody2D& Take(Vector2 point, Transform& parent);

        Ref<Rigidbody2D> body;

    private:
        std::size_t _nextIndex = 0;
        std::vector<Ref<Rigidbody2D>> _bodies;
    };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        struct IntervalF {
            VARKEL_RECORD(IntervalF);

            float NextRandom() const;

            float min = 0;
            float max = 0;
        };

        Vector2 spawnVelocity;
        IntervalF spawnAngle;            ///< Degrees.
        IntervalF spawnAngularVelocity;  ///< Degrees a second.
        int maxCount = 8;                ///< Copies in each pool.
        bool cacheObjectsOnStart = true;
        std::vector<Pool> bodies;
        SpawnMode mode = SpawnMode::Ordered;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }
        Transform* PrefabReference() const override;

        Rigidbody2D& Spawn() { return Spawn(ToVector2(position)); }
        Rigidbody2D& Spawn(Vector2 point);

    private:
        LogicConnections _connections;
        Vector2 _spawnVelocity;
        int _nextObject = -1;
    };
};

}  // namespace Varkel
