#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/object.h"
#include "platform/scene/layers.h"

namespace Varkel {

class Component;
class Transform;
class Value;

/// Whether a search of the hierarchy looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a transform and a list of components.
/// The objects of a template are scene objects too, which stand outside the scene and never get hooks.
class SceneObject final : public Object {
    VARKEL_TYPE(SceneObject, Object);

    /// Makes an empty, active object at the origin of `parent` or of the scene.
    static SceneObject& Create(std::string name = "Object", Transform* parent = nullptr);

    /// Use `Create`.
    explicit SceneObject(std::string name, bool isTemplate);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, as in "Enemy/Hip/Head".
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }

    int GetLayer() const { return _layer; }
    void SetLayer(int layer);

    /// The object's own flag, whatever its ancestors' are.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the creation, enable or disable hooks that follow from the change before it returns.
    void SetActive(bool active);

    bool IsTemplate() const { return _isTemplate; }

    /// Lets this object outlive scene loads for as long as it is a root.
    void KeepAcrossScenes() { _isPersistent = true; }

    Transform& GetTransform() const { return *_transform; }

    /// The transform first, then the rest in the order they were added.
    const std::vector<Component*>& Components() const { return _components; }

    /// On an active object the component's creation and enable hooks have run when this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(New<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    /// The first component that is a `T`, a class or an interface; null without one. The plural forms find them all.
    template <class T>
    T* GetComponent() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return All<T>(Reach::Self, Inactive::Include);
    }

    /// Searches this object, always, and then its descendants in pre-order.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Descendants, inactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Descendants, inactive);
    }

    /// Searches this object and then its ancestors, active or not.
    template <class T>
    T* GetComponentInParent() const {
        return First<T>(Reach::Ancestors, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetComponentsInParent() const {
        return All<T>(Reach::Ancestors, Inactive::Include);
    }

    /// Calls the described method of that name on every component that has one, and says whether any had.
    bool SendMessage(std::string_view method, const Value& argument);

private:
    friend class Component;
    friend class Scene;
    friend class SceneBuilder;
    friend class Timers;
    friend class Transform;

    enum class Reach { Self, Descendants, Ancestors };

    /// Returns true to end the search.
    using Visitor = bool (*)(Component& component, void* context);

    bool Search(Reach reach, Inactive inactive, Visitor visit, void* context) const;

    /// `component` as a `T`, or null. A sealed described class is told by its description alone, which is much cheaper
    /// than a cast that has to walk the class tree, and layout asks for such classes thousands of times a frame.
    template <class T>
    static T* Cast(auto& component) {
        using Base = std::remove_cvref_t<decltype(component)>;
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Base, T> && requires { typename T::Self; }) {
            if constexpr (std::is_same_v<typename T::Self, T>) {
                return component.Reflect().type == &T::StaticType() ? static_cast<T*>(&component) : nullptr;
            }
        }
        return dynamic_cast<T*>(&component);
    }

    template <class T>
    T* First(Reach reach, Inactive inactive) const {
        T* found = nullptr;
        const Visitor match = [](Component& component, void* result) {
            return (*static_cast<T**>(result) = Cast<T>(component)) != nullptr;
        };
        Search(reach, inactive, match, &found);
        return found;
    }

    template <class T>
    std::vector<T*> All(Reach reach, Inactive inactive) const {
        std::vector<T*> found;
        const Visitor collect = [](Component& component, void* result) {
            if (T* match = Cast<T>(component)) static_cast<std::vector<T*>*>(result)->push_back(match);
            return false;
        };
        Search(reach, inactive, collect, &found);
        return found;
    }

    Component& Attach(Component& component);
    void RefreshActivity();
    void SpreadActivity(bool parentActive, std::vector<Component*>& affected);
    void Dispose() override;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isTemplate;
    bool _isPersistent = false;
    int _deactivations = 0;  // Waits begun before the last one are void.
    Transform* _transform;
    std::vector<Component*> _components;
};

}  // namespace Varkel
