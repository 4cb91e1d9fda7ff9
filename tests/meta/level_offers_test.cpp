#include <gmock/gmock.h>

#include <algorithm>

#include "control/menus/focus_button_tutorial.h"
#include "flow/menus/level_start_menu.h"
#include "meta/markets/incremental_menu.h"
#include "meta/markets/mini_market.h"
#include "meta/quests/quest_menu.h"
#include "platform/scene/scene.h"
#include "platform/services/local_ads.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

using Outcome = LocalAds::Outcome;

/// The laser is put first of the carried weapons, to be offered at the first visit.
constexpr const char* kFirstOfferFree =
    R"({ "free_weapon": 1, "taptoplay_delay": 1.5, "mini_market_weapon_order": "Laser" })";

/// The third level, the first that offers upgrades and weapons.
struct LevelOffers : testing::Test {
    explicit LevelOffers(float coins = 500, int levelNumber = 3)
        : game({.levelNumber = levelNumber, .remote = kFirstOfferFree, .progress = [coins](AGameProgress& progress) {
                    progress.SetTotalScore(coins);
                }}) {
        game.Settle();
    }

    /// The first market points at its free offer, and hides everything else, until it is taken.
    void TakeFreeOffer() { game.Tap("Offers/Claim"); }

    static ItemSet& Weapons() { return Assets::Load<ItemSet>("items/weapons"); }
    static ItemSet& Upgrades() { return Assets::Load<ItemSet>("items/upgrades"); }
    int WeaponCount(int id) const { return game.Progress().GetQuantityItemSet(Weapons())[id]; }
    int UpgradeLevel(int id) const { return game.Progress().GetQuantityItemSet(Upgrades())[id]; }

    /// The offer of that weapon, which the market shows in any order.
    std::string Offer(std::string_view weapon) const { return fmt::format("Offers/{}", weapon); }

    TestKolvark game;
};

TEST_F(LevelOffers, TheFirstMarketGivesItsAdOfferFreeAndSellsTheRestForCoins) {
    // The first visit offers the first two power-ups of the remote order, of which the chainsaw is an ad offer, and the
    // first carried weapon, the laser, which costs the last price.
    const int chainsaw = 4, laser = 11;
    EXPECT_FALSE(TestPointer::CanTap(Offer("Laser")));
    TakeFreeOffer();
    EXPECT_EQ(WeaponCount(chainsaw), 2);
    EXPECT_EQ(game.Progress().TotalScore(), 500);
    EXPECT_THAT(game.EventNames(), testing::Contains("free_Chainsaw"));

    game.Tap(Offer("Laser"));
    EXPECT_EQ(WeaponCount(laser), 1);
    EXPECT_EQ(game.Progress().TotalScore(), 360);
    game.Restart();
    EXPECT_EQ(WeaponCount(chainsaw), 2);
    EXPECT_EQ(WeaponCount(laser), 1);
    EXPECT_EQ(game.Progress().TotalScore(), 360);
}

TEST_F(LevelOffers, EachVisitOffersTwoPowerUpsAndACarriedWeaponAndNothingOfTheEvent) {
    constexpr int kRow = 3, kEvent = 2;
    for (int visit = 0; visit < 4; ++visit) {
        if (visit > 0) game.Restart();  // Each restart of the level is another visit.
        const MiniMarket& market = *Ref(Scene::FindAll<MiniMarket>().at(0));
        std::vector<float> rows;
        for (const MiniMarket::ItemDesc& offer : market.Offers()) {
            EXPECT_EQ(offer.path.GetItem().GetValueSafe(kEvent), 0) << offer.path.GetItem().name;
            rows.push_back(offer.path.GetItem().GetValueSafe(kRow));
        }
        EXPECT_THAT(rows, testing::UnorderedElementsAre(1, 1, 2));
    }
}

