/*
 * Simulates an elastic band as point masses joined by springs. `PrepareConstants` stores the
 * factors `Update` relies on, and `Points` copies out the positions for use elsewhere. `Update`
 * moves the masses with the velocities of the step before, then works out new velocities from the
 * moved positions.
 */
#include "visuals/effects/a_elastic_band_data.h"

#include "platform/physics3d/physics.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

constexpr float kMaxDrag = 10000;
constexpr float kDragScaleAtMax = 0.8f;
/// Every mass is pulled towards the origin by this, and loses this share of its velocity, per second.
constexpr float kOriginPull = 0.1f;
constexpr float kDamping = 0.01f;

/// Towards the origin, or nothing for a mass on it.
Vector2 FromOrigin(Vector2 center) {
    // The result is a unit vector pointing from the origin to `center`; `Update` subtracts it,
    // which gives the pull inwards.
    const float length = Length(center);
    return length > 0 ? center / length : Vector2(0);
}

}  // namespace

VARKEL_FIELDS(ElasticBandSettings, type, width, mass, numberOfSpring, springConstant, drag, gravityScale);

float AElasticBandData::GetDragScale(float dragValue) {
    // A drag of 0 gives 1, 5000 gives 0.9, and 10000 or more gives 0.8.
    return Lerp(1.f, kDragScaleAtMax, std::clamp(dragValue, 0.f, kMaxDrag) / kMaxDrag);
}

const std::vector<Vector2>& AElasticBandData::Points() {
    if (_points.size() != Masses.size()) _points.resize(Masses.size());
    for (size_t i = 0; i < Masses.size(); ++i) _points[i] = Masses[i].center;
    // The buffer is reused, so the next call overwrites what this reference shows.
    return _points;
}

Vector2 AElasticBandData::GetSpringForce(int i) const {
    const Spring& spring = Springs.at(i);
    const Vector2 d = Masses.at(spring.oneEnd).center - Masses.at(spring.otherEnd).center;
    const float length = Length(d);
    // Coinciding masses have no direction to push in, and dividing by the length would give NaN.
    if (length <= 0) return Vector2(0);
    // This is the force on `oneEnd`. With rest length 2, length 3 and constant 4 it is -4 along
    // `d`, drawing that end towards the other.
    return d / length * spring.springConstant * (spring.restingLength - length);
}

void AElasticBandData::PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos, const ElasticBandSettings& settings) {
    PrepareBand(anchorPos, otherAnchorPos, settings.mass, settings.numberOfSpring, static_cast<float>(settings.width),
                settings.springConstant, settings.gravityScale, settings.drag);
}

void AElasticBandData::PrepareConstants(float springConstant, float gravityScale, float drag) {
    SpringConstant = springConstant;
    DragScale = GetDragScale(drag);
    GravityScale = gravityScale;
}

void AElasticBandData::Update(float dt) {
    const Vector3 g = Physics::Gravity();
    // The first and last masses are not moved, which pins the band's ends. Writing `i + 1 < size`
    // avoids the unsigned wrap of `size - 1` on an empty band.
    for (size_t i = 1; i + 1 < Masses.size(); ++i) {
        // Gravity moves the masses straight away; it does not speed them up.
        Masses[i].center += dt * Vector2(g.x, g.y) * GravityScale;
        Masses[i].center += dt * Masses[i].velocity;
    }
    for (size_t s = 0; s < Springs.size(); ++s) {
        const Vector2 force = GetSpringForce(static_cast<int>(s));
        Mass& a = Masses[Springs[s].oneEnd];
        // Pull, damping and drag are applied per spring end, so a mass shared by two springs takes
        // them twice a step: a `DragScale` of 0.9 acts as about 0.81.
        a.velocity += dt * force / a.mass - dt * kOriginPull * FromOrigin(a.center) - dt * kDamping * a.velocity;
        a.velocity *= DragScale;
        Mass& b = Masses[Springs[s].otherEnd];
        // The spring force is reversed for this end, while pull and damping keep the same sense as
        // above.
        b.velocity -= dt * force / b.mass + dt * kOriginPull * FromOrigin(b.center) + dt * kDamping * b.velocity;
        b.velocity *= DragScale;
    }
}

}  // namespace Varkel
