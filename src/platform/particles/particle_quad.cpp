/*
 * Works out the corners, texture coordinates and colour of one particle at its present age, for
 * both menus and the world.
 */
#include "platform/particles/particle_quad.h"

namespace Varkel {

ParticleQuad::ParticleQuad(const Particle& particle, const ParticleSettings& settings, Vector3 right, Vector3 up)
    : color(particle.ColorNow(settings)) {
    Vector2 half(particle.SizeNow(settings) / 2);
    // The picture's up direction, measured along `right` and `up`. At 90 degrees it is (1, 0), so
    // positive rotation turns clockwise.
    Vector2 upright(std::sin(particle.rotation * kDeg2Rad), std::cos(particle.rotation * kDeg2Rad));
    const Vector2 travel(Dot(particle.velocity, right), Dot(particle.velocity, up));
    // Flying straight at the viewer leaves no direction to follow, so the rotation stands.
    // Otherwise size 0.2, speed 10 and stretch 0.05 give a height of 0.2 + 0.5 = 0.7.
    if (settings.stretch > 0 && Length(travel) > kTinyLength) {
        upright = Normalize(travel);
        half.y += Length(travel) * settings.stretch / 2;
    }
    if (particle.tumble != 0) {
        constexpr float kEdgeOnWidth = 0.15f;
        constexpr float kEdgeOnShade = 0.88f;
        // Both faces look alike, so one turn is edge-on twice: with a tumble of 1, at ages 0.25
        // and 0.75.
        const float facing = std::abs(std::cos(2 * kPi * particle.tumble * particle.age));
        half.x *= Lerp(kEdgeOnWidth, 1, facing);
        color = (color * Lerp(kEdgeOnShade, 1, facing)).WithAlpha(color.a);
    }

    const Vector3 across = (right * upright.y - up * upright.x) * half.x;
    const Vector3 along = (right * upright.x + up * upright.y) * half.y;
    constexpr Vector2 kUnitSquare[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 side = kUnitSquare[i] * 2.f - 1.f;
        corners[i] = particle.position + across * side.x + along * side.y;
        uvs[i] = ParticleAtlas::Origin(settings.picture) + kUnitSquare[i] / float{ParticleAtlas::kCellsAcross};
    }
}

}  // namespace Varkel
