/*
 * Spawns an effect under the component's parent transform, at the start or on a logic input, and
 * stops it on request.
 */
#include "visuals/presentation/effect_component.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(EffectComponent, effect, playOnAwake, _parent, rotation, scale);

void EffectComponent::Data::Start(const InitArgs& args) {
    // Stored even when nothing plays yet, because later play inputs spawn under it.
    _tr = args.parentTr;
    if (playOnAwake) Play(position, _tr.Get());
}

Transform* EffectComponent::Data::PrefabReference() const {
    AReusableItem* item = effect.ReferenceItem();
    return item ? &item->GetTransform() : nullptr;
}

Transform* EffectComponent::Data::Play(Vector3 localPosition, Transform* parent) {
    AReusableItem* item = effect.SpawnItem(localPosition, parent);
    if (!item) return nullptr;
    Transform& transform = item->GetTransform();
    // Set on each spawn, so a reused item does not keep an earlier scale or rotation.
    transform.SetLocalScale(scale);
    transform.SetLocalRotation(rotation);
    return &transform;
}

Value EffectComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kPlay: return Play(position, _tr.Get());
        case kStop: effect.Stop(); return {};
        case kStopImmediately: effect.StopImmediately(); return {};
        // Only the position comes from the input; scale and rotation stay the stored ones.
        case kPlayAt: return Play(input.AsVector(), _tr.Get());
        default: return {};
    }
}

}  // namespace Varkel
