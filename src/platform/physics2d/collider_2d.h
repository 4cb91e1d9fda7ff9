#pragma once

#include "platform/physics2d/physics_material_2d.h"
#include "platform/physics2d/rigidbody_2d.h"

class b2Fixture;

namespace Varkel {

class ShapeList2D;

/// A shape in the x-y plane, scaled with its transform. It joins the nearest body at or above it, or else is static.
class Collider2D : public Component {
    VARKEL_TYPE(Collider2D, Component);

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { Change(_offset, offset); }
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }
    PhysicsMaterial2D* SharedMaterial() const { return _material.Get(); }
    void SetSharedMaterial(Ref<PhysicsMaterial2D> material) { Change(_material, material); }
    /// Lends its shape to the `CompositeCollider2D` on its object, if there is one.
    bool UsedByComposite() const { return _usedByComposite; }
    void SetUsedByComposite(bool used) { Change(_usedByComposite, used); }
    /// Solid only for what comes down onto it. When a contact begins that would push the other side more than 60
    /// degrees away from the collider's up direction (its y axis), the other side passes for as long as the two go on
    /// touching, and the contact counts for nothing: no collision, no contact points. Triggers are not affected.
    bool IsOneWay() const { return _oneWay; }
    void SetOneWay(bool oneWay) { Change(_oneWay, oneWay); }

    /// Null for a static collider.
    Rigidbody2D* AttachedRigidbody() const;
    /// In the world, flat at the transform's z.
    Bounds GetBounds() const;

    void OnFieldsChanged() override { _isStale = true; }

protected:
    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        OnFieldsChanged();
    }

    /// Adds the shape, in the object's space and without the offset.
    virtual void AddShapes(ShapeList2D& shapes) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CompositeCollider2D;
    friend class Physics2D;
    friend class Rigidbody2D;
    friend class World2D;

    void OnParentChanged() override { OnFieldsChanged(); }
    void OnLayerChanged() override { OnFieldsChanged(); }

    Matrix4 ToFrameOf(const Transform& carrier) const;
    void Synchronize();
    void CreateFixtures(b2Body& body);
    void DestroyFixtures();

    Vector2 _offset;
    bool _isTrigger = false;
    bool _usedByComposite = false;
    bool _oneWay = false;
    Ref<PhysicsMaterial2D> _material;

    uint64_t _serial = 0;  // Orders contact events.
    bool _isStale = true;
    uint32_t _seenVersion = 0;
    Matrix4 _toBody;
    Ref<Rigidbody2D> _rigidbody;
    b2Body* _staticBody = nullptr;
    std::vector<b2Fixture*> _fixtures;
    std::vector<Ref<Collider2D>> _ignored;
};

}  // namespace Varkel
