// What every prop that finishes characters off owes the player. Every template in templates/station_props joins by
// itself: the hand picks it up and carries it to an enemy, working it by the input that it declares.

#include "characters/character/holdable_character.h"
#include "control/controls.h"
#include "fatalities/props/station_prop.h"
#include "flow/menus/pause_menu.h"
#include "minigame/mini_game_helper.h"
#include "platform/assets/assets.h"
#include "platform/render/camera.h"
#include "support/asset_listing.h"
#include "support/hands_in_view.h"
#include "support/test_station_prop.h"

namespace Varkel::Kolvark {
namespace {

std::vector<std::string> PropTemplates() {
    return TemplatesIn("templates/station_props");
}

/// The prop and its enemy, with the steps that every prop's scene goes through.
class PropGame : public TestStationProp {
public:
    explicit PropGame(const std::string& prop) : TestStationProp(prop) {}

    [[nodiscard]] bool Takeover() {
        return Work([&] { return Prop().Helper().IsActive(); }, 8);
    }
    /// The level comes back at the end of the kill's sequence, and a prop's last blow may fall on the same step.
    [[nodiscard]] bool GiveBack() {
        const bool given = Work([&] { return !Prop().Helper().IsActive(); }, 30);
        RunSteps(2);
        return given;
    }

    void ExpectThePlayerInControl() {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(MiniGameManager::GetForPlayer(Player()).ActiveSetup());
        EXPECT_EQ(Camera::Main()->GetComponentInParent<CameraController>()->ActiveUpdater(), Game().GetCamera());
        EXPECT_TRUE(Game().GetControls().Active());
        EXPECT_TRUE(Hand().GetSceneObject().ActiveInHierarchy());
        EXPECT_FALSE(Hand().InputHandlingDisabled());
    }
};

class EveryStationProp : public testing::TestWithParam<std::string> {};

TEST_P(EveryStationProp, FinishesTheEnemyItIsCarriedToAndGivesTheHandBack) {
    PropGame game(GetParam());
    // A prop may take the body away, whose fields stay readable.
    HoldableCharacter& victim = game.Victim();
    game.PickUp();
    ASSERT_TRUE(game.Takeover());
    EXPECT_EQ(game.Prop().Character(), &victim);
    ASSERT_TRUE(game.GiveBack());
    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(game.Player().Score(), victim.scoreValue);
    EXPECT_EQ(game.Events("Fatality_" + game.Prop().Name()).size(), 1u);
    game.ExpectThePlayerInControl();
}

TEST_P(EveryStationProp, ShowsOneHandInThePlayersSkinAndHidesTheOtherAtOnce) {
    PropGame game(GetParam());
    EquipSkin(game, "Gold");
    game.PickUp();
    const HandsInView hands(game);
    ASSERT_TRUE(game.Takeover());
    ASSERT_TRUE(game.GiveBack());
    EXPECT_THAT(hands.Skins(), testing::ElementsAre("Gold"));
    EXPECT_FALSE(hands.SawTheHiddenHand());
}

TEST_P(EveryStationProp, StandsStillInAPauseAtAnyMomentAndThenWinsTheLevel) {
    PropGame game(GetParam());
    game.Get<HoldableCharacter>("bystander").Die();
    game.Flow().pauseMenu.menuRes = Assets::Load<PauseMenu>("templates/menus/pause");
    game.Flow().pauseMenu.EnsureInit();
    game.PickUp();
    ASSERT_TRUE(game.Takeover());
    for (int pauses = 0; !game.Work([&] { return !game.Prop().Helper().IsActive(); }, 0.3f); ++pauses) {
        ASSERT_LT(pauses, 200);
        ASSERT_TRUE(game.Flow().PauseGame(*game.Flow().TopMenu()));
        game.AwaitMenu<PauseMenu>();
        const float stopped = Time::PhysicsNow();
        game.RunFrames(5);
        ASSERT_EQ(Time::PhysicsNow(), stopped);
        game.Tap("Continue");
        ASSERT_GT(Time::Scale(), 0);
    }
    EXPECT_TRUE(game.RunUntil([&] { return game.Player().IsFinished(); }, 2));
}

TEST_P(EveryStationProp, LeavesNothingBehindWhenTheLevelRestartsMidScene) {
    for (const float seconds : {0.f, 0.5f, 1.5f, 30.f}) {
        SCOPED_TRACE(seconds);
        PropGame game(GetParam());
        game.PickUp();
        ASSERT_TRUE(game.Takeover());
        HoldableCharacter& victim = game.Victim();
        std::ignore = game.Work([&] { return victim.IsDead(); }, seconds);
        ASSERT_TRUE(game.Flow().LevelRestart());
        game.Settle();
        game.TapToPlay();
        game.ExpectThePlayerInControl();
    }
}

TEST_P(EveryStationProp, ThatIsWorkedOnItsVictimShowsItsHintUntilTheSceneEnds) {
    PropGame game(GetParam());
    if (game.Prop().input == MiniGameInput::Hold) return;  // Carrying it is all that it asks.
    game.PickUp();
    ASSERT_TRUE(game.Takeover());
    EXPECT_TRUE(game.AwaitAHint(3));
    ASSERT_TRUE(game.GiveBack());
    EXPECT_FALSE(game.HasAHintUp()) << "the hint outlives the scene";
}

INSTANTIATE_TEST_SUITE_P(, EveryStationProp, testing::ValuesIn(PropTemplates()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace Varkel::Kolvark
