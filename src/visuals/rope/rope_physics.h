#pragma once

#include <span>

#include "platform/scene/behaviour.h"

namespace Varkel {

class CapsuleCollider2D;
class HingeJoint2D;
class Rigidbody2D;

/// Makes a row of objects into a chain of hinged 2D capsules. A link starts at its origin and runs up its y axis.
class RopePhysics : public Behaviour {
    VARKEL_TYPE(RopePhysics, Behaviour);

    std::vector<Ref<SceneObject>> linkObjects;
    std::vector<Ref<Transform>> linkTransforms;
    std::vector<Ref<Rigidbody2D>> linkBodies;
    std::vector<Ref<CapsuleCollider2D>> linkCapsules;
    /// Hinge i sits at the end of link i and holds link i + 1.
    std::vector<Ref<HingeJoint2D>> linkHinges;
    /// The links belong to another object, and this one keeps no children.
    bool useExternalTransforms = false;
    int linkCount = 10;
    /// Links that it makes itself are `thickness` wide and `length` times that long.
    float length = 2;
    float thickness = 1;

    /// Takes at least one transform as its links, adding only the components that they lack.
    void Construct(std::vector<Ref<Transform>> transforms);
    /// Replaces its children by `count` links along the x axis.
    void Construct(int count);

    /// Lays the links at rest along a polyline of one point more than there are links.
    void UpdatePoints(std::span<const Vector2> points, float linkThickness);
};

}  // namespace Varkel
