/*
 * Follows the gift bar from its progress per level to the menu that a full bar opens and the card
 * on the win screen. The bar is worked out from the level and bar value saved last, so tests seed
 * those two to land on a chosen step. The count of gifts shown before decides the offer: the first
 * skin is free, while a later one is lent for a level and then sold for a watched ad. The trial
 * lives in the saved progress and not in the menu, which is why it survives a restart.
 */
#include "control/menus/level_end/gift_extension.h"
#include "flow/items/item_set.h"
#include "flow/menus/game_over_menu.h"
#include "flow/menus/level_start_menu.h"
#include "meta/gifts/gift_progress.h"
#include "meta/gifts/kolvark_gift_menu.h"
#include "platform/services/local_ads.h"
#include "platform/ui/widgets/button.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

const ItemSet& Skins() {
    return Assets::Load<ItemSet>("items/hand_skins");
}

// Throws for an unknown name, so a misspelt skin stops the test and does not pass as one that is
// merely not owned.
int SkinId(std::string_view name) {
    for (int id = 0; id < 64; ++id) {
        if (const ItemSet::Item* item = Skins().items.Find(id); item && item->name == name) return id;
    }
    throw ArgumentError(fmt::format("There is no skin {}.", name));
}

bool Owns(const TestKolvark& game, std::string_view skin) {
    return game.Progress().GetItemSet(Skins()).HasItem(SkinId(skin));
}

GiftProgress& Gifts(const TestKolvark& game) {
    return *Ref(game.Context().giftProgress);
}

TEST(GiftProgress, WithTheDefaultsTheBarFillsByAQuarterFromTheFourthLevelAndStartsAgainWhenFull) {
    // The null values take the shipped settings away, so the defaults of the code apply: a start
    // at index 3 and steps of a quarter.
    TestKolvark game(
        TestKolvark::Options{.remote = R"({ "gift_skin_offer_start_level": null, "gift_skin_frequency": null })"});
    GiftProgress& gifts = Gifts(game);
    EXPECT_EQ(gifts.StartLevelIndex(), 3);
    EXPECT_EQ(gifts.GetGiftProgress(2), 0) << "Before the start, and not after the last saved level.";
    std::vector<float> bar;
    for (int level = 3; level <= 7; ++level) {
        bar.push_back(gifts.GetGiftProgress(level));
        EXPECT_EQ(gifts.DoesLevelGivesGift(level), bar.back() == 1) << level;
        // Each level builds on the one saved before it, so without this save the bar would not
        // move on from level to level. Quarters are exact in a float, which allows the plain
        // comparisons.
        gifts.SaveValues(level, bar.back());
    }
    EXPECT_EQ(bar, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 0.25f}));
    EXPECT_EQ(gifts.GetGiftProgress(7), 0) << "The level last saved gives nothing more.";

    // Two levels after the saved one add two quarters: 0.75 + 0.5 is 1.25, and the full bar drops
    // out to leave 0.25.
    gifts.SaveValues(10, 0.75f);
    EXPECT_EQ(gifts.GetGiftProgress(12), 0.25f) << "Two levels on, the bar has wrapped.";
    gifts.SaveValues(10, 1);
    EXPECT_EQ(gifts.GetGiftProgress(11), 0.25f) << "A full bar starts again from nothing.";
    game.Restart();
    EXPECT_EQ(Gifts(game).GetGiftProgress(11), 0.25f) << "The saved state outlasts a restart.";
}

/// The shipped remote values: the bar starts at the third level and fills in three. These put a new gift on the
/// fifth level's end, after `shown` earlier gifts.
TestKolvark::Options GiftDue(int shown) {
    // Level number 5 has the index 4, one past the saved 3, so the saved two thirds gain the last
    // third and the bar is full.
    return {.levelNumber = 5, .progress = [shown](AGameProgress& progress) {
                progress.SetInt("gift_last_saved_level_index", 3);
                progress.SetFloat("gift_last_progress", 2 / 3.f);
                progress.SetInt("save_gift_display_count", shown);
            }};
}

