#pragma once

#include <variant>

#include "platform/assets/asset.h"
#include "platform/audio/pcm_sound.h"
#include "platform/audio/sound_recipe.h"

namespace Varkel {

class ContentReader;

/// A sound: a WAV file, or a recipe that is rendered when it is first heard.
class AudioClip : public Asset {
    VARKEL_TYPE(AudioClip, Asset);

    AudioClip() = default;
    explicit AudioClip(PcmSound sound) : _sound(std::move(sound)) {}

    /// Seconds.
    float Length() const;

    /// The samples; a recipe is rendered anew on each call.
    PcmSound Decode() const;

    void ReadContent(const Json& json, ContentReader& reader);

private:
    std::variant<PcmSound, SoundRecipe> _sound;
};

}  // namespace Varkel
