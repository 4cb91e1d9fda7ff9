#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

namespace Varkel {

/// A tree of volume controls. Each group's level, in decibels, is a parameter of the group's name.
class AudioMixer : public Asset {
    VARKEL_TYPE(AudioMixer, Asset);

    /// What sources without a mixer of their own play through.
    static constexpr std::string_view kMainPath = "sounds/mixer";
    /// At and below this level a group is silent.
    static constexpr float kSilentDecibels = -80;

    struct Group {
        VARKEL_RECORD(Group);

        std::string name;
        /// An earlier group that this one feeds; empty for the output.
        std::string parent;
        float decibels = 0;
    };

    std::vector<Group> groups;

    /// False when there is no such parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// The factor by which a group and those that it feeds scale a sound; 1 for an unknown group.
    float Gain(std::string_view group) const;
};

}  // namespace Varkel
