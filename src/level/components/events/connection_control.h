#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// A switch: forwards a value to one of its outputs, to all or to none. Any input not listed selects that output.
class ConnectionControl : public ComponentKind<ConnectionControl> {
    VARKEL_TYPE(ConnectionControl, ComponentDefinition);

public:
    enum Input { kInput = 100, kEnableAll, kDisableAll, kSelectIndex };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        static constexpr int kAll = -1;
        static constexpr int kNone = -2;

        int connectionCount = 0;  ///< How many outputs an editor shows.
        int defaultIndex = 0;     ///< The output selected at the start, `kAll` or `kNone`.

        void Start(const InitArgs&) override { _selectedIndex = defaultIndex; }
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

        /// Forwards `value` and returns the last target's answer.
        Value Trigger(const Value& value);

        static bool HasInputChannel(int number) { return number >= kInput && number <= kSelectIndex; }

    private:
        LogicConnections _connections;
        int _selectedIndex = 0;
    };
};

}  // namespace Varkel