TEST_F(LevelOffers, AnUpgradeBoughtForCoinsRisesALevelAndOutlastsARestart) {
    TakeFreeOffer();
    game.Tap("Panel/Grip");
    EXPECT_EQ(UpgradeLevel(1), 1);
    EXPECT_EQ(game.Progress().TotalScore(), 420);
    game.Tap("Panel/Grip");
    EXPECT_EQ(UpgradeLevel(1), 2);
    EXPECT_EQ(game.Progress().TotalScore(), 280);
    game.Restart();
    EXPECT_EQ(UpgradeLevel(1), 2);
    EXPECT_EQ(game.Progress().TotalScore(), 280);
}

struct PoorLevelOffers : LevelOffers {
    PoorLevelOffers() : LevelOffers(100) {}
};

TEST_F(PoorLevelOffers, TheUpgradeBoughtWithTheLastCoinsIsOfferedForAnAdThatPaysOnlyWhenClaimed) {
    TakeFreeOffer();
    game.Tap("Panel/Health");  // For all 100 coins.
    ASSERT_EQ(UpgradeLevel(0), 1);
    ASSERT_EQ(game.Progress().TotalScore(), 0);
    EXPECT_TRUE(TestPointer::CanTap("Panel/Grip"));  // Too dear, so it does nothing.

    auto& ads = Engine::Get<LocalAds>();
    for (const Outcome outcome : {Outcome::Skip, Outcome::Fail}) {
        ads.Script(outcome);
        game.Tap("Panel/HealthAd");
        game.RunSeconds(1);
        EXPECT_EQ(UpgradeLevel(0), 1);
    }
    ads.hasFill = false;
    game.Tap("Panel/HealthAd");
    game.RunSeconds(1);
    EXPECT_EQ(UpgradeLevel(0), 1);
    ads.hasFill = true;

    ads.Script(Outcome::Finish);
    game.Tap("Panel/HealthAd");
    game.RunSeconds(1);
    EXPECT_EQ(UpgradeLevel(0), 2);
    EXPECT_EQ(game.Progress().TotalScore(), 0);
    game.Restart();
    EXPECT_EQ(UpgradeLevel(0), 2);
}

TEST_F(PoorLevelOffers, ATooDearWeaponCannotBeBought) {
    const int laser = 11;
    TakeFreeOffer();
    const MiniMarket& market = *Ref(Scene::FindAll<MiniMarket>().at(0));
    ASSERT_TRUE(std::ranges::any_of(
        market.Offers(), [](const MiniMarket::ItemDesc& offer) { return offer.path.GetItem().name == "Laser"; }));
    EXPECT_FALSE(TestPointer::CanTap(Offer("Laser")));
    EXPECT_EQ(WeaponCount(laser), 0);
    EXPECT_EQ(game.Progress().TotalScore(), 100);
}

/// The remote orders make the visits offer every weapon in turn, whatever the seed: visit d offers the power-ups d and
/// d + 1 and the carried weapon d of their lists, round their ends, so two visits offer every power-up and six every
/// carried weapon.
TEST(MarketOrder, EachVisitOffersTheNextWeaponsOfTheRemoteLists) {
    const char* powerUps[] = {"Shock", "Chainsaw", "Golf"};
    const char* carried[] = {"Mallet", "Gloves", "Nunchaku", "Laser", "MoneyGun", "Blade"};
    for (int visit = 0; visit < 7; ++visit) {
        TestKolvark game({.levelNumber = 3, .progress = [visit](AGameProgress& progress) {
                              progress.SetInt("numberOfDisplay", visit - 1);
                              progress.SetTotalScore(1000);
                          }});
        game.Settle();
        std::vector<std::string> offers;
        for (const MiniMarket::ItemDesc& offer : Ref(Scene::FindAll<MiniMarket>().at(0))->Offers())
            offers.push_back(offer.path.GetItem().name);
        EXPECT_THAT(offers,
                    testing::UnorderedElementsAre(powerUps[visit % 3], powerUps[(visit + 1) % 3], carried[visit % 6]))
            << "visit " << visit;
    }
}

