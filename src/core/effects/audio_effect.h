#pragma once

#include <optional>
#include <vector>

#include "core/effects/a_sound_item.h"

namespace Varkel {

/// A sound effect that picks the clip of each phase at random.
class AudioEffect : public ASoundItem {
    VARKEL_TYPE(AudioEffect, ASoundItem);

    using Clips = std::vector<Ref<AudioClip>>;

    Clips startClips, cycleClips, endClips;

    using AReusableItem::Play;
    /// Plays one of `clips`; none silences the source.
    void Play(const Clips& clips, bool loop);

protected:
    AudioClip* ChooseClip(Phase phase) const override;
    float StartVolume() const override { return _defaultVolume.value_or(Volume()); }
    void OnCreate() override;

private:
    std::optional<float> _defaultVolume;
};

}  // namespace Varkel
