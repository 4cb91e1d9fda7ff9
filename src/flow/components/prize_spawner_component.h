#pragma once

#include <vector>

#include "core/effects/reusable_reference.h"
#include "flow/items/prize_data.h"
#include "level/runtime/component_definition.h"
#include "level/runtime/component_interfaces.h"

namespace Varkel {

class SpriteRenderer;

/// Shows a pickup for one prize drawn from a pool, and pays it when a logic link says it has been collected.
class PrizeSpawnerComponent : public ComponentKind<PrizeSpawnerComponent> {
    VARKEL_TYPE(PrizeSpawnerComponent, ComponentDefinition);

    /// Any input not listed collects.
    enum Input { kCollect, kShow };

    class Data : public BaseComponent, public IChild {
        VARKEL_TYPE(Data, BaseComponent);

        /// Optional; without it the pickup is a bare sprite.
        Ref<SpriteRenderer> visualRes;
        /// For a prize without an icon of its own.
        Ref<Sprite> customIcon;
        float visualScale = 1;
        std::vector<PrizeData> prizePool;
        /// Prepares the top menu again, so that it shows the new balance.
        bool updateHudWhenCollected = false;
        bool autoSpawn = true;
        ReusableReference collectEffect;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }
        Transform* PrefabReference() const override;
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }

        /// Any prize of the pool; null and -1 for an empty one.
        const PrizeData* SelectPrize(int& index) const;
        void InitializeVisual(Transform* parent);
        static SpriteRenderer& CreateAutoVisual();
        void UpdateVisual(SpriteRenderer& renderer, int prizeIndex) const;
        /// False when it has been collected or is not shown yet.
        bool TryCollect();

    private:
        LogicConnections _connections;
        ElementReference _parent;
        Ref<SpriteRenderer> _visual;
        Ref<Transform> _parentTR;
        int _selectedPrize = -1;
        bool _collected = false;
    };
};

}  // namespace Varkel
