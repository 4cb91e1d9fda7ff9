#pragma once

#include "visuals/effects/a_elastic_band_data.h"

namespace Varkel {

/// A ring whose masses are all joined to one another. Both of its ends are its first mass.
class CircularElasticBandData : public AElasticBandData {
public:
    CircularElasticBandData(Vector3 anchorPoint, float mass, int numberOfSpring, float width, float springConstant,
                            float gravityScale, int drag);
    CircularElasticBandData(Vector3 anchorPoint, const ElasticBandSettings& settings);

    /// A ring cannot snap: throws `NotSupportedError`.
    void Snapback(bool isToAnchor) override;
    Vector2 EndPoint() const override { return Masses.front().center; }
    void SetEndPoint(Vector2 value) override { Masses.front().center = value; }
    Vector2 StartPoint() const override { return Masses.front().center; }
    void SetStartPoint(Vector2 value) override { Masses.front().center = value; }
    using AElasticBandData::PrepareBand;
    void PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos, float mass, int numberOfSpring, float width,
                     float springConstant, float gravityScale, float drag) override;

    /// `mult` points for each point, fading towards the origin, then smoothed ten times round the ring.
    static std::vector<Vector2> CicularSmooth(const std::vector<Vector2>& points, int mult);
    /// Each point becomes the mean of itself and the nine after it, round the ring.
    static std::vector<Vector2> Smoother(const std::vector<Vector2>& points);
};

}  // namespace Varkel
