#pragma once

#include <unordered_map>

#include "core/containers/instance_stack.h"
#include "platform/base/ordered_map.h"

namespace Varkel {

/// Keeps spare copies of any number of templates, each named by a component `T` on it.
template <class T>
class PrefabCache {
public:
    /// `activateDeactivate` switches copies off while they wait. `keepInstanceReferences` remembers the template of
    /// each copy that is out, which the operations that take only an instance need.
    PrefabCache(bool activateDeactivate, bool keepInstanceReferences)
        : _deactivate(activateDeactivate), _keepInstanceReferences(keepInstanceReferences) {}

    /// The waiting copies of a template, the most recent last.
    std::vector<Ref<T>>& GetList(Ref<T> reference) { return _cache[reference]; }

    /// A copy under `parent` with its local placement: a waiting one if there is any.
    T& Pop(T& reference, Transform* parent) {
        T* waiting = PopAlive(GetList(reference));
        if (!waiting) return Prepare(Instantiate(reference, parent), reference);
        Prepare(*waiting, reference).GetTransform().SetParent(parent, Keep::Local);
        return *waiting;
    }

    void Push(Ref<T> reference, T& instance) {
        PrepareForCache(instance);
        _activeReferences.Remove(instance);
        GetList(reference).push_back(instance);
    }

    void Push(T& instance) {
        if (!TryPush(instance)) throw InvalidOperationError("Reference of specified instance cannot be found.");
    }

    bool TryPush(T& instance) {
        if (!ContainsInstance(instance)) return false;
        Push(_activeReferences.At(instance), instance);
        return true;
    }

    /// Whether `instance` is out.
    bool ContainsInstance(T& instance) const {
        RequireInstanceReferences();
        return _activeReferences.Contains(instance);
    }

    /// Takes back every copy that is out, leaving it under its parent.
    void CacheAllInstances() {
        RequireInstanceReferences();
        for (const auto& [instance, reference] : std::exchange(_activeReferences, {})) {
            if (instance) Push(reference, *instance);
        }
    }

    /// Makes copies under `parent` until at least `count` are waiting.
    void EnsureCount(T& reference, int count, Transform* parent) {
        std::erase_if(GetList(reference), [](const Ref<T>& instance) { return !instance; });
        while (std::ssize(GetList(reference)) < count) Push(reference, Instantiate(reference, parent));
    }

    static T& Instantiate(T& reference, Transform* parent) { return Varkel::Instantiate(reference, parent); }

    /// Marks `instance` as out.
    T& Prepare(T& instance, T& reference) {
        if (_deactivate) instance.GetSceneObject().SetActive(true);
        if (_keepInstanceReferences) _activeReferences[instance] = reference;
        return instance;
    }

    void PrepareForCache(T& instance) const {
        if (_deactivate) instance.GetSceneObject().SetActive(false);
    }

    static InvalidOperationError NewKeepInstanceException() {
        return InvalidOperationError("This function works only if keepInstanceReferences property true.");
    }

private:
    void RequireInstanceReferences() const {
        if (!_keepInstanceReferences) throw NewKeepInstanceException();
    }

    std::unordered_map<Ref<T>, std::vector<Ref<T>>> _cache;
    OrderedMap<Ref<T>, Ref<T>> _activeReferences;
    bool _deactivate;
    bool _keepInstanceReferences;
};

}  // namespace Varkel
