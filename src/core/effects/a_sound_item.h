#pragma once

#include "core/effects/a_reusable_item.h"

namespace Varkel {

class AudioClip;
class AudioSource;

/// What the sound effects share: a start clip, then a clip that loops until the effect is stopped, then an end clip.
class ASoundItem : public AReusableItem {
    VARKEL_TYPE(ASoundItem, AReusableItem);

    /// Unless set, the one on its own object, which is added if need be.
    Ref<AudioSource> audioSource;

    /// Plays the clip from its start; null silences the source.
    void PlayClip(AudioClip* clip, bool loop);

    /// Of the source. The next play resets it.
    float Volume() const;
    void SetVolume(float volume);

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

protected:
    enum class Phase { Start, Cycle, End };

    /// Null when the phase has no clip.
    virtual AudioClip* ChooseClip(Phase phase) const = 0;
    virtual float StartVolume() const = 0;

    AudioSource& Source();

    void OnCreate() override;
    void OnPlay() override;
    void OnFrame() override;
};

}  // namespace Varkel
