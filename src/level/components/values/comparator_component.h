#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Compares numbers with a reference and fires one output or the other.
class ComparatorComponent : public ComponentKind<ComparatorComponent> {
    VARKEL_TYPE(ComparatorComponent, ComponentDefinition);

public:
    enum Input { kSetReference, kCompare, kSend };
    enum Output { kTrue, kFalse };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        enum class ComparisonMode { GraterThan, GraterEqual, Equal, NotEqual, LessEqual, LessThan };
        enum class TriggerMode { OnEveryInput, OnComparisonResultChanged, Manual };

        float value = 0;  ///< The reference at the start.
        ComparisonMode comparisonMode = ComparisonMode::GraterThan;
        TriggerMode triggerMode = TriggerMode::OnEveryInput;
        bool startValue = false;  ///< Stands for the last result until something is compared.

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

        /// Fires the output of the last result.
        void Trigger() { Fire(_lastValue ? kTrue : kFalse); }

    private:
        void Compare(float number);
        bool Holds(float number) const;

        LogicConnections _connections;
        float _value = 0;
        bool _lastValue = false;
    };
};

}  // namespace Varkel