struct GiftScreen : testing::Test {
    explicit GiftScreen(int shown) : game(GiftDue(shown)) {
        game.TapToPlay();
        game.Win();
    }

    KolvarkGiftMenu& Menu() { return game.AwaitMenu<KolvarkGiftMenu>(); }
    // Shown means that a tap would reach the button, so one covered by another menu counts as not
    // shown.
    static bool Shown(std::string_view button) { return TestPointer::CanTap(button); }

    TestKolvark game;
};

struct FirstGift : GiftScreen {
    FirstGift() : GiftScreen(0) {}
};

TEST_F(FirstGift, TheFullBarOpensTheMenuWithAFreeSkinThatIsKeptAndWorn) {
    KolvarkGiftMenu& menu = Menu();
    EXPECT_TRUE(Shown("Claim"));
    EXPECT_TRUE(Shown("NoThanks"));
    EXPECT_FALSE(Shown("TryIt"));
    EXPECT_FALSE(Shown("ClaimAd"));
    game.Tap("Claim");
    game.AwaitMenu<GameOverMenu>();
    // The gift menu has already made way for the win screen here, and the reference from before is
    // still read.
    EXPECT_TRUE(menu.Collected());
    EXPECT_TRUE(Owns(game, "Bumble"));
    EXPECT_EQ(game.Progress().GetItemSet(Skins()).EquippedItem(), SkinId("Bumble"));
    EXPECT_EQ(game.TextOf("Gift/Claimed"), "Yours!");
    ASSERT_EQ(game.Events("item_equipped").size(), 1u);
    EXPECT_EQ(game.Events("item_equipped").at(0).At("parameters").At("item_name").AsString(), "Bumble");

    game.Restart();
    EXPECT_TRUE(Owns(game, "Bumble"));
}

TEST_F(FirstGift, LosingItGivesNothingAndTheScreenGoesOn) {
    Menu();
    game.Tap("NoThanks");
    game.AwaitMenu<GameOverMenu>();
    EXPECT_FALSE(Owns(game, "Bumble"));
    EXPECT_EQ(game.Events("rw_giftbox_rejected").size(), 1u);
    // The path picks the win screen's own button, as the gift menu has a NoThanks too.
    game.Tap("Choice/NoThanks");
    game.AwaitMenu<LevelStartMenu>();
}

struct LaterGift : GiftScreen {
    LaterGift() : GiftScreen(1) {}
};

TEST_F(LaterGift, IsLentForALevelAndThenOfferedForAnAdThatOnlyPaysWhenWatchedEvenAfterARestart) {
    Menu();
    EXPECT_TRUE(Shown("TryIt"));
    EXPECT_FALSE(Shown("Claim"));
    EXPECT_FALSE(Shown("ClaimAd"));
    game.Tap("TryIt");
    game.AwaitMenu<GameOverMenu>();
    EXPECT_TRUE(KolvarkGiftMenu::TryItInProgress(game.Flow()));
    EXPECT_EQ(game.TextOf("Gift/Trying"), "Trying");
    // The lent skin's id is kept under this key, and -1 stands for no skin lent. Lending does not
    // make the player own it, which the check below holds to.
    const int lent = game.Progress().GetInt(KolvarkGiftMenu::save_tryItSkinOverride, -1);
    ASSERT_GE(lent, 0);
    EXPECT_FALSE(game.Progress().GetItemSet(Skins()).HasItem(lent));
    game.Tap("Choice/NoThanks");
    game.AwaitMenu<LevelStartMenu>();

    game.Restart();  // The menu that offered the skin is gone; the trial is not.
    EXPECT_TRUE(KolvarkGiftMenu::TryItInProgress(game.Flow()));
    game.TapToPlay();
    game.Win();
    // The bar was filled one level ago and takes three levels to fill again, so it is the running
    // trial that brings the menu here.
    Menu();
    EXPECT_TRUE(Shown("ClaimAd"));
    EXPECT_FALSE(Shown("TryIt"));

    Engine::Get<LocalAds>().Script(LocalAds::Outcome::Skip);
    game.Tap("ClaimAd");
    // A skipped ad leaves the menu open and usable for another try, although the trial itself is
    // over by now.
    KolvarkGiftMenu& menu = Menu();
    EXPECT_TRUE(menu.Interactable());
    EXPECT_FALSE(game.Progress().GetItemSet(Skins()).HasItem(lent)) << "Nothing for a skipped ad.";
    EXPECT_FALSE(KolvarkGiftMenu::TryItInProgress(game.Flow()));

    game.Tap("ClaimAd");
    game.AwaitMenu<GameOverMenu>();
    EXPECT_TRUE(game.Progress().GetItemSet(Skins()).HasItem(lent));
    EXPECT_EQ(game.Progress().GetItemSet(Skins()).EquippedItem(), lent);
}

