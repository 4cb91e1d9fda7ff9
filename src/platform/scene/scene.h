#pragma once

#include <memory>

#include "platform/scene/engine.h"
#include "platform/scene/transform.h"

namespace Varkel {

/// A scene on its way in.
struct SceneLoad {
    /// While false, the loaded scene waits and the old one goes on.
    bool allowActivation = true;
    /// 0.9 once it is loaded and waiting, 1 once it is the active scene.
    float progress = 0;
    int index = 0;

    bool IsDone() const { return progress == 1; }
};

/// Everything that is in the game right now. A scene file is a template whose children become the roots.
class Scene {
public:
    static const std::vector<Transform*>& Roots() { return Engine::Get<Scene>()._roots; }

    /// Every `T`, a component class or an interface, in the order of the hierarchy. It walks the whole scene.
    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        for (const Transform* root : Roots()) {
            if (inactive == Inactive::Skip && !root->GetSceneObject().ActiveSelf()) continue;
            const std::vector<T*> found = root->GetComponentsInChildren<T>(inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    template <class T>
    static T* FindFirst(Inactive inactive = Inactive::Skip) {
        const std::vector<T*> all = FindAll<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }

    /// The first active object of that name, or null.
    static SceneObject* FindByName(std::string_view name);
    /// The active objects with that tag.
    static std::vector<SceneObject*> FindWithTag(std::string_view tag);

    /// Replaces all but the objects kept across scenes by scene `index` of the engine's settings, now.
    static void Load(int index);
    /// The same at the start of a later frame.
    static std::shared_ptr<SceneLoad> LoadAsync(int index);
    /// -1 before any scene has been loaded.
    static int ActiveIndex() { return Engine::Get<Scene>()._activeIndex; }

    /// Whether `object` will outlive the next scene load.
    static bool IsKeptAcrossScenes(const SceneObject& object) {
        return object.GetTransform().Root().GetSceneObject()._isPersistent;
    }

    /// Tell every behaviour what happened to the application.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);

private:
    friend class Engine;
    friend class Transform;

    void ActivatePendingLoad();
    void DestroyRoots(bool persistentToo);

    std::vector<Transform*> _roots;
    int _activeIndex = -1;
    std::shared_ptr<SceneLoad> _pendingLoad;
};

}  // namespace Varkel
