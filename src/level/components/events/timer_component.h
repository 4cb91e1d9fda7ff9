#pragma once

#include <vector>

#include "core/scheduling/action_manager.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

/// Fires output i when the i-th of its times has passed, at most one in a physics step.
class TimerComponent : public ComponentKind<TimerComponent> {
    VARKEL_TYPE(TimerComponent, ComponentDefinition);

public:
    enum Input { kStart, kStop, kSetTime };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        bool startOnAwake = false;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

        /// Starts from zero, running or not.
        void StartTimer();

    private:
        void UpdateTime(float seconds);

        std::vector<float> _times = {1.5f};
        LogicConnections _connections;
        ActionManager::Routine _routine;
        std::size_t _index = 0;
    };
};

}  // namespace Varkel