TEST(SecondMarketOffers, AnAdOfferPaysOnlyForAClaimedAd) {
    TestKolvark game({.levelNumber = 6, .progress = [](AGameProgress& progress) {
                          progress.SetInt("numberOfDisplay", 3);
                          progress.SetInt("numberOfPurchasedAdItemCount", 1);
                      }});
    game.Settle();
    game.Tap("Shop");
    EXPECT_FALSE(TestPointer::CanTap("Offers/ChainsawAd"));  // Under the skin market.
    game.Tap("skin_market/Back");
    const int chainsaw = 4;
    const auto count = [&] {
        return game.Progress().GetQuantityItemSet(Assets::Load<ItemSet>("items/weapons"))[chainsaw];
    };
    auto& ads = Engine::Get<LocalAds>();
    for (const Outcome outcome : {Outcome::Skip, Outcome::Fail}) {
        ads.Script(outcome);
        game.Tap("Offers/ChainsawAd");
        game.RunSeconds(1);
        EXPECT_EQ(count(), 0);
    }
    ads.hasFill = false;
    game.Tap("Offers/ChainsawAd");
    game.RunSeconds(1);
    EXPECT_EQ(count(), 0);
    ads.hasFill = true;
    ads.Script(Outcome::Finish);
    game.Tap("Offers/ChainsawAd");
    game.RunSeconds(1);
    EXPECT_EQ(count(), 2);
    game.Restart();
    EXPECT_EQ(count(), 2);
}

/// The hint darkens the whole screen but its offer, so a menu over the start menu must not be left under it.
TEST(FreeOfferHint, WaitsUntilTheStartMenuIsOnTopAgain) {
    TestKolvark game({.levelNumber = 3, .remote = kFirstOfferFree});
    ASSERT_FALSE(Scene::FindFirst<FocusButtonTutorialCanvas>()) << "the market has not looked yet";
    game.Tap("Quests/Button");
    QuestMenu& quests = game.AwaitMenu<QuestMenu>();
    game.RunSeconds(2);
    EXPECT_FALSE(Scene::FindFirst<FocusButtonTutorialCanvas>());
    game.Tap("Panel/Back");
    game.AwaitMenu<LevelStartMenu>();
    EXPECT_TRUE(Scene::FindFirst<FocusButtonTutorialCanvas>());
    EXPECT_FALSE(TestPointer::CanTap("Quests/Button"));

    // Once it shows, a menu pushed over the start menu takes it away, and it comes back with the start menu.
    ASSERT_TRUE(game.Flow().PushMenu(quests));
    game.AwaitMenu<QuestMenu>();
    EXPECT_FALSE(Scene::FindFirst<FocusButtonTutorialCanvas>());
    ASSERT_TRUE(game.Flow().PopMenuControlled(quests));
    game.AwaitMenu<LevelStartMenu>();
    game.Tap("Offers/Claim");
    EXPECT_FALSE(Scene::FindFirst<FocusButtonTutorialCanvas>());
    const int chainsaw = 4;  // The free one, as the market picks by the game's seed.
    EXPECT_EQ(game.Progress().GetQuantityItemSet(Assets::Load<ItemSet>("items/weapons"))[chainsaw], 2);
}

TEST(OfferPause, TapToPlayWaitsAMomentWhileOffersShowButTheButtonsDoNot) {
    TestKolvark game({.levelNumber = 6,
                      .remote = R"({ "taptoplay_delay": 1.5 })",
                      .progress = [](AGameProgress& progress) { progress.SetInt("numberOfPurchasedAdItemCount", 1); }});
    game.Settle();
    EXPECT_THROW(game.TapToPlay(), InvalidOperationError);
    EXPECT_TRUE(TestPointer::CanTap("level_start/Shop"));
    game.RunSeconds(2);
    game.TapToPlay();
}

}  // namespace
}  // namespace Varkel::Kolvark
