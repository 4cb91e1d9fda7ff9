/*
 * Wins a level at once, then checks what its claim screen pays when the rewarded ad is finished,
 * skipped, failed, missing or refused. The shared fixture keeps the level's score and the total
 * banked before any claim, and the tests compare later totals with that baseline. Most tests
 * script the ad's outcome first, then tap a button and read the total. One fixture covers the
 * fixed triple claim, the other a bar whose needle picks the multiplier.
 */
#include "control/ads/ad_manager.h"
#include "control/menus/level_end/game_over_extension.h"
#include "control/menus/level_end/game_over_extension_3x5x.h"
#include "flow/menus/game_over_menu.h"
#include "flow/menus/level_start_menu.h"
#include "platform/base/text.h"
#include "platform/services/local_ads.h"
#include "platform/ui/widgets/button.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

/// A level won, with its claim screen up.
struct WonLevel : testing::Test {
    explicit WonLevel(const std::string& remote = "{}") : game(TestKolvark::Options{.remote = remote}) {
        game.TapToPlay();
        game.Game().WinGameDirect();
        game.AwaitMenu<GameOverMenu>();
        // Both are read once the menu is up but before a claim, so banked holds whatever the win
        // itself has paid by then.
        score = game.Player().Score();
        banked = game.Progress().TotalScore();
    }

    template <class T>
    T& Screen() const {
        return *Ref(Ref(game.Top<GameOverMenu>())->template GetExtension<T>());
    }

    TestKolvark game;
    float score = 0;
    float banked = 0;
};

struct ClaimScreen : WonLevel {
    GameOverExtension& Claim() const { return Screen<GameOverExtension>(); }

    /// The screen takes taps again, and "No thanks" leads on without paying.
    void ExpectUsableAndUnpaid() {
        // The total is checked here and again after leaving, because a wrong payment could come
        // with the ad's result or on the way out. The tap leaves the claim screen, so Claim() must
        // not be used after this method.
        EXPECT_EQ(game.Progress().TotalScore(), banked);
        EXPECT_TRUE(Claim().rewardedButton.button->interactable);
        EXPECT_EQ(Claim().rewardedButton.State(), RewardedButton::ButtonState::Normal);
        game.Tap("NoThanks");
        game.AwaitMenu<LevelStartMenu>();
        EXPECT_EQ(game.Progress().TotalScore(), banked);
    }
};

TEST_F(ClaimScreen, OffersThreeTimesTheLevelsCoinsAndPaysTheRestOnlyForAWatchedAd) {
    // With a score of zero the paid and unpaid totals would be equal and prove nothing.
    ASSERT_GT(score, 0);
    EXPECT_EQ(game.TextOf("Choice/Claim"), ToText(3 * score));
    Engine::Get<LocalAds>().Script(LocalAds::Outcome::Finish);
    game.Tap("Claim");
    game.AwaitMenu<LevelStartMenu>();
    // The caption shows three shares but the claim adds two, as the first is already in banked: a
    // score of 10 shows 30 and adds 20.
    EXPECT_EQ(game.Progress().TotalScore(), banked + 2 * score);
    EXPECT_EQ(game.Events("rw_claim3x_completed").size(), 1u);
}

TEST_F(ClaimScreen, ASkippedAdPaysNothingAndLeavesTheScreenUsable) {
    Engine::Get<LocalAds>().Script(LocalAds::Outcome::Skip);
    game.Tap("Claim");
    ExpectUsableAndUnpaid();
    EXPECT_EQ(game.Events("rw_claim3x_skipped").size(), 1u);
}

TEST_F(ClaimScreen, AFailedAdPaysNothingAndLeavesTheScreenUsable) {
    Engine::Get<LocalAds>().Script(LocalAds::Outcome::Fail);
    game.Tap("Claim");
    ExpectUsableAndUnpaid();
}

TEST_F(ClaimScreen, WithNoAdToShowItPaysNothingAndStaysUsable) {
    Engine::Get<LocalAds>().hasFill = false;
    game.Tap("Claim");
    ExpectUsableAndUnpaid();
}

TEST_F(ClaimScreen, AClaimThatTheAdManagerRefusesPaysNothingAndLeavesTheScreenUsable) {
    // This ad stays up until CloseAd is tapped, so the first request still holds the ad manager
    // when the claim makes a second.
    Engine::Get<LocalAds>().Script(LocalAds::Outcome::AskPlayer);
    std::optional<AdManager::RewardedAdResult> other;
    game.Context().GetAdManager().PlayRewardedAd({}, [&](AdManager::RewardedAdResult result) { other = result; });
    game.RunFrames(2);
    Claim().ClaimButtonAction();
    game.Tap("CloseAd");
    ASSERT_TRUE(other.has_value());
    ExpectUsableAndUnpaid();
}

struct ClaimBarScreen : WonLevel {
    // Three multipliers fill five zones, mirrored about the last one: 2, 3, 10 becomes 2, 3, 10,
    // 3, 2.
    ClaimBarScreen() : WonLevel(R"({ "claim_bar_enabled": true, "claimBarSystem_multipliers": "2,3,10" })") {}

    GameOverExtension3x5x& Bar() const { return Screen<GameOverExtension3x5x>(); }
};

TEST_F(ClaimBarScreen, ShowsTheRemoteMultipliersAndPaysTheOneUnderTheStoppedNeedle) {
    std::vector<std::string> captions;
    for (int zone = 0; zone < 5; ++zone) captions.push_back(game.TextOf(fmt::format("Bar/Zone{}", zone)));
    EXPECT_THAT(captions, testing::ElementsAre("x2", "x3", "x10", "x3", "x2"));

    // A set drops repeats and sorts, so the check does not depend on where the needle starts. The
    // 120 frames must be enough for it to cross all the zones.
    std::set<float> seen;
    for (int frame = 0; frame < 120; ++frame) {
        game.RunFrame();
        seen.insert(Bar().DeduceExtraScoreMultiplier());
    }
    EXPECT_THAT(seen, testing::ElementsAre(2, 3, 10));

    Engine::Get<LocalAds>().Script(LocalAds::Outcome::Skip);
    game.Tap("Claim");
    // Read after the tap, when the needle should stand still; the same value a second later shows
    // that the skipped ad did not set it moving again.
    const float multiplier = Bar().DeduceExtraScoreMultiplier();
    game.RunSeconds(1);
    EXPECT_EQ(Bar().DeduceExtraScoreMultiplier(), multiplier);
    EXPECT_EQ(game.Progress().TotalScore(), banked);
    EXPECT_TRUE(Bar().rewardedButton.button->interactable);
    EXPECT_EQ(game.TextOf("Choice/Claim"), ToText(score * multiplier));

    Engine::Get<LocalAds>().Script(LocalAds::Outcome::Finish);
    game.Tap("Claim");
    game.AwaitMenu<LevelStartMenu>();
    // The whole product is added here, unlike the fixed claim, which adds two of three shares: a
    // score of 10 under x3 adds 30.
    EXPECT_EQ(game.Progress().TotalScore(), banked + score * multiplier);
    EXPECT_EQ(game.Events("rw_dynamicbar_completed").size(), 1u);
}

TEST_F(ClaimBarScreen, NoThanksLeadsOnWithoutPaying) {
    game.Tap("NoThanks");
    game.AwaitMenu<LevelStartMenu>();
    EXPECT_EQ(game.Progress().TotalScore(), banked);
}

}  // namespace
}  // namespace Varkel::Kolvark
