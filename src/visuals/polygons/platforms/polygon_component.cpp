#include "visuals/polygons/platforms/polygon_component.h"

#include "platform/reflect/describe.h"
#include "visuals/polygons/platforms/polygon_utilities.h"

namespace Varkel {

VARKEL_COMPONENT(PolygonComponent, polygons, cubicness);
VARKEL_COMPONENT(BezierPlatformComponent, bezierData);

std::vector<Polygon> PolygonComponent::Data::DefaultPolygon() {
    return {Polygon({Corner({0, 1}), Corner({-1, -1}), Corner({1, -1})}, 1, false, false, false, 0)};
}

std::vector<Polygon> PolygonComponent::Data::GetPolygons() {
    // Each record keeps its own result: one cache shared by all records would be handed to whichever record
    // happened to take the place of the last one.
    Rasterizer& cache = _polygonRasterizer;
    if (!cache.valid || cache.subdivisionCount != subdivisionCount || cache.cubicness != cubicness ||
        cache.source != polygons) {
        cache._polygons = PolygonUtilities::GetSubdividedPolygon(polygons, subdivisionCount, cubicness);
        cache.source = polygons;
        cache.subdivisionCount = subdivisionCount;
        cache.cubicness = cubicness;
        cache.valid = true;
    }
    return cache._polygons;
}

std::vector<Polygon> BezierPlatformComponent::Data::GetPolygons() {
    return {Polygon(PolygonUtilities::SamplePath(bezierData, subdivisionCount), 1, false, false, false, 0)};
}

}  // namespace Varkel
