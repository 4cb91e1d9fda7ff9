#include <set>

#include "flow/menus/base_menu.h"
#include "hand/hand_game.h"
#include "hand/skins/effect_hands.h"
#include "hand/skins/hand_model_dresser.h"
#include "hand/skins/hand_skin_manager.h"
#include "hand/skins/hand_ui_simulator.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "hand/skins/skins.h"
#include "hand/skins/tattoo_drawer.h"
#include "hand/skins/thanos_hand.h"
#include "meta/previews/skin_preview.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel::Kolvark {
namespace {

ItemSet& Catalogue() {
    return Assets::Load<ItemSet>("items/hand_skins");
}

// Searches by name and throws when nothing matches, so a renamed item fails the test at once
// instead of equipping some other id.
int IdOf(const ItemSet& set, std::string_view name) {
    for (const auto [id, item] : set.items.AllPairs()) {
        if (item.name == name) return id;
    }
    throw ArgumentError("There is no such item.");
}

void Equip(HandGame& game, std::string_view name, const ItemSet& set = Catalogue()) {
    ItemSetData& owned = game.Progress().GetItemSet(set);
    // The item is added before it is equipped, so the equipped id is one the player owns.
    owned.AddItem(IdOf(set, name));
    owned.SetEquippedItem(IdOf(set, name));
    game.RunSteps(1);
}

/// The name of the template that hangs from `anchor`.
std::string SkinOn(const Transform& anchor) {
    // A leftover old skin beside the new one, or no skin, gives a text that matches no expected
    // name, so the comparison in the test fails.
    return anchor.ChildCount() == 1 ? anchor.GetChild(0).GetSceneObject().Name() : "not one skin";
}

std::string SkinOn(const HandGame& game) {
    return SkinOn(*game.Hand().GetComponent<HandSkinManager>()->skinAnchor);
}

/// The emitters that run on the enemy's bodies.
int EmittersOn(const HoldableCharacter& enemy) {
    // The search starts at the hip, so an effect counts only if it hangs there or below.
    const auto systems = enemy.bodyReferences.Hip().GetComponentsInChildren<ParticleSystem>();
    return static_cast<int>(std::ranges::count_if(systems, &ParticleSystem::IsEmitting));
}

TEST(HandSkins, EachFeatureHasASkinThatCanBeWornThroughAGrip) {
    HandGame game;
    // Holds type names, so skins that share a feature type count once and skins without a feature
    // add nothing. One hand wears the whole catalogue in turn.
    std::set<std::string> features;
    for (const auto [id, item] : Catalogue().items.AllPairs()) {
        SCOPED_TRACE(item.name);
        Equip(game, item.name);
        game.Grab(game.Enemy().bodyReferences.Head());
        game.RunSteps(2);
        game.Hand().ReleaseObject();
        if (const auto* feature = game.Hand().GetComponentInChildren<TrailHandFeature>()) {
            features.insert(feature->Reflect().type->name);
            EXPECT_TRUE(feature->trail->IsEmitting());
        }
    }
    EXPECT_EQ(features.size(), 13u);
}

TEST(HandSkins, ATriedSkinWinsOverTheEquippedOneAndAnUnknownOneChangesNothing) {
    HandGame game;
    // Writes the tried id past the skin manager. With Cactus equipped, Octo's id shows octo, the
    // unknown 999 leaves octo on, and -1 ends the trial and brings cactus back.
    const auto afterTrying = [&](int id) {
        game.Progress().SetInt(HandSkinManager::kTryOutKey, id);
        game.RunSteps(1);
        return SkinOn(game);
    };
    Equip(game, "Cactus");
    EXPECT_EQ(afterTrying(IdOf(Catalogue(), "Octo")), "octo");
    EXPECT_EQ(afterTrying(999), "octo");
    EXPECT_EQ(afterTrying(-1), "cactus");

    game.Player().FinishGame(true, 5);
    EXPECT_FALSE(game.Hand().GetComponentInChildren<TrailHandFeature>()->trail->GetSceneObject().ActiveSelf());
}

TEST(HandSkins, EffectsAndTheGripFollowAChangeOfSkinInMidHold) {
    HandGame game;
    game.Grab(game.Enemy().bodyReferences.Head());
    // Toadstool comes twice, so its six emitters must also return within the same hold after
    // Classic has removed them. The first entry is spelled as std::pair to give the list its type.
    for (const auto& [name, emitters] :
         {std::pair{"Toadstool", 6}, {"Magma", 5}, {"Bumble", 1}, {"Classic", 0}, {"Toadstool", 6}}) {
        Equip(game, name);
        game.RunSteps(1);
        EXPECT_EQ(EmittersOn(game.Enemy()), emitters) << name;
        EXPECT_TRUE(game.Hand().GetAnimator()->CurrentState().IsName("holdHead")) << name;
    }
    game.Hand().ReleaseObject();
    EXPECT_EQ(EmittersOn(game.Enemy()), 0);
}

TEST(HandSkins, EffectsComeBackAfterARestartInMidHold) {
    HandGame game;
    // Repeated names make a restart lead once to the same skin and once to another. The enemy is
    // still held when the level restarts.
    for (const char* name : {"Magnet", "Magnet", "Magma", "Magma", "Bumble"}) {
        Equip(game, name);
        game.Grab(game.Enemy().bodyReferences.Head());
        EXPECT_GT(EmittersOn(game.Enemy()), 0) << name;
        ASSERT_TRUE(game.Flow().LevelRestart());
        game.Settle();
        game.TapToPlay();
    }
}

TEST(HandSkins, TheSeerPopsTheEyesOfWhoeverItHolds) {
    HandGame game;
    Equip(game, "Seer");
    const auto& face = game.Enemy().faceAnimationModule;
    game.Grab(game.Enemy().bodyReferences.Head());
    game.RunSeconds(0.5f);
    EXPECT_EQ(face.CurrentState(), face.eyeExplodeAnim);
    EXPECT_EQ(game.Hand().joint.CurrentPiece().holdPose, game.Find<EvilEyesHand>()->headHoldPoseOverride);
    game.Hand().ReleaseObject();
    // No step runs after the release, so letting go must change the face by itself.
    EXPECT_EQ(face.CurrentState(), face.scarredAnim);
}

TEST(HandSkins, TheMagnetHoldsAtADistanceUntilAPowerUpTakesOver) {
    HandGame game;
    // Read before the Magnet is put on, as the value to compare with at the end.
    const float usualHeight = game.Hand().groundModule.minGroundDistance;
    Equip(game, "Magnet");
    Rigidbody& head = game.Enemy().bodyReferences.Head();
    const auto reach = [&] { return Distance(head.Position(), game.Hand().Body().Position()); };
    game.Grab(head);
    game.RunSeconds(1.5f);
    EXPECT_GT(reach(), 2.8f);

    game.Choose(HandGame::kMallet);
    game.RunSeconds(1);
    EXPECT_LT(reach(), 1);
    Equip(game, "Classic");
    // Compares floats exactly: the old height has to be restored as it was, not worked out anew to
    // something close.
    EXPECT_EQ(game.Hand().groundModule.minGroundDistance, usualHeight);
}

TEST(HandSkins, AGateReplacesTheSkinAndLeavesNothingOfTheOldFeature) {
    for (const auto& [gate, skin] :
         {std::pair{"heaven", "halo"}, {"hell", "imp"}, {"death", "bones"}, {"jurassic", "dino"}}) {
        HandGame game;
        const float usualHeight = game.Hand().groundModule.minGroundDistance;
        // The std::string makes this a comparison of text; two plain character pointers would be
        // compared by address.
        Equip(game, gate == std::string("hell") ? "Magma" : "Magnet");
        game.Spawn(fmt::format("templates/hand/gates/{}", gate), {0, 0, 30});
        game.Catch();
        EXPECT_GT(EmittersOn(game.Enemy()), 0);
        EXPECT_TRUE(game.FlyUntil([&] { return SkinOn(game) == skin; }));
        EXPECT_EQ(EmittersOn(game.Enemy()), 0);
        EXPECT_EQ(game.Hand().groundModule.minGroundDistance, usualHeight);

        // Letting go after the gate must not bring the equipped skin back.
        game.Hand().ReleaseObject();
        game.RunSteps(2);
        EXPECT_EQ(SkinOn(game), skin);
    }
}

TEST(HandSkins, AnExtraHandFollowsTheEquippedSkinAndKeepsItsPose) {
    HandGame game;
    auto& extra = game.Spawn<SecondHandSkinManager>("templates/hand/extra_hand");
    extra.Init(game.Hand());
    game.RunFrame();
    EXPECT_TRUE(extra.GetAnimator()->CurrentState().IsName("holdLimb"));

    // The pose is set before the skin changes, so the hand has to carry it over to the new skin.
    extra.SetAnimation("point");
    Equip(game, "Slime");
    game.RunFrame();
    EXPECT_EQ(SkinOn(*extra.skinAnchor), "slime");
    EXPECT_TRUE(extra.GetAnimator()->CurrentState().IsName("point"));
}

TEST(HandSkins, AStandInWearsTheSkinOfTheHandAndKeepsWhatHangsOnItsBones) {
    HandGame game;
    Equip(game, "Magma");
    // Knife hangs on the same bone as the parts of a skin but belongs to none, so a change of skin
    // must spare it.
    auto& model = game.Spawn<HandModelDresser>(R"({ "extends": "templates/hand/dressed_model",
        "children": { "Wrist/Palm/Knife": {} } })");
    game.RunFrame();
    // This reference is used again after the change, so the bone itself has to outlive it.
    const Transform& palm = *model.GetTransform().Find("Wrist/Palm");
    EXPECT_TRUE(palm.Find("Volcano"));
    EXPECT_TRUE(palm.Find("Knife"));

