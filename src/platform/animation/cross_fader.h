#pragma once

#include <span>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace Varkel {

/// One run of a clip.
struct Playback {
    Ref<AnimationClip> clip;
    float time = 0;  ///< Seconds; keeps growing past the end.
    float speed = 1;
    bool loop = false;
    int tag = 0;  ///< For the owner to tell its playbacks apart.

    float presence = 1;  ///< How far it has faded in over the playbacks before it.
    float fadeSeconds = 0;
    float heardUntil = 0;  ///< Events up to and including this time have been raised.

    /// The place in the clip that `time` reaches.
    float ClipTime() const;
    bool IsComplete() const { return time >= clip->length; }
};

/// The current playback, together with those that it is still fading in over.
class CrossFader {
public:
    /// Makes `playback` the current one, at once or fading in over `seconds`.
    void Start(Playback playback, float seconds);
    /// Jumps the current playback to `time` without raising the events in between.
    void Seek(float time);
    void Clear() { _playbacks.clear(); }

    /// Moves every playback on and drops the ones that no longer show.
    void Advance(float deltaTime);

    /// Appends the events that the current playback has passed since the last call.
    void TakeEvents(std::vector<AnimationClip::Cue>& events);

    bool IsEmpty() const { return _playbacks.empty(); }
    bool IsFading() const { return _playbacks.size() > 1; }
    Playback& Current() { return _playbacks.back(); }
    const Playback& Current() const { return _playbacks.back(); }

    /// Oldest first.
    std::span<Playback> Playbacks() { return _playbacks; }
    std::span<const Playback> Playbacks() const { return _playbacks; }

private:
    std::vector<Playback> _playbacks;
};

}  // namespace Varkel
