/*
 * Draws a rule tile's cells and builds colliders for tools. `Visualize` makes a scene object with
 * a Tilemesh and returns it as the renderer; the redraw calls take that renderer back and refill
 * its mesh, so a renderer of another kind is refused. The collider helper stands apart from the
 * drawing and reads the grid's cells directly.
 */
#include "visuals/tiles/rule_tile.h"

#include "platform/physics2d/colliders_2d.h"
#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "visuals/tiles/grid_info.h"
#include "visuals/tiles/tilemesh.h"

namespace Varkel {

VARKEL_FIELDS(RuleTile, rules, material, m_DefaultSprite);
VARKEL_FIELDS(RuleTile::Rule, sprite, neighbors, sprites, outputSprite, m_PerlinScale, m_RuleTransform,
              m_RandomTransform, m_AnimationSpeed, m_ColliderType);

namespace {

// `dynamic_cast` gives null for a null pointer as well as for another renderer type, so both end
// in the throw.
Tilemesh& MeshOf(IPieceRenderer* renderer) {
    auto* mesh = dynamic_cast<Tilemesh*>(renderer);
    if (!mesh) throw InvalidCastError("A rule tile redraws only its own tile meshes.");
    return *mesh;
}

}  // namespace

IPieceRenderer* RuleTile::Visualize(const GridInfo& grid, Vector3 offset, int decorationIndex, bool /*final*/,
                                    Transform* parent) {
    auto& mesh = SceneObject::Create("tile", parent).AddComponent<Tilemesh>();
    mesh.UpdateMesh(grid, material.Get(), decorationIndex, *this, offset);
    return &mesh;
}

void RuleTile::UpdateData(IPieceRenderer* renderer, const GridInfo& grid, Vector3 offset, int decorationIndex,
                          bool /*final*/) {
    MeshOf(renderer).UpdateMesh(grid, material.Get(), decorationIndex, *this, offset);
}

void RuleTile::UpdateVisuals(IPieceRenderer* renderer, const GridInfo& grid) {
    // Neither the position nor the texture is passed, so both stay as the last `UpdateData` or
    // `Visualize` left them.
    MeshOf(renderer).UpdateMesh(grid, material.Get());
}

void RuleTile::UpdateVisuals(IPieceRenderer*, const GridInfo&, int) {
    throw NotSupportedError("A rule tile cannot redraw one decoration id in place.");
}

void TileCollider::PrepareCollidersFromGridInfo(const GridInfo& grid, SceneObject& object, Vector2 tileSize) {
    for (const auto& [cell, atom] : grid.Data) {
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetUsedByComposite(true);
        // The offset is the box's centre: with a tile size of 1, cell (2, 3) is covered from 1.5
        // to 2.5 and from 2.5 to 3.5.
        box.SetOffset({static_cast<float>(cell.x), static_cast<float>(cell.y)});
        box.SetSize(tileSize);
    }
    // Added once, after the boxes it merges, and also when the grid is empty.
    object.AddComponent<CompositeCollider2D>();
}

}  // namespace Varkel
