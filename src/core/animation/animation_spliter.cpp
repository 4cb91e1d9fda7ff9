/*
 * Plays one clip at a speed that is recomputed for each division, so that the clip reaches the
 * division's progress mark when its duration is over. `Start` must fill the updater first;
 * `Update` then compares physics time with the division's length, moves the index on and applies
 * the next speed.
 */
#include "core/animation/animation_spliter.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(AnimationSpliter, animation, divisions);
VARKEL_FIELDS(AnimationSpliter::Division, duration, aimationProgress);

float AnimationSpliter::Updater::GetLastStatesDuration(const AnimationSpliter& splitter) const {
    return splitter.DivisionAt(currentIndex).duration;
}

float AnimationSpliter::Updater::LastStatesTime() const {
    return Time::PhysicsNow() - stateStartTime;
}

float AnimationSpliter::TotalTime() const {
    float total = 0;
    for (const Division& division : divisions) total += division.duration;
    return total;
}

// The first division is fetched before the player is touched, so an empty splitter throws without
// disturbing what is playing.
void AnimationSpliter::Start(int track, AAnimation& player, Updater& updater, int startState) const {
    const Division& first = DivisionAt(0);
    AnimationState* state = player.SetAnimation(track, animation, false, 0);
    updater = {0, state, Time::PhysicsNow(), static_cast<float>(startState), state->Duration()};
    ApplyState(updater, first);
}

// Speed is the stretch of clip to cover divided by the time allowed. In a 2-second clip, going
// from 0 to progress 0.5 in 4 seconds covers 1 second, so the speed is 0.25. The exchange leaves
// the new end as the starting point for the following division.
void AnimationSpliter::ApplyState(Updater& updater, const Division& division) {
    if (!updater.state) throw NullReferenceError("The splitter has not been started.");
    const float from = std::exchange(updater.lastAnimStartTime, division.aimationProgress * updater.animDuration);
    updater.state->SetSpeed((updater.lastAnimStartTime - from) / division.duration);
}

// After the last division it returns false with `indexChanged` true and the index past the end, so
// another call without a new `Start` throws. `FinishCurrentState` works because the elapsed time
// becomes infinite.
bool AnimationSpliter::Update(const AAnimation&, Updater& updater, bool& indexChanged) const {
    indexChanged = !(updater.LastStatesTime() < updater.GetLastStatesDuration(*this));
    if (!indexChanged) return true;
    if (++updater.currentIndex >= std::ssize(divisions)) return false;
    updater.stateStartTime = Time::PhysicsNow();
    ApplyState(updater, divisions[updater.currentIndex]);
    return true;
}

const AnimationSpliter::Division& AnimationSpliter::DivisionAt(int index) const {
    if (index < 0 || index >= std::ssize(divisions)) throw IndexOutOfRangeError("The splitter has no such division.");
    return divisions[index];
}

}  // namespace Varkel
