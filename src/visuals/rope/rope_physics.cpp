/*
 * Builds a chain from transforms, either handed in or created here, and then fits it to a
 * polyline. Construct fills parallel lists in which index i means the same link, with one hinge
 * fewer than links. UpdatePoints relies on those lists and on `linkCount`, so it has to follow a
 * Construct.
 */
#include "visuals/rope/rope_physics.h"

#include "core/glue/engine_extensions.h"
#include "platform/base/log.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/physics2d/joint_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(RopePhysics, linkObjects, linkTransforms, linkBodies, linkCapsules, linkHinges, useExternalTransforms,
              linkCount, length, thickness);

void RopePhysics::Construct(std::vector<Ref<Transform>> transforms) {
    if (transforms.empty()) throw ArgumentError("A rope needs at least one link.");
    if (useExternalTransforms) EngineExtensions::DestroyAllChildren(&GetTransform());

    linkTransforms = std::move(transforms);
    linkCount = static_cast<int>(linkTransforms.size());
    linkObjects.clear();
    linkCapsules.clear();
    linkBodies.clear();
    linkHinges.clear();
    for (const Ref<Transform>& link : linkTransforms) {
        SceneObject& object = link->GetSceneObject();
        linkObjects.push_back(object);
        linkCapsules.push_back(object.GetOrAddComponent<CapsuleCollider2D>());
        linkBodies.push_back(object.GetOrAddComponent<Rigidbody2D>());
    }
    // Each link but the last carries the hinge to its successor, so a single link gets none.
    for (int i = 0; i + 1 < linkCount; ++i) {
        linkHinges.push_back(linkObjects[i]->GetOrAddComponent<HingeJoint2D>());
        linkHinges.back()->SetConnectedBody(linkBodies[i + 1]);
    }
}

void RopePhysics::Construct(int count) {
    if (useExternalTransforms) {
        return Log::Error("RopePhysics is in external transform mode, cannot Construct without transform array");
    }
    // Has to happen before the new pieces are parented here, or they would be destroyed too.
    EngineExtensions::DestroyAllChildren(&GetTransform());

    std::vector<Ref<Transform>> links;
    std::vector<Vector2> points{{0, 0}};
    for (int i = 0; i < count; ++i) {
        links.push_back(SceneObject::Create(fmt::format("piece {}", i)).GetTransform());
        links.back()->SetParent(&GetTransform(), Keep::World);
        // Length 2 and thickness 1 put the points at x 0, 2, 4 and so on.
        points.emplace_back(length * static_cast<float>(i + 1) * thickness, 0);
    }
    // With a count of 0 the list is empty and this call throws.
    Construct(std::move(links));
    UpdatePoints(points, thickness);
}

void RopePhysics::UpdatePoints(std::span<const Vector2> points, float linkThickness) {
    // Three links need exactly four points; any other number is logged and leaves the chain
    // untouched.
    if (points.empty() || std::ssize(points) - 1 != linkCount) {
        return Log::Error("RopePhysics UpdatePoints cannot update point data if array size wont match");
    }
    if (linkThickness <= 0) return Log::Error("RopePhysics thickness cannot be less or equal than 0");

    for (int i = 0; i < linkCount; ++i) {
        // A segment of (2, 0) has span 2 and turns the link a quarter turn, so that its y axis
        // runs along x.
        const Vector2 segment = points[i + 1] - points[i];
        const float span = Length(segment);
        linkTransforms.at(i)->SetLocalPosition(ToVector3(points[i]));
        // About z even for a link that points straight down, or it would leave the plane of its body.
        linkTransforms[i]->SetRotation(AngleAxis(SignedAngle(Vector2(0, 1), segment), kForward));
        // Drops the speed from before the move, which would carry the link off its new place.
        linkBodies.at(i)->SetVelocity({0, 0});
        // The capsule is centred on its offset, so half the span makes it reach from the link's
        // origin to its end.
        linkCapsules.at(i)->SetOffset({0, span / 2});
        linkCapsules[i]->SetSize({linkThickness, span});
        // The anchor is at the top of this link, which is the point where the next one starts.
        if (i + 1 < linkCount) linkHinges.at(i)->SetAnchor({0, span});
    }
}

}  // namespace Varkel
