/*
 * Loads tile layers into a level and checks the meshes drawn, the box colliders made and the
 * helpers around them. A layer gets one mesh per decoration id but one box per atom, so the two
 * are counted and ordered differently. Meshes hang below the decoration root, while the boxes sit
 * together on the physics root. Cells are centred on whole coordinates, which is why edges fall on
 * halves. The last test uses the grid, collider and settings types without a level.
 */
#include "level/runtime/level.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"
#include "support/test_level.h"
#include "visuals/decorations/decoration_set.h"
#include "visuals/tiles/grid_info.h"
#include "visuals/tiles/rule_tile.h"
#include "visuals/tiles/tile_mesh_settings.h"
#include "visuals/tiles/tilemap_component.h"
#include "visuals/tiles/tilemesh.h"

namespace Varkel {
namespace {

// Two layers: one of ground (1) and stone (2), and one of ground alone at (10, 4).
constexpr const char* kLayers = R"({ "decorationSet": "decorations/showcase", "components": {
  "wall": { "kind": "Tilemap", "atoms": [
    { "rectangle": { "m_XMin": 0, "m_YMin": 0, "m_Width": 2, "m_Height": 1 }, "decorationID": 2 },
    { "rectangle": { "m_XMin": 0, "m_YMin": 1, "m_Width": 1, "m_Height": 1 }, "decorationID": 1 } ] },
  "ledge": { "kind": "Tilemap", "position": [10, 4, 0], "atoms": [
    { "rectangle": { "m_XMin": 0, "m_YMin": 0, "m_Width": 3, "m_Height": 2 }, "decorationID": 1 } ] },
  "empty": { "kind": "Tilemap" },
  "crate": { "template": "samples/level/parts/crate", "position": [11, 9, 0] } } })";

struct TileMaps : testing::Test {
    // In the wall, ground (id 1) comes before stone (id 2) although the stone atom is listed
    // first; the ledge's mesh follows as the third.
    std::vector<Tilemesh*> Meshes() const {
        return level.Player().DecorationRoot().GetComponentsInChildren<Tilemesh>();
    }
    // Here the order is that of the atoms, so the wall's stone box comes first.
    std::vector<BoxCollider2D*> Boxes() const { return level.Player().PhysicsRoot()->GetComponents<BoxCollider2D>(); }

    TestLevel level{kLayers};
};

TEST_F(TileMaps, DrawEachIdOfALayerApartAndOnlyTheirOwnCells) {
    const std::vector<Tilemesh*> meshes = Meshes();
    ASSERT_EQ(meshes.size(), 3u) << "two ids in the wall, one in the ledge, none in the empty layer";
    EXPECT_EQ(meshes[0]->GetSceneObject().Name(), "tile");
    EXPECT_EQ(meshes[0]->GetTransform()->Parent()->GetSceneObject().Name(), "renderer");

    const Mesh& ground = *meshes[0]->Renderer()->mesh;
    ASSERT_EQ(ground.VertexCount(), 4) << "the wall's one ground cell";
    // The ground cell at (0, 1) reaches half a unit to each side: x from -0.5 to 0.5 and y from
    // 0.5 to 1.5.
    EXPECT_THAT(ground.vertices[0], IsNear({-0.5f, 0.5f, 0}));
    EXPECT_THAT(ground.vertices[2], IsNear({0.5f, 1.5f, 0}));
    // Two triangles share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(ground.subMeshes[0], (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(meshes[1]->Renderer()->mesh->VertexCount(), 8) << "the wall's two stone cells";
    EXPECT_EQ(meshes[2]->Renderer()->mesh->VertexCount(), 24) << "the ledge's six cells, and no more";
    // The layer's position is on the transform, not in the vertices.
    EXPECT_THAT(meshes[2]->GetTransform()->LocalPosition(), IsNear({10, 4, 0}));

    const auto& stone = Assets::Load<RuleTile>("tiles/stone");
    EXPECT_EQ(meshes[1]->sprite.Get(), stone.m_DefaultSprite.Get());
    EXPECT_EQ(meshes[1]->Renderer()->SharedMaterial(), stone.material.Get());
    // The texture is set through the renderer's property block, which leaves the material shared
    // with the tile asset unchanged.
    EXPECT_EQ(meshes[1]->Renderer()->propertyBlock.GetTexture(kMainTextureProperty),
              stone.m_DefaultSprite->texture.Get());
    EXPECT_THAT(meshes[1]->spriteSize, IsNear2({0.5f, 0.5f}));
}

