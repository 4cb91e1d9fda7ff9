#pragma once

#include "platform/scene/transform.h"

namespace Varkel {

/// Puts trees of objects together without running hooks: for the cloner and the template loader.
class SceneBuilder {
public:
    /// A sleeping object under `parent`, or by itself and not yet in the scene.
    static SceneObject& NewObject(std::string name, Transform* parent, bool isTemplate = false) {
        SceneObject& object = New<SceneObject>(std::move(name), isTemplate);
        if (parent) object.GetTransform().Link(parent);
        return object;
    }

    /// Moves a sleeping tree under `parent`, or among the scene's roots when that is null or destroyed.
    static void Place(SceneObject& root, Transform* parent) {
        if (parent && parent->GetSceneObject().IsDying()) parent = nullptr;
        if (parent && parent->GetSceneObject().IsTemplate())
            throw ArgumentError("A template cannot be given children.");
        root.GetTransform().Unlink();
        root.GetTransform().Link(parent);
    }

    /// Runs the creation and enable hooks of a placed tree, as far as it is active.
    static void Wake(SceneObject& root) { root.RefreshActivity(); }
};

}  // namespace Varkel
