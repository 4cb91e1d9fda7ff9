#pragma once

#include <vector>

#include "core/effects/a_reusable_item.h"
#include "platform/animation/animator_id.h"

namespace Varkel {

class Animator;

/// An animator as an effect: each play runs one of its start states through once.
class AnimatorReusable : public AReusableItem {
    VARKEL_TYPE(AnimatorReusable, AReusableItem);

    /// The one on its own object unless set.
    Ref<Animator> animator;
    std::vector<AnimatorId> startAnims;

    /// Plays one of `states`, picked at random, from its start.
    void PlayAnim(const std::vector<AnimatorId>& states);

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

    void OnAfterDeserialize();

protected:
    void OnPlay() override;
    void OnCreate() override;
};

}  // namespace Varkel
