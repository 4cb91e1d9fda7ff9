/*
 * Spins the washer by holding the finger down and checks what a release keeps and what it loses:
 * the gathered spin time stays, while the drum's speed runs down. A second test lets a figure
 * survive the wash.
 */
#include "machines/washer.h"

#include "characters/character/holdable_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class WasherTest : public testing::Test {
protected:
    void BringAndCloseTheLid() {
        ASSERT_TRUE(game.Bring());
        ASSERT_TRUE(game.RunUntil([&] { return machine.CanSpin(); }, 3));
    }

    TestStation game{{.path = "templates/stations/washer"}};
    Washer& machine = game.GetStation<Washer>();
};

TEST_F(WasherTest, LettingGoKeepsTheSpinTimeAndSlowsTheDrumToAStop) {
    BringAndCloseTheLid();
    game.Press();
    game.RunSeconds(1);
    game.finger.Up();
    game.RunSteps(1);
    const float gathered = machine.CurrentSpinTime();
    const float speed = machine.CurrentSpinSpeed();
    // Each held second counts twice: once by the frame and once by the physics step.
    EXPECT_NEAR(gathered, 2, 0.1f);
    // Speed, unlike the time, is counted once: one second gives one times the acceleration.
    EXPECT_NEAR(speed, machine.acceleration, 0.1f);

    game.RunSeconds(0.5f);
    EXPECT_EQ(machine.CurrentSpinTime(), gathered);
    // The drum slows as fast as it sped up: half a second takes off half, the next half second the
    // rest, and the speed then stays at 0.
    EXPECT_NEAR(machine.CurrentSpinSpeed(), speed - 0.5f * machine.acceleration, 0.05f);
    game.RunSeconds(1);
    EXPECT_EQ(machine.CurrentSpinSpeed(), 0);
}

TEST_F(WasherTest, AFigureWithHealthToSpareComesOutStunnedAndTheWasherIsDone) {
    game.Victim().SetMaxHealth(2);
    BringAndCloseTheLid();
    ASSERT_TRUE(game.PlayToEnd());
    HoldableCharacter& survivor = game.Victim();
    EXPECT_FALSE(survivor.IsDead());
    EXPECT_EQ(survivor.CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_TRUE(survivor.ragdoll->Stunned());
    EXPECT_TRUE(machine.IsSpent());
    EXPECT_FALSE(machine.HasCharacter());
}

}  // namespace
}  // namespace Varkel::Kolvark
