#pragma once

#include "core/geometry/bezier_path_3d.h"
#include "visuals/polygons/platforms/base_platform_component.h"

namespace Varkel {

/// A platform of outlines drawn by hand, optionally smoothed into curves.
class PolygonComponent : public BasePlatformComponent<PolygonComponent> {
    VARKEL_TYPE(PolygonComponent, ComponentDefinition);

public:
    class Data : public BasePlatformData {
        VARKEL_TYPE(Data, BasePlatformData);

    public:
        /// One triangle, for a new record.
        static std::vector<Polygon> DefaultPolygon();

        Data() { subdivisionCount = 1; }

        /// The outlines as drawn; with a `subdivisionCount` of 2 or more they are smoothed.
        std::vector<Polygon> polygons = DefaultPolygon();
        /// How far the smoothing curve's controls reach.
        float cubicness = 0.3f;

        /// The smoothed outlines, made again only when the outlines or the smoothing have changed.
        std::vector<Polygon> GetPolygons() override;

    private:
        /// The last smoothed result of this record and what it was made from.
        struct Rasterizer {
            std::vector<Polygon> _polygons;
            std::vector<Polygon> source;
            int subdivisionCount = 0;
            float cubicness = 0;
            bool valid = false;
        };

        Rasterizer _polygonRasterizer;
    };
};

/// A platform whose one outline follows a Bezier path.
class BezierPlatformComponent : public BasePlatformComponent<BezierPlatformComponent> {
    VARKEL_TYPE(BezierPlatformComponent, ComponentDefinition);

public:
    class Data : public BasePlatformData {
        VARKEL_TYPE(Data, BasePlatformData);

    public:
        Data() { subdivisionCount = 6; }

        BezierPath3D bezierData;

        /// The path sampled `subdivisionCount` times a segment; no corners for fewer than two points.
        std::vector<Polygon> GetPolygons() override;
    };
};

}  // namespace Varkel