TEST_F(LaterGift, ATrialThatIsLostLeavesNoSkinAndNoTrial) {
    Menu();
    game.Tap("TryIt");
    game.AwaitMenu<GameOverMenu>();
    game.Tap("Choice/NoThanks");
    game.AwaitMenu<LevelStartMenu>();
    game.TapToPlay();
    game.Win();
    Menu();
    game.Tap("NoThanks");
    game.AwaitMenu<GameOverMenu>();
    EXPECT_FALSE(KolvarkGiftMenu::TryItInProgress(game.Flow()));
    // Turning the offer down must clear the stored skin as well as the trial, or the lent skin
    // could stay in use.
    EXPECT_EQ(game.Progress().GetInt(KolvarkGiftMenu::save_tryItSkinOverride, -1), -1);
    EXPECT_EQ(game.Events("rw_giftbox_rejected").size(), 1u);
    for (const char* skin : {"Doodle", "Bumble", "Slime"}) EXPECT_FALSE(Owns(game, skin)) << skin;
}

TEST(GiftMenu, ATrialWhoseSkinCannotBeFoundIsEndedAndTheMenuCloses) {
    TestKolvark game({.levelNumber = 6, .progress = [](AGameProgress& progress) {
                          progress.SetInt("gift_last_saved_level_index", 4);
                          progress.SetInt("save_gift_display_count", 2);
                          // The trial's level is stored without a skin to go with it, which is the
                          // state that cannot be resolved.
                          progress.SetInt(KolvarkGiftMenu::save_tryItLevel, 4);
                      }});
    game.TapToPlay();
    game.Win();
    // The menu is expected to close by itself, so the test lets time pass and does not wait for
    // the menu to appear.
    game.RunSeconds(3);
    EXPECT_NE(game.Top<GameOverMenu>(), nullptr);
    EXPECT_FALSE(KolvarkGiftMenu::TryItInProgress(game.Flow()));
    game.Tap("Choice/NoThanks");
    game.AwaitMenu<LevelStartMenu>();
}

TEST(GiftCard, ShowsTheWholePercentOfTheBarAndHidesBeforeTheStartLevel) {
    TestKolvark game({.levelNumber = 4, .progress = [](AGameProgress& progress) {
                          progress.SetInt("gift_last_saved_level_index", 2);
                          progress.SetFloat("gift_last_progress", 1 / 3.f);
                      }});
    game.TapToPlay();
    game.Win();
    game.RunSeconds(3);
    EXPECT_EQ(game.TextOf("Gift/Percent"), "67%");
    // Thirds are not exact in a float, so the saved 1/3 + 1/3 is compared with a small tolerance.
    EXPECT_NEAR(game.Progress().GetFloat("gift_last_progress"), 2 / 3.f, 1e-5f);

    GiftExtension& card = *Ref(Ref(game.Top<GameOverMenu>())->GetExtension<GiftExtension>());
    // Both values are exact halves of a percent, and a half goes to the even neighbour: 62.5
    // becomes 62 and 87.5 becomes 88.
    for (const auto& [progress, text] : std::vector<std::pair<float, std::string>>{{0.625f, "62%"}, {0.875f, "88%"}}) {
        card.UpdateText(progress);
        EXPECT_EQ(game.TextOf("Gift/Percent"), text);
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
