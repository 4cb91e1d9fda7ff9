/*
 * Steps through a list of animations on one track, with the progress held in an `Updater` that the
 * caller keeps. `Start` fills the updater and plays the first entry; `Update` is then polled, and
 * picks and plays another entry once the current one has stopped. The operation mode decides which
 * entry follows, or that none does.
 */
#include "core/animation/animation_sequence.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(AnimationSequence, operationMode, animations);
VARKEL_FIELDS(AnimationSequence::WeightedAnimation, animation, weight);

// With an empty list the updater is still filled in but nothing is played, and `Update` then
// reports the end at once.
void AnimationSequence::Start(int track, AAnimation& animation, Updater& updater) const {
    const bool weighted = operationMode == OperationMode::WeightedLoop || operationMode == OperationMode::WeightedOnce;
    updater = {animation, track, weighted ? Random().Range(0, Count()) : 0};
    if (!animations.empty()) animation.SetAnimation(track, CurrentId(updater), false, 0);
}

bool AnimationSequence::Update(Updater& updater) const {
    if (updater.finished || animations.empty()) return true;
    if (updater.animation->IsPlaying(updater.track, CurrentId(updater))) return false;
    if (!ChooseNextIndex(updater)) return true;
    updater.animation->SetAnimation(updater.track, CurrentId(updater), false, 0);
    return false;
}

// With three entries, `LoopLast` visits 0, 1, 2, 2 and so on, replaying the last one, while
// `PlayStraight` leaves the switch when the index reaches 3 and marks the updater finished.
bool AnimationSequence::ChooseNextIndex(Updater& updater) const {
    switch (operationMode) {
        case OperationMode::LoopLast:
            updater.currentIndex = Clamp(updater.currentIndex + 1, 0, Count() - 1);
            return true;
        case OperationMode::WeightedLoop: return ChooseByWeight(updater);
        case OperationMode::PlayStraight:
            if (++updater.currentIndex < Count()) return true;
            break;
        case OperationMode::WeightedOnce: break;
    }
    updater.finished = true;
    return false;
}

bool AnimationSequence::ChooseByWeight(Updater& updater) const {
    float total = 0;
    for (const WeightedAnimation& entry : animations) total += entry.weight;
    const float drawn = Random().Range(0.f, total);
    float sum = 0;
    for (int i = 0; i < Count(); ++i) {
        sum += animations[i].weight;
        if (sum >= drawn) {
            updater.currentIndex = i;
            return true;
        }
    }
    return false;
}

// Marking the updater finished keeps a later `Update` from starting another entry on the stopped
// track.
void AnimationSequence::Stop(Updater& updater) const {
    updater.finished = true;
    updater.animation->StopAnimation(updater.track);
}

int AnimationSequence::CurrentId(const Updater& updater) const {
    if (updater.currentIndex < 0 || updater.currentIndex >= Count()) {
        throw IndexOutOfRangeError("The updater belongs to another sequence.");
    }
    return animations[updater.currentIndex].animation;
}

}  // namespace Varkel
