/*
 * Runs the table saw station in a simulated game and checks how a victim is taken, pushed into the
 * blade, split and left lying. The fixture builds the station from its template and keeps a
 * reference to its TableSaw, so that tests can read the modules while the game supplies hand,
 * finger and time. A victim has to be brought before a press means anything. The frame rate test
 * stands outside the fixture because it needs a fresh station for each rate.
 */
#include "fatalities/stations/table_saw.h"

#include "characters/driver/ragdoll_character.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/ragdoll/puppet.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class TableSawTest : public testing::Test {
protected:
    TestStation game{{.path = "templates/stations/table_saw"}};
    // Initialised from game, so it has to stay declared after it.
    TableSaw& saw = game.GetStation<TableSaw>();
};

TEST_F(TableSawTest, IgnoresSomebodyWhoWalksInUntilTheyAreGrabbed) {
    auto& walker = game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace + kRight * 5.f);
    game.RunSeconds(0.5f);
    EXPECT_FALSE(saw.Started());
    game.Grab(walker);
    // A single step after the grab is enough, while half a second of standing there started
    // nothing.
    game.RunSteps(1);
    EXPECT_EQ(saw.Character(), &walker);
    EXPECT_EQ(walker.CurrentMode(), HoldableCharacter::Mode::Busy);
}

TEST_F(TableSawTest, BitesOnlyWhileHeldAndNeverSlidesBack) {
    const TableSaw::PusherModule& pusher = saw.pusherModule;
    ASSERT_TRUE(game.Bring());
    game.RunSeconds(0.5f);
    game.Press();
    game.RunSeconds(0.4f);
    EXPECT_FALSE(pusher.effect->IsActive());
    game.RunSeconds(0.6f);
    EXPECT_TRUE(pusher.effect->IsActive());

    game.finger.Up();
    game.RunSeconds(2);
    // The press lasted 0.4 + 0.6 = 1 second, so the depth equals the speed in number. Two idle
    // seconds later it must still be there.
    EXPECT_NEAR(pusher.Depth(), pusher.inpulsionSpeed, 0.1f);
    EXPECT_FALSE(pusher.effect->IsActive());
    const float headZ = game.Victim().bodyReferences.Head().Position().z;
    EXPECT_NEAR(headZ, pusher.headTarget->Position().z - pusher.Depth(), 0.4f);
}

TEST(TableSaw, HoldsItsVictimTogetherFromTheDropUntilTheHalvesRestOnTheTableAtAnyFrameRate) {
    for (const float frameSeconds : {1 / 30.f, 1 / 60.f, 1 / 120.f}) {
        SCOPED_TRACE(frameSeconds);
        TestStation game{{.path = "templates/stations/table_saw"}};
        game.frameSeconds = frameSeconds;
        // Dropped by the head, well away from where the head goes, so that the pull has far to bring it.
        ASSERT_TRUE(game.Bring("Head"));
        float widestGap = 0;
        const auto measure = [&] {
            for (const Muscle& muscle : game.Victim().ragdoll->puppet->Muscles()) {
                // The root has no parent to part from, and a severed muscle is meant to be apart,
                // so neither counts as a gap.
                if (muscle.ParentIndex() >= 0 && !muscle.IsSevered())
                    widestGap = std::max(widestGap, muscle.joint->Gap());
            }
        };
        ASSERT_TRUE(game.Play(TestStation::Input::Hold, [&] {
            measure();
            return !game.Helper().IsActive();
        }));
        // Goes on measuring for one more simulated second, which is about 30, 60 or 120 frames
        // depending on the rate.
        for (int frame = 0; frame * frameSeconds < 1; ++frame, game.RunFrame()) measure();
        EXPECT_LT(widestGap, 0.03f * 5);
        // The blade and the table came back where the halves lie, and have not thrown them off.
        EXPECT_GT(game.Victim().bodyReferences.Hip().Position().y, 2);
    }
}

TEST_F(TableSawTest, LeavesAHalfOnEachSideOfTheBladeAndThenRests) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.PlayToEnd(TestStation::Input::Hold));
    const CharacterBodyReferences& body = game.Victim().bodyReferences;
    EXPECT_GT(body.Leftarm().Position().x - body.RightArm().Position().x, 3.5f);

    // Remembered so that an unchanged rotation can prove that the second character did not set the
    // saw going again.
    const Quaternion blade = saw.sawModule.sawCollider->GetTransform().Rotation();
    auto& next = game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace + kBack * 6.5f);
    game.Grab(next);
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Helper().IsActive());
    EXPECT_EQ(next.Carrier(), &game.Hand());
    EXPECT_EQ(saw.sawModule.sawCollider->GetTransform().Rotation(), blade);
}

}  // namespace
}  // namespace Varkel::Kolvark
