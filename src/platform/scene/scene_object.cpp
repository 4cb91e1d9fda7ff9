#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/reflect/describe.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/transform.h"

namespace Varkel {

VARKEL_DESCRIBE(SceneObject) {
    VARKEL_STORE(_name, _tag, _layer, _activeSelf);
    VARKEL_METHODS(SetActive);
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& object = SceneBuilder::NewObject(std::move(name), nullptr);
    SceneBuilder::Place(object, parent);
    SceneBuilder::Wake(object);
    return object;
}

SceneObject::SceneObject(std::string name, bool isTemplate)
    : _name(std::move(name)), _isTemplate(isTemplate), _transform(&New<Transform>()) {
    Attach(*_transform);
}

std::string SceneObject::Path() const {
    const Transform* parent = _transform->Parent();
    return parent ? parent->GetSceneObject().Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw ArgumentOutOfRangeError("A layer must be from 0 to 31.");
    if (std::exchange(_layer, layer) == layer) return;
    for (Component* component : std::vector(_components)) component->Notify(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool active) {
    if (IsDying() || active == _activeSelf) return;
    _activeSelf = active;
    RefreshActivity();
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.createReflected || !type.Is(Component::StaticType()) || &type == &Transform::StaticType()) {
        throw ArgumentError(type.fullName + " cannot be added as a component.");
    }
    return Attach(static_cast<Component&>(NewObjectOf(type)));
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
    bool received = false;
    for (Component* component : std::vector(_components)) {
        const MethodInfo* found = component->GetType().FindMethod(method);
        if (!found || component->IsDestroyed()) continue;
        received = true;
        component->Guard([&] { found->call(*component, argument); });
    }
    return received;
}

bool SceneObject::Search(Reach reach, Inactive inactive, Visitor visit, void* context) const {
    if (IsDestroyed()) return false;
    for (Component* component : _components) {
        if (visit(*component, context)) return true;
    }
    if (reach == Reach::Ancestors && _transform->Parent()) {
        return _transform->Parent()->GetSceneObject().Search(reach, inactive, visit, context);
    }
    if (reach == Reach::Descendants) {
        for (const Transform* child : _transform->Children()) {
            const SceneObject& object = child->GetSceneObject();
            if (inactive == Inactive::Skip && !object._activeSelf) continue;
            if (object.Search(reach, inactive, visit, context)) return true;
        }
    }
    return false;
}

Component& SceneObject::Attach(Component& component) {
    component._object = this;
    component._transform = _transform;
    _components.push_back(&component);
    if (IsDying()) component.DestroyImmediate();
    component.Refresh();
    return component;
}

void SceneObject::RefreshActivity() {
    const Transform* parent = _transform->Parent();
    std::vector<Component*> affected;
    SpreadActivity(parent ? parent->GetSceneObject()._activeInHierarchy : !_isTemplate, affected);

    // Bodies, renderers and their kin are up before any behaviour wakes, and still up while behaviours go to sleep.
    const auto behaviours = std::ranges::stable_partition(affected, std::not_fn(&Component::IsBehaviour));
    const std::span parts(affected.begin(), behaviours.begin());
    if (_activeInHierarchy) {
        std::ranges::stable_sort(behaviours, {}, &Component::ExecutionOrder);
        for (Component* part : parts) part->EnsureCreated();
        for (Component* component : affected) component->Refresh();
    } else {
        for (Component* behaviour : behaviours) behaviour->Refresh();
        for (Component* part : parts) part->Refresh();
    }
}

void SceneObject::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && _activeSelf && !IsDying();
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    _deactivations += !active;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const Transform* child : _transform->Children()) child->GetSceneObject().SpreadActivity(active, affected);
}

void SceneObject::Dispose() {
    RefreshActivity();

    // Every destroy hook in the tree runs while all of the tree can still be reached.
    const std::vector<Component*> components = GetComponentsInChildren<Component>(Inactive::Include);
    for (const bool behaviours : {true, false}) {
        for (Component* component : components) {
            if (component->IsBehaviour() == behaviours) component->RunDestroyHook();
        }
    }

    for (const Transform* child : std::vector(_transform->Children())) child->GetSceneObject().DestroyImmediate();
    _transform->LeaveHierarchy();
    for (Component* component : std::vector(_components)) component->DestroyImmediate();
}

}  // namespace Varkel
