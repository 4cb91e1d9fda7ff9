/*
 * Carries out the damage to the three kinds of destructible part. For each part Create finds the
 * scene object and tells whether the part is usable; only then may Init run, as it dereferences
 * that object to add the collider, body and joint. Afterwards collisions drive the denting and
 * breaking parts, while joints are polled every physics step.
 */
#include "level/components/deformation/deformable_root_object.h"

#include "platform/base/log.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/fixed_joint.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/physics_material.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace Varkel {

namespace {

// The hull is convex because a moving rigid body generally cannot carry a concave mesh collider.
// An object without a renderer gets a hull with no mesh assigned.
MeshCollider& AddHull(SceneObject& object) {
    auto& hull = object.AddComponent<MeshCollider>();
    hull.SetConvex(true);
    if (const auto* renderer = object.GetComponent<MeshRenderer>()) hull.SetMesh(renderer->mesh.Get());
    return hull;
}

Collider& EnsureCollider(SceneObject& object) {
    Collider* collider = object.GetComponent<Collider>();
    return collider ? *collider : AddHull(object);
}

/// The object's joint, or a new one that fixes it to `holder` or else to its parent.
Joint& EnsureJoint(SceneObject& object, Rigidbody* holder = nullptr) {
    if (Joint* joint = object.GetComponent<Joint>()) return *joint;
    const Transform* parent = object.GetTransform().Parent();
    // The parent is given a body if it has none, since a joint connects bodies.
    if (!holder && parent) holder = &parent->GetSceneObject().GetOrAddComponent<Rigidbody>();
    auto& joint = object.AddComponent<FixedJoint>();
    joint.SetConnectedBody(holder);
    return joint;
}

}  // namespace

bool DeformableRootObject::Deformable::Create(DeformableRootObject&) {
    if (meshFilter) gameObject = meshFilter->GetSceneObject();
    return meshFilter && meshFilter->mesh;
}

void DeformableRootObject::Deformable::Init() {
    collider = EnsureCollider(*gameObject);
    gameObject->GetOrAddComponent<Rigidbody>();
    // A part that is the root object itself gets no joint, which would otherwise tie the whole
    // object to its parent.
    if (!gameObject->GetComponent<DeformableRootObject>()) EnsureJoint(*gameObject);
    // Both lists start equal. Dents build up in meshVertices, while undeformedVertices stays as
    // the reference for how far a vertex has moved.
    undeformedVertices = meshVertices = meshFilter->GetOwnMesh().vertices;
}

void DeformableRootObject::Deformable::HandleCollision(const Collision& collision) {
    const float impulse = Length(collision.impulse);
    if (logImpulseMagnitude) Log::Info("{}", impulse);
    if (impulse < minDamageTreshold) return;

    // Contacts come in world space and vertices are local, so each point is converted first. All
    // contacts are applied before the mesh is written once.
    for (const ContactPoint& contact : collision.contacts)
        Dent(gameObject->GetTransform().InverseTransformPoint(contact.point));
    Mesh& mesh = meshFilter->GetOwnMesh();
    mesh.vertices = meshVertices;
    mesh.MarkChanged();
    // Only a concave mesh collider is handed the dented mesh; a convex one, such as AddHull makes,
    // is left alone.
    if (auto* shell = collider.As<MeshCollider>(); shell && !shell->IsConvex()) shell->SetMesh(&mesh);
    onDamageCallbacks(*this, impulse);
}

// The push is along the line from the contact to the part's origin.
void DeformableRootObject::Deformable::Dent(Vector3 contact) {
    for (std::size_t i = 0; i < meshVertices.size(); ++i) {
        Vector3& vertex = meshVertices[i];
        const float distance = Distance(vertex, contact);
        // A radius of zero skips every vertex here, so the division below never meets it.
        if (distance >= minDeformRadius || Distance(vertex, undeformedVertices[i]) >= maxDeformDistance) continue;
        const float falloff = 1 - distance / minDeformRadius * damageFalloff;
        // The clamp works on each axis. With the default settings, a vertex 0.25 from a contact at
        // (1, 0.06, 0) has a falloff of 0.5; the product (0.5, 0.03, 0) is clamped to (0.05, 0.03,
        // 0) and subtracted.
        vertex -= glm::clamp(contact * falloff, -maxDeformDistance, maxDeformDistance) * damageMultiplier;
    }
}

bool DeformableRootObject::Breakable::Create(DeformableRootObject& owner) {
    root = owner;
    if (meshFilter) gameObject = meshFilter->GetSceneObject();
    return static_cast<bool>(gameObject);
}

