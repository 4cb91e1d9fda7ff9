/*
 * Loads a level whose decorations are written as JSON and checks the scene objects they turn into:
 * a root for each decoration under the player, and a child of that root for each node. The fixture
 * finds the roots by name, and its tests read the spawned objects, look up the visual sets behind
 * them, or redraw a list of renderers after its data has changed. The last test needs no level: it
 * fills a decoration set by hand and looks drawers up by key, then tries an adapter registry.
 */
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "support/test_level.h"
#include "visuals/decorations/decoration_component.h"
#include "visuals/decorations/decoration_set.h"
#include "visuals/decorations/sprite_adapter.h"
#include "visuals/decorations/visual_set.h"
#include "visuals/interfaces/piece_visualizer.h"
#include "visuals/interfaces/polygon_visualizer.h"

namespace Varkel {
namespace {

/// A drawer of polygons that draws nothing, to be found in a decoration set.
struct FlatDrawer : Asset, IPolygonVisualizer {
    VARKEL_TYPE(FlatDrawer, Asset);

    IPolygonRenderer* Visualize(const std::vector<Polygon>&, Vector3, Quaternion, bool, Transform*, Color) override {
        return nullptr;
    }
    void UpdateVisuals(IPolygonRenderer*, const std::vector<Polygon>&) override {}
};

VARKEL_FIELDS(FlatDrawer);

/// A drawing that is not a sprite's.
struct Bare : Behaviour, IDecorationRenderer {
    VARKEL_TYPE(Bare, Behaviour);

    // The qualified name picks the component's own accessor, which returns a reference; the
    // unqualified name would mean this override.
    Transform* GetTransform() const override { return &Component::GetTransform(); }
};

VARKEL_FIELDS(Bare);

// The bed mixes ids its set knows (1 and 0) with one it lacks (7). The sign gives both a named set
// and key 5, and the stray gives key 5 alone, so the two differ only in what the name adds.
constexpr const char* kGarden = R"({ "decorationSet": "decorations/showcase", "components": {
  "bed": { "kind": "Decoration", "position": [1, 2, 0], "scale": [2, 2, 1], "rotation": [0, 0, 90], "nodes": [
    { "decorId": 1, "materialId": 0, "transformInfo": { "position": [0.5, 0, 0], "scale": [3, 3, 1] },
      "color": "#FF000080", "flipX": true, "receiveShadows": true },
    { "decorId": 7, "materialId": 4 },
    { "decorId": 0 } ] },
  "sign": { "kind": "Decoration", "setId": 5, "visualSet": "decorations/signs", "nodes": [{ "decorId": 0 }] },
  "stray": { "kind": "Decoration", "setId": 5, "nodes": [{ "decorId": 0 }] } } })";

struct Decorations : testing::Test {
    TestLevel level{kGarden};

    /// The decorations' roots, in start order.
    std::vector<Transform*> Roots() const {
        std::vector<Transform*> roots;
        const Transform& player = level.Player().GetTransform();
        for (int i = 0; i < player.ChildCount(); ++i) {
            if (player.GetChild(i).GetSceneObject().Name() == "_decorRenderer") roots.push_back(&player.GetChild(i));
        }
        return roots;
    }
};

TEST_F(Decorations, PlaceEachNodeUnderTheirRootWithItsLookAndTint) {
    Transform& root = *Roots().at(0);
    EXPECT_THAT(root.LocalPosition(), IsNear({1, 2, 0}));
    EXPECT_THAT(root.LocalScale(), IsNear({2, 2, 1}));
    EXPECT_THAT(root.LocalRotation(), IsTurnedLike(Euler(0, 0, 90)));
    ASSERT_EQ(root.ChildCount(), 3);

    const Transform& flower = root.GetChild(0);
    EXPECT_EQ(flower.GetSceneObject().Name(), "flower");
    EXPECT_THAT(flower.LocalPosition(), IsNear({0.5f, 0, 0}));
    EXPECT_THAT(flower.LocalScale(), IsNear({3, 3, 1}));
    const auto& sprite = *flower.GetComponent<SpriteRenderer>();
    // The hex colour ends in its alpha: 0x80 is 128 of 255, about half opaque.
    EXPECT_EQ(sprite.color, ToColor(Color32{255, 0, 0, 128}));
    EXPECT_TRUE(sprite.flipX);
    EXPECT_FALSE(sprite.flipY);
    EXPECT_TRUE(sprite.receiveShadows);
    EXPECT_EQ(sprite.SharedMaterial()->Name(), "sprite");
    EXPECT_EQ(flower.GetComponent<SpriteRendererAdapter>()->spriteRenderer.Get(), &sprite);

    const Transform& missing = root.GetChild(1);
    // An unknown id still gets an object, so the node after it stays at child 2.
    EXPECT_EQ(missing.GetSceneObject().Name(), " --  Error -- Missing");
    const auto& placeholder = *missing.GetComponent<SpriteRenderer>();
    EXPECT_EQ(placeholder.sprite->texture->GetPixel(10, 50), (Color{1, 0, 1, 1}));
    EXPECT_EQ(placeholder.sprite->pivot, Vector2(0, 0));
    EXPECT_EQ(placeholder.SharedMaterial(), nullptr) << "material 4 is not in the set";
    EXPECT_EQ(root.GetChild(2).GetSceneObject().Name(), "bush");
    // Addresses are compared, so a placeholder built anew for each use would fail.
    EXPECT_EQ(&Visual::NullVisual(), placeholder.sprite.Get()) << "made once";
}

