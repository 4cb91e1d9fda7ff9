/*
 * Keeps a Box2D body and its scene transform in agreement, in both directions. The body holds the
 * simulated pose, and `_shown` remembers the planar pose last seen in the transform, so a
 * difference between the two means outside code wrote the transform and the body must follow.
 * Around each step the world calls FollowTransform, BeforeStep, AfterStep and Show, in that order.
 * `_body` exists only between OnEnable and OnDisable; outside that time setters just store fields,
 * and OnFieldsChanged pushes them into the next body.
 */
#include "platform/physics2d/rigidbody_2d.h"

#include "platform/physics2d/world_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

// Box2D replaces a mass of zero or less with 1, so ApplyMass raises such values to this instead.
constexpr float kLightestMass = 1e-4f;
/// Smaller differences between a transform and what was written to it are rounding, not a teleport.
constexpr float kMoved = 1e-4f;
// In degrees, while kMoved is in world units.
constexpr float kTurned = 1e-2f;

// The angle is not wrapped: a body that has turned twice reads 720.
Vector3 PoseOf(const b2Body& body) {
    return {FromBox2d(body.GetPosition()), body.GetAngle() * kRad2Deg};
}

// Changes only what differs. The transform keeps its depth, and turning by the difference about
// the world's z axis keeps any tilt out of the plane.
void WritePose(Transform& transform, Vector3 pose) {
    const Vector3 current = PlanarPose(transform);
    const float turn = DeltaAngle(current.z, pose.z);
    if (Vector2(current) != Vector2(pose)) transform.SetPosition({pose.x, pose.y, transform.Position().z});
    if (turn != 0) transform.Rotate(AngleAxis(turn, kForward), Space::World);
}

}  // namespace

VARKEL_FIELDS(Rigidbody2D, _bodyType, _simulated, _mass, _gravityScale, _drag, _angularDrag, _constraints,
              _interpolation, _collisionDetection);

// Looks at the transform first, so a write made a moment ago already counts. Without a body the
// transform is the only pose there is.
Vector2 Rigidbody2D::Position() const {
    FollowTransform();
    return Vector2(_body ? PoseOf(*_body) : PlanarPose(GetTransform()));
}

float Rigidbody2D::Rotation() const {
    FollowTransform();
    return (_body ? PoseOf(*_body) : PlanarPose(GetTransform())).z;
}

// NaN and infinite values are ignored, as is any velocity for a static body. The field keeps the
// value while there is no body, and OnEnable hands it over.
void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!ToBox2d(velocity).IsValid() || _bodyType == RigidbodyType2D::Static) return;
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity(ToBox2d(velocity));
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond) || _bodyType == RigidbodyType2D::Static) return;
    _angularVelocity = Freezes(RigidbodyConstraints2D::FreezeRotation) ? 0 : degreesPerSecond;
    if (_body) _body->SetAngularVelocity(_angularVelocity * kDeg2Rad);
}

// Adds the spin's share, which is at right angles to the arm. At 180 degrees per second, a point
// one unit right of the centre gains pi units per second upwards.
Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    const Vector2 arm = worldPoint - WorldCenterOfMass();
    return _velocity + Vector2(-arm.y, arm.x) * (_angularVelocity * kDeg2Rad);
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    FollowTransform();
    return _body ? FromBox2d(_body->GetWorldCenter()) : Position();
}

// Box2D reports inertia about the body's origin, so mass times squared distance is taken off to
// get it about the centre of mass. With 5 reported, mass 2 and a centre 1 away, the result is 3.
float Rigidbody2D::Inertia() const {
    return _body ? _body->GetInertia() - _body->GetMass() * _body->GetLocalCenter().LengthSquared() : 0;
}

// A force waits for the next step, but an impulse changes the velocity at once. `_velocity` must
// then be read back, or the next ApplyMass would write the old one over it.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!_body || !ToBox2d(force + position).IsValid()) return;
    if (mode == ForceMode2D::Force) return _body->ApplyForce(ToBox2d(force), ToBox2d(position), true);
    _body->ApplyLinearImpulse(ToBox2d(force), ToBox2d(position), true);
    ReadVelocities();
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!_body || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Force) return _body->ApplyTorque(torque, true);
    _body->ApplyAngularImpulse(torque, true);
    ReadVelocities();
}

