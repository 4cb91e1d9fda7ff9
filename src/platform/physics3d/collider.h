#pragma once

#include "platform/physics3d/bullet/fixture.h"
#include "platform/physics3d/shape.h"
#include "platform/scene/component.h"

class btCollisionObject;

namespace Varkel {

class PhysicsMaterial;
class PhysicsWorld;
class Rigidbody;

/// A solid or trigger volume that follows its transform, scale included. It belongs to the nearest body on or above
/// its object, and is static without one.
class Collider : public Component {
    VARKEL_TYPE(Collider, Component);

public:
    Collider();
    ~Collider() override;

    /// A trigger stops nothing and reports what overlaps it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// Null stands for a default `PhysicsMaterial`.
    PhysicsMaterial* GetMaterial() const;
    void SetMaterial(PhysicsMaterial* material);

    /// Null for a static collider and while this one is disabled.
    Rigidbody* AttachedBody() const { return _body; }

    /// In world space; an empty box at the object while the collider is disabled.
    Bounds GetBounds();
    /// The nearest point of the volume, which is `point` itself when that is inside.
    Vector3 ClosestPoint(Vector3 point);
    /// The geometry as it now stands in the world. Tests false when there is none.
    const Shape& WorldShape();

    /// What the simulation knows of it: layers, ignored colliders and material.
    const Bullet::Fixture& GetFixture() const { return _fixture; }

    /// Adds a collider of the same kind, with the same settings, to another object.
    Collider& CopyTo(SceneObject& object);

protected:
    /// The geometry at `scale`, placed relative to the object.
    virtual Shape MakeShape(Vector3 scale) = 0;
    /// Whether something other than the collider's own fields has outdated the geometry.
    virtual bool IsOutdated() const { return false; }
    /// Whether the geometry follows something other than the collider's own fields, and so may go out of date.
    virtual bool FollowsOutside() const { return false; }
    /// Whether the collider can walk into a static trigger and be noticed.
    virtual bool IsMobile() const { return _body != nullptr; }

    /// Changes a field that the geometry depends on.
    template <class T>
    void Reshape(T& field, const T& value) {
        const bool changed = !(field == value);
        field = value;
        if (changed) NeedShape();
    }

    void OnFieldsChanged() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

private:
    friend class ContactReporter;
    friend class PhysicsWorld;
    friend class Rigidbody;

    /// What the shape and the mount follow from: on a body, the collider's scale and its place on the body, which stay
    /// as they are while the body moves; without one, or where a turn may change the scale, its place in the world.
    struct Placement {
        uint32_t scale = 0, place = 0;
        bool onBody = false;
        bool operator==(const Placement&) const = default;
    };

    bool IsSolid() const { return !_isTrigger && _shape; }
    Placement CurrentPlacement() const;
    /// Also brings `_worldShape` and `_worldBounds` up to date.
    bool IsDetectable();
    void Attach();
    void AttachTo(Rigidbody* body);
    void Refresh();
    void NeedShape();
    void MarkChanged();
    void UpdateFixture();
    void Push();
    void RemoveStaticObject();

    // What every step reads comes first: a body refreshes its colliders several times a step, and the simulation
    // reads the fixture of every contact.
    bool _isTrigger = false;
    bool _needsShape = true;
    Placement _seenPlacement;
    Rigidbody* _body = nullptr;
    Bullet::Fixture _fixture;
    PhysicsWorld* _world = nullptr;  ///< While enabled.
    Ref<PhysicsMaterial> _material;

    Shape _shape;                ///< Relative to the object; its geometry may be shared with alike colliders.
    uint32_t _shapeVersion = 0;  ///< Counts the shapes made.
    Pose _mount;                 ///< Of the object: relative to the body, or to the world without one.
    Vector3 _scale;              ///< That `_shape` was made for.
    Shape _worldShape;
    Bounds _worldBounds;

    std::unique_ptr<btCollisionObject> _staticObject;
    Shape _staticShape;                ///< Keeps alive what `_staticObject` points at.
    uint32_t _staticShapeVersion = 0;  ///< Of `_shape` when `_staticObject` was made.
    bool _staticChanged = false;
};

}  // namespace Varkel
