#pragma once

#include <vector>

#include "platform/animation/animation_clip.h"

namespace Varkel {

/// The named animations of a 2D skeleton.
class SkeletonData : public Asset {
    VARKEL_TYPE(SkeletonData, Asset);

    std::vector<Ref<AnimationClip>> animations;
    /// Seconds over which one animation fades into the next on its track.
    float mix = 0.1f;

    /// Null without one.
    AnimationClip* FindAnimation(std::string_view name) const;

    void ReadContent(const Json& json, ContentReader& reader);
};

}  // namespace Varkel
