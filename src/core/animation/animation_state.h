#pragma once

#include <memory>

namespace Varkel {

class AAnimation;
struct AnimationStateSafe;

/// The handle of one playing animation. States are pooled and live as long as the engine: a pointer kept after its
/// animation has ended stays safe to use, but may come to describe another. `AnimationStateSafe` notices that.
class AnimationState {
public:
    virtual ~AnimationState() = default;

    /// Rises each time the pool takes the state back.
    int id = 0;

    int Track() const { return _track; }
    void SetTrack(int track) { _track = track; }
    int AnimationId() const { return _animationId; }
    void SetAnimationId(int animationId) { _animationId = animationId; }

    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    /// Seconds at speed 1.
    virtual float Duration() const = 0;
    /// Seconds into the animation.
    virtual float Time() const = 0;
    virtual void SetTime(float time) = 0;
    /// The player's own record of this play.
    virtual const void* RealState() const = 0;
    virtual void SetRealState(std::shared_ptr<void> state) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;

    /// Seconds at the present speed. Setting it changes the speed.
    float PlayDuration() const { return Duration() / Speed(); }
    void SetPlayDuration(float seconds) { SetSpeed(Duration() / seconds); }

    AnimationStateSafe ToSafeReference();

private:
    int _track = 0;
    int _animationId = 0;
};

/// A state together with the id it had, so that its recycling is noticed.
struct AnimationStateSafe {
    AnimationStateSafe() = default;
    explicit AnimationStateSafe(AnimationState* state) : state(state), id(state ? state->id : 0) {}

    bool IsPlaying(const AAnimation& animation) const;

    AnimationState* state = nullptr;
    int id = 0;
};

inline AnimationStateSafe AnimationState::ToSafeReference() {
    return AnimationStateSafe(this);
}

}  // namespace Varkel
