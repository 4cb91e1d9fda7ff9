/*
 * Builds a chain in which neighbouring masses are joined by springs. Both constructors go through
 * PrepareBand, which lays the masses along x, measures the springs and then moves the two ends to
 * their anchors; Snapback later gathers the chain on one of those ends.
 */
#include "visuals/effects/linear_elastic_band_data.h"

namespace Varkel {

LinearElasticBandData::LinearElasticBandData(Vector3 anchorPoint, float mass, int numberOfSpring, float width,
                                             float springConstant, float gravityScale, float drag) {
    PrepareBand(kZero, anchorPoint, mass, numberOfSpring, width, springConstant, gravityScale, drag);
}

LinearElasticBandData::LinearElasticBandData(Vector3 anchorPoint, const ElasticBandSettings& settings) {
    PrepareBand(kZero, anchorPoint, settings);
}

void LinearElasticBandData::PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos, float, int numberOfSpring,
                                        float width, float springConstant, float gravityScale, float drag) {
    if (numberOfSpring < 2) throw ArgumentOutOfRangeError("A band needs at least two masses.");
    const int n = numberOfSpring;
    Masses.clear();
    for (int i = 0; i < n; ++i)
        Masses.emplace_back(Vector2(width / static_cast<float>(n) * static_cast<float>(i), 0), Vector2(0), 1.f);
    Springs.clear();
    for (int i = 0; i + 1 < n; ++i) {
        // Ten masses over a width of 10 stand at x from 0 to 9, with nine springs of rest length
        // 1. Measuring comes before the ends are moved, so the anchors do not change the rest
        // lengths.
        Springs.emplace_back(i, i + 1, Distance(Masses[i].center, Masses[i + 1].center), springConstant);
    }
    PrepareConstants(springConstant, gravityScale, drag);
    SetStartPoint(Vector2(anchorPos));
    SetEndPoint(Vector2(otherAnchorPos));
}

void LinearElasticBandData::Snapback(bool isToFirstAnchor) {
    const Vector2 onto = isToFirstAnchor ? StartPoint() : EndPoint();
    // Moves the centres alone; velocities stay as they were.
    for (Mass& mass : Masses) mass.center = onto;
}

}  // namespace Varkel
