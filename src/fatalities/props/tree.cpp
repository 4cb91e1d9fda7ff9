#include "fatalities/props/tree.h"

#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Tree, animator, cycle, action);

namespace {

/// A tree cross-fades over this share of the state it goes to.
constexpr float kTreeFade = 0.25f;

}  // namespace

void Tree::PlayAnimation(AnimatorId anim) {
    animator->CrossFade(anim, kTreeFade);
}

}  // namespace Varkel::Kolvark