    Equip(game, "Slime");
    game.RunFrame();
    EXPECT_FALSE(palm.Find("Volcano"));
    EXPECT_TRUE(palm.Find("Blisters"));
    EXPECT_TRUE(palm.Find("Knife"));
    // One skin of each part is drawn: the bare one stays hidden under the worn one.
    const auto drawn = model.GetComponentsInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(std::ranges::count_if(drawn, [](const auto* part) { return part->GetSceneObject().Name() == "Skin"; }),
              1);
}

TEST(HandSkins, ATattooIsFittedIntoItsBoxAndComesOffAgain) {
    HandGame game;
    TattooDrawer& drawer = *game.Find<TattooDrawer>();
    drawer.tattoSize = {2, 1};
    const auto sizeOf = [&](int width, int height) {
        // Changes the texture of entry 1 without equipping anything again; the drawer has to
        // notice the new size within a frame.
        drawer.tattoos->items[1].contents[0] = New<Texture>(width, height);
        game.RunFrame();
        return Vector2(drawer.renderer->materials.at(1)->GetVector("_Size"));
    };
    Equip(game, "Anchor", *drawer.tattoos);
    // In a box of 2 by 1 the square is limited by its height and becomes 1 by 1. The 32 by 8
    // texture, four times as wide as high, is limited by the width and becomes 2 by 0.5.
    EXPECT_THAT(sizeOf(8, 8), IsNear2({1, 1}, 0.001f));
    EXPECT_THAT(sizeOf(32, 8), IsNear2({2, 0.5f}, 0.001f));
    Equip(game, "None", *drawer.tattoos);
    game.RunFrame();
    // The tattoo is drawn by a second material, which must be gone again, leaving the skin's own.
    EXPECT_EQ(drawer.renderer->materials.size(), 1u);
}

