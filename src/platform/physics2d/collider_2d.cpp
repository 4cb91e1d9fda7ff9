/*
 * Builds Box2D fixtures from a collider's settings and keeps them matched to the scene. Changes
 * only mark the collider stale; Synchronize later compares its placement relative to its carrier
 * with the one last built, and rebuilds if either calls for it. The fixtures go on the attached
 * rigidbody's Box2D body or, without one, on a static body that the collider owns. GetBounds reads
 * the shapes and not the fixtures, so it does not depend on a rebuild.
 */
#include "platform/physics2d/collider_2d.h"

#include "platform/physics2d/colliders_2d.h"
#include "platform/physics2d/world_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

// Column 2, the z axis, is left out because it cannot move a flat shape. The tolerance absorbs
// rounding, which would otherwise rebuild the fixtures of a child whenever its body moves.
bool PlacesAlike(const Matrix4& a, const Matrix4& b) {
    constexpr float kTolerance = 1e-3f;
    return std::ranges::all_of(std::array{0, 1, 3},
                               [&](int i) { return Distance(Vector2(a[i]), Vector2(b[i])) < kTolerance; });
}

}  // namespace

VARKEL_FIELDS(PhysicsMaterial2D, friction, bounciness);
VARKEL_FIELDS(Collider2D, _offset, _isTrigger, _usedByComposite, _oneWay, _material);

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody2D>();
}

Bounds Collider2D::GetBounds() const {
    // Through the body's pose, which an interpolated transform lags behind.
    const Rigidbody2D* body = AttachedRigidbody();
    const Vector3 pose = body ? Vector3(body->Position(), body->Rotation()) : PlanarPose(GetTransform());
    ShapeList2D shapes(ToFrameOf(body ? body->GetTransform() : GetTransform()), _offset);
    AddShapes(shapes);

    b2AABB total{ToBox2d(Vector2(pose)), ToBox2d(Vector2(pose))};
    for (size_t i = 0; i < shapes.Count(); ++i) {
        b2AABB box;
        shapes[i].ComputeAABB(&box, b2Transform(ToBox2d(Vector2(pose)), b2Rot(pose.z * kDeg2Rad)), 0);
        // Box2D pads polygons and edges by b2_polygonRadius, so a box 1 wide would come out 1 + 2
        // * b2_polygonRadius wide. A circle's radius is its real size and stays.
        if (shapes[i].GetType() != b2Shape::e_circle) {
            const b2Vec2 skin(b2_polygonRadius, b2_polygonRadius);
            box = {box.lowerBound + skin, box.upperBound - skin};
        }
        // The first box replaces the starting point, which would stretch the bounds of an offset
        // shape. Without shapes the point remains, with zero extents.
        total.Combine(i == 0 ? box : total, box);
    }
    return {Vector3(FromBox2d(total.GetCenter()), GetTransform().Position().z),
            Vector3(FromBox2d(total.GetExtents()), 0)};
}

void Collider2D::OnEnable() {
    _isStale = true;
    Engine::Get<World2D>().Add(*this);
}

void Collider2D::OnDisable() {
    DestroyFixtures();
    Engine::Get<World2D>().Remove(*this);
}

// Takes away the carrier's position, then its turn, but keeps all scale, since a Box2D body has
// none. With the carrier at (5, 0) turned 90 degrees, a collider at (5, 2) lands at (2, 0).
Matrix4 Collider2D::ToFrameOf(const Transform& carrier) const {
    const Vector3 pose = PlanarPose(carrier);
    Matrix4 toFrame = GetTransform().LocalToWorld();
    toFrame[3] -= Vector4(pose.x, pose.y, 0, 0);
    return Trs(kZero, AngleAxis(-pose.z, kForward), kOne) * toFrame;
}

void Collider2D::Synchronize() {
    const uint32_t version = GetTransform().WorldVersion();
    if (!_isStale && version == _seenVersion) return;
    _seenVersion = version;

    Rigidbody2D* rigidbody = _isStale ? AttachedRigidbody() : _rigidbody.Get();
    if (rigidbody && !rigidbody->_body) rigidbody = nullptr;
    const Matrix4 toBody = ToFrameOf(rigidbody ? rigidbody->GetTransform() : GetTransform());
    if (std::exchange(_isStale, false) || !PlacesAlike(toBody, _toBody)) {
        // Has to come before _rigidbody is replaced, so that ApplyMass reaches the body that loses
        // the fixtures.
        DestroyFixtures();
        _toBody = toBody;
        _rigidbody = rigidbody;
        const b2BodyDef staticBody;
        if (!rigidbody) _staticBody = Engine::Get<World2D>().box2d.CreateBody(&staticBody);
        CreateFixtures(rigidbody ? *rigidbody->_body : *_staticBody);
    }
    // A static collider is its own carrier, so moving or turning it in the plane leaves toBody
    // alike and only shifts the body here.
    if (_staticBody) {
        const Vector3 pose = PlanarPose(GetTransform());
        _staticBody->SetTransform(ToBox2d(Vector2(pose)), pose.z * kDeg2Rad);
    }
}

void Collider2D::CreateFixtures(b2Body& body) {
    const auto* composite = _usedByComposite ? GetComponent<CompositeCollider2D>() : nullptr;
    // An active composite already includes this shape; fixtures here as well would make it collide
    // twice.
    if (composite && composite != this && composite->IsActiveAndEnabled()) return;

    ShapeList2D shapes(_toBody, _offset);
    AddShapes(shapes);
    b2FixtureDef definition;
    definition.isSensor = _isTrigger;
    definition.density = _isTrigger ? 0 : 1;
    definition.friction = _material ? _material->friction : PhysicsMaterial2D::kDefaultFriction;
    definition.restitution = _material ? _material->bounciness : 0;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (size_t i = 0; i < shapes.Count(); ++i) {
        definition.shape = &shapes[i];
        _fixtures.push_back(body.CreateFixture(&definition));
    }
    if (_rigidbody) _rigidbody->ApplyMass();
    body.SetAwake(true);
}

void Collider2D::DestroyFixtures() {
    const bool hadFixtures = !_fixtures.empty();
    // Box2D can report ended contacts from inside DestroyFixture; the list is already empty by
    // then.
    for (b2Fixture* fixture : std::exchange(_fixtures, {})) fixture->GetBody()->DestroyFixture(fixture);
    if (_staticBody) Engine::Get<World2D>().box2d.DestroyBody(std::exchange(_staticBody, nullptr));
    if (hadFixtures && _rigidbody) _rigidbody->ApplyMass();
}

}  // namespace Varkel
