/*
 * Runs the life of one emitter's particles. Each `Step` ages and moves the live ones, retires
 * those whose time is up, asks `AdvanceCycle` how many are due and lets `Spawn` make them from the
 * settings and the placement. `Start` has to come first, as nothing is due until it sets
 * `_emitting`. Size and colour over life are not stored but worked out from age when asked for.
 */
#include "platform/particles/particle_simulation.h"

#include <algorithm>

namespace Varkel {
namespace {

struct Launch {
    Vector3 position;
    Vector3 direction;
};

/// Uniform over the cap within `degrees` of straight up.
Vector3 InsideCone(RandomGenerator& random, float degrees) {
    // Bands of equal height on a sphere have equal area, so an even pick of height spreads
    // directions evenly. For 60 degrees it lies between 0.5 and 1.
    const float height = random.Range(std::cos(degrees * kDeg2Rad), 1.f);
    return FromXZ(Normalize(random.InsideUnitCircle()) * std::sqrt(std::max(1 - height * height, 0.f)), height);
}

// `direction` does not affect `Sphere` or `Disc`, and for `Box` it turns the flight but not the
// box. Outward directions come from the point before it is scaled, so a radius of 0 still scatters
// particles.
Launch PickLaunch(const ParticleSettings& settings, RandomGenerator& random) {
    const Quaternion aim = FromToRotation(kUp, settings.direction);
    switch (settings.shape) {
        case EmitterShape::Sphere:
        case EmitterShape::Dome: {
            Vector3 point = random.InsideUnitSphere();
            if (settings.shape == EmitterShape::Dome) point = aim * WithY(point, std::abs(point.y));
            return {point * settings.radius, Normalize(point)};
        }
        case EmitterShape::Cone:
            return {aim * FromXZ(random.InsideUnitCircle()) * settings.radius,
                    aim * InsideCone(random, settings.angle)};
        case EmitterShape::Ring: {
            const Vector2 out = Normalize(random.InsideUnitCircle());
            const float lift = settings.angle * kDeg2Rad;
            return {aim * FromXZ(out) * settings.radius, aim * FromXZ(out * std::cos(lift), std::sin(lift))};
        }
        case EmitterShape::Disc: {
            const Vector3 point = ToVector3(random.InsideUnitCircle());
            return {point * settings.radius, Normalize(point)};
        }
        case EmitterShape::Box: {
            const Vector3 point{random.Value(), random.Value(), random.Value()};
            return {(point - 0.5f) * settings.box, aim * InsideCone(random, settings.angle)};
        }
    }
    return {};
}

/// How often a moment `offset` seconds into each cycle falls before `time`.
int OccurrencesBefore(const ParticleSettings& settings, float offset, float time) {
    // A moment exactly at `time` is not counted yet. Looping with duration 2 and offset 0.5, a
    // time of 4.6 gives CeilToInt(2.05) = 3, for 0.5, 2.5 and 4.5.
    if (time <= offset || offset > settings.duration) return 0;
    return settings.loop && settings.duration > 0 ? CeilToInt((time - offset) / settings.duration) : 1;
}

}  // namespace

float Particle::SizeNow(const ParticleSettings& settings) const {
    // `Step` keeps no particle with a lifetime of 0 or less, nor one that has reached its
    // lifetime, so the share stays below 1 and never divides by 0.
    return settings.sizeOverLife.IsEmpty() ? size : size * settings.sizeOverLife.Evaluate(age / lifetime).x;
}

Color Particle::ColorNow(const ParticleSettings& settings) const {
    Color now = color;
    if (!settings.colorOverLife.IsEmpty()) {
        const Vector4 tint = settings.colorOverLife.Evaluate(age / lifetime);
        now = now * Color{tint.r, tint.g, tint.b, tint.a};
    }
    // With a `fadeOut` of 0.25, a particle at 0.9 of its life keeps 0.1 / 0.25 = 0.4 of its alpha.
    if (settings.fadeOut > 0) now.a *= Clamp01((1 - age / lifetime) / settings.fadeOut);
    return now;
}

void ParticleSimulation::Start() {
    _time = 0;
    _owed = 0;
    _emitting = true;
}

void ParticleSimulation::Step(const ParticleSettings& settings, const Placement& placement, float deltaTime,
                              bool emit) {
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    const float slowing = std::exp(-settings.drag * deltaTime);
    const Vector3 fall = placement.down * (settings.gravity * placement.scale * deltaTime);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity = particle.velocity * slowing + fall;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
    }
    // Retiring before spawning frees places under `maxParticles`, and newcomers are first moved in
    // the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Runs even when `emit` is false, so what falls due meanwhile is lost rather than saved up.
    // Particles over the limit are dropped likewise.
    const int due = _emitting ? AdvanceCycle(settings, deltaTime) : 0;
    if (!emit) return;
    for (int i = 0; i < due && std::ssize(_particles) < settings.maxParticles; ++i) {
        const Particle particle = Spawn(settings, placement);
        if (particle.lifetime > 0) _particles.push_back(particle);
    }
}

int ParticleSimulation::AdvanceCycle(const ParticleSettings& settings, float deltaTime) {
    const float from = _time - settings.delay;
    _time += deltaTime;
    const float to = _time - settings.delay;
    const float end = settings.loop ? kInfinity : settings.duration;
    // The comparison is strict so that a burst timed exactly at `duration` still gets out, in the
    // step that ends emission.
    if (to > end) _emitting = false;

    // Clamping leaves out time before the delay is over or after the end. A rate of 30 at 60 steps
    // a second adds 0.5 each, so every second step yields a particle.
    _owed += settings.rate * (Clamp(to, 0, end) - Clamp(from, 0, end));
    int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);

    const auto dueFrom = [&](const ParticleBurst& burst) {
        // Subtracting the counts fires each burst once however the steps fall, and several times
        // if one step spans several cycles.
        return burst.count *
               (OccurrencesBefore(settings, burst.time, to) - OccurrencesBefore(settings, burst.time, from));
    };
    due += dueFrom({0, settings.burst});
    for (const ParticleBurst& burst : settings.bursts) due += dueFrom(burst);

    // An emitter that only bursts has nothing to wait for once they are out.
    const auto isPast = [&](const ParticleBurst& burst) { return burst.time < to; };
    // The check on `to` covers `settings.burst`, which is due at 0 and is not in the list.
    if (!settings.loop && settings.rate <= 0 && to > 0 && std::ranges::all_of(settings.bursts, isPast)) {
        _emitting = false;
    }
    return due;
}

Particle ParticleSimulation::Spawn(const ParticleSettings& settings, const Placement& placement) {
    const auto pick = [this](ParticleRange range) { return _random.Range(range.min, range.max); };
    const Launch launch = PickLaunch(settings, _random);

    Particle particle;
    // A picked point is taken as it is, already in the particles' space. It replaces the position
    // alone; the shape still decides the direction.
    particle.position = placement.pickPoint
                            ? placement.pickPoint(_random)
                            : placement.position + placement.rotation * launch.position * placement.scale;
    particle.velocity = placement.rotation * launch.direction * (pick(settings.speed) * placement.scale);
    particle.lifetime = pick(settings.lifetime);
    particle.size = pick(settings.size) * placement.scale;
    particle.rotation = pick(settings.rotation);
    particle.spin = pick(settings.spin);
    particle.tumble = pick(settings.tumble);
    particle.color = settings.startColor;
    if (!settings.palette.empty()) particle.color = particle.color * _random.Pick(settings.palette);
    return particle;
}

}  // namespace Varkel
