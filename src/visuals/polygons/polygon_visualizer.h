#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "visuals/interfaces/polygon_visualizer.h"

namespace Varkel {

class Material;
class Sprite;
class Texture;

/// How a platform looks: a textured fill, side walls into the depth, and a skin of edge sprites laid along the outline
/// with corner sprites at its corners. Every sprite lies in the texture of `edgeMaterial`.
class PolygonVisualizer : public Asset, public IPolygonVisualizer {
    VARKEL_TYPE(PolygonVisualizer, Asset);

public:
    /// Each material that is left out leaves out its part.
    Ref<Material> edgeMaterial;
    /// Its texture tiles at 100 pixels a unit.
    Ref<Material> fillMaterial;
    Ref<Material> wallMaterial;

    /// How far edge sprites of each side, and the corner sprites that touch them, move outward, in sprite heights.
    float topEdgeOffset = 0;
    float leftEdgeOffset = 0;
    float rightEdgeOffset = 0;
    float bottomEdgeOffset = 0;

    /// Candidates for edges whose outward side faces that way.
    std::vector<Ref<Sprite>> topEdgeSprites;
    std::vector<Ref<Sprite>> leftEdgeSprites;
    std::vector<Ref<Sprite>> rightEdgeSprites;
    std::vector<Ref<Sprite>> bottomEdgeSprites;
    /// Convex corners.
    std::vector<Ref<Sprite>> topLeftCornerSprites;
    std::vector<Ref<Sprite>> topRightCornerSprites;
    std::vector<Ref<Sprite>> bottomLeftCornerSprites;
    std::vector<Ref<Sprite>> bottomRightCornerSprites;
    /// Concave corners.
    std::vector<Ref<Sprite>> topInnerLeftCornerSprites;
    std::vector<Ref<Sprite>> topInnerRightCornerSprites;
    std::vector<Ref<Sprite>> bottomInnerLeftCornerSprites;
    std::vector<Ref<Sprite>> bottomInnerRightCornerSprites;

    /// Multiplies every sprite and divides the fill's texture coordinates; ignored below 0.0001.
    float globalScale = 1;
    /// The sprites along one run of edge are squeezed to fit it, but never below this share of their length.
    float edgeSpriteMinimumStretchValue = 0.5f;
    /// Degrees by which the fill's texture is turned.
    float innerTextureUVAngle = 0;
    float innerTextureScale = 1;
    /// Depth of the skin in front of the fill.
    float edgeZOffset = -0.02f;
    /// Shorter runs of edge are left out and the corners at their ends meet.
    float minimumEdgeDrawLength = 0;
    /// Corners outside this range of degrees get no sprite.
    float minimumCornerAngle = 0;
    float maximumCornerAngle = 180;
    bool calculateNormals = false;
    bool calculateTangents = false;
    /// Puts fill, walls and skin into one mesh on one object, as sub-meshes.
    bool joinInnerOuterAndWallMeshesIntoOneObject = false;

    /// `final` makes no difference. The new instance keeps `color` as its colour.
    IPolygonRenderer* Visualize(const std::vector<Polygon>& polygons, Vector3 offset, Quaternion rotation, bool final,
                                Transform* parent, Color color) override;
    /// Redraws a `PolygonInstance` in its own colour; anything else is left alone.
    void UpdateVisuals(IPolygonRenderer* renderer, const std::vector<Polygon>& polygons) override;

    /// A picture for editing tools: the skin's atlas.
    Texture* EditorVisual() const;
};

}  // namespace Varkel