bool Rigidbody2D::IsSleeping() const {
    return !_body || !_body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

// A collider below a nested Rigidbody2D is found by the walk too, so the attached body is
// compared.
int Rigidbody2D::GetAttachedColliders(std::span<Ref<Collider2D>> results) const {
    size_t count = 0;
    for (Collider2D* collider : GetComponentsInChildren<Collider2D>()) {
        if (count < results.size() && collider->Enabled() && collider->AttachedRigidbody() == this)
            results[count++] = collider;
    }
    return static_cast<int>(count);
}

int Rigidbody2D::GetContacts(const ContactFilter2D& filter, std::span<ContactPoint2D> results) const {
    static thread_local std::vector<ContactPoint2D> points;
    points.clear();
    for (b2ContactEdge* edge = _body ? _body->GetContactList() : nullptr; edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        // Either fixture of a contact may be the one on this body.
        b2Fixture& own = contact.GetFixtureA()->GetBody() == _body ? *contact.GetFixtureA() : *contact.GetFixtureB();
        if (World2D::IsSolid(contact)) World2D::AppendPoints(contact, World2D::ColliderOf(own), points);
    }
    size_t count = 0;
    for (const ContactPoint2D& point : points) {
        if (count < results.size() && filter.Accepts(*point.collider) && filter.AcceptsNormal(point.normal))
            results[count++] = point;
    }
    return static_cast<int>(count);
}

bool Rigidbody2D::IsTouching(const ContactFilter2D& filter) const {
    ContactPoint2D first;
    return GetContacts(filter, {&first, 1}) > 0;
}

// Order matters: SetType and SetFixedRotation can reset the mass and clear velocities, so
// ApplyMass follows them and ReadVelocities comes last to pick up what remains.
void Rigidbody2D::OnFieldsChanged() {
    if (!_body) return;
    static constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    _body->SetType(kTypes[std::clamp(static_cast<int>(_bodyType), 0, 2)]);
    _body->SetEnabled(_simulated);
    _body->SetGravityScale(_gravityScale);
    _body->SetLinearDamping(_drag);
    _body->SetAngularDamping(_angularDrag);
    _body->SetFixedRotation(Freezes(RigidbodyConstraints2D::FreezeRotation));
    _body->SetBullet(_collisionDetection == CollisionDetection2D::Continuous);
    _body->SetAwake(true);
    ApplyMass();
    ReadVelocities();
}

void Rigidbody2D::OnEnable() {
    World2D& world = Engine::Get<World2D>();
    _shown = _beforeStep = PlanarPose(GetTransform());
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2d(Vector2(_shown));
    definition.angle = _shown.z * kDeg2Rad;
    definition.linearVelocity = ToBox2d(_velocity);
    definition.angularVelocity = _angularVelocity * kDeg2Rad;
    _body = world.box2d.CreateBody(&definition);
    world.bodies.push_back(this);
    OnFieldsChanged();
    for (Collider2D* collider : GetComponentsInChildren<Collider2D>()) collider->OnFieldsChanged();
}

// Destroying the body also destroys its fixtures and joints, which the world hears of through
// SayGoodbye. `_body` is already null by then. Clearing the velocities makes a body that is
// enabled again start at rest, unless a new velocity is set meanwhile.
void Rigidbody2D::OnDisable() {
    World2D& world = Engine::Get<World2D>();
    std::erase(world.bodies, this);
    world.box2d.DestroyBody(std::exchange(_body, nullptr));
    _velocity = {};
    _angularVelocity = 0;
}

// True if any bit is shared, so asking for FreezePosition (3) also succeeds when only X (1) is
// frozen.
bool Rigidbody2D::Freezes(RigidbodyConstraints2D axis) const {
    return (static_cast<int>(_constraints) & static_cast<int>(axis)) != 0;
}

/// The shapes say how the mass is spread; `_mass` says how much there is.
void Rigidbody2D::ApplyMass() {
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    const float mass = std::max(kLightestMass, _mass);
    // Scales the inertia with the mass: shapes giving mass 4 and inertia 2 become 0.5 at mass 1.
    // Without shapes there is nothing to scale, and the mass itself serves.
    data.I = data.mass > 0 ? data.I * mass / data.mass : mass;
    data.mass = mass;
    _body->SetMassData(&data);
    // Box2D adjusts the linear velocity when the centre of mass shifts, so the stored one is put
    // back.
    _body->SetLinearVelocity(ToBox2d(_body->GetType() == b2_staticBody ? Vector2() : _velocity));
}

void Rigidbody2D::ReadVelocities() {
    _velocity = FromBox2d(_body->GetLinearVelocity());
    _angularVelocity = _body->GetAngularVelocity() * kRad2Deg;
}

// `_beforeStep` jumps along, so interpolation does not sweep across the gap. `_shown` is read back
// from the transform, so FollowTransform does not take this write for an outside one.
void Rigidbody2D::Teleport(Vector2 position, float degrees) {
    if (!ToBox2d(position).IsValid() || !std::isfinite(degrees)) return;
    _beforeStep = {position, degrees};
    WritePose(GetTransform(), _beforeStep);
    _shown = PlanarPose(GetTransform());
    if (!_body) return;
    _body->SetTransform(ToBox2d(position), degrees * kDeg2Rad);
    _body->SetAwake(true);
}

void Rigidbody2D::FollowTransform() const {
    if (!_body) return;
    const Vector3 seen = PlanarPose(GetTransform());
    const bool moved = Distance(Vector2(seen), Vector2(_shown)) > kMoved;
    const bool turned = std::abs(DeltaAngle(_shown.z, seen.z)) > kTurned;
    if (!moved && !turned) return;

    Vector3 pose = PoseOf(*_body);
    // Only the part that was written is taken over. An interpolated transform lags behind, and
    // copying the rest would drag the body back.
    if (moved) pose = {Vector2(seen), pose.z};
    // Keeps whole turns: a body at 725 whose transform is turned from 5 to 10 goes to 730.
    if (turned) pose.z += DeltaAngle(pose.z, seen.z);
    _body->SetTransform(ToBox2d(Vector2(pose)), pose.z * kDeg2Rad);
    _body->SetAwake(true);
    _beforeStep = pose;
    _shown = seen;
}

void Rigidbody2D::BeforeStep(float seconds) {
    _beforeStep = PoseOf(*_body);
    // Picks the speed that covers the distance in one step: 0.1 units in 0.02 seconds gives 5
    // units per second.
    if (_targetPosition) SetVelocity((*_targetPosition - Vector2(_beforeStep)) / seconds);
    if (_targetRotation) SetAngularVelocity(DeltaAngle(_beforeStep.z, *_targetRotation) / seconds);
}

void Rigidbody2D::AfterStep() {
    ReadVelocities();
    // The target is used up here, and the speed that led to it is removed, or the body would coast
    // on.
    if (std::exchange(_targetPosition, std::nullopt)) SetVelocity({});
    if (std::exchange(_targetRotation, std::nullopt)) SetAngularVelocity(0);
    if (!Freezes(RigidbodyConstraints2D::FreezePosition) || _bodyType != RigidbodyType2D::Dynamic) return;

    // Box2D cannot lock an axis, so the step's movement along it is taken back.
    const Vector2 free(!Freezes(RigidbodyConstraints2D::FreezePositionX),
                       !Freezes(RigidbodyConstraints2D::FreezePositionY));
    const Vector2 start(_beforeStep);
    // With X frozen, a step from (1, 2) to (4, 6) ends at (1, 6).
    _body->SetTransform(ToBox2d(start + (FromBox2d(_body->GetPosition()) - start) * free), _body->GetAngle());
    SetVelocity(_velocity * free);
}

void Rigidbody2D::Show(float blend) {
    // Any other body that stands still goes wherever its parent takes it.
    const Vector3 pose = PoseOf(*_body);
    const bool movesItself = _bodyType == RigidbodyType2D::Dynamic || pose != _beforeStep;
    if (!_simulated || !movesItself) return;
    // Blend 0 gives the pose before the step and 1 the current one. Angles count whole turns, so
    // 350 to 370 passes through 360.
    WritePose(GetTransform(), _interpolation == RigidbodyInterpolation2D::None ? pose : Lerp(_beforeStep, pose, blend));
    _shown = PlanarPose(GetTransform());
}

}  // namespace Varkel
