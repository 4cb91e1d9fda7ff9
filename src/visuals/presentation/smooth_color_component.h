#pragma once

#include "core/scheduling/action_manager.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

/// Blends a colour towards each one it is given and sends every step of the way. Input 1 jumps; any other blends.
class SmoothColorComponent : public ComponentKind<SmoothColorComponent> {
    VARKEL_TYPE(SmoothColorComponent, ComponentDefinition);

public:
    enum Input { kBlend, kSet };
    /// The current colour.
    enum Output { kColor };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// Seconds of a blend.
        float smoothTime = 0.25f;
        Color startColor = kWhite;
        /// Sends the start colour a physics step after the start.
        bool fireOnAwake = false;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

        Color CurrentColor() const { return _currentColor; }

    private:
        void DelayedInit();
        void UpdateColor(float progress);

        LogicConnections _connections;
        Color _currentColor = kWhite;
        Color _startColor = kWhite;
        Color _targetColor = kWhite;
        Ref<LevelPlayer> _player;
        ActionManager::Action _swapAction;
    };
};

}  // namespace Varkel
