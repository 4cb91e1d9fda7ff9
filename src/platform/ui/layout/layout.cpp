#include "platform/ui/layout/layout.h"

#include <algorithm>

#include "platform/scene/transform.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

namespace {

void LayOutAxis(SceneObject& object, RectAxis axis) {
    auto controllers = object.GetComponents<ILayoutController>();
    std::ranges::stable_sort(controllers, {}, &ILayoutController::ArrangesChildren);
    for (ILayoutController* controller : controllers) {
        if (!dynamic_cast<Component&>(*controller).Enabled()) continue;
        axis == kHorizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
    }
    if (auto* rect = axis == kVertical ? object.GetComponent<RectTransform>() : nullptr) rect->Drive();
    for (Transform* child : object.GetTransform().Children()) {
        if (child->GetSceneObject().ActiveSelf()) LayOutAxis(child->GetSceneObject(), axis);
    }
}

}  // namespace

std::optional<float> Layout::PreferredSize(const RectTransform& rect, RectAxis axis) {
    std::optional<float> largest;
    for (const ILayoutElement* element : rect.GetSceneObject().GetComponents<ILayoutElement>()) {
        if (!dynamic_cast<const Component&>(*element).Enabled()) continue;
        largest = std::max(largest.value_or(0), element->PreferredSize(axis));
    }
    return largest;
}

void Layout::Rebuild(SceneObject& root) {
    LayOutAxis(root, kHorizontal);
    LayOutAxis(root, kVertical);
}

}  // namespace Varkel
