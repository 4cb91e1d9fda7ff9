/*
 * Builds one mesh of sprite quads from a grid and gives it to the object's mesh renderer. An
 * update by id stores the rule tile's sprite and sets the texture and position, and an update
 * without an id relies on all three. Both build their geometry in `AddQuads` and end in
 * `GenerateMeshObj`, which refills the same mesh.
 */
#include "visuals/tiles/tilemesh.h"

#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "visuals/tiles/grid_info.h"
#include "visuals/tiles/rule_tile.h"

namespace Varkel {

VARKEL_FIELDS(Tilemesh, spriteSize, sprite);

MeshRenderer* Tilemesh::Renderer() const {
    return _mr.Get();
}

// Prefers a renderer that is already on the object and adds one only if there is none; later calls
// find `_mr` set and do nothing.
void Tilemesh::EnsureComponents() {
    if (!_mr) _mr = GetSceneObject().GetComponent<MeshRenderer>();
    if (!_mr) _mr = GetSceneObject().AddComponent<MeshRenderer>();
}

void Tilemesh::UpdateMesh(const GridInfo& grid, Material* material, int decorationIndex, const RuleTile& ruleTile,
                          Vector3 offset) {
    EnsureComponents();
    _mr->mesh = PrepareMeshFromGridInfo(grid, decorationIndex, ruleTile);
    _mr->SetSharedMaterial(material);
    Component::GetTransform().SetLocalPosition(offset);
    // Without a default sprite an empty texture is passed, and the mesh set above has no quads
    // either.
    _mr->propertyBlock.SetTexture(kMainTextureProperty,
                                  ruleTile.m_DefaultSprite ? ruleTile.m_DefaultSprite->texture : Ref<Texture>());
}

void Tilemesh::UpdateMesh(const GridInfo& grid, Material* material) {
    EnsureComponents();
    _mr->mesh = PrepareMeshFromGridInfo(grid);
    _mr->SetSharedMaterial(material);
}

template <class Take>
void Tilemesh::AddQuads(const GridInfo& grid, const Sprite& quad, Take take, MeshData& data) {
    const auto corners = quad.Vertices();
    const auto uvs = quad.Uvs();
    const Bounds bounds = quad.GetBounds();
    spriteSize = {bounds.extents.x, bounds.extents.y};
    // `at` throws on an empty list, so callers must have made the first submesh.
    std::vector<int>& triangles = data.subMeshes.at(0);
    for (const auto& [cell, atom] : grid.Data) {
        if (!take(atom.decorID)) continue;
        // Taken before this cell's corners are added, because the sprite's indices count from its
        // own first corner. After two quads of four corners `first` is 8, and index 2 becomes 10.
        const int first = data.VertexCount();
        for (size_t i = 0; i < corners.size(); ++i) {
            data.vertices.emplace_back(corners[i].x + static_cast<float>(cell.x),
                                       corners[i].y + static_cast<float>(cell.y), 0);
            data.uvs.push_back(uvs[i]);
            data.normals.push_back(-kForward);
        }
        for (int index : Sprite::kTriangles) triangles.push_back(first + index);
    }
}

Mesh& Tilemesh::PrepareMeshFromGridInfo(const GridInfo& grid, int decorationIndex, const RuleTile& ruleTile) {
    MeshData data;
    data.subMeshes.resize(1);
    sprite = ruleTile.m_DefaultSprite;
    if (sprite)
        AddQuads(
            grid, *sprite, [&](int id) { return id == decorationIndex; }, data);
    return GenerateMeshObj(std::move(data));
}

Mesh& Tilemesh::PrepareMeshFromGridInfo(const GridInfo& grid) {
    MeshData data;
    data.subMeshes.resize(1);
    if (sprite)
        AddQuads(
            grid, *sprite, [](int) { return true; }, data);
    return GenerateMeshObj(std::move(data));
}

Mesh& Tilemesh::GenerateMeshObj(MeshData data) {
    // The mesh is made once and refilled afterwards, so a reference returned earlier shows the new
    // cells too.
    if (!_mesh) _mesh = NewOwned<Mesh>(*this);
    _mesh->SetData(std::move(data));
    return *_mesh;
}

}  // namespace Varkel
