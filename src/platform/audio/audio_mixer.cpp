/*
 * Finds groups by name to set or get their levels, and adds up the levels along a chain of parents
 * to get a loudness factor.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <ranges>

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(AudioMixer, groups);
VARKEL_FIELDS(AudioMixer::Group, name, parent, decibels);

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto group = std::ranges::find(groups, parameter, &Group::name);
    if (group == groups.end()) return false;
    group->decibels = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = std::ranges::find(groups, parameter, &Group::name);
    return group == groups.end() ? std::nullopt : std::optional(group->decibels);
}

float AudioMixer::Gain(std::string_view name) const {
    float decibels = 0;
    // Parents come earlier in the list, so one backward pass meets the whole chain. A group at -6
    // that feeds one at -14 gives -20 decibels, a factor of 0.1.
    for (const Group& group : groups | std::views::reverse) {
        if (group.name != name) continue;
        // Written as a negation so that NaN counts as silent too.
        if (!(group.decibels > kSilentDecibels)) return 0;
        decibels += group.decibels;
        name = group.parent;
    }
    return std::pow(10.f, decibels / 20);
}

}  // namespace Varkel
