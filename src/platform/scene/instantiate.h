#pragma once

#include <functional>
#include <optional>

#include "platform/scene/transform.h"

namespace Varkel {

/// Where a copy goes. Without a pose it keeps the original's local position, rotation and scale.
struct Placement {
    Transform* parent = nullptr;
    /// In the world.
    std::optional<Pose> pose;
    /// Sees the placed copy before any of its hooks has run.
    std::function<void(SceneObject& copy)> prepare;
};

/// Copies a template or a live object, with its descendants and under the same name, into the scene.
/// Stored fields are copied, references inside the original point into the copy, and everything else starts fresh.
/// The copy's creation and enable hooks have run when this returns.
SceneObject& Instantiate(const SceneObject& original, const Placement& placement);

/// Copies the object of `original` and returns the twin of that component.
Component& InstantiateComponent(const Component& original, const Placement& placement);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Placement& placement) {
    return static_cast<T&>(InstantiateComponent(original, placement));
}

template <class T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    return Instantiate(original, Placement{parent});
}

template <class T>
T& Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return Instantiate(original, Placement{parent, Pose{position, rotation}});
}

/// Copies the children of `original` as roots of the scene.
void InstantiateChildren(const SceneObject& original);

}  // namespace Varkel
