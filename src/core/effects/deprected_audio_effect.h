#pragma once

#include "core/effects/a_sound_item.h"

namespace Varkel {

/// A sound effect with one clip for each phase, always started at full volume.
class DeprectedAudioEffect : public ASoundItem {
    VARKEL_TYPE(DeprectedAudioEffect, ASoundItem);

    /// Any of them may be missing.
    Ref<AudioClip> startClip, cycleClip, endClip;

    using AReusableItem::Play;
    void Play(AudioClip* clip, bool loop) { PlayClip(clip, loop); }

protected:
    AudioClip* ChooseClip(Phase phase) const override;
    float StartVolume() const override { return 1; }
};

}  // namespace Varkel
