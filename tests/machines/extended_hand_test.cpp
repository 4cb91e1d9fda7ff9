/*
 * Plays the station with a real carried figure: the hand brings a victim in, the finger is
 * pressed, held or tapped, and the tests compare the station's own state with the inner state of
 * its attack module. A press moves the station from WaitingToInput to Attacking, and once nobody
 * is left to tear it ends in Ignored and gives the camera back. Variations are subclasses that
 * hand JSON to the fixture's constructor, so a changed setting or an extra character is part of
 * the template the station is made from.
 */
#include "machines/extended_hand.h"

#include "characters/character/holdable_character.h"
#include "minigame/mini_game_helper.h"
#include "support/play_area_view.h"
#include "support/station_fixture.h"

namespace Varkel::Kolvark {
namespace {

using State = ExtendedHand::State;
using AttackState = ExtendedHand::AttackState;

class ExtendedHandTest : public StationFixture<ExtendedHand> {
protected:
    // The arguments stand in the opposite order to the base's, which takes the keys first. Both
    // are strings, so a swapped pair would still compile.
    explicit ExtendedHandTest(std::string components = {}, std::string keys = {})
        : StationFixture("templates/stations/extended_hand", std::move(keys), std::move(components)) {}

    AttackState Attack() const { return Station().attackModule.CurrentState(); }
};

TEST_F(ExtendedHandTest, EachReachAndEachTearNeedsAPressOfItsOwn) {
    ASSERT_TRUE(game.Bring());
    EXPECT_EQ(Station().CurrentState(), State::WaitingToInput);
    // Twice the arrival time and half a second more outlasts the arms' way to the figure, so a
    // state that is still MoveToCharacter shows them waiting for a press and not merely
    // travelling.
    Hold(2 * Station().attackModule.arrivalTime + 0.5f);
    ASSERT_EQ(Station().CurrentState(), State::Attacking) << "The press reaches out.";
    EXPECT_EQ(Attack(), AttackState::MoveToCharacter) << "Holding on is not a second press: the arms wait.";
    EXPECT_FALSE(game.Victim().IsDead());

    game.TapOnce();
    EXPECT_EQ(Attack(), AttackState::TearLimb);
    ASSERT_TRUE(game.RunUntil([&] { return game.Victim().IsDead(); }, 2));
    ASSERT_TRUE(game.RunUntil([&] { return Station().CurrentState() == State::Ignored; }, 2));
    EXPECT_FALSE(game.Helper().IsActive()) << "With nobody left the camera is given back.";
    EXPECT_TRUE(Station().IsSpent());
}

class ExtendedHandThatTakesNoCharacters : public ExtendedHandTest {
protected:
    ExtendedHandThatTakesNoCharacters()
        : ExtendedHandTest({}, R"("components": { "ExtendedHand": { "holdableLayer": "Default" } })") {}
};

TEST_F(ExtendedHandThatTakesNoCharacters, AHandThatBringsNobodyItCanTakeLeavesTheStationWaiting) {
    game.Grab(game.Victim());
    Hold(4);
    EXPECT_EQ(Station().CurrentState(), State::WaitingToStart);
    EXPECT_FALSE(game.Helper().IsActive()) << "Nobody could ever be brought to end such a scene.";
    EXPECT_TRUE(Station().Characters().empty());
}

class ExtendedHandWithALoiterer : public ExtendedHandTest {
protected:
    ExtendedHandWithALoiterer()
        : ExtendedHandTest(R"("loiterer": { "kind": "WalkingCharacter", "position": [4, 0, 33], "rotation": [0, 180, 0],
                               "animationOverride": "idle" })") {}
};

TEST_F(ExtendedHandWithALoiterer, TakesEveryoneWhoCameInNearestFirstAndOnlyThenLetsTheCameraGo) {
    ASSERT_TRUE(game.Bring());
    // The victim and the loiterer: both must be collected before the first tap, or the order of
    // tearing would prove nothing.
    ASSERT_EQ(Station().Characters().size(), 2u);
    HoldableCharacter* nearest = Station().GetClosestCharacter();
    ASSERT_NE(nearest, nullptr);

    // A copy taken before the attack, so that every death can be checked at the end whatever the
    // station has done with its own list by then.
    const std::vector<Ref<HoldableCharacter>> collected = Station().Characters();
    game.TapOnce();
    EXPECT_EQ(Station().attackModule.Target(), nearest);

    ASSERT_TRUE(game.PlayToEnd(TestStation::Input::Taps));
    EXPECT_EQ(Station().CurrentState(), State::Ignored);
    for (const Ref<HoldableCharacter>& character : collected) EXPECT_TRUE(character->IsDead());
}

TEST_F(ExtendedHandWithALoiterer, TurnsTheViewToWhomeverItTearsWithoutLosingTheGround) {
    // The loiterer stands beside the station, so that a view turned along the line from the station's foot to it looks
    // sideways, past it; and a carried victim's own position stays where it was picked up, far from where it is torn.
    ASSERT_TRUE(game.Bring());
    game.RunSeconds(1);  // The camera settles on the station's view.
    PlayAreaView view;
    ASSERT_TRUE(game.Play(TestStation::Input::Taps, [&] {
        // The end condition also does the sampling: while the station attacks, each check hands
        // the current target's hip to the view. The target is followed only in Attacking, and the
        // play stops once the helper is no longer active.
        if (Station().CurrentState() == State::Attacking) {
            view.Look(Station().attackModule.Target()->bodyReferences.Hip().Position());
        }
        return !game.Helper().IsActive();
    }));
    view.ExpectAlwaysShown();
}

}  // namespace
}  // namespace Varkel::Kolvark
