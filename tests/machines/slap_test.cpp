/*
 * Covers a chair where the player slaps the seated figure by tapping, and one that slaps by itself
 * after payment. In both, reaching the set number of slaps only makes a kill pending; it lands a
 * moment later, and slaps in between are not counted. The tests step the clock to either side of
 * that delay, and one of them follows the swinging hand past the head.
 */
#include "machines/slap.h"

#include "machines/gate/slap_atm.h"
#include "platform/physics3d/collider.h"
#include "platform/scene/scene_object.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class SlapTest : public testing::Test {
protected:
    void Tap(int times) {
        for (int i = 0; i < times; ++i) {
            game.TapOnce();
            game.RunSeconds(0.05f);
        }
    }

    TestStation game{{.path = "templates/stations/chair_slap",
                      .keys = R"("components": { "Slap": { "slapCountToDieCharacter": 3 } })"}};
    Slap& machine = game.GetStation<Slap>();
};

TEST_F(SlapTest, TheThirdSlapFinishesTheVictimAMomentLaterAndAHeldFingerIsOneSlap) {
    ASSERT_TRUE(game.Bring());
    EXPECT_TRUE(game.Hand().InputHandlingDisabled());
    // The finger that flew the figure in is down as the chair takes it: that is the first slap.
    EXPECT_EQ(machine.SlapCount(), 1);
    // The 0.6 s hold may add one slap only, taking the count from 1 to 2.
    game.Press();
    game.RunSeconds(0.6f);
    game.finger.Up();
    game.RunSeconds(0.05f);
    EXPECT_EQ(machine.SlapCount(), 2);
    EXPECT_FALSE(machine.KillPending());

    Tap(1);
    EXPECT_TRUE(machine.KillPending());
    // The kill is still to come: the figure is alive now and dead within the next 0.3 s.
    EXPECT_FALSE(game.Victim().IsDead());
    game.RunSeconds(0.3f);
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_FALSE(machine.HasCharacter());
    // The hand is the player's at once; the camera comes back a second later.
    EXPECT_FALSE(game.Hand().InputHandlingDisabled());
    EXPECT_TRUE(game.Helper().IsActive());
    game.RunSeconds(1.1f);
    EXPECT_FALSE(game.Helper().IsActive());
}

TEST_F(SlapTest, SlapsWhileTheKillIsOnItsWayCountForNothing) {
    game.Victim().SetMaxHealth(2);
    ASSERT_TRUE(game.Bring());
    // Bring has counted one slap already, so the second of these taps reaches three and the last
    // is already surplus.
    Tap(3);
    ASSERT_TRUE(machine.KillPending());
    Tap(2);
    game.RunSeconds(0.3f);
    EXPECT_FALSE(machine.KillPending());
    // Had the surplus taps been counted, the total would not be zero once the kill has landed.
    EXPECT_EQ(machine.SlapCount(), 0);
    EXPECT_FALSE(machine.HasCharacter());
}

TEST_F(SlapTest, ASurvivorGetsUpStunnedAndTheChairWaitsForTheNext) {
    game.Victim().SetMaxHealth(2);
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.PlayToEnd());
    game.RunSeconds(0.5f);
    HoldableCharacter& survivor = game.Victim();
    EXPECT_FALSE(survivor.IsDead());
    EXPECT_EQ(survivor.CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_TRUE(survivor.ragdoll->Stunned());
    EXPECT_FALSE(machine.IsSpent());
    EXPECT_FALSE(machine.HasCharacter());
}

TEST_F(SlapTest, TheSwingingHandPassesThroughTheHeadAndSmacksIt) {
    ASSERT_TRUE(game.Bring());
    HoldableCharacter& victim = game.Victim();
    const HandCharacter& hand = game.Hand();
    // The sign tells on which side of the head the hand is, along x.
    const auto side = [&] { return hand.Body().Position().x - victim.bodyReferences.Head().Position().x; };
    game.RunSeconds(0.5f);
    const float before = side();
    // A rise in RunId shows that the effect was started again, even if it has stopped by the time
    // of the check.
    const int runs = machine.slapEffect->RunId();
    Tap(1);
    game.RunSeconds(0.5f);
    // The hand went through the head to its other side.
    EXPECT_GT(std::abs(before), 1.5f);
    // Opposite signs give a negative product: 2 before and -2 after make -4.
    EXPECT_LT(before * side(), 0);
    EXPECT_GT(machine.slapEffect->RunId(), runs);
}

TEST(SlapAtmTest, SlapsByItselfAfterThePaymentAndCountsNothingWhileTheKillIsPending) {
    // Slaps come faster than the kill's delay: those in between must not count toward another kill.
    TestStation game{{.path = "templates/stations/gated/slap_atm",
                      .keys = R"("components": { "SlapATM": { "slapTime": 0.1, "slapCountToDieCharacter": 2 } })",
                      .bystander = false}};
    auto& machine = game.GetStation<SlapATM>();
    HandCharacter& hand = game.Hand();
    game.GiveBills(machine._atm->fatalityCost);
    ASSERT_TRUE(game.Play(
        TestStation::Input::Hold, [&] { return machine.Gate().RealHand() != nullptr; }, 6));
    EXPECT_FALSE(machine.atmCollider->Enabled()) << "The way in closes as the hand comes through.";
    ASSERT_TRUE(game.RunUntil([&] { return machine.AtmEnter(); }, 4));
    EXPECT_EQ(machine.SlapCount(), 0);
    ASSERT_TRUE(game.RunUntil([&] { return machine.KillPending(); }, 2));
    // Taken while the kill is pending and the chair still holds the figure, because the checks on
    // it go on after that.
    HoldableCharacter& victim = *machine.chr;
    game.RunSeconds(0.25f);
    // At 0.1 s a slap, at least two would have come in this 0.25 s, and a count of two is enough
    // to arm another kill.
    EXPECT_EQ(machine.SlapCount(), 0);
    EXPECT_FALSE(victim.IsDead());
    ASSERT_TRUE(game.RunUntil([&] { return victim.IsDead(); }, 1));
    game.RunSeconds(0.5f);
    EXPECT_EQ(machine.SlapCount(), 0);
    EXPECT_FALSE(machine.handCharacter->hideHandModule.Visible());
    EXPECT_FALSE(hand.InputHandlingDisabled());
}

}  // namespace
}  // namespace Varkel::Kolvark
