/*
 * Checks the steps that stations share: taking the figure from the hand, ending with a body,
 * without one or with the figure spared, and giving the hand back. StepsStation makes those steps
 * configurable, and StepsGame writes a template around the settings a test passes in. Bring starts
 * the station, a second of physics time later it finishes, and the helper stays active until the
 * end sequence is over. The last tests use the cement machine to check how a station finds its
 * helper, hint and sound groups.
 */
#include "fatalities/single_character_fatality.h"
#include "machines/cement_machine.h"
#include "platform/reflect/describe.h"
#include "support/near.h"
#include "support/play_area_view.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {

/// Takes the figure as its template says, holds it for a second, and then kills it or spares it.
class StepsStation : public SingleCharacterFatality {
    VARKEL_TYPE(StepsStation, SingleCharacterFatality);

    HandAway handAway = HandAway::Hidden;
    Remains remains = Remains::Body;
    // Where the hand is put at the end. Left null unless the template names a child, in which case
    // the hand is also turned round.
    Ref<Transform> handAt;
    /// Lets the figure go alive instead.
    bool spare = false;

    StepsStation() : SingleCharacterFatality("Steps") {}

private:
    // The start time must be taken here, because FinishCondition measures its one second from it.
    // Both use the physics clock, so the wait follows simulated time.
    void StartFatality() override {
        TakeFigure(handAway);
        _start = Time::PhysicsNow();
    }
    void DuringFatality() override {}
    bool FinishCondition() override { return Time::PhysicsNow() - _start > 1; }
    void FinishFatality() override {
        // Finish handles the remains and the hand together. A spared figure skips it, so the
        // figure must be let go and the hand given back explicitly.
        if (!spare) return Finish({.remains = remains, .handAt = handAt.Get()});
        LetGo(/*stunSeconds=*/2);
        HandBack();
    }

    float _start = 0;
};

// Makes the fields settable by these names from a template, which is how the tests below choose a
// variant.
VARKEL_FIELDS(StepsStation, handAway, remains, handAt, spare);

namespace {

// Doubled braces come out as single ones, and the lone pair takes the settings. They follow a
// comma, so an empty string would leave the JSON malformed. The two children are there for handAt
// to name.
TestStation StepsGame(std::string_view settings) {
    const std::string station = fmt::format(R"({{ "extends": "templates/stations/base",
        "components": {{ "StepsStation": {{ "fatalityEndSequence": {{ "time": 0.5 }}, {} }} }},
        "children": {{ "Exit": {{ "position": [4, 5, -4] }}, "NearTheNearEdge": {{ "position": [0, 5, -45] }} }} }})",
                                            settings);
    return TestStation({.path = "test/steps", .files = {{"test/steps.json", station}}});
}

TEST(StationSteps, TakeTheFigureOutOfTheHandAndGiveTheHandBackAsTheTemplateSays) {
    struct Case {
        const char* settings;
        bool handShown;
        bool handInputOff;
        bool placed;
        /// Taken while still carried, the figure is made busy before the hand's letting go frees it again.
        HoldableCharacter::Mode mode = HoldableCharacter::Mode::Busy;
    };
    // The two InFlight variants leave the hand's input on, and the two AfterHelper ones leave the
    // figure Normal instead of Busy. Of the six, the last alone places the hand.
    for (const Case& c :
         {Case{R"("handAway": "Hidden")", false, true, false},
          Case{R"("handAway": "HiddenInFlight")", false, false, false},
          Case{R"("handAway": "HiddenAfterHelper")", false, true, false, HoldableCharacter::Mode::Normal},
          Case{R"("handAway": "ShownInFlight")", true, false, false},
          Case{R"("handAway": "ShownAfterHelper")", true, true, false, HoldableCharacter::Mode::Normal},
          Case{R"("handAway": "Shown", "handAt": "Exit")", true, true, true}}) {
        SCOPED_TRACE(c.settings);
        TestStation game = StepsGame(c.settings);
        ASSERT_TRUE(game.Bring());
        EXPECT_EQ(game.Hand().joint.Holded(), nullptr);
        EXPECT_EQ(game.Hand().GetSceneObject().ActiveSelf(), c.handShown);
        EXPECT_EQ(game.Hand().InputHandlingDisabled(), c.handInputOff);
        EXPECT_EQ(game.Victim().CurrentMode(), c.mode);

        // Taken before the end, because a placed hand is later expected to face the opposite way.
        const Vector3 forward = game.Hand().GetTransform().Forward();
        ASSERT_TRUE(game.RunUntil([&] { return game.Victim().IsDead(); }, 2));
        // Death comes before the 0.5 second end sequence, so the helper is still active at this
        // point and goes inactive within the next wait.
        EXPECT_TRUE(game.Helper().IsActive()) << "The end sequence has the level.";
        ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 1));
        EXPECT_TRUE(game.Hand().GetSceneObject().ActiveSelf());
        EXPECT_FALSE(game.Hand().InputHandlingDisabled());
        if (c.placed) {
            // Exit's position is local to the station, so it is turned into world space before
            // comparing.
            EXPECT_THAT(game.Hand().Body().Position(),
                        IsNear(game.GetStation().GetTransform().TransformPoint({4, 5, -4}), 0.5f));
            EXPECT_THAT(game.Hand().GetTransform().Forward(), IsNear(-forward, 0.05f));
        }
    }
}