TEST_F(Decorations, ANamedVisualSetWinsOverTheKeyAndAMissingSetShowsThePlaceholder) {
    auto& sign = level.Get<DecorationComponent::Data>("sign");
    EXPECT_EQ(sign.ResourceCount(), 1);
    EXPECT_EQ(sign.GetVisualSet(*level.Player().level)->Name(), "signs");
    auto& stray = level.Get<DecorationComponent::Data>("stray");
    EXPECT_EQ(stray.ResourceCount(), 0);
    EXPECT_EQ(stray.GetVisualSet(*level.Player().level), nullptr) << "key 5 is free in the level's set";
    std::vector<std::string> names;
    for (Transform* root : Roots()) names.push_back(root->GetChild(0).GetSceneObject().Name());
    // Id 0 is the bush in the bed's set but a flower in the sign's, so the second name shows that
    // the sign was drawn from the set it names.
    EXPECT_THAT(names, testing::ElementsAre("flower", "flower", " --  Error -- Missing"));
}

TEST_F(Decorations, RedrawInPlaceAndReplaceWhatIsNoSpriteDrawing) {
    auto& bed = level.Get<DecorationComponent::Data>("bed");
    const Level& played = *level.Player().level;
    // Draws the bed a second time, apart from the roots made at the level's start, to get a list
    // this test can alter.
    DecorationComponent::RendererList list = bed.CreateRenderers(played, kZero, false, &level.Player().GetTransform());
    ASSERT_EQ(list.renderers.size(), 3u);
    IDecorationRenderer* kept = list.renderers[0];
    bed.nodes[0].color = {0, 255, 0, 255};
    bed.nodes[0].transformInfo.position = {4, 0, 0};

    auto& bare = SceneObject::Create("bare", list.transform.Get()).AddComponent<Bare>();
    // A drawing of another kind in slot 2 cannot take a sprite, so the update has to build a new
    // one there, while slot 0 keeps its renderer and only changes its look.
    list.renderers[2] = &bare;
    bed.UpdateRenderer(played, list);

    EXPECT_EQ(list.renderers[0], kept);
    auto& flower = *dynamic_cast<SpriteRendererAdapter&>(*kept).spriteRenderer;
    EXPECT_EQ(flower.color, kGreen);
    EXPECT_THAT(kept->GetTransform()->LocalPosition(), IsNear({4, 0, 0}));
    EXPECT_NE(list.renderers[2], &bare);
    // Dropping it from the list alone would leave its object under the root.
    EXPECT_TRUE(bare.IsDestroyed());
    EXPECT_EQ(list.renderers[2]->GetTransform()->GetSceneObject().Name(), "bush");
}

TEST(DecorationSets, FindDrawersAndSetsByKeyOrNothing) {
    TestEngine engine;
    auto& set = New<DecorationSet>();
    auto& drawer = New<FlatDrawer>();
    auto& notADrawer = New<Texture>();
    // Elements get keys 0, 1 and 2 in order. Removing the last leaves key 2 with no entry, unlike
    // key 1, whose entry holds an asset of the wrong kind; both lookups give null.
    set._polygonVisualizers.AddElement({drawer});
    set._polygonVisualizers.AddElement({notADrawer});
    set._polygonVisualizers.AddElement({drawer});
    set._polygonVisualizers.RemoveElement(2);
    EXPECT_EQ(set.GetPolygonVisualizer(0), &drawer);
    EXPECT_EQ(set.GetPolygonVisualizer(1), nullptr) << "the asset does not draw polygons";
    EXPECT_EQ(set.GetPolygonVisualizer(2), nullptr) << "a free key";
    EXPECT_EQ(set.GetPieceVisualizer(0), nullptr);
    EXPECT_EQ(set.GetVisualSet(0), nullptr);
    EXPECT_EQ(set._polygonVisualizers[0].ToString(), drawer.Name());
    EXPECT_EQ(DecorationSet::PieceVisualizerReference().ToString(), "null");

    auto& tiles = Assets::Load<DecorationSet>("decorations/showcase");
    EXPECT_NE(dynamic_cast<Asset*>(tiles.GetPieceVisualizer(1)), nullptr);
    EXPECT_EQ(tiles.GetVisualSet(0)->visuals.Count(), 4);

    VisualSet::AutoAdapter registry;
    EXPECT_TRUE(registry.RegisterAdapter(TypeOf<Sprite>(), New<SpriteAdapter>()));
    EXPECT_FALSE(registry.RegisterAdapter(TypeOf<Sprite>(), New<SpriteAdapter>())) << "once a type";
    EXPECT_NE(registry.GetAdapter(TypeOf<Sprite>()), nullptr);
    EXPECT_EQ(registry.GetAdapter(TypeOf<Texture>()), nullptr) << "only exactly that type";
}

}  // namespace
}  // namespace Varkel
