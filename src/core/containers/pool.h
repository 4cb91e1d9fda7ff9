#pragma once

#include <optional>

#include "core/containers/instance_stack.h"

namespace Varkel {

/// Reuses copies of one scene object, named by a component `T` on it. Pooled copies are switched off.
template <class T>
class Pool {
public:
    /// What new objects are copied from; `Init` switches it off.
    Ref<T> referenceObject;

    Pool() = default;
    explicit Pool(T& reference) : referenceObject(reference) { Init(); }

    /// Must come before `New` and `Recycle`; later calls do nothing.
    void Init() {
        if (_objects) return;
        referenceObject->GetSceneObject().SetActive(false);
        _objects.emplace();
    }

    /// An active object under `parent`: the last one recycled, with its local placement, or else a new copy.
    T& New(Transform* parent) {
        T* recycled = PopAlive(Objects());
        T& object = recycled ? *recycled : Instantiate(*referenceObject, parent);
        object.GetSceneObject().SetActive(true);
        if (recycled) object.GetTransform().SetParent(parent, Keep::Local);
        return object;
    }

    void Recycle(T& object) {
        object.GetSceneObject().SetActive(false);
        Objects().push_back(object);
    }

    static void Describe(TypeBuilder<Pool>& type) { type.Field("referenceObject", &Pool::referenceObject); }

private:
    std::vector<Ref<T>>& Objects() {
        if (!_objects) throw NullReferenceError("The pool is used before its Init.");
        return *_objects;
    }

    std::optional<std::vector<Ref<T>>> _objects;
};

}  // namespace Varkel
