#pragma once

#include "visuals/effects/a_elastic_band_data.h"

namespace Varkel {

/// A chain. The first mass is the end that follows its owner, the last the end that stays.
class LinearElasticBandData : public AElasticBandData {
public:
    LinearElasticBandData(Vector3 anchorPoint, float mass, int numberOfSpring, float width, float springConstant,
                          float gravityScale, float drag);
    LinearElasticBandData(Vector3 anchorPoint, const ElasticBandSettings& settings);

    void Snapback(bool isToFirstAnchor) override;
    Vector2 EndPoint() const override { return Masses.front().center; }
    void SetEndPoint(Vector2 value) override { Masses.front().center = value; }
    Vector2 StartPoint() const override { return Masses.back().center; }
    void SetStartPoint(Vector2 value) override { Masses.back().center = value; }
    using AElasticBandData::PrepareBand;
    void PrepareBand(Vector3 anchorPos, Vector3 otherAnchorPos, float mass, int numberOfSpring, float width,
                     float springConstant, float gravityScale, float drag) override;
};

}  // namespace Varkel
