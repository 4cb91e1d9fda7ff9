#pragma once

#include "platform/assets/asset.h"
#include "platform/physics2d/collision_2d.h"
#include "platform/scene/layers.h"

namespace Varkel {

class Collider2D;
class Collider2dList;
class Rigidbody2D;

/// What a 2D character counts as ground, wall and ceiling, and the contact and cast queries that tell them apart.
/// One filter object is reused by every query: read a result before making the next query of the same kind.
class SurfaceFilter : public Asset {
    VARKEL_TYPE(SurfaceFilter, Asset);

public:
    /// Degrees from which a contact is a wall.
    float minWallAngle = 80;
    /// The steepest slope that is still ground.
    float maxSlopeAngle = 45;
    LayerMask solidSurfaceMask = 1;
    /// One-way surfaces.
    LayerMask semiSolidSurfaceMask = 2;

    /// Made with the defaults on first use.
    static SurfaceFilter& Default();

    void OnEnable() override;

    int GroundLayerMask() const { return _filter.layerMask; }
    bool IsGroundNormal(Vector2 normal) const { return normal.y >= _minGroundY; }
    void UpdateFilter(bool useNormal, bool useOutsideOfNormal);

    /// The body of the first ground contact, null for none or for a static collider.
    Rigidbody2D* FindGround(const Rigidbody2D& rigidbody, Vector2& normal);
    bool IsTouchingGround(const Rigidbody2D& rigidbody);
    bool IsTouchingLayers(const Rigidbody2D& rigidbody, int layerMask);
    /// An empty hit when nothing is in the way.
    RaycastHit2D CircleCast(Vector2 origin, Vector2 direction, float radius, float distance);
    /// The highest contact that is not ground.
    Rigidbody2D* FindCeiling(const Rigidbody2D& rigidbody, Vector2& point, Vector2& normal);
    /// The highest contact that is steep enough to be a wall.
    Rigidbody2D* FindWallTop(const Rigidbody2D& rigidbody, Vector2& point, Vector2& normal);
    /// The contact whose surface faces `direction` most squarely.
    Rigidbody2D* FindGroundOnDirection(const Rigidbody2D& rigidbody, Vector2 direction, Vector2& point,
                                       Vector2& normal);
    Collider2dList OverlapBoundsWithOffset(const Collider2D& collider, Vector2 offset);

private:
    /// Among the contacts that are not ground, the highest one that `accept` takes.
    template <class Accept>
    Rigidbody2D* FindHighest(const Rigidbody2D& rigidbody, Vector2& point, Vector2& normal, Accept accept);

    float _minGroundY = 0;
    float _maxWallX = 0;
    ContactFilter2D _filter;
};

}  // namespace Varkel
