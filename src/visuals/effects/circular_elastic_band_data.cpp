/*
 * Builds a band whose masses stand on a circle and are joined pair by pair, and smooths closed
 * lists of points. Both constructors go through PrepareBand, which fills the masses and springs,
 * passes the constants to the base and then places the ends. Start and end are the same first
 * mass.
 */
#include "visuals/effects/circular_elastic_band_data.h"

#include <numbers>

namespace Varkel {
namespace {

constexpr int kSmoothingPasses = 10;
constexpr int kSmoothingReach = 10;

}  // namespace

CircularElasticBandData::CircularElasticBandData(Vector3 anchorPoint, float mass, int numberOfSpring, float width,
                                                 float springConstant, float gravityScale, int drag) {
    PrepareBand(kZero, anchorPoint, mass, numberOfSpring, width, springConstant, gravityScale,
                static_cast<float>(drag));
}

CircularElasticBandData::CircularElasticBandData(Vector3 anchorPoint, const ElasticBandSettings& settings) {
    PrepareBand(kZero, anchorPoint, settings);
}

void CircularElasticBandData::PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos, float, int numberOfSpring,
                                          float width, float springConstant, float gravityScale, float drag) {
    if (numberOfSpring < 2) throw ArgumentOutOfRangeError("A band needs at least two masses.");
    const int n = numberOfSpring;
    Masses.clear();
    for (int i = 0; i < n; ++i) {
        // Angle 0 points up and the radius is a quarter of `width`: four masses and a width of 8
        // give (4, 6), (6, 4), (4, 2) and (2, 4).
        const float angle = (1.f / static_cast<float>(n) * static_cast<float>(i)) * 2 * std::numbers::pi_v<float>;
        const Vector2 center((std::sin(angle) * 0.25f + 0.5f) * width, (std::cos(angle) * 0.25f + 0.5f) * width);
        Masses.emplace_back(center, Vector2(1, 1), 1.f);
    }
    Springs.clear();
    for (int i = 0; i < n; ++i) {
        // Starting past `i` joins a pair once: four masses give six springs. Rest lengths come
        // from the circle, before the first mass is moved.
        for (int j = i + 1; j < n; ++j) {
            Springs.emplace_back(i, j, Distance(Masses[i].center, Masses[j].center), springConstant);
        }
    }
    PrepareConstants(springConstant, gravityScale, drag);
    SetStartPoint(Vector2(otherAnchorPos));
    SetEndPoint(Vector2(anchorPos));
}

void CircularElasticBandData::Snapback(bool) {
    throw NotSupportedError("A circular band cannot snap back.");
}

std::vector<Vector2> CircularElasticBandData::CicularSmooth(const std::vector<Vector2>& points, int mult) {
    std::vector<Vector2> result;
    for (const Vector2& point : points) {
        // A `mult` of 4 gives the point at 1, 0.75, 0.5 and 0.25 of its size.
        for (int j = 0; j < mult; ++j) result.push_back(point * (1 - static_cast<float>(j) / static_cast<float>(mult)));
    }
    for (int pass = 0; pass < kSmoothingPasses; ++pass) result = Smoother(result);
    return result;
}

std::vector<Vector2> CircularElasticBandData::Smoother(const std::vector<Vector2>& points) {
    std::vector<Vector2> result(points.size(), Vector2(0));
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        // The index wraps round the ring, so with fewer than ten points some count more than once
        // in a mean.
        for (int k = 0; k < kSmoothingReach; ++k) result[i] += points[(i + k) % count];
        result[i] /= static_cast<float>(kSmoothingReach);
    }
    return result;
}

}  // namespace Varkel
