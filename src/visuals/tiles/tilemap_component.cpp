/*
 * Turns the stored rectangles of a tile layer into drawings and solid boxes. For drawing, the
 * atoms are expanded into a temporary grid, and each id found there goes to the drawer that the
 * level's decoration set has for it; the renderers are kept by id so that a later update can hand
 * them back. Colliders skip the grid and come straight from the rectangles.
 */
#include "visuals/tiles/tilemap_component.h"

#include "level/runtime/level.h"
#include "level/runtime/level_player.h"
#include "platform/base/log.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"
#include "visuals/decorations/decoration_set.h"
#include "visuals/interfaces/piece_visualizer.h"
#include "visuals/tiles/grid_info.h"

namespace Varkel {

VARKEL_COMPONENT(TilemapComponent, atoms);

namespace {

/// A cell is drawn centred on its coordinates, so its box starts half a cell lower.
constexpr float kHalfCell = 0.5f;

// A level without a decoration set and a set without a drawer for the id end alike: an error is
// logged and null returned, which callers must check.
IPieceVisualizer* DrawerOf(const Level& level, int id) {
    const DecorationSet* set = DecorationSet::Of(level);
    IPieceVisualizer* drawer = set ? set->GetPieceVisualizer(id) : nullptr;
    if (!drawer) Log::Error("Level \"{}\" has no tile drawer for decoration id {}.", level.Name(), id);
    return drawer;
}

}  // namespace

void TilemapComponent::Data::Start(const InitArgs& args) {
    CreateRenderer(*args.player->level, args.player->DecorationRoot(), position, true);
    GenerateColliders(args.player->PhysicsRoot(), position);
}

TilemapComponent::RendererList TilemapComponent::Data::CreateRenderer(const Level& level, Transform& parent,
                                                                      Vector3 offset, bool final) const {
    Transform& root = SceneObject::Create("renderer", &parent).GetTransform();
    RendererList list{root, {}};
    // Each layer fills a grid of its own, so that no drawing can see another layer's cells.
    GridInfo grid;
    grid.Init(atoms);
    // An id is listed even if later atoms took over all of its cells, so it still gets a renderer.
    for (int id : grid.GetExistingIndexes()) {
        if (IPieceVisualizer* drawer = DrawerOf(level, id))
            list.Data[id] = drawer->Visualize(grid, offset, id, final, &root);
    }
    return list;
}

void TilemapComponent::Data::GenerateColliders(Transform* root, Vector3 offset) const {
    if (!root) return;
    for (const Piece::Atom& atom : atoms) {
        auto& box = root->GetSceneObject().AddComponent<BoxCollider2D>();
        const Piece::RectInt& rect = atom.rectangle;
        box.SetSize({static_cast<float>(rect.m_Width), static_cast<float>(rect.m_Height)});
        const Vector2 center = rect.Center();
        // A rectangle at (2, 3) that is 4 wide and 2 high has its centre at (4, 4). Without an
        // offset its box is centred on (3.5, 3.5) and spans 1.5 to 5.5 across, which is just what
        // cells 2 to 5 cover.
        box.SetOffset({offset.x + center.x - kHalfCell, offset.y + center.y - kHalfCell});
    }
}

void TilemapComponent::Data::UpdateRenderer(const Level& level, RendererList& list, Vector3 position) const {
    GridInfo grid;
    grid.Init(atoms);
    for (int id : grid.GetExistingIndexes()) {
        if (list.Data.contains(id)) continue;
        if (IPieceVisualizer* drawer = DrawerOf(level, id)) {
            list.Data[id] = drawer->Visualize(grid, position, id, false, list._transform.Get());
        }
    }
    // An id that has left the atoms stays in the list and is still passed to its drawer, with a
    // grid that holds none of its cells.
    for (const auto& [id, renderer] : list.Data) {
        if (IPieceVisualizer* drawer = DrawerOf(level, id)) drawer->UpdateVisuals(renderer, grid, id);
    }
}

Piece::RectInt TilemapComponent::Data::SelfRect() const {
    if (atoms.empty()) return {};
    // Starting from the first atom instead of zero keeps the origin out of the result: atoms
    // spanning 2 to 4 and 6 to 9 give a minimum of 2 and a width of 7.
    Vector2Int min = atoms[0].rectangle.Min();
    Vector2Int max = atoms[0].rectangle.Max();
    for (const Piece::Atom& atom : atoms) {
        min = {std::min(min.x, atom.rectangle.XMin()), std::min(min.y, atom.rectangle.YMin())};
        max = {std::max(max.x, atom.rectangle.XMax()), std::max(max.y, atom.rectangle.YMax())};
    }
    return {min, max - min};
}

}  // namespace Varkel
