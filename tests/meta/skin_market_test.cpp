/*
 * Plays the skin shop through a whole test game: the tests tap controls by path, run the clock,
 * then read coins, owned skins and ad counts back. They restart the game midway to see which
 * changes are kept and which an early exit drops. After a restart the shop has to be opened again
 * before anything in it is tapped.
 */
#include <gmock/gmock.h>

#include "flow/widgets/ui_page_collection.h"
#include "meta/items/item_ad_count_tracker.h"
#include "meta/skin_market/kolvark_market_menu.h"
#include "meta/skin_market/market_page_group.h"
#include "platform/services/local_ads.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

// Taps find this skin by name but progress finds it by id, so the number must match the Magma cell
// of items/hand_skins.
constexpr int kMagma = 13;
constexpr int kFirstLevelWithTheShop = 4;

struct SkinMarket : testing::Test {
    explicit SkinMarket(float coins = 0)
        : game({.levelNumber = kFirstLevelWithTheShop,
                .progress = [coins](AGameProgress& progress) { progress.SetTotalScore(coins); }}) {}

    KolvarkMarketMenu& Open() {
        game.Tap("Shop");
        return game.AwaitMenu<KolvarkMarketMenu>();
    }

    void OpenRarePage() {
        // Pages count from 0, so this is the second one, which holds the Rare grid.
        Open().categoryManager.CurrentPage().pageCollection->SetCurrentPage(1);
        game.Settle();
    }

    ItemSetData& Skins() const { return game.Progress().GetItemSet(Assets::Load<ItemSet>("items/hand_skins")); }
    int AdsFor(int id) const {
        return game.Context().AdCountTracker()->GetAdCount({Assets::Load<ItemSet>("items/hand_skins"), id});
    }

    TestKolvark game;
};

struct RichSkinMarket : SkinMarket {
    RichSkinMarket() : SkinMarket(600) {}
};

TEST_F(RichSkinMarket, ACoinUnlockBuysAndEquipsOneLockedSkinThatOutlastsARestart) {
    Open();
    game.Tap("Skins/Unlock");
    // This outlasts the flicker. The next test quits after 0.5 seconds with its coins intact, so
    // the price, 600 - 350 = 250, is taken between those two moments.
    game.RunSeconds(2.5f);
    EXPECT_EQ(game.Progress().TotalScore(), 350);
    const int equipped = Skins().EquippedItem();
    EXPECT_NE(equipped, 0);
    EXPECT_TRUE(Skins().HasItem(equipped));
    EXPECT_THAT(game.EventNames(), testing::Contains("item_unlocked"));

    game.Restart();
    EXPECT_EQ(game.Progress().TotalScore(), 350);
    EXPECT_EQ(Skins().EquippedItem(), equipped);
    Open();
    // Classic is id 0, the skin worn before any purchase. Going back to it must persist without
    // losing the bought skin.
    game.Tap("Skins/Grid/Classic");
    EXPECT_EQ(Skins().EquippedItem(), 0);
    game.Restart();
    EXPECT_EQ(Skins().EquippedItem(), 0);
    EXPECT_TRUE(Skins().HasItem(equipped));
}

TEST_F(RichSkinMarket, QuittingDuringTheFlickerTakesNoCoins) {
    Open();
    game.Tap("Skins/Unlock");
    game.RunSeconds(0.5f);
    game.Restart();
    EXPECT_EQ(game.Progress().TotalScore(), 600);
    EXPECT_EQ(Skins().EquippedItem(), 0);
}

TEST_F(SkinMarket, WithoutEnoughCoinsTheUnlockCannotBePressed) {
    // One coin short of the 250 that an unlock costs.
    game.Progress().SetTotalScore(249);
    Open();
    EXPECT_FALSE(TestPointer::CanTap("Skins/Unlock"));
    EXPECT_EQ(game.Progress().TotalScore(), 249);
}

TEST_F(SkinMarket, OnlyAClaimedAdCountsTowardARareSkin) {
    OpenRarePage();
    using Outcome = LocalAds::Outcome;
    auto& ads = Engine::Get<LocalAds>();
    for (const Outcome outcome : {Outcome::Skip, Outcome::Fail}) {
        ads.Script(outcome);
        game.Tap("Rare/Grid/Magma/Ad");
        game.RunSeconds(1);
        EXPECT_EQ(AdsFor(kMagma), 0);
    }
    ads.hasFill = false;
    game.Tap("Rare/Grid/Magma/Ad");
    game.RunSeconds(1);
    EXPECT_EQ(AdsFor(kMagma), 0);
    ads.hasFill = true;

    // Two finished ads leave the skin locked and the third, after the restart, hands it over, so
    // the count must carry on from 2.
    for (int watched = 1; watched <= 2; ++watched) {
        ads.Script(Outcome::Finish);
        game.Tap("Rare/Grid/Magma/Ad");
        game.RunSeconds(1);
        EXPECT_EQ(AdsFor(kMagma), watched);
        EXPECT_FALSE(Skins().HasItem(kMagma));
    }
    game.Restart();
    EXPECT_EQ(AdsFor(kMagma), 2);
    OpenRarePage();
    Engine::Get<LocalAds>().Script(Outcome::Finish);  // A new engine has new ads.
    game.Tap("Rare/Grid/Magma/Ad");
    game.RunSeconds(1);
    EXPECT_TRUE(Skins().HasItem(kMagma));
    EXPECT_EQ(Skins().EquippedItem(), kMagma);
    EXPECT_EQ(game.Progress().TotalScore(), 0);
    game.Restart();
    EXPECT_EQ(Skins().EquippedItem(), kMagma);
}

TEST_F(SkinMarket, QuittingDuringAnAdGivesNothing) {
    OpenRarePage();
    // Keeps the ad waiting for an answer, so the restart comes while it is still up.
    Engine::Get<LocalAds>().Script(LocalAds::Outcome::AskPlayer);
    game.Tap("Rare/Grid/Magma/Ad");
    game.RunSeconds(1);
    game.Restart();
    EXPECT_EQ(AdsFor(kMagma), 0);
    EXPECT_FALSE(Skins().HasItem(kMagma));
}

TEST_F(SkinMarket, WonSkinsGetAPageOfTheirOwnOnlyOnceAnEventHasBeenBought) {
    // Each call also taps Shop, so it needs a screen with that button. That is why Back is tapped
    // after the first call and the later result is kept in a reference.
    const auto pages = [this]() -> UIPageCollection& { return *Open().categoryManager.CurrentPage().pageCollection; };
    EXPECT_EQ(pages().PageCount(), 2);
    game.Tap("skin_market/Back");

    constexpr int kUnicorn = 10;
    // These writes go straight to progress, so they are saved before the restart that reads them
    // back.
    Skins().AddItem(kUnicorn);
    game.Progress().SetBool("IsAnyEventPurchased", true);
    game.Context().SaveProgress();
    game.Restart();
    UIPageCollection& all = pages();
    EXPECT_EQ(all.PageCount(), 3);
    all.SetCurrentPage(2);
    game.Settle();
    EXPECT_FALSE(TestPointer::CanTap("Won/Grid/Frost"));
    game.Tap("Won/Grid/Unicorn");
    EXPECT_EQ(Skins().EquippedItem(), kUnicorn);
}

}  // namespace
}  // namespace Varkel::Kolvark
