// The shared parts that no shipped station uses yet, each in a station made for the test.

#include "characters/body/character_melting_module.h"
#include "fatalities/modules/dragging_module.h"
#include "fatalities/modules/grab_body_part_with_hand.h"
#include "fatalities/modules/hammer_module.h"
#include "fatalities/multi_character_fatality.h"
#include "fatalities/single_character_fatality.h"
#include "platform/reflect/describe.h"
#include "support/near.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {

/// Takes the character over and leaves the rest to the test.
class Workbench : public SingleCharacterFatality {
    VARKEL_TYPE(Workbench, SingleCharacterFatality);

    HammerModule hammerModule;
    GrabBodyPartWithHand grabModule;
    DraggingModule draggingModule;
    CharacterMeltingModule meltingModule;

    Workbench() : SingleCharacterFatality("Workbench") {}

private:
    // Takes the character out of the hand, starts the mini game and stuns the figure so that it
    // does not act by itself. The modules are left alone until a test calls their Init or Drag.
    void StartFatality() override {
        Hand().ReleaseObject();
        miniGame->SetActive(*this, true);
        StunCharacter();
    }
    void DuringFatality() override {}
    // Never finishes, so a test can drive the modules for as long as it needs without the station
    // ending under it.
    bool FinishCondition() override { return false; }
    void FinishFatality() override {}
};

/// Starts once it has been brought two characters.
class WaitingRoom : public MultiCharacterFatality {
    VARKEL_TYPE(WaitingRoom, MultiCharacterFatality);

    // Counts the calls to ProcessCharacter, to show whether a character still being carried is
    // offered again.
    int offers = 0;

    WaitingRoom() : MultiCharacterFatality("WaitingRoom") {}

private:
    // Returning true accepts the character. It then counts toward the two that StartCondition
    // waits for.
    bool ProcessCharacter(HoldableCharacter&) override {
        ++offers;
        return true;
    }
    bool StartCondition() override { return ProcessedCharacters().size() == 2; }
    void StartFatality() override { miniGame->SetActive(*this, true); }
    void DuringFatality() override {}
    bool FinishCondition() override { return false; }
    void FinishFatality() override {}
};

// Registering the modules lets the template below fill in their settings by name.
VARKEL_FIELDS(Workbench, hammerModule, grabModule, draggingModule, meltingModule);
VARKEL_FIELDS(WaitingRoom);

namespace {

class HandModules : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running on a station that never started.
    void SetUp() override { ASSERT_TRUE(game.Bring()); }

