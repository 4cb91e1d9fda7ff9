/*
 * Gives a level component one audio source, copied from a template or built plain, and lets logic
 * inputs choose the clip it plays.
 */
#include "visuals/presentation/audio_clip_player_component.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_object.h"

namespace Varkel {

VARKEL_COMPONENT(AudioClipPlayerComponent, _audioSourceRes, clips, playOnStart, _parent);

void AudioClipPlayerComponent::Data::Start(const InitArgs& args) {
    if (_audioSourceRes) {
        _instance = Instantiate(*_audioSourceRes, args.parentTr.Get());
    } else {
        SceneObject& object = SceneObject::Create("audio", args.parentTr.Get());
        _instance = object.AddComponent<AudioSource>();
        // Keeps the plain source quiet until `Play` has given it a clip.
        _instance->playOnAwake = false;
    }
    _instance->GetTransform().SetLocalPosition(position);
    if (playOnStart >= 0) Play(playOnStart);
}

void AudioClipPlayerComponent::Data::Play(int index) {
    // `std::ssize` is signed, so a negative index is compared as it is. With no clips at all,
    // every index throws.
    if (index < 0 || index >= std::ssize(clips)) {
        throw ArgumentOutOfRangeError(fmt::format("There is no clip {} of {}.", index, clips.size()));
    }
    _instance->clip = clips[index];
    _instance->Play();
}

Value AudioClipPlayerComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kStop: _instance->Stop(); break;
        case kPlayIndex: Play(static_cast<int>(input.AsFloat())); break;
        case kPlayRandom: Play(Random().Range(0, static_cast<int>(clips.size()))); break;
        // With three clips, input 2 plays the last one and input 3 throws.
        default: Play(index); break;
    }
    return {};
}

}  // namespace Varkel
