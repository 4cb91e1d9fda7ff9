/*
 * Expands a seed into four state words and derives numbers, points and rotations from one stream
 * of 32-bit draws. Each draw advances the shared state, so adding or reordering calls changes the
 * results that follow.
 */
#include "platform/math/random_generator.h"

#include <bit>

namespace Varkel {

void RandomGenerator::Seed(int seed) {
    // SplitMix64 spreads neighbouring seeds over unrelated states.
    auto counter = static_cast<std::uint64_t>(seed);
    for (std::uint32_t& word : _state) {
        std::uint64_t mixed = counter += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        word = static_cast<std::uint32_t>(mixed ^ (mixed >> 31));
    }
}

// xoshiro128**, by Blackman and Vigna.
std::uint32_t RandomGenerator::NextBits() {
    auto& [a, b, c, d] = _state;
    const std::uint32_t result = std::rotl(b * 5, 7) * 9;
    // Must be taken before `b` is changed below.
    const std::uint32_t shifted = b << 9;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 11);
    return result;
}

float RandomGenerator::Value() {
    // Keeps the top 24 bits, which a float holds exactly; the largest, 0xFFFFFF, gives exactly 1.
    return static_cast<float>(NextBits() >> 8) / 0xFFFFFF;
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int RandomGenerator::Range(int min, int max) {
    // The distance between two ints may not fit in an int, so it is held in 64 bits.
    const std::int64_t span = std::int64_t{max} - min;
    // Scales the draw to [0, |span|): a span of 10 with draw 0x80000000 gives 5. A negative span
    // counts down from `min`.
    const auto step = static_cast<std::int64_t>(static_cast<std::uint64_t>(std::abs(span)) * NextBits() >> 32);
    return static_cast<int>(span < 0 ? min - step : min + step);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // Area grows with the square of the radius, so without the root points would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomGenerator::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root.
    return direction * std::cbrt(Value());
}

Vector3 RandomGenerator::OnUnitSphere() {
    // Slices of equal height cut equal areas from a sphere, so an even z spreads points evenly.
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    return ToVector3(Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z);
}

Quaternion RandomGenerator::Rotation() {
    const Vector3 forward = OnUnitSphere();
    return LookRotation(forward) * AngleAxis(Range(0.f, 360.f), kForward);
}

}  // namespace Varkel
