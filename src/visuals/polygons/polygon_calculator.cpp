/*
 * Turns polygons into the meshes of a PolygonInstance, in up to three parts: fill, wall and edge,
 * each present only when the visualizer has its material. DrawPolygons brings the renderers and
 * materials up to date, lets the drawer modules append to the shared _meshBuilder, and writes the
 * result out through Finish. The parts become either submeshes of one joined mesh or meshes on
 * separate objects. In both forms index k must mean the same part for material, renderer and
 * submesh, and Sections sets that order.
 */
#include "visuals/polygons/polygon_calculator.h"

#include <cmath>

#include "core/geometry/triangulator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "visuals/polygons/polygon_instance.h"
#include "visuals/polygons/polygon_visualizer.h"

namespace Varkel {
namespace {

enum Section { kFill, kWall, kEdge };

/// The sections that a visualizer has, in the order fill, wall, edge, with their materials.
struct Sections {
    explicit Sections(const PolygonVisualizer& visualizer) {
        const std::array<std::pair<Section, Material*>, 3> all{{{kFill, visualizer.fillMaterial.Get()},
                                                                {kWall, visualizer.wallMaterial.Get()},
                                                                {kEdge, visualizer.edgeMaterial.Get()}}};
        for (const auto& [section, material] : all) {
            // Parts without a material are skipped and later ones move up: with fill and edge but
            // no wall, the edge gets index 1 and count is 2.
            if (!material) continue;
            present[count] = section;
            materials[count++] = material;
        }
    }

