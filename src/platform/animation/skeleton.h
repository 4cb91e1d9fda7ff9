#pragma once

#include <memory>
#include <vector>

#include "platform/animation/animation_driver.h"
#include "platform/animation/cross_fader.h"
#include "platform/animation/skeleton_data.h"
#include "platform/base/event.h"
#include "platform/math/color.h"

namespace Varkel {

class PoseRig;

/// One animation playing, or waiting to, on a track of a skeleton.
struct TrackEntry {
    Ref<AnimationClip> animation;
    int trackIndex = 0;
    bool loop = false;
    float timeScale = 1;
    float trackTime = 0;  ///< Seconds; keeps growing past the end.
    float alpha = 1;      ///< Its weight over the tracks below.
    std::shared_ptr<TrackEntry> next;

    /// Raised each time it reaches the end of its animation.
    Event<TrackEntry&> Completed;

    /// Whether it has played through at least once.
    bool IsComplete() const { return !animation || trackTime >= animation->length; }
};

/// A cut-out figure whose bones are the objects below it, animated on numbered tracks that each keep a queue.
class Skeleton : public AnimationDriver {
    VARKEL_TYPE(Skeleton, AnimationDriver);

    Ref<SkeletonData> data;

    /// Raised once for every entry, when it is replaced, cleared or dropped from its queue.
    Event<const std::shared_ptr<TrackEntry>&> Ended;

    /// Takes the present pose as the setup pose, unless that has been done.
    void Initialize();
    bool IsValid() const { return _rig != nullptr; }

    /// Replaces what the track plays, and its queue. Throws without an animation or for a negative track.
    std::shared_ptr<TrackEntry> SetAnimation(int track, AnimationClip* animation, bool loop);
    /// Plays when the track's last entry next completes, or at once on an empty track.
    std::shared_ptr<TrackEntry> AddAnimation(int track, AnimationClip* animation, bool loop);
    void ClearTrack(int track);

    /// Null for an empty track.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(_tracks.size()); }

    void SetToSetupPose();

    /// Multiplies the colour of every picture on the bones.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Update(float deltaTime) override;

protected:
    /// The property of a bone that the tint multiplies.
    virtual std::string_view ColorProperty() const { return "SpriteRenderer.color"; }

    void OnDestroy() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        CrossFader fader;
    };

    std::shared_ptr<TrackEntry> NewEntry(int track, AnimationClip* animation, bool loop);
    void Begin(const std::shared_ptr<TrackEntry>& entry);
    void EndFrom(std::shared_ptr<TrackEntry> entry);
    void AdvanceTrack(int track, float deltaTime, std::vector<AnimationClip::Cue>& events);

    Color _color = kWhite;
    std::vector<Track> _tracks;
    std::shared_ptr<PoseRig> _rig;
};

/// A `Skeleton` under a canvas, whose pictures are images.
class SkeletonGraphic : public Skeleton {
    VARKEL_TYPE(SkeletonGraphic, Skeleton);

protected:
    std::string_view ColorProperty() const override { return "Image.color"; }
};

}  // namespace Varkel
