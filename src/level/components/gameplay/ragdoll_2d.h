#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

class HingeJoint2D;
class Ragdoll2D;
class Rigidbody2D;

/// Something that can be attached to a `Ragdoll2D`.
class IRagdollModule {
public:
    virtual void AddedToRagdoll(Ragdoll2D& ragdoll) = 0;
    virtual void RemovedFromRagdoll(Ragdoll2D& ragdoll) = 0;

protected:
    ~IRagdollModule() = default;
};

/// A figure of hinged 2D bodies.
class Ragdoll2D : public Behaviour {
    VARKEL_TYPE(Ragdoll2D, Behaviour);

public:
    struct Bone {
        VARKEL_RECORD(Bone);

        Ref<Transform> bone;
        int parent = 0;  ///< Index of the bone it hangs from.
        Ref<Collider2D> collider;
        Ref<Rigidbody2D> body;
        Ref<HingeJoint2D> joint;
    };

    std::vector<Bone> bones;

    /// The nearest ragdoll at or above `body`, or null. Answers are remembered until some ragdoll is enabled.
    static Ragdoll2D* TryGetRagdoll(const Rigidbody2D& body);

    const Bone& MainBone() const { return bones.at(0); }

    /// The mean of the bones' velocities. Setting it keeps their motion relative to each other.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);

    /// Attaches a copy of a template.
    template <class T>
    T& AddModule(const T& source) {
        T& module = Instantiate(source, &GetTransform());
        module.GetTransform().SetLocalPosition(kZero);
        module.AddedToRagdoll(*this);
        _modules.emplace_back(module);
        return module;
    }

    /// The first module that is a `T`, or null.
    template <class T>
    T* GetModule() const {
        for (const Ref<IRagdollModule>& module : _modules) {
            if (T* match = module.As<T>()) return match;
        }
        return nullptr;
    }

    const std::vector<Ref<IRagdollModule>>& GetAllModules() const { return _modules; }

    /// The last module takes the place of the removed one.
    void RemoveModule(IRagdollModule& module);
    void RemoveAllModules();

private:
    void OnEnable() override;

    std::vector<Ref<IRagdollModule>> _modules;
};

}  // namespace Varkel
