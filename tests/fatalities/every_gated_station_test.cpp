// What every machine behind a cash machine owes the player. Every template in templates/stations/gated joins by
// itself: the hand flies in with enough bills, pays, and the machine plays by itself.

#include "control/camera/camera_controller.h"
#include "control/controls.h"
#include "fatalities/station.h"
#include "machines/gate/atm.h"
#include "minigame/mini_game_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "support/asset_listing.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

std::vector<std::string> GatedTemplates() {
    return TemplatesIn("templates/stations/gated");
}

class EveryGatedStation : public testing::TestWithParam<std::string> {
protected:
    EveryGatedStation() : game{{.path = "templates/stations/gated/" + GetParam(), .bystander = false}} {}

    ATM& Gate() const { return *game.GetStation().GetComponentInChildren<ATM>(); }
    /// Enough bills for the gate, on the hand itself, and a flight into it.
    void Pay() {
        game.GiveBills(Gate().fatalityCost);
        ASSERT_TRUE(game.Play(
            TestStation::Input::Hold, [&] { return Gate().atmCamera->IsActive(); }, 6));
    }
    HoldableCharacter& Victim() const { return *game.GetStation().Character(); }

    void ExpectThePlayerInControl() const {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FLOAT_EQ(Time::PhysicsDelta(), _normalStep);
        EXPECT_FALSE(MiniGameManager::GetForPlayer(game.Player()).ActiveSetup());
        EXPECT_EQ(Camera::Main()->GetComponentInParent<CameraController>()->ActiveUpdater(), game.Game().GetCamera());
        EXPECT_TRUE(game.Game().GetControls().Active());
        EXPECT_FALSE(game.Hand().InputHandlingDisabled());
    }

    TestStation game;
    float _normalStep = Time::PhysicsDelta();
};

TEST_P(EveryGatedStation, TakesThePaymentFinishesItsFigureAndGivesTheHandBack) {
    Pay();
    HoldableCharacter& victim = Victim();
    ASSERT_TRUE(game.Play(
        TestStation::Input::None, [&] { return victim.IsDead(); }, 20));
    EXPECT_EQ(game.Events("Fatality_" + game.GetStation().Name()).size(), 1u);
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 6));
    ExpectThePlayerInControl();
    EXPECT_EQ(Gate().Screen(), ATMScreen::Base);
    EXPECT_TRUE(game.GetStation().IsSpent());
}

TEST_P(EveryGatedStation, StandsStillInAPauseAtAnyMomentAndThenGivesTheLevelBack) {
    Pay();
    HoldableCharacter& victim = Victim();
    game.PlayPausing(TestStation::Input::None, [&] { return victim.IsDead() && !game.Helper().IsActive(); });
    if (HasFatalFailure()) return;
    ExpectThePlayerInControl();
}

TEST_P(EveryGatedStation, LeavesNothingBehindWhenTheLevelRestartsMidScene) {
    // Seconds of play after the hand entered: the deposit, the opening, the machine's scene and its end.
    for (const float seconds : {0.f, 0.6f, 1.5f, 2.5f, 3.5f, 5.f}) {
        SCOPED_TRACE(testing::Message() << seconds << " s");
        Pay();
        if (seconds > 0)
            std::ignore = game.Play(
                TestStation::Input::None, [] { return false; }, seconds);
        ASSERT_TRUE(game.Flow().LevelRestart());
        game.Settle();
        game.TapToPlay();
        ExpectThePlayerInControl();
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryGatedStation, testing::ValuesIn(GatedTemplates()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace Varkel::Kolvark
