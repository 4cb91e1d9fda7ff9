#include "machines/cement_machine.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

TEST(StationBase, FindsTheHelperAndTheHintOnItsOwnObjectWhenTheTemplateNamesNeither) {
    TestStation game{{.path = "templates/stations/cement_machine"}};
    CementMachine& machine = game.GetStation<CementMachine>();
    EXPECT_FALSE(machine.miniGameHelper);
    EXPECT_EQ(&machine.Helper(), &game.Helper());
    EXPECT_FALSE(machine.hint);

    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.RunUntil([&] { return machine.CurrentMode() == CementMachine::Mode::Break; }));
    ASSERT_TRUE(machine.hint);
    EXPECT_EQ(machine.hint->GetSceneObject().Name(), "Hint");
    EXPECT_TRUE(machine.hint->IsActive());
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_FALSE(machine.hint->IsActive());
}

TEST(StationBase, FindsSoundGroupsByNameAndNamesTheStationAndGroupThatIsMissing) {
    TestStation game{{.path = "templates/stations/cement_machine"}};
    CementMachine& machine = game.GetStation<CementMachine>();
    EXPECT_EQ(&machine.Sounds("burst"), &machine.SoundPlayer().aux.at(1));
    EXPECT_EQ(game.TakeErrors(""), 0);

    FatalitySoundPlayer::AudioEffectGroup& missing = machine.Sounds("hiss");
    EXPECT_EQ(game.TakeErrors("CementMachine has no sound group \"hiss\""), 1);
    EXPECT_TRUE(missing.effects.empty());
    missing.Play();  // Silent, and harmless.
}

}  // namespace
}  // namespace Varkel::Kolvark
