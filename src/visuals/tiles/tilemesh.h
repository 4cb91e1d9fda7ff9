#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "visuals/interfaces/piece_visualizer.h"

namespace Varkel {

class Material;
class MeshRenderer;
class RuleTile;
class Sprite;

/// The drawing of a tile layer's cells: one mesh of sprite quads, a cell's quad placed with the sprite's pivot on it.
class Tilemesh : public Component, public IPieceRenderer {
    VARKEL_TYPE(Tilemesh, Component);

public:
    /// The half extents of the sprite last drawn.
    Vector2 spriteSize{0};
    Ref<Sprite> sprite;

    Transform* GetTransform() const override { return &Component::GetTransform(); }
    MeshRenderer* Renderer() const;

    /// Draws the cells of one id with the rule tile's default sprite and material, at local `offset`.
    void UpdateMesh(const GridInfo& grid, Material* material, int decorationIndex, const RuleTile& ruleTile,
                    Vector3 offset);
    /// Draws every cell with the sprite it last drew.
    void UpdateMesh(const GridInfo& grid, Material* material);

    Mesh& PrepareMeshFromGridInfo(const GridInfo& grid, int decorationIndex, const RuleTile& ruleTile);
    Mesh& PrepareMeshFromGridInfo(const GridInfo& grid);

private:
    void EnsureComponents();
    /// Appends one quad of `sprite` at each cell that `take` accepts.
    template <class Take>
    void AddQuads(const GridInfo& grid, const Sprite& quad, Take take, MeshData& data);
    Mesh& GenerateMeshObj(MeshData data);

    Ref<Mesh> _mesh;
    Ref<MeshRenderer> _mr;
};

}  // namespace Varkel