// A test must call Open before anything else, because the game and both Refs are empty until then.
// The game is declared first and so is destroyed last.
struct SkinPreviewImage : testing::Test {
    void Open(std::string remote = "{}") {
        game.emplace(std::move(remote));
        menu = game->Spawn<BaseMenu>(R"({ "extends": "templates/ui/canvas",
            "components": { "BaseMenu": { "extensions": ["Hand"] } },
            "children": { "Hand": "templates/hand/hand_preview_element" } })");
        image = menu->GetExtension<HandUISimulator>();
        menu->SetMenuManager(&game->Flow());
        Reopen();
    }

    // Prepares the menu while it is switched off, then runs two frames so that the preview is up
    // before a test looks at it.
    void Reopen() {
        menu->SetEnabled(false);
        menu->Prepare();
        menu->SetEnabled(true);
        game->RunFrames(2);
    }

    Transform& Anchor() const { return *image->GetSkinPreview()->skinManager->skinAnchor; }

    /// The degrees by which a drag of 100 pixels to the left turns the hand.
    float TurnByDrag() {
        const Quaternion before = Anchor().Rotation();
        const Vector2 middle = TestPointer::PositionOf(*image);
        game->finger.Drag(middle + Vector2(50, 0), middle - Vector2(50, 0), 2);
        // The turn from before to after, as an angle about the vertical axis. At the remote speed
        // of 0.5 a drag of 100 pixels gives 50 degrees.
        return EulerAngles(Anchor().Rotation() * Inverse(before)).y;
    }

    std::optional<HandGame> game;
    Ref<BaseMenu> menu;
    Ref<HandUISimulator> image;
};

TEST_F(SkinPreviewImage, TurnsWithADragAndStartsStraightWithItsSkinEachTime) {
    Open(R"({ "skin_preview_rotate_speed": 0.5 })");
    image->SetSkinIndex(IdOf(Catalogue(), "Unicorn"));
    const Quaternion rest = Anchor().Rotation();
    EXPECT_NEAR(TurnByDrag(), 50, 0.1);
    Reopen();
    EXPECT_THAT(Anchor().Rotation(), IsTurnedLike(rest, 0.1f));
    EXPECT_EQ(SkinOn(Anchor()), "unicorn");
}

TEST_F(SkinPreviewImage, StandsStillWhenSwitchedOffAndKeepsATextureThatNearlyFits) {
    Open(R"({ "skin_preview_enabled": false })");
    EXPECT_NEAR(TurnByDrag(), 0, 0.1);

    const auto textureAt = [&](float width) {
        RectTransform::Of(*image).SetSizeDelta({width, 700});
        game->RunFrames(2);
        return image->GetSkinPreview()->previewCamera->targetTexture;
    };
    // The texture made for 700 is kept at 730 but replaced at 760, where the new one is half as
    // wide as the image: 380. The Ref to the first must then be empty, so the old texture is not
    // left behind.
    const Ref<RenderTexture> first = textureAt(700);
    EXPECT_EQ(textureAt(730), first);
    EXPECT_EQ(textureAt(760)->Width(), 380);
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace Varkel::Kolvark