void DeformableRootObject::Breakable::Init() {
    collider = EnsureCollider(*gameObject);
    gameObject->GetOrAddComponent<Rigidbody>();
    EnsureJoint(*gameObject);
    for (const Ref<MeshRenderer>& piece : pieces) {
        SceneObject& fragment = piece->GetSceneObject();
        // The physics material goes only on hulls added here; a piece that already has a mesh
        // collider keeps its own.
        if (!fragment.GetComponent<MeshCollider>()) AddHull(fragment).SetMaterial(piecesPhysicMaterial.Get());
        fragment.GetOrAddComponent<Rigidbody>();
        fragment.SetActive(false);
    }
    broken = false;
}

void DeformableRootObject::Breakable::HandleCollision(const Collision& collision) {
    // Without contacts the mean below would divide by zero.
    if (broken || collision.contacts.empty()) return;
    float distances = 0;
    for (const ContactPoint& contact : collision.contacts)
        distances += Length(gameObject->GetTransform().InverseTransformPoint(contact.point));
    const float mean = distances / static_cast<float>(collision.contacts.size());
    // Contacts 1 and 3 away from the origin have a mean of 2, so an impulse of 10 with a falloff
    // of 1 does 10 / (4 * 1 + 1) = 2 damage.
    const float damage = Length(collision.impulse) / (mean * mean * root->globalBreakableDamageFalloff + 1);
    if (logImpulseMagnitude) Log::Info("{}", damage);
    if (damage < breakTreshold) return;

    if (logImpulseMagnitude) Log::Info("BREAK [{}]", gameObject->Name());
    // The whole part's collider goes off before the pieces appear, or they would wake up
    // overlapping it.
    meshFilter->SetEnabled(false);
    collider->SetEnabled(false);
    for (const Ref<MeshRenderer>& piece : pieces) piece->GetSceneObject().SetActive(true);
    // Set before the callbacks, so listeners already see the part as broken and a further
    // collision does nothing.
    broken = true;
    onDamageCallbacks(*this, damage);
}

bool DeformableRootObject::BreakableJoint::Create(DeformableRootObject&) {
    if (body) gameObject = body->GetSceneObject();
    return static_cast<bool>(gameObject);
}

void DeformableRootObject::BreakableJoint::Init() {
    timeAfterBreak = 0;
    collider = EnsureCollider(*gameObject);
    joint = EnsureJoint(*gameObject, attachedBodyOverride.Get());
    currentDurability = totalDurability;
}

void DeformableRootObject::BreakableJoint::HandleJoint() {
    // A sleeping body neither wears its joint nor advances the blink after a break.
    if (!body || body->IsSleeping()) return;
    if (Broken()) return BlinkCollider();
    if (!joint) return;

    const float tension = Length(joint->CurrentForce());
    if (logTensionMagnitude) Log::Info("{}", tension);
    if (tension <= minTensionTreshold) return;

    // At a tension of 100, a multiplier of 1 and a step of 0.02 s the wear is 2, so a durability
    // of 5 goes 3, 1, -1 and the third step breaks the joint. A durability of exactly 0 still
    // holds.
    const float wear = tension * tensionMultiplier * Time::PhysicsDelta();
    currentDurability -= wear;
    if (Broken()) Break();
    // Fires after Break, so on the last step listeners find the joint already gone.
    onDamageCallbacks(*this, wear);
}

void DeformableRootObject::BreakableJoint::Break() {
    if (logTensionMagnitude) Log::Info("BREAK JOINT [{}]", gameObject->Name());
    // The holder has to be read before the joint is destroyed. Passing false turns contacts
    // between the two back on, which the root may have switched off on its first frame.
    const Rigidbody* holder = joint->ConnectedBody();
    if (Collider* other = holder ? holder->GetComponent<Collider>() : nullptr)
        Physics::IgnoreCollision(*collider, *other, false);
    joint->Destroy();
    joint = nullptr;
    body->SetUseGravity(true);
    body->SetKinematic(false);
}

// Leaving the simulation for a step makes it find the contacts that the joint used to suppress.
void DeformableRootObject::BreakableJoint::BlinkCollider() {
    constexpr float kOffAfter = 0.05f;
    constexpr float kOnAfter = 0.06f;
    if (timeAfterBreak < 0) return;
    // With steps of 0.008 s the collider goes off on the seventh call, at 0.056, and comes back on
    // the eighth, at 0.064.
    timeAfterBreak += Time::PhysicsDelta();
    if (timeAfterBreak > kOffAfter) collider->SetEnabled(false);
    if (timeAfterBreak > kOnAfter) {
        collider->SetEnabled(true);
        timeAfterBreak = -1;
    }
}

}  // namespace Varkel
