/*
 * Follows one fright from the hand's arrival to the victim's death and on to the next victim. The
 * station goes through Prepare, ListenInput, Kill and Sleep, with taps driving the progress
 * between the second and the third. Two things outlive the kill and are checked apart from the
 * state: the hand, which comes back by Sleep, and the frightening prop, which is hidden only after
 * a delay of its own.
 */
#include "machines/extreme_fear.h"

#include "characters/character/holdable_character.h"
#include "fatalities/props/terrifying_object.h"
#include "hand/hand_character.h"
#include "support/station_fixture.h"

namespace Varkel::Kolvark {
namespace {

using State = ExtremeFear::State;

class ExtremeFearTest : public StationFixture<ExtremeFear> {
protected:
    explicit ExtremeFearTest(std::string keys = {}, std::string components = {})
        : StationFixture("templates/stations/extreme_fear", std::move(keys), std::move(components)) {}

    bool PropShown() const { return Station().terrifyingObject->GetSceneObject().ActiveSelf(); }
    // Runs the game until the state is met, and reports false if that takes longer than the limit;
    // it does not just look at the present state.
    bool InState(State state, float seconds = 5) {
        return game.RunUntil([&] { return Station().CurrentState() == state; }, seconds);
    }
};

TEST_F(ExtremeFearTest, SteersTheHandInPlaceAndCountsOnlyTapsMadeOnceItIsThere) {
    EXPECT_FALSE(PropShown());
    ASSERT_TRUE(game.Bring());
    EXPECT_EQ(Station().CurrentState(), State::Prepare);
    EXPECT_TRUE(PropShown());
    EXPECT_EQ(game.Victim().Carrier(), &game.Hand()) << "The hand keeps the figure while it is steered.";
    // The station is still in Prepare here, so the tap has to leave the progress at exactly zero
    // and not be saved up for ListenInput.
    game.TapOnce();
    EXPECT_EQ(Station().CurrentProgress(), 0) << "Taps on the way are read by nobody.";

    ASSERT_TRUE(InState(State::ListenInput));
    Hold(1);
    EXPECT_FLOAT_EQ(Station().CurrentProgress(), Station().progressSpeed) << "A held finger is one tap.";
}

TEST_F(ExtremeFearTest, DropsTheFigureAtTheFullRiseAndGivesTheHandBackWhenItDies) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.Play(TestStation::Input::Taps, [&] { return Station().CurrentState() == State::Kill; }));
    HoldableCharacter& victim = game.Victim();
    EXPECT_EQ(victim.Carrier(), nullptr);
    EXPECT_FALSE(game.Hand().GetSceneObject().ActiveSelf());
    EXPECT_EQ(victim.CurrentMode(), HoldableCharacter::Mode::Busy);
    EXPECT_FALSE(victim.IsDead());

    ASSERT_TRUE(game.RunUntil([&] { return Station().terrifyingObject->GetState() == TerrifyingObject::State::Fear; },
                              Station().fearDelay + 0.5f));
    EXPECT_FALSE(victim.IsDead()) << "The fright comes before the death.";
    // The limit is the station's own duration, counted from the moment the prop reached Fear.
    ASSERT_TRUE(InState(State::Sleep, Station().duration));
    EXPECT_TRUE(victim.IsDead());
    EXPECT_TRUE(game.Hand().GetSceneObject().ActiveSelf());
    EXPECT_FALSE(game.Hand().InputHandlingDisabled());
    EXPECT_FALSE(game.Helper().IsActive());
    EXPECT_TRUE(PropShown());
    // The prop was still shown on reaching Sleep, so the delay is run out from here, with 0.2 s to
    // spare.
    game.RunSeconds(Station().terrifyingObjectDisappearDelay + 0.2f);
    EXPECT_FALSE(PropShown());
}

class ExtremeFearWithASecondFigure : public ExtremeFearTest {
protected:
    // The 6 s delay is longer than the 5 s allowed for bringing the second figure in, so the
    // hiding set going by the first death is still to come when the second fright begins.
    ExtremeFearWithASecondFigure()
        : ExtremeFearTest(
              R"("components": { "ExtremeFear": { "terrifyingObjectDisappearDelay": 6, "progressSpeed": 1 } })",
              R"("second": { "template": "templates/characters/enemy", "position": [4, 0, 14] })") {}
};

TEST_F(ExtremeFearWithASecondFigure, TakesTheNextFigureAndKeepsItsFrightShownThoughTheLastOneWasDueToGo) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.Play(TestStation::Input::Taps, [&] { return Station().CurrentState() == State::Sleep; }));
    ASSERT_TRUE(game.Victim().IsDead());

    auto& second = game.Get<HoldableCharacter>("second");
    game.Grab(second);
    ASSERT_TRUE(game.Play(
        TestStation::Input::Hold, [&] { return Station().CurrentState() == State::Prepare; }, 5));
    EXPECT_EQ(Station().LastVictim(), &second);
    // Another 6.5 s passes the moment at which the first fright's hiding was due, while no taps
    // are made and the second figure is still alive.
    game.RunSeconds(Station().terrifyingObjectDisappearDelay + 0.5f);
    EXPECT_TRUE(PropShown()) << "The hiding meant for the last fright must not hide this one.";
    ASSERT_TRUE(game.Play(
        TestStation::Input::Taps, [&] { return second.IsDead(); }, 15));
    EXPECT_TRUE(InState(State::Sleep));
}

}  // namespace
}  // namespace Varkel::Kolvark
