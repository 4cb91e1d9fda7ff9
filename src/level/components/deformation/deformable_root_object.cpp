/*
 * Sets up a destructible object's parts on its first frame and routes physics events to them.
 * Collisions arrive through a listener on each usable part, which finds the part by kind and
 * index, so the part lists must keep their order and length once prepared. Joint wear comes from
 * the physics step instead.
 */
#include "level/components/deformation/deformable_root_object.h"

#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/joint.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/physics_material.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"

namespace Varkel {

VARKEL_FIELDS(DeformableRootObject::Deformable, minDeformRadius, maxDeformDistance, damageFalloff, damageMultiplier,
              minDamageTreshold, logImpulseMagnitude, meshFilter, onDamageCallbacks);
VARKEL_FIELDS(DeformableRootObject::Breakable, breakTreshold, logImpulseMagnitude, meshFilter, pieces,
              piecesPhysicMaterial, onDamageCallbacks);
VARKEL_FIELDS(DeformableRootObject::BreakableJoint, minTensionTreshold, tensionMultiplier, totalDurability,
              currentDurability, logTensionMagnitude, body, attachedBodyOverride, onDamageCallbacks);
VARKEL_FIELDS(DeformableRootObject::DeformableCollisionListener);
VARKEL_FIELDS(DeformableRootObject, globalBreakableDamageFalloff, ignoreDamageFrom, deformables, breakables,
              breakableJoints);

void DeformableRootObject::OnAfterDeserialize() {
    // A negative falloff could bring the damage divisor to zero: -1 at a mean distance of 1 gives
    // 1 * -1 + 1 = 0.
    globalBreakableDamageFalloff = std::max(globalBreakableDamageFalloff, 0.f);
    for (BreakableJoint& part : breakableJoints) part.currentDurability = part.totalDurability;
}

void DeformableRootObject::OnFirstFrame() {
    Prepare(deformables, Type::Deformable);
    Prepare(breakables, Type::Breakable);
    Prepare(breakableJoints, Type::BreakableJoint);

    // Comes after Prepare, because Init may have added colliders that this search has to find.
    // Ignoring them keeps the root from pushing its own attached parts away.
    Collider* own = GetComponent<Collider>();
    if (!own) return;
    for (Collider* other : GetComponentsInChildren<Collider>()) {
        if (other != own) Physics::IgnoreCollision(*own, *other);
    }
}

void DeformableRootObject::OnPhysicsStep() {
    // Parts that Prepare skipped are visited too; they have no body, so HandleJoint returns at
    // once.
    for (BreakableJoint& part : breakableJoints) part.HandleJoint();
}

template <class Part>
void DeformableRootObject::Prepare(std::vector<Part>& parts, Type type) {
    for (int index = 0; index < std::ssize(parts); ++index) {
        Part& part = parts[index];
        // A skipped part still uses up its index: if the second of three is unusable, the
        // listeners hold 0 and 2.
        if (!part.Create(*this)) continue;
        part.Init();
        auto& listener = part.gameObject->template AddComponent<DeformableCollisionListener>();
        listener.root = this;
        listener.index = index;
        listener.type = type;
    }
}

void DeformableRootObject::DeformableCollisionListener::OnCollisionEnter(const Collision& collision) {
    // An ignored layer stops the collision here for the parts below as well.
    if (!root ||
        std::ranges::count(root->ignoreDamageFrom, collision.collider->GetSceneObject().GetLayer(), &Layer::index))
        return;
    if (type == Type::Breakable) root->breakables.at(index).HandleCollision(collision);
    if (type == Type::Deformable) root->deformables.at(index).HandleCollision(collision);

    // Each child listener passes the collision on in turn, until a child has none. The copied list
    // keeps the loop valid if a damage callback changes the children.
    for (const Transform* child : std::vector(GetTransform().Children())) {
        if (auto* listener = child->GetComponent<DeformableCollisionListener>()) listener->OnCollisionEnter(collision);
    }
}

}  // namespace Varkel
