#pragma once

#include <vector>

#include "level/runtime/component_definition.h"
#include "platform/audio/audio_source.h"

namespace Varkel {

class AudioClip;

/// A sound source of the level that plays one of its clips by number.
class AudioClipPlayerComponent : public ComponentKind<AudioClipPlayerComponent> {
    VARKEL_TYPE(AudioClipPlayerComponent, ComponentDefinition);

public:
    /// The inputs from here on are commands; any input below plays the clip of that index.
    static constexpr int c_maxClipCount = 256;
    /// `kPlayIndex` takes a float, truncated.
    enum Input { kStop = c_maxClipCount, kPlayIndex, kPlayRandom };

    class Data : public BaseComponent, public IChild {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// Copied for the source; without one a plain source is made.
        Ref<AudioSource> _audioSourceRes;
        std::vector<Ref<AudioClip>> clips;
        /// The clip played at the start; -1 for none.
        int playOnStart = -1;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        /// A clip that it has, or a command.
        bool HasInputChannel(int number) const {
            return (number >= 0 && number < std::ssize(clips)) || (number >= kStop && number <= kPlayRandom);
        }
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }

        /// Plays the clip from its start, cutting off what was playing. An index outside the clips throws.
        void Play(int index);
        AudioSource* Instance() const { return _instance.Get(); }

    private:
        Ref<AudioSource> _instance;
        ElementReference _parent;
    };
};

}  // namespace Varkel
