#include <gmock/gmock.h>

#include "flow/items/item_set.h"
#include "flow/menus/game_hud.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "platform/services/local_ads.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

using Outcome = LocalAds::Outcome;

/// The eighth level is a bonus level.
struct BonusMarket : testing::Test {
    explicit BonusMarket(int levelNumber = 8, int adOffersTaken = 1)
        : game({.level = TestKolvark::kRealLevels,
                .levelNumber = levelNumber,
                .remote = R"({ "free_weapon": 1 })",
                .progress = [adOffersTaken](AGameProgress& progress) {
                    progress.SetInt("numberOfPurchasedAdItemCount", adOffersTaken);
                }}) {
        game.Settle();
    }

    bool Playing() const { return game.Top<GameHud>() != nullptr; }
    std::string Weapon() const {
        const BaseCarryWeapon* weapon = game.Hand().EquippedWeapon();
        return weapon ? weapon->GetSceneObject().Name() : "";
    }
    int Held(int id) const {
        return game.Progress().GetQuantityItemSet(Assets::Load<ItemSet>("items/bonus_weapons"))[id];
    }

    TestKolvark game;
};

TEST_F(BonusMarket, NoThanksComesLateAndStartsWithTheDefaultWeapon) {
    EXPECT_FALSE(TestPointer::CanTap("NoThanks"));
    game.RunSeconds(2.5f);
    game.Tap("NoThanks");
    EXPECT_TRUE(Playing());
    EXPECT_THAT(Weapon(), testing::HasSubstr("gloves"));
}

TEST_F(BonusMarket, TheAdWeaponComesOnlyWithAClaimedAd) {
    auto& ads = Engine::Get<LocalAds>();
    for (const Outcome outcome : {Outcome::Skip, Outcome::Fail}) {
        ads.Script(outcome);
        game.Tap("Offers/MalletAd");
        game.RunSeconds(1);
        EXPECT_FALSE(Playing());
        EXPECT_EQ(Held(2), 0);
    }
    ads.Script(Outcome::Finish);
    game.Tap("Offers/MalletAd");
    game.Settle();
    EXPECT_TRUE(Playing());
    EXPECT_THAT(Weapon(), testing::HasSubstr("mallet"));
    EXPECT_EQ(game.Progress().TotalScore(), 0);
}

TEST_F(BonusMarket, ATooDearWeaponCannotBeTaken) {
    EXPECT_FALSE(TestPointer::CanTap("Offers/Nunchaku"));
}

struct FirstBonusMarket : BonusMarket {
    FirstBonusMarket() : BonusMarket(8, 0) {}
};

TEST_F(FirstBonusMarket, GivesItsAdWeaponFree) {
    game.Tap("Offers/Claim");
    game.Settle();
    EXPECT_TRUE(Playing());
    EXPECT_THAT(Weapon(), testing::HasSubstr("mallet"));
    EXPECT_THAT(game.EventNames(), testing::Contains("free_Mallet"));
}

struct StandardLevel : BonusMarket {
    StandardLevel() : BonusMarket(7) {}
};

TEST_F(StandardLevel, OffersNoWeaponChoice) {
    EXPECT_FALSE(TestPointer::CanTap("Offers/MalletAd"));
    EXPECT_FALSE(TestPointer::CanTap("NoThanks"));
}

}  // namespace
}  // namespace Varkel::Kolvark
