#include "platform/scene/scene.h"

#include "platform/assets/assets.h"
#include "platform/base/log.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/instantiate.h"

namespace Varkel {
namespace {

constexpr float kLoadedProgress = 0.9f;

SceneObject& LoadTemplate(int index) {
    const std::vector<std::string>& scenes = Engine::Settings().scenes;
    if (index < 0 || index >= std::ssize(scenes))
        throw ArgumentOutOfRangeError(fmt::format("There is no scene {}.", index));
    return Assets::Load<SceneObject>(scenes[index]);
}

void NotifyAll(void (Behaviour::*hook)(bool), bool value) {
    for (Transform* transform : Scene::FindAll<Transform>())
        Behaviour::Broadcast(transform->GetSceneObject(), hook, value);
}

}  // namespace

SceneObject* Scene::FindByName(std::string_view name) {
    for (const Transform* transform : FindAll<Transform>()) {
        if (transform->GetSceneObject().Name() == name) return &transform->GetSceneObject();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (const Transform* transform : FindAll<Transform>()) {
        if (transform->GetSceneObject().HasTag(tag)) found.push_back(&transform->GetSceneObject());
    }
    return found;
}

void Scene::Load(int index) {
    const SceneObject& original = LoadTemplate(index);
    Scene& scene = Engine::Get<Scene>();
    scene.DestroyRoots(/*persistentToo=*/false);
    scene._activeIndex = index;
    InstantiateChildren(original);
    Engine::Current().RequestCollection();
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(int index) {
    return Engine::Get<Scene>()._pendingLoad = std::make_shared<SceneLoad>(SceneLoad{.index = index});
}

void Scene::NotifyFocus(bool hasFocus) {
    NotifyAll(&Behaviour::OnApplicationFocus, hasFocus);
}

void Scene::NotifyPause(bool paused) {
    NotifyAll(&Behaviour::OnApplicationPause, paused);
}

void Scene::ActivatePendingLoad() {
    const std::shared_ptr<SceneLoad> load = std::exchange(_pendingLoad, nullptr);
    if (!load) return;
    try {
        LoadTemplate(load->index);
        load->progress = kLoadedProgress;
        if (!load->allowActivation) {
            _pendingLoad = load;
            return;
        }
        Load(load->index);
        load->progress = 1;
    } catch (const Error& error) {
        Log::Error("{}", error.what());
    }
}

void Scene::DestroyRoots(bool persistentToo) {
    for (const Transform* root : std::vector(_roots)) {
        SceneObject& object = root->GetSceneObject();
        if (persistentToo || !object._isPersistent) object.DestroyImmediate();
    }
}

}  // namespace Varkel
