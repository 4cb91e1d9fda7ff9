/*
 * Reads a skeleton's clips from content JSON and looks them up by name. The reader makes one clip
 * per member of "animations" and appends it; the lookup scans that list in order and returns the
 * first match.
 */
#include "platform/animation/skeleton_data.h"

#include "platform/base/json.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(SkeletonData, animations, mix);

AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Ref<AnimationClip>& animation : animations) {
        if (animation->Name() == name) return animation.Get();
    }
    return nullptr;
}

void SkeletonData::ReadContent(const Json& json, ContentReader&) {
    for (const auto& [key, value] : json.Members()) {
        if (key != "mix" && key != "animations") value.Fail("a skeleton has no such field");
    }
    // Without this key the field keeps its default of 0.1 seconds.
    if (const Json* seconds = json.Find("mix")) mix = seconds->AsFloat();
    for (const auto& [name, animation] : json.At("animations").Members()) {
        AnimationClip& clip = NewOwned<AnimationClip>(*this);
        clip.SetName(name);
        clip.Read(animation, nullptr);
        animations.emplace_back(clip);
    }
}

}  // namespace Varkel
