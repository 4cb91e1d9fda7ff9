#pragma once

#include <string>
#include <vector>

#include "platform/animation/keyed_track.h"
#include "platform/assets/asset.h"
#include "platform/base/value.h"

namespace Varkel {

class ContentReader;

/// Keyed motion for a hierarchy of objects. docs/animation-and-effects.md shows how to write one.
class AnimationClip : public Asset {
    VARKEL_TYPE(AnimationClip, Asset);

    /// One property of one object, or of every object that a pattern matches.
    struct Track {
        std::string target;    ///< A name, a path or a pattern with '*'; empty for the animated object itself.
        std::string property;  ///< "turn", "active", "CanvasGroup.alpha" and so on.
        int axis = -1;         ///< The one component that is keyed, or -1 for all.
        KeyedTrack keys;
        bool optional = false;  ///< A missing target is no error.
        Vector4 sign{1};        ///< These two make a track the mirror image of another.
        float timeShift = 0;
    };

    /// A call of `method` on a component of `target` when playback passes `time`.
    struct Cue {
        float time = 0;
        std::string target;
        std::string method;
        Value argument;
    };

    float length = 1;  ///< Seconds; always positive.
    bool loop = false;
    /// Where two tracks key the same thing in the same way, the later one holds.
    std::vector<Track> tracks;
    std::vector<Cue> events;

    void ReadContent(const Json& json, ContentReader& reader);

    /// Reads a clip that starts from the tracks, length and looping of `base`, when one is given.
    void Read(const Json& json, const AnimationClip* base);

    /// The place in the clip that `seconds` of playback reach.
    float Wrap(float seconds) const;

    Vector4 Sample(const Track& track, float time) const;
};

}  // namespace Varkel
