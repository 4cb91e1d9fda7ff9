/*
 * Runs the game up to a bonus level, where a market offers weapons before play starts, and reads
 * the outcome from the menus, the equipped weapon and the logged events. The base fixture sets
 * which level to open and how many ad offers were already taken; the derived ones change those
 * numbers to get the free offer or a level without the weapon choice. Taps go to named buttons, so
 * a button that cannot be tapped is itself a result.
 */
#include <gmock/gmock.h>

#include "flow/items/item_set.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/level_start_menu.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "meta/markets/mini_market.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/services/local_ads.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

using Outcome = LocalAds::Outcome;

/// The names of the items that the markets on screen offer.
std::vector<std::string> Offered() {
    std::vector<std::string> names;
    for (const MiniMarket* market : Scene::FindAll<MiniMarket>()) {
        // Markets that are in the scene but switched off offer nothing to the player.
        if (!market->IsActiveAndEnabled()) continue;
        for (const MiniMarket::ItemDesc& offer : market->Offers()) names.push_back(offer.path.GetItem().name);
    }
    return names;
}

/// The eighth level is a bonus level.
struct BonusMarket : testing::Test {
    // One ad offer already taken keeps the free first offer out of the way; FirstBonusMarket
    // passes 0 to get it.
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
    // A hand without a weapon gives an empty name, so a check for part of a name fails instead of
    // following a null pointer.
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

/// A finger that presses the middle of the screen from the retry on, while the start menu comes in and the market
/// after it, reaches the level's controls before the market can catch it; at 30, 60 and 120 frames a second alike it
/// starts nothing, and the market opens only before the level starts.
TEST_F(BonusMarket, TakesTheWeaponChoiceInPlaceOfTapToPlay) {
    const Vector2 middle = Vector2(Engine::Get<Screen>().Size()) / 2.f;
    const auto opened = [] {
        return std::ranges::any_of(Scene::FindAll<MiniMarket>(), [](const MiniMarket* market) {
            return market->CurrentState() == BaseMenu::State::Open;
        });
    };
    for (const int fps : {30, 60, 120}) {
        game.frameSeconds = 1.f / static_cast<float>(fps);
        game.Flow().LevelRestart();
        // The bound grows with the frame rate, 150 taps at 30 and 600 at 120, so short frames do
        // not use it up sooner. Tapping ends once the flow is idle and the market is open.
        for (int tap = 0; tap < 5 * fps && (game.Flow().IsBusy() || !opened()); ++tap) game.finger.TapAt(middle);
        game.finger.Down(middle);
        game.RunSeconds(1);
        game.finger.Up();
        EXPECT_TRUE(game.Top<LevelStartMenu>()) << fps;
        EXPECT_TRUE(opened()) << fps;
        EXPECT_THAT(game.EventNames(), testing::Not(testing::Contains("level_started"))) << fps;
    }
    game.RunSeconds(1.5f);
    game.Tap("NoThanks");
    ASSERT_TRUE(Playing());
    game.RunSeconds(1);
    EXPECT_FALSE(opened());
    const std::vector<std::string> events = game.EventNames();
    // Openings before the start are expected, so only events from level_started on are counted.
    const auto start = std::ranges::find(events, "level_started");
    ASSERT_NE(start, events.end());
    EXPECT_EQ(std::count(start, events.end(), "mini_market_opened"), 0);
}

TEST_F(BonusMarket, TheAdWeaponComesOnlyWithAClaimedAd) {
    auto& ads = Engine::Get<LocalAds>();
    const int blade = 3;
    // A skipped and a failed ad must both leave the market waiting and the weapon not owned, so
    // the same button can be tapped again for the ad that finishes.
    for (const Outcome outcome : {Outcome::Skip, Outcome::Fail}) {
        ads.Script(outcome);
        game.Tap("Offers/BladeAd");
        game.RunSeconds(1);
        EXPECT_FALSE(Playing());
        EXPECT_EQ(Held(blade), 0);
    }
    ads.Script(Outcome::Finish);
    game.Tap("Offers/BladeAd");
    game.Settle();
    EXPECT_TRUE(Playing());
    EXPECT_THAT(Weapon(), testing::HasSubstr("blade"));
    EXPECT_EQ(game.Progress().TotalScore(), 0);
}

TEST_F(BonusMarket, ATooDearWeaponCannotBeTaken) {
    // The offer is checked first, since a missing button could not be tapped either.
    ASSERT_THAT(Offered(), testing::Contains("Nunchaku"));
    EXPECT_FALSE(TestPointer::CanTap("Offers/Nunchaku"));
}

/// The blade, the newest weapon, is offered on every bonus level; the other offer takes turns by the remote order.
TEST(BonusMarketOrder, OffersTheBladeEveryTimeBesideTheNextOfTheOthers) {
    // The stored display count picks the other offer: -1 gives Nunchaku, 0 gives Mallet, and 1 is
    // back to Nunchaku.
    for (const auto& [display, other] : {std::pair{-1, "Nunchaku"}, {0, "Mallet"}, {1, "Nunchaku"}}) {
        TestKolvark game(
            {.level = TestKolvark::kRealLevels, .levelNumber = 8, .progress = [display](AGameProgress& progress) {
                 progress.SetInt("numberOfDisplay", display);
             }});
        game.Settle();
        EXPECT_THAT(Offered(), testing::UnorderedElementsAre("Blade", other)) << display;
    }
}

struct FirstBonusMarket : BonusMarket {
    FirstBonusMarket() : BonusMarket(8, 0) {}
};

TEST_F(FirstBonusMarket, GivesItsAdWeaponFree) {
    game.Tap("Offers/Claim");
    game.Settle();
    EXPECT_TRUE(Playing());
    EXPECT_THAT(Weapon(), testing::HasSubstr("blade"));
    EXPECT_THAT(game.EventNames(), testing::Contains("free_Blade"));
}

struct StandardLevel : BonusMarket {
    StandardLevel() : BonusMarket(7) {}
};

TEST_F(StandardLevel, OffersNoWeaponChoice) {
    EXPECT_FALSE(TestPointer::CanTap("Offers/BladeAd"));
    EXPECT_FALSE(TestPointer::CanTap("NoThanks"));
}

}  // namespace
}  // namespace Varkel::Kolvark