TEST_F(TileMaps, GiveEachAtomABoxThatCoversItsCells) {
    const std::vector<BoxCollider2D*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->Size(), Vector2(2, 1));
    // The atom covers cells 0 and 1, so it spans x from -0.5 to 1.5 with its centre at 0.5.
    EXPECT_THAT(boxes[0]->Offset(), IsNear2({0.5f, 0}));
    EXPECT_EQ(boxes[2]->Size(), Vector2(3, 2));
    // The layer's position is added here: 10 + (3 - 1) / 2 = 11 and 4 + (2 - 1) / 2 = 4.5.
    EXPECT_THAT(boxes[2]->Offset(), IsNear2({11, 4.5f}));

    auto& empty = level.Get<TilemapComponent::Data>("empty");
    // With no atoms there are no bounds to take, and the rectangle falls back to zero size at the
    // origin.
    EXPECT_EQ(empty.SelfRect().Size(), Vector2Int(0, 0));
    EXPECT_EQ(empty.SelfRect().Position(), Vector2Int(0, 0));
    const Piece::RectInt wall = level.Get<TilemapComponent::Data>("wall").SelfRect();
    EXPECT_EQ(wall.Min(), Vector2Int(0, 0));
    // The maximum lies one past the last cell: the stone reaches x = 0 + 2 and the ground y = 1 +
    // 1.
    EXPECT_EQ(wall.Max(), Vector2Int(2, 2));
    level.RunSeconds(2);
    // The ledge's top is at 4.5 + 1 = 5.5, and the crate's centre rests half a unit above it.
    EXPECT_THAT(level.Get<Transform>("crate").Position(), IsNear({11, 6, 0}, 0.05f)) << "resting on the ledge";
    level.Get<TilemapComponent::Data>("ledge").GenerateColliders(nullptr, kZero);
    EXPECT_EQ(Boxes().size(), 3u) << "no root, no colliders";
}

TEST_F(TileMaps, LeaveOutAnIdWithoutADrawerAndRefuseToRedrawOneIdInPlace) {
    auto& wall = level.Get<TilemapComponent::Data>("wall");
    // No drawer exists for id 9. It is reported and left out, while the wall's other two ids are
    // still drawn.
    wall.atoms.push_back({{5, 5, 1, 1}, 9});
    const TilemapComponent::RendererList list =
        wall.CreateRenderer(*level.Player().level, level.Player().GetTransform(), kZero, true);
    EXPECT_EQ(level.TakeErrors("no tile drawer for decoration id 9"), 1);
    EXPECT_EQ(list.Data.size(), 2u);

    auto& stone = Assets::Load<RuleTile>("tiles/stone");
    GridInfo grid;
    grid.Init(wall.atoms);
    // The renderers are stored by decoration id, so 2 is the stone's key and not a position in a
    // list.
    IPieceRenderer* drawn = list.Data.at(2);
    // Redrawing a single id into an existing mesh is refused; the call without an id below takes
    // the whole grid.
    EXPECT_THROW(stone.UpdateVisuals(drawn, grid, 2), NotSupportedError);
    EXPECT_FALSE(stone.SupportCollider());
    stone.UpdateVisuals(drawn, grid);
    // The grid has 2 stone cells, 1 ground cell and the added one, and 4 cells of 4 vertices make
    // 16.
    EXPECT_EQ(dynamic_cast<Tilemesh&>(*drawn).Renderer()->mesh->VertexCount(), 16) << "every cell of the grid";
    EXPECT_EQ(stone.m_NeighborType(), typeid(RuleTile::Rule::Neighbor));
}

TEST(TileTools, CollidersAndSettingsForTheLevelTools) {
    TestEngine engine;
    GridInfo grid;
    grid.AddToGrid(GridInfo::Int2{0, 0}, 1);
    grid.AddToGrid(GridInfo::Int2{3, 1}, 1);
    SceneObject& object = SceneObject::Create();
    TileCollider::PrepareCollidersFromGridInfo(grid, object, {1, 1});
    const auto boxes = object.GetComponents<BoxCollider2D>();
    ASSERT_EQ(boxes.size(), 2u);
    // Each cell has its own box, marked for use by the composite collider, which merges them into
    // one shape.
    EXPECT_TRUE(boxes[1]->UsedByComposite());
    EXPECT_EQ(boxes[1]->Offset(), Vector2(3, 1));
    EXPECT_NE(object.GetComponent<CompositeCollider2D>(), nullptr);

    const TileMeshSettings a(4, 2, 32);
    TileMeshSettings b(4, 2, 32, 1);
    b.TextureFilterMode = FilterMode::Bilinear;
    EXPECT_EQ(a, b) << "the filter mode is not compared";
    // Equal settings must have equal hashes, or a hashed lookup could miss an entry that compares
    // equal.
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_FALSE(a == TileMeshSettings(4, 2, 16));
    EXPECT_EQ(TileMeshSettings().TileResolution, 16);

    const RuleTile::Rule rule;
    // A new rule places no condition on its neighbours, so it starts out matching any
    // surroundings.
    EXPECT_EQ(rule.neighbors, std::vector<int>(RuleTile::c_Neighbor, RuleTile::Rule::Neighbor::DontCare));
    EXPECT_EQ(rule.sprites.size(), 1u);
}

}  // namespace
}  // namespace Varkel
