/*
 * Checks that remote values reshape the item sets and market prices, and that a bad value leaves
 * the shipped one in force. The values are given to the game before it boots; the results are read
 * from the loaded sets or from the texts on the buttons. The last test covers a purchase whose
 * coins vanish before it completes.
 */
#include <gmock/gmock.h>

#include "meta/items/item_set_with_remote.h"
#include "meta/skin_market/kolvark_market_menu.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

TEST(RemoteItemSets, ABanListMayNameTheSwitchableSkinAndTheDefaultEnemy) {
    TestKolvark game(
        TestKolvark::Options{.remote = R"({ "skin_ban_list": " Magnet ,Doodle", "deluxe_magnet_enabled": true,
                                     "enemy_ban_list": "Bandit" })"});
    const auto& skins = Assets::Load<SkinItemSet>("items/hand_skins");
    EXPECT_FALSE(skins.items.ContainsKey(1));
    EXPECT_FALSE(skins.items.ContainsKey(2));
    // The blanks around Magnet are trimmed; otherwise the name would match no skin.
    EXPECT_THAT(skins.banlist, testing::ElementsAre("Magnet", "Doodle"));
    EXPECT_EQ(skins.removedItems.size(), 2u);
    // With Bandit banned, the default has to move to an enemy that is still in the set.
    EXPECT_EQ(Assets::Load<EnemyItemSet>("items/enemies").defaultItem, 1);
}

TEST(RemoteItemSets, TheDefaultEnemyIsNamedRemotely) {
    TestKolvark game(TestKolvark::Options{.remote = R"({ "default_enemy": "Grape" })"});
    EXPECT_EQ(Assets::Load<EnemyItemSet>("items/enemies").defaultItem, 1);
}

/// Prices in the remote lists, good and bad.
struct Prices {
    std::string remote;
    std::string skinPrice, weaponPrice;
    // Counts one message per rejected list: the second case has three bad entries in two lists and
    // expects 2.
    int errors;
};

TEST(RemotePrices, AListWithAnythingButNumbersIsIgnoredWhole) {
    // The skin price is the first number of its list and the weapon price the third of its own. In
    // the second case the leading 300 is fine, yet the x after it drops the whole list and the
    // shipped 250 stays.
    for (const Prices& prices : std::vector<Prices>{
             {R"({ "market_unlock_random_costs": "300,0", "mini_market_costs": "10,20,30" })", "300", "30", 0},
             {R"({ "market_unlock_random_costs": "300,x", "mini_market_costs": "10,,twenty" })", "250", "140", 2},
             {R"({ "market_unlock_random_costs": "", "mini_market_costs": "" })", "250", "140", 0},
         }) {
        TestKolvark game({.levelNumber = 6, .remote = prices.remote});
        game.Settle();
        // The seed's market puts the money gun at the third price.
        EXPECT_EQ(game.TextOf("Offers/MoneyGun/Buy"), prices.weaponPrice) << prices.remote;
        game.Tap("Shop");
        game.AwaitMenu<KolvarkMarketMenu>();
        EXPECT_EQ(game.TextOf("Skins/Unlock"), prices.skinPrice) << prices.remote;
        EXPECT_EQ(game.TakeErrors("is not a number"), prices.errors) << prices.remote;
    }
}

TEST(SkinMarketUnlock, CoinsSpentDuringTheFlickerLeaveNothingBoughtAndNothingAnnounced) {
    // 300 coins are enough for the price of 250 when the button is tapped.
    TestKolvark game({.levelNumber = 4, .progress = [](AGameProgress& progress) { progress.SetTotalScore(300); }});
    game.Tap("Shop");
    game.AwaitMenu<KolvarkMarketMenu>();
    game.Tap("Skins/Unlock");
    // The balance drops below the price while the unlock is still flickering. Coins must be
    // checked again at the end, or 100 would become -150.
    game.Progress().SetTotalScore(100);
    game.RunSeconds(2.5f);
    EXPECT_EQ(game.Progress().TotalScore(), 100);
    EXPECT_EQ(game.Progress().GetItemSet(Assets::Load<ItemSet>("items/hand_skins")).EquippedItem(), 0);
    EXPECT_THAT(game.EventNames(), testing::Not(testing::Contains("item_unlocked")));
    // 100 coins do not reach the price, so the button is off.
    EXPECT_FALSE(TestPointer::CanTap("Skins/Unlock"));
}

}  // namespace
}  // namespace Varkel::Kolvark
