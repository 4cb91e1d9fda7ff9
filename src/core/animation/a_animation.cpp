/*
 * Builds the convenience calls on `SetAnimation`, `AddAnimation` and `GetCurrent`, which the
 * concrete player supplies. Overloads without a track use `defaultTrack`.
 */
#include "core/animation/a_animation.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(AAnimation, defaultTrack);

bool AnimationStateSafe::IsPlaying(const AAnimation& animation) const {
    // The id is compared as well as the pointer, so a state object that now bears another id no
    // longer counts.
    return state && state->id == id && animation.IsPlaying(state);
}

AnimationState* AAnimation::PlayAnimation(int track, int animationId, bool loop, float crossFadeTime) {
    return SetAnimation(track, animationId, loop, crossFadeTime);
}

AnimationState* AAnimation::PlayAnimation(int animationId, bool loop, float crossFadeTime) {
    return SetAnimation(defaultTrack, animationId, loop, crossFadeTime);
}

AnimationState* AAnimation::QueueAnimation(int track, int animationId, bool loop) {
    return AddAnimation(track, animationId, loop);
}

AnimationState* AAnimation::PlayIfNotPlaying(int track, int animationId, bool loop) {
    AnimationState* current = GetCurrent(track);
    // A match keeps the running state untouched, and `loop` is then ignored.
    return current && current->AnimationId() == animationId ? current : SetAnimation(track, animationId, loop, 0);
}

AnimationState* AAnimation::PlayIfNotPlaying(int animationId, bool loop) {
    return PlayIfNotPlaying(defaultTrack, animationId, loop);
}

AnimationState* AAnimation::PlayOrdered(int track, int anim1, int anim2, bool loopLast) {
    // Ids -1 and 4 start 4 at once; two negative ids leave the track alone.
    if (anim1 < 0) return anim2 < 0 ? nullptr : SetAnimation(track, anim2, loopLast, 0);
    // Not looped, so that it completes and the second can follow; `loopLast` applies to `anim2`
    // alone.
    AnimationState* first = SetAnimation(track, anim1, false, 0);
    if (anim2 >= 0) AddAnimation(track, anim2, loopLast);
    return first;
}

AnimationState* AAnimation::PlayOrdered(int anim1, int anim2, bool loopLast) {
    return PlayOrdered(defaultTrack, anim1, anim2, loopLast);
}

}  // namespace Varkel
