#pragma once

#include "core/geometry/mesh_builder.h"
#include "visuals/polygons/polygon_edge_corner_module.h"

namespace Varkel {

class PolygonInstance;
class PolygonVisualizer;
class Transform;

/// Builds the meshes of polygon sets. One generator serves every drawer, so drawing is not re-entrant.
class PolygonCalculator {
public:
    static PolygonCalculator& Instance();

    /// Takes over `existingTransform`'s object when given; otherwise makes an object named "PolygonInstance" under
    /// `parent` at local `offset` and `rotation`.
    static PolygonInstance& CreatePolygonInstance(const PolygonVisualizer& visualizer, Transform* parent,
                                                  Vector3 offset, Quaternion rotation, Transform* existingTransform);

    /// 1 when the parts are joined into one mesh; otherwise one for each material that is set.
    static int GetSectionCount(const PolygonVisualizer& visualizer);
    static int GetMaterialCount(const PolygonVisualizer& visualizer);

    /// Gives the instance a renderer and a mesh for each section, keeping what it has when the count is right.
    static void EnsureRendererArray(const PolygonVisualizer& visualizer, PolygonInstance& instance);
    /// Removes the renderers and every child of the instance's object.
    static void Cleanup(PolygonInstance& instance);
    static void SetupMaterialsOfMeshRendererArray(const PolygonVisualizer& visualizer, PolygonInstance& instance);
    static void AddColorData(MeshBuilder& meshBuilder, Color color);
    /// At once rather than at the end of the frame, so that a rebuild never reuses a child on its way out.
    static void DestroyChildrenNow(Transform& transform);

    /// Replaces what the instance shows. Nothing changes without a first polygon of at least two corners.
    void DrawPolygons(const std::vector<Polygon>& polygons, const PolygonVisualizer& visualizer,
                      PolygonInstance& instance, Color color);

    MeshBuilder& Builder() { return _meshBuilder; }

private:
    void Finish(const PolygonVisualizer& visualizer, Mesh& mesh, Color color);

    MeshBuilder _meshBuilder;
    PolygonCalculatorEdgeCornerModule _polygonCalculatorEdgeCornerModule = PolygonCalculatorEdgeCornerModule::New();
};

/// The inside of a polygon, textured in the plane.
namespace PolygonCalculatorInnerDrawerModule {

void DrawInnerPolygon(const Polygon& polygon, const PolygonVisualizer& visualizer, MeshBuilder& meshBuilder);
void MapInnerPolygonUV(MeshBuilder& meshBuilder, Vector2 pos, float cos, float sin, float mainTextureWidth,
                       float mainTextureHeight, float innerTextureScale, float globalScale);

}  // namespace PolygonCalculatorInnerDrawerModule

/// A band round the outline from the plane to the polygon's `height`.
namespace PolygonCalculatorWallDrawerModule {

void DrawWalls(const Polygon& polygon, const PolygonVisualizer& visualizer, MeshBuilder& meshBuilder);

}  // namespace PolygonCalculatorWallDrawerModule

}  // namespace Varkel
