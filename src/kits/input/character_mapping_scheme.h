#pragma once

#include <string>
#include <vector>

#include "platform/animation/animator_id.h"
#include "platform/assets/asset.h"

namespace Varkel {

/// The names by which characters' assets refer to animations, attachment points and state modules.
/// A reference is the name's hash: an `AnimatorId`, so that content can write the name.
class CharacterMappingScheme : public Asset {
    VARKEL_TYPE(CharacterMappingScheme, Asset);

    struct Mapping {
        VARKEL_RECORD(Mapping);

        std::string name;

        int Hash() const { return AnimatorId::Hash(name); }
        const std::string& ToString() const { return name; }
    };

    struct AnimationMapping : Mapping {
        VARKEL_RECORD(AnimationMapping, Mapping);

        /// One for each timed section.
        std::vector<std::string> sectionNames;
    };

    using AnimationAttachment = Mapping;
    using Module = Mapping;

    std::vector<AnimationMapping> animations;
    std::vector<AnimationAttachment> animationAttachments;
    std::vector<Module> modules;
};

/// Tells a tool which of a scheme's lists a field refers to.
struct CharacterMappingAttribute {
    enum class Mapping { Animation, AnimationAttachment, Module };

    Mapping map = Mapping::Animation;
};

}  // namespace Varkel
