/*
 * Plays through levels to check the extensions that menus carry: the gift bar, the coin and score
 * counters and the sub-level progress bar. The gift tests swap in another game-over menu and
 * follow the stored gift choice through wins and restarts. The counter tests run time in fixed
 * amounts and stop in the middle of a count, so their expected texts depend on those durations.
 */
#include <set>

#include "flow/items/item_group_data.h"
#include "flow/items/prize_display_menu.h"
#include "flow/menus/extensions/auto_gift_menu.h"
#include "flow/menus/extensions/coin_extension.h"
#include "flow/menus/extensions/level_progress_bar.h"
#include "flow/menus/extensions/score_extension.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/game_over_menu.h"
#include "platform/animation/animator.h"
#include "platform/ui/canvas_group.h"
#include "support/test_game.h"

namespace Varkel {
namespace {

using testing::ElementsAre;

class GiftBar : public testing::Test {
protected:
    // Changes the menu that the controller asset refers to. TestGame gets it as its beforeBoot
    // hook, and it is static because it needs nothing from the fixture, which is still being built
    // at that point.
    static void UseGiftMenu() {
        Assets::Load<MenuManager>("samples/flow/controller").gameOverMenu.menuRes =
            Assets::Load<BaseMenu>("samples/flow/game_over_with_gift");
    }

    ItemSetData& Hats() { return game.Progress().GetItemSet(Assets::Load<ItemSet>("samples/flow/hats")); }

    TestGame game{{.beforeBoot = UseGiftMenu}};
};

TEST_F(GiftBar, FillsOverLevelsAndRestartsAndOffersTheSameGiftUntilItIsClaimed) {
    game.Tap("Play");
    game.Win();
    EXPECT_FALSE(TestPointer::CanTap("Next"));
    game.RunSeconds(1);
    EXPECT_EQ(game.TextOf("Bar/Text"), "60%");
    EXPECT_TRUE(TestPointer::CanTap("Next"));
    EXPECT_EQ(game.Progress().GetString(AutoGiftMenu::PrizeDataItemSetNameKey), "hats");
    // The stored id is replaced and saved so that the rest of the test can tell a remembered gift
    // from a new choice.
    game.Progress().SetInt(AutoGiftMenu::PrizeDataItemIdKey, 3);  // Not what a fresh choice would be.
    game.Context().SaveProgress();

    game.Restart();
    game.Tap("Play");
    game.Win();
    game.AwaitMenu<PrizeDisplayMenu>();
    // Later cannot be tapped as soon as the menu is up.
    EXPECT_FALSE(TestPointer::CanTap("Later"));
    game.Tap("Later");
    // Putting the gift off does not grant it; Reclaim then opens the same one again, which makes
    // two gift_opened events.
    EXPECT_FALSE(Hats().HasItem(3));
    game.Tap("Reclaim");
    game.Tap("Claim");
    EXPECT_FALSE(TestPointer::CanTap("Reclaim"));
    EXPECT_TRUE(TestPointer::CanTap("Next"));
    EXPECT_EQ(game.Events("gift_opened").size(), 2u);

    game.Restart();
    EXPECT_EQ(Hats().EquippedItem(), 3);
    // The fallback of -1 tells a stored 0 from a missing key. Claiming empties the bar and removes
    // the stored set name.
    EXPECT_EQ(game.Progress().GetFloat(AutoGiftMenu::ProgressKey, -1), 0);
    EXPECT_FALSE(game.Progress().HasBytes(AutoGiftMenu::PrizeDataItemSetNameKey));
}

TEST_F(GiftBar, StaysOutOfTheWayWhenTheStoredSetIsGoneOrNothingIsLeftToGive) {
    // The first round meets a stored name that no longer leads to a set, and the second has
    // nothing left to give because items 2 and 3 are added at the end of the first. Both must drop
    // the stored name and show no gift.
    game.Progress().SetString(AutoGiftMenu::PrizeDataItemSetNameKey, "retired");
    game.Tap("Play");
    for (int level = 0; level < 2; ++level) {
        game.Win();
        EXPECT_FALSE(Scene::FindByName("Gift"));
        EXPECT_FALSE(game.Progress().HasBytes(AutoGiftMenu::PrizeDataItemSetNameKey));
        for (const int id : {2, 3}) Hats().AddItem(id);
        game.finger.Tap("Next");
        game.Settle();
    }
}

TEST(MenuExtensions, CoinsFadeInWhenCollectedAndCountOneRunAtATime) {
    TestGame game;
    game.Tap("Play");
    auto& coins = *game.Top<GameHud>()->GetExtension<CoinExtension>();
    EXPECT_EQ(coins.group->alpha, 0);
    game.Player().SetScore(10);
    game.RunFrame();
    EXPECT_EQ(coins.group->alpha, 1);
    EXPECT_EQ(game.TextOf("Found"), "10/50");

    // With the time scale at 0 the count still has to finish, as it does not run on scaled time.
    Time::SetScale(0);
    std::set<float> changes;
    bool completed = false;
    EXPECT_TRUE(coins.ChangeCoinsWithAnimation(
        3, 1, [&] { completed = true; }, [&](float change) { changes.insert(change); }));
    // A second count is refused while one is running, so 99 never reaches the display.
    EXPECT_FALSE(coins.ChangeValueWithAnimation(99, 1));
    game.RunSeconds(1.1f);
    // The set drops repeats from frame to frame, which leaves the whole coins passed on the way to
    // 3.
    EXPECT_THAT(changes, ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(completed);
}

TEST(MenuExtensions, AnInterruptedCountOfScoresGoesOnFromWhereItWas) {
    TestGame game;
    auto& scores = *game.Flow().TopMenu()->GetExtension<ScoreExtension>();
    scores.formatString = "{0} {1} {2} {3}";
    std::vector<bool> ends;
    const auto countTo = [&](float balance) {
        game.Progress().SetTotalScore(balance);
        scores.UpdateScoresWithAnimation(1, {}, [&](ScoreExtension&, bool completed) { ends.push_back(completed); });
        game.RunSeconds(0.5f);
    };
    countTo(100);
    countTo(10);
    // The first count is at 50 when it is interrupted after half of its second. The next goes from
    // 50 to 10 and is halfway at 30.
    EXPECT_EQ(game.TextOf("Coins"), "0 0 30 30");
    game.RunSeconds(0.6f);
    // The interrupted count reports false and the one that ran to its end reports true.
    EXPECT_THAT(ends, ElementsAre(false, true));
    scores.SetToCustomValue(ScoreExtension::kLevelScore, 2.5f);
    // The level score 2.5 is shown as 2, and the last number adds it to the total before the
    // fraction is dropped: 2.5 + 10 = 12.5, shown as 12.
    EXPECT_EQ(game.TextOf("Coins"), "2 0 10 12");
}

TEST(MenuExtensions, TheProgressBarHasASegmentForEachSubLevel) {
    TestGame game;
    game.OpenLevel(LevelId::New(1, 0));
    game.Win();
    game.Tap("Next");
    const auto& bar = game.Top<GameHud>()->GetExtension<LevelProgressBar>()->bar;
    std::vector<bool> done;
    for (int i = 0; i < bar.Count(); ++i) done.push_back(bar[i].animator->CurrentState().IsName("done"));
    // Winning the first sub-level and going on marks one of three segments as done.
    EXPECT_THAT(done, ElementsAre(true, false, false));
    EXPECT_EQ(game.TextOf("Steps/To"), "2");
    EXPECT_EQ(game.TextOf("Level"), "LEVEL 6");
}

}  // namespace
}  // namespace Varkel
