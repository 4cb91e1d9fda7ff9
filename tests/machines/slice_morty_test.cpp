/*
 * Follows a figure dragged onto a cutting board, where knives brought by the finger cut it first
 * into halves and then into quarters. Nothing is cut until the drag is over, so the tests wait on
 * Started first. From the first cut on, halves stand in for the hidden figure, which is counted
 * dead only at the end. The last test spawns knives directly to see that a reused one gets the
 * right size.
 */
#include "machines/slice_morty.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/rigidbody.h"
#include "support/station_fixture.h"

namespace Varkel::Kolvark {
namespace {

using State = SliceMorty::State;

class SliceMortyTest : public StationFixture<SliceMorty> {
protected:
    explicit SliceMortyTest(std::string keys = {}) : StationFixture("templates/stations/slice", std::move(keys)) {}

    // The path is relative to the station and must exist, because the result of Find is followed
    // unchecked.
    Transform& Child(std::string_view path) const { return *Station().GetTransform().Find(path); }
    // A drag that does not end within 8 s gives false, so callers wrap this in ASSERT_TRUE.
    [[nodiscard]] bool Started() {
        return game.RunUntil([&] { return Station().HasStarted(); }, 8);
    }
};

TEST_F(SliceMortyTest, DragsTheFigureOntoTheBoardCutsItIntoQuartersAndGivesTheHandBackOverTheBoard) {
    ASSERT_TRUE(game.Bring());
    EXPECT_TRUE(game.Helper().IsActive());
    EXPECT_FALSE(game.Victim().ragdoll->Stunned()) << "The figure is dragged, not dropped limp.";
    EXPECT_FALSE(Station().IsReadyForInput()) << "Nothing is cut before the figure is on its spot.";
    ASSERT_TRUE(Started());
    EXPECT_LT(Distance(game.Victim().bodyReferences.Hip().Position(), Child("DragPos").Position()), 0.5f);

    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_EQ(Station().CurrentState(), State::Complete);
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_EQ(Station().SlicedHalfCount(), 2);
    EXPECT_TRUE(Child("Half/LeftQuarters").GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Child("Half/RightQuarters").GetSceneObject().ActiveSelf());
    EXPECT_FALSE(game.Helper().IsActive());
    HandCharacter& hand = Station().Hand();
    EXPECT_TRUE(hand.GetSceneObject().ActiveSelf());
    EXPECT_LT(Distance(hand.GetTransform().Position(), Child("HandPos").Position()), 0.5f);
}

TEST_F(SliceMortyTest, AKnifeSinksOnlyWhileTheFingerIsDownAndNoSecondIsOffered) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(Started());
    game.TapOnce();
    // The pointer is kept to show that the later tap brought no other knife.
    SliceMortyKnife* knife = Station().knifeModule.knifeRes.CurrentItem();
    ASSERT_NE(knife, nullptr);
    const Vector3 at = knife->GetTransform().Position();
    game.RunSeconds(1);
    // A full second passes after the tap; half a unit is all the drift allowed, and the knife must
    // not count as used.
    EXPECT_NEAR(knife->GetTransform().Position().y, at.y, 0.5f) << "Without the finger it waits.";
    EXPECT_FALSE(knife->IsUsed());
    game.TapOnce();
    EXPECT_EQ(Station().knifeModule.knifeRes.CurrentItem(), knife) << "One knife at a time.";

    ASSERT_TRUE(game.Play(
        TestStation::Input::Hold, [&] { return knife->IsCutting(); }, 5));
    game.RunSeconds(0.5f);
    EXPECT_EQ(Station().CurrentState(), State::HalfTwo);
    EXPECT_FALSE(game.Victim().GetSceneObject().ActiveSelf()) << "Hidden once its halves stand in for it.";
    EXPECT_FALSE(game.Victim().IsDead()) << "Counted dead only at the end.";
    const float y = knife->GetTransform().Position().y;
    game.RunSeconds(0.3f);
    EXPECT_LT(knife->GetTransform().Position().y, y - 0.3f) << "Once it bites it cuts on by itself.";
}

class SliceMortyWithABigKnifePlace : public SliceMortyTest {
protected:
    SliceMortyWithABigKnifePlace() : SliceMortyTest(R"("children": { "KnifePos": { "scale": 1.5 } })") {}
};

TEST_F(SliceMortyWithABigKnifePlace, AReusedKnifeIsScaledFromItsTemplateEveryTime) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(Started());
    SliceMorty::KnifeModule& knives = Station().knifeModule;
    // With a template scale of 1, each knife must come out at 1.5; multiplying a reused knife's
    // own scale instead would give 2.25 the second time round.
    const Vector3 expected = knives.knifeRes.ReferenceItem()->GetTransform().LocalScale() * 1.5f;
    // More spawns than the pool's first copies, so that stopped knives come round again.
    for (int spawn = 0; spawn < 6; ++spawn) {
        SliceMortyKnife* knife = knives.SpawnKnife(Child("KnifePos"));
        ASSERT_NE(knife, nullptr);
        EXPECT_NEAR(Length(knife->GetTransform().LocalScale() - expected), 0, 1e-4f) << "spawn " << spawn;
        // Stopping the knife and letting 0.3 s pass frees it for a later spawn.
        knife->Stop();
        game.RunSeconds(0.3f);
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
