#pragma once

#include <deque>
#include <vector>

#include "platform/animation/animated_property.h"
#include "platform/animation/cross_fader.h"

namespace Varkel {

class Transform;

/// Ties clips to the objects under one root, blends them into a pose, and writes that pose to the objects.
/// Whatever a bound clip keys is written every time, with its rest value when nothing playing keys it, for as long as
/// it keeps the parent it had when it was found.
class PoseRig {
public:
    explicit PoseRig(SceneObject& root);

    /// Finds what the clip keys and notes the present values as its rest pose. Logs what it cannot find.
    void Bind(const AnimationClip& clip);

    /// Lets `Tint` reach this property of the root and of every object below it that has one.
    void BindTint(std::string_view property);

    /// Begins a pose from rest.
    void Reset();

    /// Lays bound playbacks over the pose so far. What they do not key shows through.
    void Blend(const CrossFader& layer, float weight = 1, bool additive = false);

    /// Multiplies the tinted properties of the pose so far.
    void Tint(Vector4 color);

    void Write();

    /// Calls the method that the event names: on its target or, without one, on the root or the nearest parent with it.
    void Raise(const AnimationClip::Cue& event);

private:
    struct Slot {
        AnimatedProperty property;
        Vector4 rest;
        bool tinted = false;
        /// The object whose property it is, and its parent when it was found: a path no longer leads to an object
        /// that has been put elsewhere, such as a bomb that leaves the hand.
        Ref<SceneObject> target;
        const Transform* parent = nullptr;
    };

    struct Channel {
        const AnimationClip::Track* track;
        size_t slot;
        bool relative;
    };

    struct BoundClip {
        Ref<const AnimationClip> clip;
        std::vector<Channel> channels;
    };

    const BoundClip* FindBound(const AnimationClip& clip) const;
    size_t SlotFor(AnimatedProperty property, SceneObject& target);
    void BindTrack(const AnimationClip::Track& track, SceneObject& target, BoundClip& bound);
    void Sample(const Playback& playback, bool additive, std::vector<Vector4>& pose) const;
    void Mix(std::vector<Vector4>& pose, const std::vector<Vector4>& target, float weight) const;
    void ReportOnce(std::string problem);

    Ref<SceneObject> _root;
    std::deque<Slot> _slots;  // Writing a slot runs hooks, which may bind more.
    std::vector<BoundClip> _clips;
    std::vector<Vector4> _pose, _layerPose, _clipPose;
    std::vector<std::string> _reported;
};

}  // namespace Varkel
