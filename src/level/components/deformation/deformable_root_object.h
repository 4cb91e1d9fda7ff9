#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/callback_list.h"

namespace Varkel {

class Joint;
class MeshRenderer;
class PhysicsMaterial;
class Rigidbody;

/// The root of a destructible object whose parts dent, shatter, or wear off their joints.
class DeformableRootObject : public Behaviour {
    VARKEL_TYPE(DeformableRootObject, Behaviour);

public:
    enum class Type { Deformable, Breakable, BreakableJoint };

    /// Tells of a part's damage: the listeners written in content, then those added in code.
    template <class Part>
    struct DamageEvent : Event<const Part&, float> {
        void operator()(const Part& part, float amount) const {
            authored();
            Event<const Part&, float>::operator()(part, amount);
        }

        void ReadContent(const Json& json, ContentReader& reader) { authored.ReadContent(json, reader); }
        static void Describe(TypeBuilder<DamageEvent>& type) { type.Field("authored", &DamageEvent::authored); }

        CallbackList authored;
    };

    /// A part whose own copy of its mesh is pushed in where it is hit.
    struct Deformable {
        VARKEL_RECORD(Deformable);

        /// False when the part has no mesh, and so is left out.
        bool Create(DeformableRootObject& owner);
        void Init();
        void HandleCollision(const Collision& collision);

        float minDeformRadius = 0.5f;     ///< Vertices nearer than this to a contact move.
        float maxDeformDistance = 0.05f;  ///< A vertex that has moved this far moves no more.
        float damageFalloff = 1;          ///< How much less a vertex at the radius moves than one at the contact.
        float damageMultiplier = 1;
        float minDamageTreshold = 0;  ///< Weaker impulses do nothing.
        bool logImpulseMagnitude = false;
        Ref<MeshRenderer> meshFilter;
        DamageEvent<Deformable> onDamageCallbacks;  ///< With the impulse.

        Ref<SceneObject> gameObject;
        Ref<Collider> collider;
        std::vector<Vector3> undeformedVertices;
        std::vector<Vector3> meshVertices;

    private:
        void Dent(Vector3 contact);
    };

    /// A part that gives way to its fragments.
    struct Breakable {
        VARKEL_RECORD(Breakable);

        bool Create(DeformableRootObject& owner);
        void Init();
        void HandleCollision(const Collision& collision);

        float BreakTreshold() const { return breakTreshold; }
        bool Broken() const { return broken; }

        float breakTreshold = 1;  ///< Less damage does nothing.
        bool logImpulseMagnitude = false;
        Ref<MeshRenderer> meshFilter;
        std::vector<Ref<MeshRenderer>> pieces;  ///< Inactive until the break.
        Ref<PhysicsMaterial> piecesPhysicMaterial;
        DamageEvent<Breakable> onDamageCallbacks;  ///< With the damage that broke it.

        Ref<SceneObject> gameObject;
        Ref<DeformableRootObject> root;
        Ref<Collider> collider;
        bool broken = false;
    };

    /// A body whose joint wears for as long as it is under too much tension.
    struct BreakableJoint {
        VARKEL_RECORD(BreakableJoint);

        bool Create(DeformableRootObject& owner);
        void Init();

        /// One physics step.
        void HandleJoint();

        float TotalDurability() const { return totalDurability; }
        float CurrentDurability() const { return currentDurability; }
        void SetCurrentDurability(float durability) { currentDurability = durability; }
        bool Broken() const { return currentDurability < 0; }

        float minTensionTreshold = 0;  ///< Up to this force the joint does not wear.
        float tensionMultiplier = 1;   ///< Wear for each second and unit of force.
        float totalDurability = 0;
        float currentDurability = 0;
        bool logTensionMagnitude = false;
        Ref<Rigidbody> body;
        Ref<Rigidbody> attachedBodyOverride;            ///< What a body without a joint is fixed to; else its parent.
        DamageEvent<BreakableJoint> onDamageCallbacks;  ///< With the wear of the step.

        Ref<SceneObject> gameObject;
        Ref<Collider> collider;
        Ref<Joint> joint;
        float timeAfterBreak = 0;  ///< -1 once the collider has blinked.

    private:
        void Break();
        void BlinkCollider();
    };

    /// Brings a part its collisions, and passes them on to the parts directly below it.
    class DeformableCollisionListener : public Behaviour {
        VARKEL_TYPE(DeformableCollisionListener, Behaviour);

    public:
        Ref<DeformableRootObject> root;
        int index = 0;
        Type type = Type::Deformable;

    private:
        void OnCollisionEnter(const Collision& collision) override;
    };

    /// How quickly damage to a breakable part lessens with the contacts' distance from its centre.
    float globalBreakableDamageFalloff = 1;
    std::vector<Layer> ignoreDamageFrom;
    std::vector<Deformable> deformables;
    std::vector<Breakable> breakables;
    std::vector<BreakableJoint> breakableJoints;

    void OnAfterDeserialize();

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    template <class Part>
    void Prepare(std::vector<Part>& parts, Type type);
};

}  // namespace Varkel
