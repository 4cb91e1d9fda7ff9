#pragma once

#include "platform/animation/animator_id.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Animator;
}

namespace Varkel::Kolvark {

/// A tree that the dinosaur stations sway, or shake.
class Tree : public Behaviour {
    VARKEL_TYPE(Tree, Behaviour);

public:
    Ref<Animator> animator;
    AnimatorId cycle;
    AnimatorId action;

    void PlayAnimation(AnimatorId anim);
};

}  // namespace Varkel::Kolvark
