/*
 * Sorts a body's contacts into ground, walls and ceilings by the angle of their normals, and runs
 * overlap and cast queries on the same layers. OnEnable turns the settings into one
 * ContactFilter2D and a wall threshold, and must run before the queries. They share that filter
 * and change its angle flags, so each sets the flags it needs before asking.
 */
#include "kits/platformer/surface_filter.h"

#include "core/glue/query_lists_2d.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"

namespace Varkel {

VARKEL_FIELDS(SurfaceFilter, minWallAngle, maxSlopeAngle, solidSurfaceMask, semiSolidSurfaceMask);

namespace {

struct DefaultFilter {
    Ref<SurfaceFilter> filter;
};

}  // namespace

SurfaceFilter& SurfaceFilter::Default() {
    Ref<SurfaceFilter>& filter = Engine::Get<DefaultFilter>().filter;
    if (!filter) {
        filter = New<SurfaceFilter>();
        // Prepares the filter before the shared instance is handed out; later calls return the
        // same one.
        filter->OnEnable();
    }
    return *filter;
}

void SurfaceFilter::OnEnable() {
    _filter = ContactFilter2D{};
    _filter.useTriggers = false;
    _filter.layerMask = solidSurfaceMask | semiSolidSurfaceMask;
    // A flat floor's normal points at 90 degrees, so a maxSlopeAngle of 30 accepts normals from 60
    // to 120.
    _filter.minNormalAngle = 90 - maxSlopeAngle;
    _filter.maxNormalAngle = 90 + maxSlopeAngle;
    UpdateFilter(true, false);
    _minGroundY = std::sin((maxSlopeAngle + 90) * kDeg2Rad);
    // The least horizontal part of a wall's normal: for a minWallAngle of 30 it is about 0.87, so
    // (1, 0) is a wall and (0.7, 0.7) is not.
    _maxWallX = std::cos(minWallAngle * kDeg2Rad);
}

void SurfaceFilter::UpdateFilter(bool useNormal, bool useOutsideOfNormal) {
    _filter.useNormalAngle = useNormal;
    // Inverts the range, so that what is not ground passes.
    _filter.useOutsideNormalAngle = useOutsideOfNormal;
}

Rigidbody2D* SurfaceFilter::FindGround(const Rigidbody2D& rigidbody, Vector2& normal) {
    UpdateFilter(true, false);
    const ContactPoint2DList contacts(rigidbody, _filter);
    if (contacts.Count() == 0) {
        normal = {0, 0};
        return nullptr;
    }
    const ContactPoint2D first = contacts[0];
    normal = first.normal;
    // May be null although ground was found, when the collider has no body; the normal is then
    // still set, whereas without contact it is zero.
    return first.rigidbody.Get();
}

bool SurfaceFilter::IsTouchingGround(const Rigidbody2D& rigidbody) {
    // The angle test is off, so touching a wall or ceiling on the filter's layers counts too.
    UpdateFilter(false, false);
    return rigidbody.IsTouching(_filter);
}

bool SurfaceFilter::IsTouchingLayers(const Rigidbody2D& rigidbody, int layerMask) {
    const LayerMask own = _filter.layerMask;
    _filter.layerMask = layerMask;
    const bool touching = IsTouchingGround(rigidbody);
    // The mask is shared with the other queries, which would otherwise go on searching the
    // caller's layers.
    _filter.layerMask = own;
    return touching;
}

RaycastHit2D SurfaceFilter::CircleCast(Vector2 origin, Vector2 direction, float radius, float distance) {
    UpdateFilter(false, false);
    // Room for one hit; a miss returns a default RaycastHit2D.
    std::array<RaycastHit2D, 1> single;
    return Physics2D::CircleCast(origin, radius, direction, distance, _filter, single) > 0 ? single[0] : RaycastHit2D{};
}

template <class Accept>
Rigidbody2D* SurfaceFilter::FindHighest(const Rigidbody2D& rigidbody, Vector2& point, Vector2& normal, Accept accept) {
    // Ground contacts are dropped by the filter, leaving walls and ceilings for accept to choose
    // from.
    UpdateFilter(true, true);
    const ContactPoint2DList contacts(rigidbody, _filter);
    const ContactPoint2D* best = nullptr;
    ContactPoint2D contact;
    ContactPoint2D found;
    for (int i = 0; i < contacts.Count(); ++i) {
        contact = contacts[i];
        if (!accept(contact.normal)) continue;
        // Strictly higher, so the first of equally high contacts wins: heights 1.2, 1.8, 1.8 give
        // the second.
        if (!best || contact.point.y > found.point.y) {
            found = contact;
            best = &found;
        }
    }
    point = best ? found.point : Vector2{0, 0};
    normal = best ? found.normal : Vector2{0, 0};
    return best ? found.rigidbody.Get() : nullptr;
}

Rigidbody2D* SurfaceFilter::FindCeiling(const Rigidbody2D& rigidbody, Vector2& point, Vector2& normal) {
    // Accepts whatever the filter lets through, so a wall contact is returned if it is the
    // highest.
    return FindHighest(rigidbody, point, normal, [](Vector2) { return true; });
}

Rigidbody2D* SurfaceFilter::FindWallTop(const Rigidbody2D& rigidbody, Vector2& point, Vector2& normal) {
    // Tests both signs, so walls on either side qualify.
    return FindHighest(rigidbody, point, normal, [this](Vector2 n) { return n.x >= _maxWallX || n.x <= -_maxWallX; });
}

Rigidbody2D* SurfaceFilter::FindGroundOnDirection(const Rigidbody2D& rigidbody, Vector2 direction, Vector2& point,
                                                  Vector2& normal) {
    UpdateFilter(false, false);
    const ContactPoint2DList contacts(rigidbody, _filter);
    int best = -1;
    float bestDot = 0;
    for (int i = 0; i < contacts.Count(); ++i) {
        const float dot = Dot(contacts[i].normal, direction);
        // The smallest dot product marks the surface facing the direction most squarely. For (0,
        // -1), a floor with normal (0, 1) scores -1 and beats a wall at 0. There is no threshold,
        // so a lone contact is returned whatever its angle.
        if (best < 0 || dot < bestDot) {
            best = i;
            bestDot = dot;
        }
    }
    if (best < 0) {
        point = normal = {0, 0};
        return nullptr;
    }
    const ContactPoint2D contact = contacts[best];
    point = contact.point;
    normal = contact.normal;
    return contact.rigidbody.Get();
}

Collider2dList SurfaceFilter::OverlapBoundsWithOffset(const Collider2D& collider, Vector2 offset) {
    // Overlaps have no use for a normal, so the layers and the exclusion of triggers do the
    // filtering.
    UpdateFilter(false, false);
    return Collider2dList::OverlapBoundsWithOffset(collider, _filter, offset);
}

}  // namespace Varkel
