/*
 * Loses a level on purpose and checks what the fail screen offers, with and without wounds that
 * carry over from one try to the next. Wounded sets up the mode through a remote value, and
 * LoseHalfHurt brings the hand to the fail screen hurt but alive. From there a plain tap, a
 * watched ad or the refusal leads back to the start menu.
 */
#include "flow/menus/level_fail_menu.h"
#include "flow/menus/level_start_menu.h"
#include "hand/status/hand_status_module.h"
#include "platform/services/local_ads.h"
#include "platform/ui/widgets/label.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

/// The third level is the first with the hand's health.
TestKolvark::Options Wounded(bool persistent) {
    return {.levelNumber = 3, .remote = persistent ? R"({ "global_health_mode": true })" : "{}"};
}

void LoseHalfHurt(TestKolvark& game) {
    game.TapToPlay();
    HandStatusModule& status = game.Hand().StatusModule();
    // Leaves 40% of the health: the hand must live, as the loss is called for by hand below, and
    // must be hurt, or a refill could not be told from a plain restart.
    status.TakeDamage(game.Hand(), status.TotalHealht() * 0.6f);
    ASSERT_TRUE(status.IsAlive());
    game.Game().LooseGame();
    game.AwaitMenu<LevelFailMenu>();
}

TEST(FailMenu, InvitesATapToTryAgainAfterAMomentAndPulses) {
    TestKolvark game(Wounded(false));
    game.TapToPlay();
    game.Game().LooseGame();
    game.RunFrames(2);
    EXPECT_FALSE(TestPointer::CanTap("Content/Refill"));
    game.AwaitMenu<LevelFailMenu>();
    game.RunSeconds(0.7f);
    const auto& hint =
        *Ref(Ref(game.Top<LevelFailMenu>())->GetTransform().Find("Hint"))->GetSceneObject().GetComponent<Label>();
    // Whole font sizes seen over 40 frames. More than three different ones show that the hint
    // pulses, and the ends of the ordered set give its range, 60 to 70.
    std::set<int> sizes;
    for (int frame = 0; frame < 40; ++frame) {
        game.RunFrame();
        sizes.insert(static_cast<int>(hint.fontSize));
    }
    EXPECT_GT(sizes.size(), 3u);
    EXPECT_GE(*sizes.begin(), 60);
    EXPECT_LE(*sizes.rbegin(), 70);
    game.finger.TapAt({270, 700});
    game.AwaitMenu<LevelStartMenu>();
}

TEST(FailMenu, WithWoundsThatCarryOverAnAdRestartsAtFullHealthAndOnlyAWatchedOne) {
    TestKolvark game(Wounded(true));
    LoseHalfHurt(game);
    // Neither outcome earns the refill. The menu must stay on top and take taps again, or the next
    // round could not tap the button.
    for (const LocalAds::Outcome outcome : {LocalAds::Outcome::Skip, LocalAds::Outcome::Fail}) {
        Engine::Get<LocalAds>().Script(outcome);
        game.Tap("Content/Refill");
        game.RunSeconds(0.5f);
        ASSERT_TRUE(game.Top<LevelFailMenu>());
        EXPECT_TRUE(game.Top<LevelFailMenu>()->Interactable());
    }
    Engine::Get<LocalAds>().Script(LocalAds::Outcome::Finish);
    game.Tap("Content/Refill");
    game.AwaitMenu<LevelStartMenu>();
    game.TapToPlay();
    const HandStatusModule& status = game.Hand().StatusModule();
    // Without the refill the 60% lost before would still be missing here.
    EXPECT_EQ(status.CurrentHealth(), status.TotalHealht());
}

TEST(FailMenu, WithWoundsThatCarryOverNoThanksComesLaterAndRestartsAsTheHandIs) {
    TestKolvark game(Wounded(true));
    LoseHalfHurt(game);
    EXPECT_FALSE(TestPointer::CanTap("Content/NoThanks"));
    // The refusal is held back at first and must have come up by two and a half seconds.
    game.RunSeconds(2.5f);
    game.Tap("Content/NoThanks");
    game.AwaitMenu<LevelStartMenu>();
    EXPECT_EQ(game.Events("fail_screen_restart_tapped").size(), 1u);
    EXPECT_EQ(game.Events("rw_health_refill_completed").size(), 0u);
}

}  // namespace
}  // namespace Varkel::Kolvark
