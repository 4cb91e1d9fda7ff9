#pragma once

#include <vector>

#include "platform/animation/keyed_track.h"
#include "platform/math/color.h"
#include "platform/particles/particle_atlas.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

class ContentReader;

/// A number picked afresh for each particle. Content writes one number or `[min, max]`.
struct ParticleRange {
    VARKEL_RECORD(ParticleRange);

    float min = 0;
    float max = 0;

    constexpr ParticleRange(float value = 0) : min(value), max(value) {}
    constexpr ParticleRange(float low, float high) : min(low), max(high) {}

    void ReadContent(const Json& json, ContentReader& reader);
};

struct ParticleBurst {
    VARKEL_RECORD(ParticleBurst);

    float time = 0;  ///< Seconds into each cycle.
    int count = 0;
};

/// Where particles start and which way they fly, in the emitter's space.
enum class EmitterShape {
    Sphere,  ///< Inside `radius`, outwards.
    Dome,    ///< The upper half of that.
    Cone,    ///< From a disc of `radius`, within `angle` of `direction`.
    Ring,    ///< From a circle of `radius` round `direction`, outwards and lifted by `angle`.
    Disc,    ///< Inside `radius` in the x-y plane, outwards in that plane: for menus.
    Box,     ///< Inside `box`, within `angle` of `direction`.
};

/// Everything that content says about one emitter.
struct ParticleSettings {
    float duration = 1;  ///< Seconds of one cycle of emission.
    bool loop = false;
    float delay = 0;  ///< Seconds before the first cycle.
    float rate = 0;   ///< Particles a second.
    int burst = 0;    ///< Particles at the start of each cycle.
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 20;  ///< Degrees.
    Vector3 box = kOne;
    Vector3 direction = kUp;

    ParticleRange lifetime = 1;  ///< Seconds.
    ParticleRange speed = 5;
    ParticleRange size = 1;
    ParticleRange rotation;  ///< Degrees in the plane of the screen.
    ParticleRange spin;      ///< Degrees a second.
    ParticleRange tumble;    ///< Turns a second about its own upright, like a tossed coin.
    Color startColor = kWhite;
    std::vector<Color> palette;  ///< One is picked for each particle and multiplies `startColor`.

    float gravity = 0;         ///< Downward acceleration; negative rises.
    float drag = 0;            ///< Speed falls by a factor of e in 1 / drag seconds.
    KeyedTrack sizeOverLife;   ///< Multiplies the size; time runs from 0 to 1.
    KeyedTrack colorOverLife;  ///< Multiplies the colour.
    float fadeOut = 0;         ///< The last share of a life, over which alpha falls to 0.

    ParticlePicture picture = ParticlePicture::Soft;
    float stretch = 0;  ///< When positive, a particle points along its path, longer by this many seconds of travel.
    bool additive = false;
    bool followEmitter = false;  ///< Live particles move with the emitter rather than staying behind in the world.
};

}  // namespace Varkel
