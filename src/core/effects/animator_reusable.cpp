/*
 * Uses the animator's enabled flag as the running state: playing switches it on, and both kinds of
 * stop switch it off at once.
 */
#include "core/effects/animator_reusable.h"

#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(AnimatorReusable, animator, startAnims);

void AnimatorReusable::OnAfterDeserialize() {
    if (!animator) animator = GetComponent<Animator>();
}

void AnimatorReusable::OnCreate() {
    // A play that came before this hook has already raised the id and must not be cut off.
    if (RunId() == 0) Stop();
}

void AnimatorReusable::PlayAnim(const std::vector<AnimatorId>& states) {
    if (!states.empty()) animator->Play(Random().Pick(states), 0, 0);
}

void AnimatorReusable::OnPlay() {
    animator->SetEnabled(true);
    PlayAnim(startAnims);
}

void AnimatorReusable::Stop() {
    animator->SetEnabled(false);
}

void AnimatorReusable::StopImmediately() {
    Stop();
}

bool AnimatorReusable::IsActive() const {
    // Normalized time is 1 after one full pass.
    return animator && animator->Enabled() && animator->CurrentState().normalizedTime < 1;
}

}  // namespace Varkel
