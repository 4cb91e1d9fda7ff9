#pragma once

#include <vector>

#include "core/containers/exposed_list.h"
#include "core/geometry/triangulator.h"
#include "platform/assets/asset.h"
#include "visuals/interfaces/polygon_visualizer.h"
#include "visuals/polygons/transform_polygon_renderer.h"

namespace Varkel {

class Material;
class Mesh;
class MeshRenderer;

/// The plain polygon drawer: one flat triangulated mesh in one material, its outline normals bent outward so that
/// light softens the rim. No sprites, no walls, no colour.
class BasicPolygonVisualizer : public Asset, public IPolygonVisualizer {
    VARKEL_TYPE(BasicPolygonVisualizer, Asset);

public:
    /// Working lists, emptied after each drawing.
    struct MeshBuilder {
        static MeshBuilder New() { return {}; }

        std::vector<Vector3>& Normals() { return _normals; }
        int CurrentVertexCount() const { return static_cast<int>(_vertices.size()); }

        void AddVertices(std::span<const Vector3> vertices);
        /// Each at z 0.
        void AddVertices(std::span<const Vector2> vertices);
        void AddTriangles(std::span<const int> indices, int startingOffset);
        /// Writes everything into `mesh` and empties the lists.
        void Flush(Mesh& mesh);

        std::vector<Vector3> _vertices;
        std::vector<int> _triangles;
        std::vector<Vector3> _normals;
        std::vector<Vector2> _uvs;
    };

    /// Tilts the outline's normals toward the viewer, who looks along +z.
    struct NormalBender {
        VARKEL_RECORD(NormalBender);

        NormalBender() = default;
        explicit NormalBender(float z) : z(z) {}

        void Initialize();
        /// An outward normal in the plane, tilted by `z`.
        Vector3 Bend(Vector2 normal) const;

        /// From 0 (in the plane) to 1 (straight at the viewer).
        float z = 0;
        float _xyMult = 0;
    };

    using Renderer = Components::PolygonRenderer;

    Ref<Material> material;
    /// Kept with the asset; the drawing does not read them.
    float uvScale = 1;
    float uvAngle = 0;
    NormalBender edgeNormals;
    /// The midpoint modes add vertices inside, whose normals blend those of the outline.
    Triangulator::Mode triangulationMode = Triangulator::Mode::Simple;

    /// A new object named "polygon" under `parent`. `final` and `color` make no difference.
    IPolygonRenderer* Visualize(const std::vector<Polygon>& polygons, Vector3 offset, Quaternion rotation, bool final,
                                Transform* parent, Color color) override;
    /// Redraws when the handle's object has a mesh renderer.
    void UpdateVisuals(IPolygonRenderer* renderer, const std::vector<Polygon>& polygons) override;
    void UpdateVisuals(MeshRenderer& renderer, const std::vector<Polygon>& polygons);

private:
    /// The corners, clockwise.
    void UpdateCorners(const Polygon& polygon);
    void AddEdgeNormals(std::span<const Vector2> points, int base);
    void AddExtraNormals(std::span<const Triangulator::ExtraEdgeDetails> details, int base);

    MeshBuilder _builder = MeshBuilder::New();
    ExposedList<Corner> _corners;
};

}  // namespace Varkel
