#include "fatalities/stations/table_saw.h"

#include "platform/physics3d/collider.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class TableSawTest : public testing::Test {
protected:
    TestStation game{{.path = "templates/stations/table_saw"}};
    TableSaw& saw = game.GetStation<TableSaw>();
};

TEST_F(TableSawTest, IgnoresSomebodyWhoWalksInUntilTheyAreGrabbed) {
    auto& walker = game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace + kRight * 5.f);
    game.RunSeconds(0.5f);
    EXPECT_FALSE(saw.Started());
    game.Grab(walker);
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
    EXPECT_NEAR(pusher.Depth(), pusher.inpulsionSpeed, 0.1f);
    EXPECT_FALSE(pusher.effect->IsActive());
    const float headZ = game.Victim().bodyReferences.Head().Position().z;
    EXPECT_NEAR(headZ, pusher.headTarget->Position().z - pusher.Depth(), 0.4f);
}

TEST_F(TableSawTest, LeavesAHalfOnEachSideOfTheBladeAndThenRests) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.PlayToEnd(TestStation::Input::Hold));
    const CharacterBodyReferences& body = game.Victim().bodyReferences;
    EXPECT_GT(body.Leftarm().Position().x - body.RightArm().Position().x, 3.5f);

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
