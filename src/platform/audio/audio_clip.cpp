/*
 * Gives WAV files and recipes one face: the importer stores samples, `ReadContent` stores a
 * recipe, and the other methods ask whichever the variant holds.
 */
#include "platform/audio/audio_clip.h"

#include "platform/assets/assets.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

const AssetImporter kWavImporter(".wav", [](const std::string& bytes) -> Asset& {
    return New<AudioClip>(PcmSound::FromWav(bytes));
});

}  // namespace

VARKEL_DESCRIBE(AudioClip) {
    type.info.isDispensable = true;
}

float AudioClip::Length() const {
    return std::visit([](const auto& sound) { return sound.Length(); }, _sound);
}

// A WAV clip hands out a copy of its samples, so callers should keep the result.
PcmSound AudioClip::Decode() const {
    const SoundRecipe* recipe = std::get_if<SoundRecipe>(&_sound);
    return recipe ? PcmSound::FromFloats(recipe->Render(), SoundRecipe::kSampleRate) : std::get<PcmSound>(_sound);
}

void AudioClip::ReadContent(const Json& json, ContentReader&) {
    _sound = SoundRecipe::Read(json);
}

}  // namespace Varkel
