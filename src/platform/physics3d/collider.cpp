/*
 * Keeps a collider's shape, pose and bounds in step with its object, and places it in the physics
 * world either as part of the nearest rigid body at or above it or as a static object of its own.
 * Changes raise flags or versions that `Refresh` compares to rebuild the shape or its mount;
 * `WorldShape` caches the result in world space, and `Push` makes a static object of it when there
 * is no body. `_world` is set only while the collider is enabled, and the static object must be
 * gone before it is cleared.
 */
#include "platform/physics3d/collider.h"

#include "platform/physics3d/bullet/convert.h"
#include "platform/physics3d/bullet/simulation.h"
#include "platform/physics3d/physics_material.h"
#include "platform/physics3d/physics_world.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/tolerance.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace Varkel {

VARKEL_FIELDS(PhysicsMaterial, friction, bounciness);
VARKEL_FIELDS(Collider, _isTrigger, _material);

Collider::Collider() {
    _fixture.collider = this;
}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) == isTrigger || !_world) return;
    // Set directly, since `MarkChanged` passes over triggers and `_isTrigger` already holds the
    // new value: a solid part turned trigger would stay in the body's shape.
    if (_body) _body->_needsShape = true;
    _staticChanged = true;
}

PhysicsMaterial* Collider::GetMaterial() const {
    return _material.Get();
}

void Collider::SetMaterial(PhysicsMaterial* material) {
    _material = material;
    if (_world) UpdateFixture();
}

Bounds Collider::GetBounds() {
    // `WorldShape` has to run before `_worldBounds` is read, because it is what updates them. A
    // disabled or shapeless collider gives bounds at its position.
    return _world && WorldShape() ? _worldBounds : Bounds{GetTransform().Position()};
}

Vector3 Collider::ClosestPoint(Vector3 point) {
    return WorldShape() ? _worldShape.ClosestPoint(point) : GetTransform().Position();
}

const Shape& Collider::WorldShape() {
    Refresh();
    // From shape to mount to body: unrotated, a body at (5, 0, 0), a mount of (0, 1, 0) and a
    // shape centred on (0, 0, 2) give (5, 1, 2).
    const Pose pose = (_body ? _body->GetPose() * _mount : _mount) * _shape.pose;
    if (_worldShape.Geometry() != _shape.Geometry() || _worldShape.pose != pose) {
        _worldShape = _shape;
        _worldShape.pose = pose;
        if (_worldShape) _worldBounds = _worldShape.GetBounds();
    }
    return _worldShape;
}

Collider& Collider::CopyTo(SceneObject& object) {
    auto& copy = static_cast<Collider&>(object.AddComponent(GetType()));
    for (const FieldInfo& field : GetType().fields) {
        if (!field.declaringType->Is(StaticType())) continue;
        void* from = field.Of(Reflect().address).address;
        void* to = field.Of(copy.Reflect().address).address;
        if (field.type().kind == TypeKind::ObjectRef) {
            *static_cast<ObjectId*>(to) = *static_cast<ObjectId*>(from);
        } else {
            field.type().assign(to, from);
        }
    }
    // The loop writes straight into the fields, past the setters, so the copy has to be told to
    // rebuild.
    copy.OnFieldsChanged();
    copy.SetEnabled(Enabled());
    return copy;
}

void Collider::OnFieldsChanged() {
    _needsShape = true;
    if (_body) _body->_needsShape = true;
    if (_world) UpdateFixture();
}

bool Collider::IsDetectable() {
    return (!_body || _body->_detectCollisions) && WorldShape();
}

void Collider::OnEnable() {
    _world = &Engine::Get<PhysicsWorld>();
    _world->Add(*this);
    UpdateFixture();
    Attach();
}

void Collider::OnDisable() {
    AttachTo(nullptr);
    RemoveStaticObject();
    // Comes last, as `RemoveStaticObject` still reaches the simulation through `_world`.
    std::exchange(_world, nullptr)->Remove(*this);
}

void Collider::OnParentChanged() {
    if (_world) Attach();
}

void Collider::OnLayerChanged() {
    if (_world) UpdateFixture();
}

// The search starts at the object itself and the nearest body wins. A dying body is passed over,
// so its colliders move on to one further up or become static.
void Collider::Attach() {
    for (Transform* transform = &GetTransform(); transform; transform = transform->Parent()) {
        auto* body = transform->GetComponent<Rigidbody>();
        if (body && !body->IsDying()) return AttachTo(body);
    }
    AttachTo(nullptr);
}

void Collider::AttachTo(Rigidbody* body) {
    if (body == _body) return;
    RemoveStaticObject();
    if (_body) {
        std::erase(_body->_colliders, this);
        _body->_needsShape |= !_isTrigger;
        _body->_settledScale.reset();
    }
    _body = body;
    if (_body) _body->_colliders.push_back(this);
    // The next `Refresh` then finds the shape outdated and marks the change, which makes `Push`
    // build a static object if the collider has just lost its body.
    NeedShape();
}

