#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/geometry.h"

namespace Varkel {

/// The behaviour of an `AreaBasedAI`: boxes in the character's facing frame (+x is ahead) and scripted input.
class AreaBasedAIData : public Asset {
    VARKEL_TYPE(AreaBasedAIData, Asset);

public:
    enum class ActionType {
        /// Toward the target by the parameter, away when it is negative.
        WalkInputX,
        /// The parameter is the action; -10 is jump.
        ActionPress,
        ActionRelease,
        /// Seconds.
        WaitTime,
        /// While the character has an active state.
        WaitForAction,
        JumpStart,
        JumpEnd,
        /// At most the parameter's seconds.
        WaitWhileTargetInside
    };

    struct Action {
        VARKEL_RECORD(Action);

        ActionType type = ActionType::WalkInputX;
        float _actionParameter = 0;

        float ActionParameterF() const { return _actionParameter; }
        void SetActionParameterF(float value) { _actionParameter = value; }
        /// Toward zero; what does not fit, infinity included, reads as the smallest int.
        int ActionParameterI() const;
        void SetActionParameterI(int value) { _actionParameter = static_cast<float>(value); }
        std::string ToString() const;
    };

    struct ActionSequence {
        VARKEL_RECORD(ActionSequence);

        std::vector<Action> actions;
    };

    struct Rule {
        VARKEL_RECORD(Rule);

        Rect area;
        float weight = 0;
        ActionSequence actions;

        std::string ToString() const;
    };

    std::vector<Rule> rules;
    Rect detectArea{-10, -5, 20, 10};
    /// A remembered enemy outside it is forgotten.
    Rect releaseArea{-15, -8, 30, 16};
    ActionSequence defaultActions;
};

}  // namespace Varkel
