#pragma once

#include <exception>

#include "platform/scene/scene_object.h"

namespace Varkel {

/// Something attached to a scene object. The platform's bodies, renderers and widgets derive from this directly;
/// game code derives from `Behaviour`.
class Component : public Object {
    VARKEL_TYPE(Component, Object);

    /// Valid in every hook, though not yet in the constructor.
    SceneObject& GetSceneObject() const { return *_object; }
    Transform& GetTransform() const { return *_transform; }

    /// The component's own flag, whether or not its object is active.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from the start of `OnEnable` to the start of `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    // clang-format off
    /// The searches of `SceneObject`, from this component's object.
    template <class T> T* GetComponent() const { return _object->GetComponent<T>(); }
    template <class T> std::vector<T*> GetComponents() const { return _object->GetComponents<T>(); }
    template <class T> T* GetComponentInParent() const { return _object->GetComponentInParent<T>(); }
    template <class T> T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInChildren<T>(inactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentsInChildren<T>(inactive);
    }
    // clang-format on

    /// Runs game code on this component's behalf: an exception is logged with the object's path and goes no further.
    template <class Function>
    void Guard(Function&& function) const {
        try {
            function();
        } catch (const std::exception& error) {
            Report(error);
        }
    }

    /// Whoever writes fields through the type's description, as a clip does, calls this afterwards.
    virtual void OnFieldsChanged() {}

protected:
    /// Once, when the object is first active, even if the component is disabled. Stored fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, if `OnCreate` ran. The object and its descendants can all still be reached.
    virtual void OnDestroy() {}

    /// The object or one of its ancestors got another parent. Only after `OnCreate`, as is the next.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    /// Behaviours with a lower order get each hook first; equals go by the order they were enabled in.
    virtual int ExecutionOrder() const { return 0; }

    void Dispose() override;

private:
    friend class Behaviour;
    friend class BehaviourList;
    friend class SceneObject;
    friend class Transform;

    enum class Stage : uint8_t { New, Creating, Created, Ended };

    virtual bool IsBehaviour() const { return false; }
    virtual void OnRunningChanged() {}

    void EnsureCreated();
    void Refresh();
    void RunDestroyHook();
    void Notify(void (Component::*hook)());
    void Report(const std::exception& error) const;

    SceneObject* _object = nullptr;
    Transform* _transform = nullptr;  ///< The object's, which it keeps for life: one look-up fewer on every pass.
    bool _enabled = true;
    bool _isRunning = false;
    Stage _stage = Stage::New;
};

}  // namespace Varkel
