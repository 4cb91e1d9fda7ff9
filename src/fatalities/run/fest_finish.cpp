/*
 * Swaps the looks of the target and plays the matching effect when `Stack::Slash` calls `Slice` or
 * `Pierce`. The bodies that `Slice` sets loose are gathered on the first frame. Every look and
 * effect is optional.
 */
#include "fatalities/run/fest_finish.h"

#include "core/effects/a_reusable_item.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FestFinish, normal, cuttable, pierced, sliceEffect, pierceEffect);

void FestFinish::OnFirstFrame() {
    // Inactive children are included, so pieces under a look that is switched off are found as
    // well.
    for (Rigidbody* body : GetComponentsInChildren<Rigidbody>(Inactive::Include)) rbs.emplace_back(body);
    if (cuttable) cuttable->SetActive(false);
}

void FestFinish::Slice() {
    if (cuttable) cuttable->SetActive(true);
    if (normal) normal->SetActive(false);
    for (const Ref<Rigidbody>& body : rbs) {
        if (body) body->SetKinematic(false);
    }
    PlayEffect(sliceEffect.Get());
}

void FestFinish::Pierce() {
    if (normal) normal->SetActive(false);
    if (pierced) pierced->SetActive(true);
    PlayEffect(pierceEffect.Get());
}

void FestFinish::PlayEffect(const SceneObject* effect) const {
    if (!effect) return;
    const Transform& self = GetTransform();
    // The copy goes beside the target, under the same parent, and so does not depend on which look
    // is shown.
    SceneObject& copy = Instantiate(*effect, {self.Parent(), self.GetPose()});
    if (auto* item = copy.GetComponent<AReusableItem>()) item->Play();
}

}  // namespace Varkel::Kolvark
