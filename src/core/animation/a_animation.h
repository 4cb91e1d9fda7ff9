#pragma once

#include <string>
#include <vector>

#include "core/animation/animation_state.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

/// One of the animations that a player offers.
class Animation {
public:
    virtual ~Animation() = default;

    /// Seconds at speed 1.
    virtual float Duration() const = 0;
};

/// Plays animations by number on numbered tracks, whatever it is that moves the object.
/// An animation id that is not in its list throws `IndexOutOfRangeError`.
class AAnimation : public Behaviour {
    VARKEL_TYPE(AAnimation, Behaviour);

    /// The track of the operations that name none.
    int defaultTrack = 0;

    Event<bool> VisibilityChanged;

    /// Display names, by animation id.
    virtual std::vector<std::string> AnimationList() const = 0;
    virtual const Animation& GetAnimation(int index) const = 0;

    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    /// Plays now, replacing what the track plays.
    virtual AnimationState* SetAnimation(int track, int animationId, bool loop, float crossFadeTime) = 0;
    /// Plays after the track's current animation, or at once on an empty track.
    virtual AnimationState* AddAnimation(int track, int animationId, bool loop) = 0;
    /// Stops the track once its current animation completes.
    virtual void QueueStop(int track) = 0;
    virtual void StopAnimation(int track) = 0;

    virtual bool IsPlaying(int track, int animationId) const = 0;
    virtual bool IsPlaying(const AnimationState* state) const = 0;
    /// Null for an empty track.
    virtual AnimationState* GetCurrent(int track) const = 0;

    /// Shows the current pose now.
    virtual void ForceUpdate() = 0;
    virtual bool PrepareForEditor() = 0;
    /// False while the player cannot work.
    virtual bool EnsureInit() { return true; }

    virtual void SetTrackWeight(int /*track*/, float /*weight*/) {}
    virtual float GetTrackWeight(int /*track*/) const { return 0; }

    AnimationState* PlayAnimation(int track, int animationId, bool loop, float crossFadeTime);
    AnimationState* PlayAnimation(int animationId, bool loop, float crossFadeTime = 0);
    AnimationState* QueueAnimation(int track, int animationId, bool loop);

    /// Leaves the animation running when it is the track's current one.
    AnimationState* PlayIfNotPlaying(int track, int animationId, bool loop);
    AnimationState* PlayIfNotPlaying(int animationId, bool loop);

    /// Plays one after the other, skipping a negative id. Returns the state of the one that starts, or null.
    AnimationState* PlayOrdered(int track, int anim1, int anim2, bool loopLast);
    AnimationState* PlayOrdered(int anim1, int anim2, bool loopLast);

    void StopAnimation() { StopAnimation(defaultTrack); }
    void QueueStop() { QueueStop(defaultTrack); }
    AnimationState* GetCurrent() const { return GetCurrent(defaultTrack); }

protected:
    /// The element of a list of definitions, checked.
    template <class Definitions>
    static auto& DefinitionAt(Definitions& definitions, int id) {
        if (id < 0 || id >= std::ssize(definitions)) {
            throw IndexOutOfRangeError("There is no animation " + std::to_string(id) + ".");
        }
        return definitions[id];
    }

    void OnCreate() override { EnsureInit(); }

private:
    void OnBecameVisible() override { VisibilityChanged(true); }
    void OnBecameInvisible() override { VisibilityChanged(false); }
};

}  // namespace Varkel
