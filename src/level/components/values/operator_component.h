/*
 * Declares a calculator fed by two inputs, with a rule for when it sends. The operands stay stored
 * between inputs, so either can change alone and is combined with the last value of the other. The
 * result itself is not kept.
 */
#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Adds, subtracts, multiplies or divides two numbers.
class OperatorComponent : public ComponentKind<OperatorComponent> {
    VARKEL_TYPE(OperatorComponent, ComponentDefinition);

public:
    enum Input { kLeft, kRight, kSend };
    enum Output { kResult };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        enum class Mode { Add, Subtract, Multiply, Divide };

        /// Only `ForEveryInput` sends without being asked.
        enum class TriggerMode { ForEveryInput, ForEveryPair, OnlyManually };

        // Starting sends nothing, even when both operands are preset.
        void Start(const InitArgs&) override {}
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

        TriggerMode TriggerRule() const { return _triggerMode; }
        // Changes the rule for later inputs only; nothing is sent here.
        void SetTriggerRule(TriggerMode rule) { _triggerMode = rule; }
        float Input1Value() const { return _input1Value; }
        void SetInput1Value(float value);
        float Input2Value() const { return _input2Value; }
        void SetInput2Value(float value);

        /// Sends the result.
        void Trigger() { Fire(kResult, Result()); }

        /// Sends the result if the trigger rule says so.
        void TriggerLogic();

    private:
        float Result() const;

        Mode _mode = Mode::Add;
        TriggerMode _triggerMode = TriggerMode::ForEveryInput;
        // Both operands are among the described fields, so one can be preset and only the other
        // sent in.
        float _input1Value = 0;
        float _input2Value = 0;
        LogicConnections _connections;
    };
};

}  // namespace Varkel