void Collider::NeedShape() {
    _needsShape = true;
    if (_body) _body->_settledScale.reset();
}

void Collider::UpdateFixture() {
    const int layer = GetSceneObject().GetLayer();
    const Bullet::Fixture defaults;
    // Layer 3 gives bit 8; the layer has to lie between 0 and 31 for the shift to be defined.
    _fixture.layerBit = 1u << layer;
    _fixture.collidesWith = uint32_t(Layers::CollisionMask(layer).bits);
    _fixture.friction = _material ? _material->friction : defaults.friction;
    _fixture.bounciness = _material ? _material->bounciness : defaults.bounciness;
    MarkChanged();  // Contacts that the old layer allowed are forgotten with the shape.
}

void Collider::Refresh() {
    const Transform& transform = GetTransform();
    const bool needsShape = std::exchange(_needsShape, false) || IsOutdated();
    const Placement placement = CurrentPlacement();
    if (!needsShape && placement == _seenPlacement) return;
    _seenPlacement = placement;

    const Vector3 scale = transform.LossyScale();
    if (needsShape || !IsSameScale(scale, _scale)) {
        _scale = scale;
        _shape = _world ? _world->_shapes.Share(MakeShape(scale)) : MakeShape(scale);
        ++_shapeVersion;
        MarkChanged();
    }

    Pose mount;
    if (!_body) {
        mount = transform.GetPose();
    } else if (&_body->GetTransform() != &transform) {
        mount = Inverse(_body->GetTransform().GetPose()) * transform.GetPose();
    }
    // Compared with the mount last stored, not the one last seen, so a slow drift adds up until it
    // passes the tolerance. A mount that is not finite leaves the old one in use.
    const bool moved = !IsSamePlace(mount.position, _mount.position) || !IsSameTurn(mount.rotation, _mount.rotation);
    if ((moved || needsShape) && IsFinite(mount)) {
        _mount = mount;
        MarkChanged();
    }
}

// On a body, only changes between the collider and the body count, so moving the body alone
// rebuilds nothing. Two levels with local versions 3 and 5 give 8, and moving either gives 9.
// Without a body, or under uneven scaling, the world version stands in and any move above counts
// too.
Collider::Placement Collider::CurrentPlacement() const {
    const Transform& transform = GetTransform();
    if (!_body || !transform.HasEvenlyScaledAncestors()) return {.place = transform.WorldVersion()};
    // The local versions only grow, so their sum along a chain that keeps its parents tells of any change in it.
    uint32_t place = 0;
    const Transform* top = &_body->GetTransform();
    for (const Transform* level = &transform; level && level != top; level = level->Parent()) {
        place += level->LocalVersion();
    }
    return {.scale = transform.ScaleVersion(), .place = place, .onBody = true};
}

void Collider::MarkChanged() {
    if (_body && !_isTrigger) _body->_needsShape = true;
    _staticChanged = true;
}

void Collider::Push() {
    Refresh();
    if (_body) return;
    if (!std::exchange(_staticChanged, false)) return;
    // A new shape version means new geometry, which is given to a static object only when it is
    // made, so the old object goes first.
    if (!IsSolid() || _staticShapeVersion != _shapeVersion) RemoveStaticObject();
    if (!IsSolid()) return;

    Bullet::Simulation& simulation = _world->GetSimulation();
    // Held beside the object, since Bullet keeps only a pointer to the geometry.
    _staticShape = WorldShape();
    if (_staticObject) {
        // Wakes what rested at the old place; the call at the end wakes what is near the new one.
        simulation.WakeNeighbours(*_staticObject);
        _staticObject->setWorldTransform(Bullet::ToBullet(_staticShape.pose));
        simulation.updateSingleAabb(_staticObject.get());
    } else {
        _staticObject = std::make_unique<btCollisionObject>();
        _staticObject->setCollisionShape(_staticShape.Geometry());
        _staticObject->setWorldTransform(Bullet::ToBullet(_staticShape.pose));
        Bullet::Simulation::SetFixture(*_staticObject, _fixture);
        simulation.AddStatic(*_staticObject);
        _staticShapeVersion = _shapeVersion;
    }
    simulation.WakeNeighbours(*_staticObject);
}

void Collider::RemoveStaticObject() {
    if (!_staticObject) return;
    // Bodies asleep against the object are woken while it is still in the simulation, or they
    // would go on resting on nothing.
    _world->GetSimulation().WakeNeighbours(*_staticObject);
    _world->GetSimulation().removeCollisionObject(_staticObject.get());
    _staticObject.reset();
    _staticShape = {};
}

}  // namespace Varkel