    // Only the first count entries of the arrays below are meaningful; the rest are defaults, and
    // an unused present entry reads as kFill.
    int count = 0;
    std::array<Section, 3> present{};
    std::array<Material*, 3> materials{};
};

}  // namespace

PolygonCalculator& PolygonCalculator::Instance() {
    return Engine::Get<PolygonCalculator>();
}

PolygonInstance& PolygonCalculator::CreatePolygonInstance(const PolygonVisualizer& visualizer, Transform* parent,
                                                          Vector3 offset, Quaternion rotation,
                                                          Transform* existingTransform) {
    // An existing transform keeps its place: offset and rotation apply only to an object created
    // here.
    Transform* transform = existingTransform;
    if (!transform) {
        transform = &SceneObject::Create("PolygonInstance", parent).GetTransform();
        transform->SetLocalPosition(offset);
        transform->SetLocalRotation(rotation);
    }
    auto& instance = NewOwned<PolygonInstance>(transform->GetSceneObject());
    // Set before EnsureRendererArray, which makes no renderers for an instance without a
    // transform.
    instance.transform = *transform;
    EnsureRendererArray(visualizer, instance);
    return instance;
}

int PolygonCalculator::GetSectionCount(const PolygonVisualizer& visualizer) {
    // The joined form needs its one renderer whatever the number of materials; their count then
    // becomes the number of submeshes.
    return visualizer.joinInnerOuterAndWallMeshesIntoOneObject ? 1 : GetMaterialCount(visualizer);
}

int PolygonCalculator::GetMaterialCount(const PolygonVisualizer& visualizer) {
    return Sections(visualizer).count;
}

void PolygonCalculator::EnsureRendererArray(const PolygonVisualizer& visualizer, PolygonInstance& instance) {
    const int n = GetSectionCount(visualizer);
    // Only the number of parts is compared. Swapping one material for another keeps the objects,
    // and SetupMaterialsOfMeshRendererArray brings the materials up to date; a different number
    // rebuilds everything.
    if (!instance.meshRenderers.empty() && std::ssize(instance.meshRenderers) == n) return;
    Cleanup(instance);
    if (n < 1 || !instance.transform) return;
    SceneObject& own = instance.transform->GetSceneObject();
    instance.meshRenderers.resize(n);
    instance.meshFilters.resize(n);
    for (int k = 0; k < n; ++k) {
        SceneObject* object = &own;
        // Part 0 is drawn on the instance's own object and part k on child k - 1, a layout that
        // Cleanup and the edge offset in DrawPolygons rely on.
        if (k > 0) {
            if (instance.transform->ChildCount() >= k) {
                object = &instance.transform->GetChild(k - 1).GetSceneObject();
            } else {
                object = &SceneObject::Create("extra renderer", instance.transform.Get());
            }
            object->GetTransform().SetLocalPosition(kZero);
            object->GetTransform().SetLocalRotation(kIdentity);
        }
        MeshRenderer& renderer = object->GetOrAddComponent<MeshRenderer>();
        // A mesh of its own: one that the object brought along may be shared with others, and must not be drawn into.
        instance.meshRenderers[k] = renderer;
        instance.meshFilters[k] = renderer.GetOwnMesh();
    }
}

void PolygonCalculator::Cleanup(PolygonInstance& instance) {
    if (!instance.meshRenderers.empty()) {
        // Starts at 1 because the later renderers sit on objects of their own, which go as a
        // whole. Renderer 0 shares its object with the instance, so only that component is
        // destroyed.
        for (size_t k = 1; k < instance.meshRenderers.size(); ++k) {
            if (MeshRenderer* renderer = instance.meshRenderers[k].Get()) {
                renderer->GetSceneObject().DestroyImmediate();
            }
        }
        if (MeshRenderer* renderer = instance.meshRenderers[0].Get()) renderer->DestroyImmediate();
        instance.meshRenderers.clear();
        instance.meshFilters.clear();
    }
    // Removes every child that is left, also those that no renderer in the array refers to, so
    // nothing else should be parented under an instance's transform.
    if (instance.transform) DestroyChildrenNow(*instance.transform);
}

void PolygonCalculator::DestroyChildrenNow(Transform& transform) {
    // The loop ends only because DestroyImmediate takes the child away at once; a deferred
    // destruction would leave ChildCount unchanged and never finish.
    while (transform.ChildCount() > 0)
        transform.GetChild(transform.ChildCount() - 1).GetSceneObject().DestroyImmediate();
}

void PolygonCalculator::SetupMaterialsOfMeshRendererArray(const PolygonVisualizer& visualizer,
                                                          PolygonInstance& instance) {
    const Sections sections(visualizer);
    if (visualizer.joinInnerOuterAndWallMeshesIntoOneObject) {
        if (instance.meshRenderers.empty() || !instance.meshRenderers[0]) return;
        std::vector<Ref<Material>>& materials = instance.meshRenderers[0]->materials;
        // Material k lands on submesh k, as DrawPolygons numbers the submeshes from the same
        // Sections order.
        materials.assign(sections.materials.begin(), sections.materials.begin() + sections.count);
        return;
    }
    for (int k = 0; k < sections.count && k < std::ssize(instance.meshRenderers); ++k) {
        if (MeshRenderer* renderer = instance.meshRenderers[k].Get()) renderer->materials = {sections.materials[k]};
    }
}

void PolygonCalculator::AddColorData(MeshBuilder& meshBuilder, Color color) {
    // One colour for each vertex, so this has to run after the last vertex has been added.
    meshBuilder.colors.assign(meshBuilder.vertices.size(), color);
}

void PolygonCalculator::Finish(const PolygonVisualizer& visualizer, Mesh& mesh, Color color) {
    AddColorData(_meshBuilder, color);
    // Colours go in before the mesh is built, while normals and tangents are worked out from the
    // finished mesh and so come after it.
    _meshBuilder.BuildMesh(mesh);
    if (visualizer.calculateNormals) mesh.RecalculateNormals();
    if (visualizer.calculateTangents) mesh.RecalculateTangents();
}

void PolygonCalculator::DrawPolygons(const std::vector<Polygon>& polygons, const PolygonVisualizer& visualizer,
                                     PolygonInstance& instance, Color color) {
    // Returns before anything is touched, so the meshes keep what they last showed. Only the first
    // polygon's corners are checked.
    if (polygons.empty() || polygons.front().corners.size() < 2) return;
    // Repeated for each drawing, since the visualizer's materials or its joined setting may have
    // changed since the instance was created.
    EnsureRendererArray(visualizer, instance);
    SetupMaterialsOfMeshRendererArray(visualizer, instance);
    // With separate parts and no material set there is no filter to draw into.
    if (instance.meshFilters.empty()) return;

    const auto drawPart = [&](Section section, const Polygon& polygon) {
        switch (section) {
            case kFill: PolygonCalculatorInnerDrawerModule::DrawInnerPolygon(polygon, visualizer, _meshBuilder); break;
            case kWall: PolygonCalculatorWallDrawerModule::DrawWalls(polygon, visualizer, _meshBuilder); break;
            case kEdge:
                _polygonCalculatorEdgeCornerModule.DrawEdgesAndCorners(polygon, visualizer, _meshBuilder);
                break;
        }
    };
    const Sections sections(visualizer);
    if (visualizer.joinInnerOuterAndWallMeshesIntoOneObject) {
        _meshBuilder.Clear();
        for (const Polygon& polygon : polygons) {
            for (int k = 0; k < sections.count; ++k) {
                // The drawers append triangles to the current submesh, so it is chosen before each
                // part. Going through the submeshes again for every polygon gathers all fills in
                // one submesh, all walls in another, and so on.
                _meshBuilder.MoveToSpecificSubMesh(k);
                drawPart(sections.present[k], polygon);
            }
        }
        if (Mesh* mesh = instance.meshFilters[0].Get()) Finish(visualizer, *mesh, color);
        return;
    }
    for (int k = 0; k < sections.count && k < std::ssize(instance.meshFilters); ++k) {
        // The builder is shared by the parts, so without this a mesh would also contain the parts
        // drawn before it.
        _meshBuilder.Clear();
        for (const Polygon& polygon : polygons) drawPart(sections.present[k], polygon);
        // When the edge is the only part it has index 0 and sits on the instance's own transform;
        // moving that would overwrite the offset the instance was placed with.
        if (sections.present[k] == kEdge && k > 0 && instance.meshRenderers[k]) {
            instance.meshRenderers[k]->GetTransform().SetLocalPosition({0, 0, visualizer.edgeZOffset});
        }
        if (Mesh* mesh = instance.meshFilters[k].Get()) Finish(visualizer, *mesh, color);
    }
}

namespace PolygonCalculatorInnerDrawerModule {

void DrawInnerPolygon(const Polygon& polygon, const PolygonVisualizer& visualizer, MeshBuilder& meshBuilder) {
    // Degrees to radians: 90 becomes about 1.5708.
    const float angle = visualizer.innerTextureUVAngle * 0.017453292f;
    const float c = std::cos(angle), s = std::sin(angle);
    Vector2 size{1, 1};
    if (const Material* material = visualizer.fillMaterial.Get()) {
        if (const Texture* texture = material->texture.Get())
            size = {float(texture->Width()), float(texture->Height())};
    }
    Triangulator& triangulator = Triangulator::Instance();
    // The triangulator is shared, so points from the polygon before must go first.
    triangulator.Points().ClearFast();
    // The triangulator counts this polygon's points from 0, but the builder may already hold
    // others. With 4 vertices present, index 2 must become 6.
    const int base = static_cast<int>(meshBuilder.vertices.size());
    for (const Corner& corner : polygon.corners) {
        triangulator.Points().Add(corner.position);
        meshBuilder.vertices.emplace_back(corner.position, 0.f);
        MapInnerPolygonUV(meshBuilder, corner.position, c, s, size.x, size.y, visualizer.innerTextureScale,
                          visualizer.globalScale);
    }
    const ExposedList<int>& indices = triangulator.Triangulate(Triangulator::Mode::Simple);
    std::vector<int>& triangles = meshBuilder.triangles();
    for (int i = 0; i < indices.Count(); ++i) triangles.push_back(indices.array[i] + base);
}

// Rotates the position, divides it by the scales, and lets 100 texels cover one unit. With no
// rotation and both scales 1, x = 3 on a texture 200 wide gives u = 3 / 2 = 1.5.
void MapInnerPolygonUV(MeshBuilder& meshBuilder, Vector2 pos, float cos, float sin, float mainTextureWidth,
                       float mainTextureHeight, float innerTextureScale, float globalScale) {
    float u = (pos.x * cos - pos.y * sin) / innerTextureScale;
    float v = (pos.y * cos + pos.x * sin) / innerTextureScale;
    // A global scale near zero is ignored, since dividing by it would blow up the coordinates.
    if (globalScale >= 0.0001f) {
        u /= globalScale;
        v /= globalScale;
    }
    meshBuilder.uvs.emplace_back(u / (mainTextureWidth * 0.01f), v / (mainTextureHeight * 0.01f));
}

}  // namespace PolygonCalculatorInnerDrawerModule

namespace PolygonCalculatorWallDrawerModule {

void DrawWalls(const Polygon& polygon, const PolygonVisualizer& visualizer, MeshBuilder& meshBuilder) {
    const std::vector<Corner>& corners = polygon.corners;
    const int n = static_cast<int>(corners.size());
    if (n == 0) return;
    // Texture repeats per unit of wall length. As v runs from 0 to 1 over the height, this keeps
    // the texture's proportions: a 200 by 100 texture on a wall of height 2 gives 100 / (2 * 200)
    // = 0.25, one repeat every 4 units. Without a usable texture or height, u is simply the length
    // walked.
    float a = 1;
    if (const Material* material = visualizer.wallMaterial.Get()) {
        const Texture* texture = material->texture.Get();
        if (texture && texture->Width() > 0 && polygon.height != 0) {
            a = float(texture->Height()) / (polygon.height * float(texture->Width()));
        }
    }
    // Walked clockwise, as every outline is, so that the walls face outward whichever way the corners were given.
    const bool clockwise = Polygon::IsClockWise(polygon);
    // With four corners, a counterclockwise outline is read in the order 3, 2, 1, 0.
    const auto at = [&](int k) { return corners[clockwise ? k : n - 1 - k].position; };
    const int base = static_cast<int>(meshBuilder.vertices.size());
    float u = 0;
    for (int k = 0; k < n; ++k) {
        const Vector2 position = at(k);
        if (k > 0) u += a * Length(position - at(k - 1));
        // Each corner adds two vertices, first the one at depth 0 and then the one at the
        // polygon's height; the index arithmetic below depends on this pairing.
        meshBuilder.vertices.emplace_back(position, 0.f);
        meshBuilder.vertices.emplace_back(position, polygon.height);
        meshBuilder.uvs.emplace_back(u, 0.f);
        meshBuilder.uvs.emplace_back(u, 1.f);
        // Corner 0 wraps round to the last corner, which closes the wall. With n = 3 and base 0,
        // previous is 4 while current is 0; vertex 4 does not exist yet but is added before the
        // loop ends.
        const int previous = base + 2 * ((k - 1 + n) % n);
        const int current = base + 2 * k;
        // The two triangles together cover the wall from the previous corner to this one. Their
        // vertex order decides which way the wall faces, so it must stay matched to the clockwise
        // walk.
        meshBuilder.AddTriangle(previous, previous + 1, current);
        meshBuilder.AddTriangle(previous + 1, current + 1, current);
    }
}

}  // namespace PolygonCalculatorWallDrawerModule

}  // namespace Varkel
