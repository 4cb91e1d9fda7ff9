/*
 * Resolves name hashes to the modules and animations of one character by searching its lists in
 * order, so the first of two equal hashes wins. A miss gives -1 or null.
 */
#include "kits/input/character_mappings.h"

#include <algorithm>

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(CharacterMappingScheme, animations, animationAttachments, modules);
VARKEL_FIELDS(CharacterMappingScheme::Mapping, name);
VARKEL_FIELDS(CharacterMappingScheme::AnimationMapping, sectionNames);
VARKEL_FIELDS(AnimationSplitDurations, splitterId, durations);
VARKEL_FIELDS(CharacterMappings, scheme, modules, animations, animationAttachments);
VARKEL_FIELDS(CharacterMappings::State, hash, module);
VARKEL_FIELDS(CharacterMappings::AimationSplit, hash, spliter, track);
VARKEL_FIELDS(CharacterMappings::AnimationAttachment, hash, boneName, visualName);

int CharacterMappings::GetModuleIndex(int hash) const {
    const auto found = std::ranges::find_if(modules, [hash](const State& state) { return state.hash == hash; });
    return found == modules.end() ? -1 : static_cast<int>(found - modules.begin());
}

// The result points into `animations`, so it holds only until that list changes. `track` is
// written on a miss too, as -1.
AnimationSpliter* CharacterMappings::FindSplitter(int hash, int& track) {
    const auto found =
        std::ranges::find_if(animations, [hash](const AimationSplit& split) { return split.hash == hash; });
    track = found == animations.end() ? -1 : found->track;
    return found == animations.end() ? nullptr : &found->spliter;
}

AnimationSpliter* CharacterMappings::GetAnimation(const AnimationSplitDurations& durations, int& track) {
    AnimationSpliter* splitter = FindSplitter(durations.splitterId, track);
    if (!splitter) return nullptr;
    // With 3 divisions and 2 durations, the third division keeps the duration it had; surplus
    // durations are ignored.
    const std::size_t count = std::min(splitter->divisions.size(), durations.durations.size());
    // Written into the stored splitter itself, so the durations remain for later users of the same
    // hash until they are overwritten.
    for (std::size_t i = 0; i < count; ++i) splitter->divisions[i].duration = durations.durations[i];
    return splitter;
}

int CharacterMappings::GetAnimation(int hash, int& track) {
    const AnimationSpliter* splitter = FindSplitter(hash, track);
    return splitter ? splitter->animation : -1;
}

}  // namespace Varkel
