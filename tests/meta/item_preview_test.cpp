/*
 * Checks the model shown in the skin market by opening the shop and looking at what hangs on the
 * preview's two anchors. The fixture keeps the preview from the first opening, and the tests
 * change it by buying, tapping, dragging or setting an item directly. Frames are run after a
 * change before the anchors are read.
 */
#include <gmock/gmock.h>

#include "meta/previews/item_preview.h"
#include "meta/previews/item_ui_3d_simulator.h"
#include "meta/skin_market/kolvark_market_menu.h"
#include "platform/render/camera.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

/// The live preview of the skin market.
struct MarketPreview : testing::Test {
    MarketPreview()
        : game(TestKolvark::Options{.levelNumber = 4, .remote = R"({ "skin_preview_rotate_speed": 0.5 })"}) {
        game.Progress().SetTotalScore(1000);
        game.Tap("Shop");
        preview = game.AwaitMenu<KolvarkMarketMenu>().preview;
        game.RunFrames(2);
    }

    ItemPreview& Rig() const { return *preview->skinPreview; }
    /// The name of the model on an anchor, or "" for none.
    static std::string Shown(const Transform& anchor) {
        // Two models on one anchor also give an empty name, so an old model left beside the new
        // one fails the tests.
        return anchor.ChildCount() == 1 ? anchor.GetChild(0).GetSceneObject().Name() : "";
    }
    float TurnByDrag() {
        const Quaternion before = Rig().skinAnchor->Rotation();
        const Vector2 middle = TestPointer::PositionOf(*preview);
        // A drag of 100 to the left at the remote speed of 0.5 turns the model by 50 degrees.
        game.finger.Drag(middle + Vector2(50, 0), middle - Vector2(50, 0), 2);
        return EulerAngles(Rig().skinAnchor->Rotation() * Inverse(before)).y;
    }

    TestKolvark game;
    Ref<ItemUI3DSimulator> preview;
};

TEST_F(MarketPreview, StandsFarAwayAndShowsTheEquippedSkinInTheMenu) {
    EXPECT_EQ(Rig().GetTransform().Position(), Vector3(100000, 0, 0));
    EXPECT_EQ(Shown(*Rig().skinAnchor), "base");
    EXPECT_TRUE(Rig().previewCamera->targetTexture);

    game.Tap("Skins/Unlock");
    game.RunSeconds(2.5f);
    const ItemSet& skins = Assets::Load<ItemSet>("items/hand_skins");
    // The test does not know which skin the unlock gives, so it reads the equipped one.
    const int bought = game.Progress().GetItemSet(skins).EquippedItem();
    ASSERT_NE(bought, 0);
    EXPECT_EQ(Shown(*Rig().skinAnchor), skins.items[bought].TryGetContent<SceneObject>(0)->Name());
    game.Tap("Skins/Grid/Classic");
    EXPECT_EQ(Shown(*Rig().skinAnchor), "base");
}

TEST_F(MarketPreview, TurnsWithADragAndStartsStraightAtTheNextOpening) {
    const Quaternion rest = Rig().skinAnchor->Rotation();
    EXPECT_NEAR(TurnByDrag(), 50, 0.1);
    game.Tap("skin_market/Back");
    game.Tap("Shop");
    game.AwaitMenu<KolvarkMarketMenu>();
    // Measured against the rest pose, so the 50 degrees must be gone after reopening.
    EXPECT_NEAR(EulerAngles(Rig().skinAnchor->Rotation() * Inverse(rest)).y, 0, 0.1);
}

TEST_F(MarketPreview, ShowsAWeaponOnItsOwnAnchorAndNothingForOtherSets) {
    preview->SetItem({Assets::Load<ItemSet>("items/weapons"), 0});
    game.RunFrames(1);
    EXPECT_EQ(Shown(*Rig().skinAnchor), "");
    EXPECT_EQ(Shown(*Rig().weaponAnchor), "mallet");
    preview->SetItem({Assets::Load<ItemSet>("items/tattoos"), 1});
    game.RunFrames(1);
    // The joined names are empty only if both anchors are.
    EXPECT_EQ(Shown(*Rig().skinAnchor) + Shown(*Rig().weaponAnchor), "");
}

}  // namespace
}  // namespace Varkel::Kolvark
