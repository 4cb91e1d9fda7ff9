#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_id.h"

namespace Varkel {

/// The states that an `Animator` can be in, and the ways between them. Shared, and never changed after loading.
class AnimatorController : public Asset {
    VARKEL_TYPE(AnimatorController, Asset);

    /// Stands for "none" among the indexes of states and parameters.
    static constexpr int kNone = -1;

    /// Every kind of parameter is held as a float; a bool or a trigger is 0 or 1.
    struct Parameter {
        AnimatorId id;
        float initial = 0;
        bool isTrigger = false;  ///< Cleared by the transition that it sets off.
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        int parameter = kNone;
        Test test = Test::NotEqual;
        float operand = 0;

        bool Holds(float value) const;
    };

    struct Transition {
        int target = kNone;
        std::vector<Condition> conditions;
        float exitTime = 0;  ///< The normalised time that the state must have reached.
        float fade = 0.1f;   ///< Seconds.
    };

    struct State {
        AnimatorId id;
        Ref<AnimationClip> clip;
        float speed = 1;
        int speedParameter = kNone;  ///< Multiplies `speed`.
        int timeParameter = kNone;   ///< Sets the normalised time, in place of the clock.
        std::vector<Transition> transitions;

        /// Seconds at its own `speed`.
        float Length() const { return clip->length / speed; }
    };

    struct Layer {
        std::string name;
        float weight = 1;
        bool additive = false;      ///< Offsets count from the layers below rather than from the rest pose.
        std::vector<State> states;  ///< Never empty.
        int initialState = 0;
        std::vector<Transition> fromAnyState;

        int FindState(int id) const;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    /// Seconds over which `Animator::Play` eases out of another state; 0 jumps.
    float blend = 0;

    int FindParameter(int id) const;

    /// The clip of the first state with this id, in any layer; null without one.
    AnimationClip* FindClip(int stateId) const;

    void ReadContent(const Json& json, ContentReader& reader);
};

}  // namespace Varkel