    // The tests' waits are built on these times: the hammer needs 0.2 + 0.3 = 0.5 seconds per
    // blow, the grab 0.3 + 0.5 = 0.8, and a stroke 0.5.
    TestStation game{{.path = "templates/stations/base", .keys = R"(
        "components": { "Workbench": {
          "miniGame": ".",
          "hammerModule": { "hammer": "Hammer", "handLocalPos": [0, 0, -3], "hitTime": 0.2, "hitCooldown": 0.3,
                            "hitEffect": "templates/effects/punch" },
          "grabModule": { "handLocalPos": [0, 6, -6], "hitTime": 0.3, "hitCooldown": 0.5, "hitEffect": "Yank" },
          "draggingModule": {
            "FirstDraggingPose": { "position": [-2, 7, 0] }, "SecondDraggingPose": { "position": [2, 7, 0] },
            "dragTime": 0.5, "increaseHeightPerTap": 0.5, "maxTapCount": 2, "vibration": "Buzz" },
          "meltingModule": { "effect": "templates/effects/bubbles", "meltSpeed": 1, "characterHeight": 5 } } },
        "children": {
          "Hammer": { "position": [0, 7, -4] },
          "Yank": "templates/effects/punch", "Buzz": "templates/effects/haptics/buzz" })"}};
    // Must be declared after game, since members are initialised in that order and this one is
    // looked up in it.
    Workbench& bench = game.GetStation<Workbench>();
    int hits = 0;
};

TEST_F(HandModules, TheHammerStrikesWithTheHandOnItAndIgnoresTapsUntilItIsBack) {
    HammerModule& module = bench.hammerModule;
    const Vector3 rest = module.hammer->Position();
    const Vector3 nail = TestStation::kPlace + Vector3(2, 1, 0);
    // The position is checked inside the callback, at the moment of the blow, because the hammer
    // is on its way back by the time the wait ends.
    module.Init(bench, [&] {
        ++hits;
        EXPECT_THAT(module.hammer->Position(), IsNear(nail, 0.01f));
    });
    game.RunSteps(2);
    module.Hit(nail);
    game.RunSeconds(0.3f);
    EXPECT_THAT(module.hitEffect.CurrentItem()->GetTransform().LocalPosition(), IsNear(kZero, 0.01f));
    // At 0.3 seconds the blow has landed but the hammer is not back until 0.5, so this tap is
    // dropped. Had it been kept for later, it would have landed by 0.7, before the count is read
    // at 0.8.
    module.Hit(nail);
    game.RunSeconds(0.5f);
    EXPECT_EQ(hits, 1);
    EXPECT_THAT(game.Hand().Body().Position(), IsNear(rest + module.handLocalPos, 0.05f));

    module.Hit(nail);
    game.RunSeconds(0.3f);
    EXPECT_EQ(hits, 2);
    // Must detach the hand from the hammer and return it to physics, or it would stay stuck to the
    // prop after the module is done.
    module.Disable();
    EXPECT_FALSE(game.Hand().GetTransform().IsChildOf(*module.hammer));
    EXPECT_FALSE(game.Hand().Body().IsKinematic());
}

TEST_F(HandModules, TheHandYanksALimbTowardItsPlaceAndTakesNoOtherMeanwhile) {
    GrabBodyPartWithHand& module = bench.grabModule;
    Rigidbody& arm = game.Victim().bodyReferences.RightArm();
    const Vector3 rest = TestStation::kPlace + module.handLocalPos;
    float reachedHeight = 0;
    // The height is recorded when the yank completes, as the arm may fall again before the test
    // looks.
    module.Init(bench, [&] { reachedHeight = arm.Position().y; });
    // Gives the stunned figure time to sink, so that a height above 2.5 later can be put down to
    // the yank.
    game.RunSeconds(1.5f);
    ASSERT_LT(arm.Position().y, 1.5f);

    ASSERT_TRUE(module.Hit(arm.GetTransform()));
    game.RunSeconds(0.6f);
    EXPECT_GT(reachedHeight, 2.5f);
    // Refused at 0.6 seconds, inside the 0.8 that a grab takes; the same call is accepted at 0.85.
    EXPECT_FALSE(module.Hit(arm.GetTransform()));
    game.RunSeconds(0.25f);
    EXPECT_THAT(game.Hand().Body().Position(), IsNear(rest, 0.5f));
    EXPECT_TRUE(module.Hit(arm.GetTransform()));
}

TEST_F(HandModules, StrokesGoFromSideToSideAndLowerUntilTheLast) {
    // Melting is initialised first, because the strokes are handed this module and drive it.
    bench.meltingModule.Init(game.Victim(), bench.GetTransform());
    const auto drag = [&] { bench.draggingModule.Drag(bench, bench.meltingModule, [&] { ++hits; }); };
    // The strokes end at alternate poses, each 0.5 lower: 7 - 0.5 = 6.5 on the left, then 7 - 1 =
    // 6 on the right. With maxTapCount at 2, the second is the last.
    for (const Vector3& end : {Vector3(-2, 6.5f, 0), Vector3(2, 6, 0)}) {
        EXPECT_EQ(hits, 0);
        drag();
        // A second call while the stroke is running must not count. Otherwise both strokes would
        // be used up in the first round and the callback would come too early.
        drag();
        game.RunSeconds(0.6f);
        EXPECT_THAT(game.Victim().bodyReferences.Head().Position(), IsNear(TestStation::kPlace + end, 0.05f));
    }
    EXPECT_EQ(hits, 1);
    EXPECT_GT(bench.meltingModule.CurrentMelting(), 0);
}

TEST(MultiCharacterFatality, IsOfferedEachCarriedCharacterOnceAndLeavesTheirModesAlone) {
    TestStation game(
        {.path = "templates/stations/base", .keys = R"("components": { "WaitingRoom": { "miniGame": "." } })"});
    auto& room = game.GetStation<WaitingRoom>();
    auto& second = game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace);
    // Stunned without end, so that it waits at the station while the first character is carried.
    second.ragdoll->ApplyStun(kInfinity);
    game.Grab(game.Victim());
    ASSERT_TRUE(game.Play(TestStation::Input::Hold, [&] { return room.offers > 0; }));
    // Ten more steps with the same character in the hand must not bring another offer.
    game.RunSteps(10);
    EXPECT_EQ(room.offers, 1);
    EXPECT_FALSE(room.Started());

    // The first stays counted after its release, so bringing the second makes two and meets
    // StartCondition.
    game.Hand().ReleaseObject();
    game.Grab(second);
    game.RunSteps(2);
    EXPECT_TRUE(game.Helper().IsActive());
    EXPECT_EQ(second.CurrentMode(), HoldableCharacter::Mode::Carried);
}

}  // namespace
}  // namespace Varkel::Kolvark