TEST(StationSteps, GiveTheHandBackFacingOverTheGround) {
    // Turned back, it would face the ground's edge a few metres ahead, and fly off it with the view on the sky.
    TestStation game = StepsGame(R"("handAt": "NearTheNearEdge")");
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 3));
    HandCharacter& hand = game.Hand();
    // A z of 0.99 allows about 8 degrees off straight ahead.
    EXPECT_GT((hand.Body().Rotation() * kForward).z, 0.99f) << "It faces over the ground instead.";
    PlayAreaView view;
    view.Watch(game, 2);
    EXPECT_GT(hand.GetTransform().Forward().z, 0.99f);
    // After two seconds without input the hand must still be on the inner side of the edge marker
    // at z -45.
    EXPECT_GT(hand.Body().Position().z, game.GetStation().GetTransform().TransformPoint({0, 0, -45}).z);

    // And flown on, the player sees it and the ground, and can bring it back over the middle.
    game.Press();
    view.Watch(game, 3);
    view.ExpectAlwaysShown();
    EXPECT_TRUE(view.SteerBackToTheMiddle(game, 4));
}

// The inner block destroys the first game before the second is built.
TEST(StationSteps, LeaveWhatTheTemplateSaysOfTheFigure) {
    {
        TestStation game = StepsGame(R"("remains": "Gone")");
        ASSERT_TRUE(game.Bring());
        ASSERT_TRUE(game.RunUntil([&] { return game.Victim().IsDead(); }, 2));
        EXPECT_FALSE(game.Victim().GetSceneObject().ActiveSelf());
    }
    TestStation game = StepsGame(R"("spare": true)");
    ASSERT_TRUE(game.Bring());
    // A spared figure does not die, so the wait is for the helper instead.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 2));
    EXPECT_FALSE(game.Victim().IsDead());
    EXPECT_EQ(game.Victim().CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_TRUE(game.Hand().GetSceneObject().ActiveSelf());
}

TEST(StationBase, FindsTheHelperAndTheHintOnItsOwnObjectWhenTheTemplateNamesNeither) {
    TestStation game{{.path = "templates/stations/cement_machine"}};
    CementMachine& machine = game.GetStation<CementMachine>();
    // The field stays empty while Helper() still finds the component, so callers should go through
    // the accessor. The hint is likewise empty until the machine reaches Break.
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

    // An unknown name logs an error and still yields a group, one with no effects, so a caller can
    // play the result without checking it.
    FatalitySoundPlayer::AudioEffectGroup& missing = machine.Sounds("hiss");
    EXPECT_EQ(game.TakeErrors("CementMachine has no sound group \"hiss\""), 1);
    EXPECT_TRUE(missing.effects.empty());
    missing.Play();  // Silent, and harmless.
}

}  // namespace
}  // namespace Varkel::Kolvark
