/*
 * Draws a behaviour's polygons through one instance that is made on first need and kept for later
 * redraws.
 */
#include "visuals/polygons/polygon_renderer.h"

#include "platform/reflect/describe.h"
#include "visuals/polygons/polygon_calculator.h"
#include "visuals/polygons/polygon_instance.h"
#include "visuals/polygons/polygon_visualizer.h"

namespace Varkel {

VARKEL_FIELDS(PolygonRenderer::Data, subdivisionCount, cubicness, polygons, visualizer, color);
VARKEL_FIELDS(PolygonRenderer, data);

void PolygonRenderer::OnEnable() {
    if (data.IsValid()) UpdateVisuals();
}

void PolygonRenderer::UpdateVisuals() {
    EnsureInstance();
    // The visualizer can have been cleared after the instance was made, so both are checked.
    if (!_polygonInstance || !data.visualizer) return;
    // Colour goes first because the visualizer redraws in whatever colour the instance reports.
    _polygonInstance->SetColor(data.color);
    data.visualizer->UpdateVisuals(_polygonInstance.Get(), data.polygons);
}

void PolygonRenderer::EnsureInstance() {
    if (_polygonInstance || !data.IsValid()) return;
    _polygonInstance =
        PolygonCalculator::CreatePolygonInstance(*data.visualizer, nullptr, kZero, kIdentity, &GetTransform());
}

}  // namespace Varkel
