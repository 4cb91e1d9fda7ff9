#include "platform/ui/layout/layout.h"

#include <algorithm>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <vector>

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

struct Controller {
    Component* component;
    ILayoutController* controller;
    bool arrangesChildren;
};
using Controllers = std::vector<Controller>;

/// `controllers` is storage that the whole walk reuses, so that a shown canvas is laid out without allocating.
void LayOutAxis(SceneObject& object, RectAxis axis, Controllers& controllers) {
    controllers.clear();
    for (Component* component : ComponentsOf(object)) {
        if (auto* controller = As<ILayoutController>(*component))
            controllers.push_back({component, controller, controller->ArrangesChildren()});
    }
    for (const bool arranging : {false, true}) {
        for (const auto& [component, controller, arrangesChildren] : controllers) {
            if (arrangesChildren != arranging || !component->Enabled()) continue;
            axis == kHorizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
        }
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
        if (child->GetSceneObject().ActiveSelf()) LayOutAxis(child->GetSceneObject(), axis, controllers);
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
    // Its own: a controller may lay out part of its content anew while this walk goes on.
    Controllers controllers;
    LayOutAxis(root, kHorizontal, controllers);
    LayOutAxis(root, kVertical, controllers);
}

}  // namespace Varkel
