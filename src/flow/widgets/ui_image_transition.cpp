/*
 * Flies sprites by measuring the target box again at each progress step, so that a moving target
 * is still met. TranslateImage takes a renderer from the pool, fills in the flight and gives the
 * action manager two callbacks: Place, which moves and scales the sprite, and Finish, which puts
 * the renderer back. A renderer is thus either in the pool or held by a flight, and a new one is
 * made just when the pool is empty.
 */
#include "flow/widgets/ui_image_transition.h"

#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

VARKEL_FIELDS(UIImageTransition);

UIImageTransition::Endpoint::Endpoint(const Transform* parent, RectTransform& rect) : _transform(rect) {
    // Measured at once, so that there is a last known box even if the rectangle is gone before the
    // first step.
    GetBounds(parent);
}

Bounds UIImageTransition::Endpoint::GetBounds(const Transform* parent) {
    if (_transform) _lastBounds = CalculateBounds(parent);
    return _lastBounds;
}

Bounds UIImageTransition::Endpoint::CalculateBounds(const Transform* parent) const {
    const Rect rect = _transform->GetRect();
    const Bounds local = Bounds::FromMinMax(ToVector3(rect.Min()), ToVector3(rect.Max()));
    return InverseTransformBounds(TransformBounds(local, &_transform->GetTransform()), parent);
}

Bounds UIImageTransition::Endpoint::InverseTransformBounds(const Bounds& bounds, const Transform* parent) {
    if (!parent) return bounds;
    return {parent->InverseTransformPoint(bounds.center), parent->InverseTransformVector(bounds.extents)};
}

Bounds UIImageTransition::Endpoint::TransformBounds(const Bounds& bounds, const Transform* parent) {
    if (!parent) return bounds;
    return {parent->TransformPoint(bounds.center), parent->TransformVector(bounds.extents)};
}

ActionManager::Action UIImageTransition::TranslateImage(TransitionParameters params) {
    // Thrown before a renderer leaves the pool, so a refused call loses none.
    if (!params.sprite) throw ArgumentNullError("An image transition needs a sprite.");
    const std::shared_ptr<Pointer> pointer = TakePointer();
    pointer->value = std::move(params);
    pointer->instance->sprite = pointer->value.sprite;
    pointer->instance->GetSceneObject().SetActive(true);
    // Without this a reused renderer would stay where its last flight ended until the first
    // progress call.
    Place(*pointer, 0);
    return _actionManager.DoTimedAction(
        pointer->value.time, [this, pointer](float progress) { Place(*pointer, progress); },
        [this, pointer](bool completed) { Finish(pointer, completed); });
}

Bounds UIImageTransition::Lerp(const Bounds& b1, const Bounds& b2, float progress) {
    return {Varkel::Lerp(b1.center, b2.center, progress), Varkel::Lerp(b1.extents, b2.extents, progress)};
}

std::shared_ptr<UIImageTransition::Pointer> UIImageTransition::TakePointer() {
    if (_parameterPool.empty()) {
        auto& instance = SceneObject::Create("-", &GetTransform()).AddComponent<SpriteRenderer>();
        if (auto* canvas = GetComponentInParent<Canvas>()) instance.sortingOrder = canvas->Root().sortingOrder + 1;
        return std::make_shared<Pointer>(Pointer{.instance = instance});
    }
    auto pointer = std::move(_parameterPool.back());
    _parameterPool.pop_back();
    return pointer;
}

void UIImageTransition::Place(Pointer& pointer, float progress) const {
    TransitionParameters& flight = pointer.value;
    const Bounds box = Lerp(flight.source, flight.target.GetBounds(flight.simulationParent.Get()), progress);
    // Box size over the sprite's natural size. A 200 by 100 pixel sprite at 100 pixels per unit is
    // 2 by 1, so a 4 by 4 box gives ratios 2 and 4: fitted, it is scaled by 2 and covers 4 by 2;
    // otherwise it is stretched to fill the box.
    const Vector2 ratios = ToVector2(box.Size()) / (flight.sprite->rect.Size() / flight.sprite->pixelsPerUnit);

    Transform& transform = pointer.instance->GetTransform();
    transform.SetLocalPosition(box.center);
    transform.SetLocalScale(flight.fitInFrame ? Vector3(std::min(ratios.x, ratios.y)) : Vector3(ratios, ratios.x));
}

void UIImageTransition::Finish(const std::shared_ptr<Pointer>& pointer, bool completed) {
    const TransitionParameters flight = std::exchange(pointer->value, {});
    pointer->instance->sprite = nullptr;
    pointer->instance->GetSceneObject().SetActive(false);
    // Back in the pool before the callback runs, so that a callback which starts another flight
    // can reuse this renderer. The parameters were moved to a local first, so such a flight cannot
    // overwrite the data being passed.
    _parameterPool.push_back(pointer);
    if (completed && flight.onComplete) flight.onComplete(flight.data);
}

}  // namespace Varkel
