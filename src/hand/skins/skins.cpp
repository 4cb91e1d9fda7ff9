/*
 * Finds skins in a set, mounts them under an anchor and moves a hand from one to the next. `Wear`
 * does the whole change, with the caller keeping the reference to the active feature between
 * calls.
 */
#include "hand/skins/skins.h"

#include "flow/items/item_set.h"
#include "hand/hand_character.h"
#include "hand/skins/base_hand_feature.h"
#include "platform/animation/animator.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark::Skins {

const SceneObject* Find(const ItemSet& skins, int index) {
    const ItemSet::Item* item = skins.items.Find(index);
    return item ? item->TryGetContent<SceneObject>(0) : nullptr;
}

SceneObject& Mount(const SceneObject& skin, Transform& anchor) {
    // At once: bones are found by name, and the old skin has the same ones.
    while (anchor.ChildCount() > 0) anchor.GetChild(0).GetSceneObject().DestroyImmediate();
    return Instantiate(skin, {.parent = &anchor, .prepare = [](SceneObject& copy) {
                                  // Drops the template's own placement, so the skin sits exactly
                                  // on the anchor.
                                  copy.GetTransform().SetLocalPose({});
                                  copy.GetTransform().SetLocalScale(kOne);
                              }});
}

void Wear(const ItemSet& skins, int index, HandCharacter& hand, Transform& anchor, Ref<BaseHandFeature>& feature) {
    const SceneObject* skin = Find(skins, index);
    if (!skin) return;
    Holdable* held = hand.joint.Holded();
    if (feature) {
        // The old feature is told of a release and its end before `Mount` destroys the old skin;
        // the object itself stays in the hand.
        if (held) feature->ObjectReleased(*held);
        feature->End();
    }

    const SceneObject& copy = Mount(*skin, anchor);
    hand.animationModule.animator = copy.GetComponent<Animator>();
    // The new animator knows nothing of the hand's state, so the current one is played again on
    // it.
    hand.animationModule.PlayAnim(hand.animationModule.CurrentState());
    feature = copy.GetComponent<BaseHandFeature>();
    if (!feature) return;
    feature->Begin(hand);
    // Lets a skin put on in the middle of a grip act on what is already held, after it has begun.
    if (held) feature->ObjectHolded(*held);
}

}  // namespace Varkel::Kolvark::Skins
