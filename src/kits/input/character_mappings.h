#pragma once

#include "core/animation/animation_spliter.h"
#include "kits/input/character_mapping_scheme.h"
#include "platform/scene/component.h"

namespace Varkel {

/// Names one of a character's animations, and says how many seconds each of its divisions is to take.
struct AnimationSplitDurations {
    VARKEL_RECORD(AnimationSplitDurations);

    AnimatorId splitterId;
    std::vector<float> durations;
};

/// Binds the names of a scheme to one character's animations, bones and modules.
class CharacterMappings : public Component {
    VARKEL_TYPE(CharacterMappings, Component);

    struct State {
        VARKEL_RECORD(State);

        AnimatorId hash;
        /// An `IStateModule`.
        Ref<Component> module;
    };

    struct AimationSplit {
        VARKEL_RECORD(AimationSplit);

        AnimatorId hash;
        AnimationSpliter spliter;
        int track = 0;
    };

    struct AnimationAttachment {
        VARKEL_RECORD(AnimationAttachment);

        AnimatorId hash;
        std::string boneName;
        std::string visualName;
    };

    Ref<CharacterMappingScheme> scheme;
    std::vector<State> modules;
    std::vector<AimationSplit> animations;
    std::vector<AnimationAttachment> animationAttachments;

    /// -1 without such a module.
    int GetModuleIndex(int hash) const;
    /// Writes the durations, as many as there are, into the splitter. Null, and track -1, without such an animation.
    AnimationSpliter* GetAnimation(const AnimationSplitDurations& durations, int& track);
    /// The splitter's animation id. Both are -1 without such an animation.
    int GetAnimation(int hash, int& track);

private:
    AnimationSpliter* FindSplitter(int hash, int& track);
};

}  // namespace Varkel
