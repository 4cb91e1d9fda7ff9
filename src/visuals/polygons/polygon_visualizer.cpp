/*
 * Turns polygon lists into drawn instances by handing them, with this asset's settings, to the
 * shared calculator. A first drawing creates the instance and stores its colour there. A later
 * redraw takes an existing instance and reads the colour back from it, so the asset itself holds
 * no state for each drawing.
 */
#include "visuals/polygons/polygon_visualizer.h"

#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "visuals/polygons/polygon_calculator.h"
#include "visuals/polygons/polygon_instance.h"

namespace Varkel {

VARKEL_FIELDS(PolygonVisualizer, edgeMaterial, fillMaterial, wallMaterial, topEdgeOffset, leftEdgeOffset,
              rightEdgeOffset, bottomEdgeOffset, topEdgeSprites, leftEdgeSprites, rightEdgeSprites, bottomEdgeSprites,
              topLeftCornerSprites, topRightCornerSprites, bottomLeftCornerSprites, bottomRightCornerSprites,
              topInnerLeftCornerSprites, topInnerRightCornerSprites, bottomInnerLeftCornerSprites,
              bottomInnerRightCornerSprites, globalScale, edgeSpriteMinimumStretchValue, innerTextureUVAngle,
              innerTextureScale, edgeZOffset, minimumEdgeDrawLength, minimumCornerAngle, maximumCornerAngle,
              calculateNormals, calculateTangents, joinInnerOuterAndWallMeshesIntoOneObject);

IPolygonRenderer* PolygonVisualizer::Visualize(const std::vector<Polygon>& polygons, Vector3 offset,
                                               Quaternion rotation, bool, Transform* parent, Color color) {
    PolygonInstance& instance = PolygonCalculator::CreatePolygonInstance(*this, parent, offset, rotation, nullptr);
    // The instance keeps the colour it is drawn in, so that a later change to any other colour, black and clear
    // included, recolours it.
    instance.SetColor(color);
    PolygonCalculator::Instance().DrawPolygons(polygons, *this, instance, color);
    return &instance;
}

void PolygonVisualizer::UpdateVisuals(IPolygonRenderer* renderer, const std::vector<Polygon>& polygons) {
    // Other kinds of renderer implement the same interface, such as the handle that knows only its
    // transform. The cast gives null for them, and for a null argument, and the call ends without
    // drawing.
    auto* instance = dynamic_cast<PolygonInstance*>(renderer);
    if (!instance) return;
    // Reading the colour from the instance keeps a recolouring done since the first drawing.
    PolygonCalculator::Instance().DrawPolygons(polygons, *this, *instance, instance->GetColor());
}

Texture* PolygonVisualizer::EditorVisual() const {
    return edgeMaterial ? edgeMaterial->texture.Get() : nullptr;
}

}  // namespace Varkel
