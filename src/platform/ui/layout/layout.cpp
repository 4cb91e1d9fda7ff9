#include "platform/ui/layout/layout.h"

#include <algorithm>
#include <span>
#include <typeinfo>
#include <unordered_map>

#include "platform/scene/transform.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

namespace {

/// `component` as one of the layout interfaces, or null. Whether a class has it is asked once: a cross-cast for every
/// component of every shown canvas in every frame costs more than the layout itself.
template <class Interface>
Interface* As(Component& component) {
    // By the address of the class's description, which is cheaper to hash than its name; a class that has two
    // only asks twice.
    static std::unordered_map<const std::type_info*, bool> hasInterface;
    const auto [known, isNew] = hasInterface.try_emplace(&typeid(component), false);
    if (isNew) known->second = dynamic_cast<Interface*>(&component) != nullptr;
    return known->second ? dynamic_cast<Interface*>(&component) : nullptr;
}

std::span<Component* const> ComponentsOf(const SceneObject& object) {
    return object.IsDestroyed() ? std::span<Component* const>() : object.Components();
}

void LayOutAxis(SceneObject& object, RectAxis axis) {
    std::vector<std::pair<Component*, ILayoutController*>> controllers;
    for (Component* component : ComponentsOf(object)) {
        if (auto* controller = As<ILayoutController>(*component)) controllers.emplace_back(component, controller);
    }
    std::ranges::stable_sort(controllers, {}, [](const auto& pair) { return pair.second->ArrangesChildren(); });
    for (const auto& [component, controller] : controllers) {
        if (!component->Enabled()) continue;
        axis == kHorizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
    }
    if (axis == kVertical) {
        for (Component* component : ComponentsOf(object)) {
            if (auto* rect = As<RectTransform>(*component)) {
                rect->Drive();
                break;
            }
        }
    }
    for (Transform* child : object.GetTransform().Children()) {
        if (child->GetSceneObject().ActiveSelf()) LayOutAxis(child->GetSceneObject(), axis);
    }
}

}  // namespace

std::optional<float> Layout::PreferredSize(const RectTransform& rect, RectAxis axis) {
    std::optional<float> largest;
    for (Component* component : ComponentsOf(rect.GetSceneObject())) {
        const auto* element = As<ILayoutElement>(*component);
        if (!element || !component->Enabled()) continue;
        largest = std::max(largest.value_or(0), element->PreferredSize(axis));
    }
    return largest;
}

void Layout::Rebuild(SceneObject& root) {
    LayOutAxis(root, kHorizontal);
    LayOutAxis(root, kVertical);
}

}  // namespace Varkel
