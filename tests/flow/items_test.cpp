/*
 * Drives item pricing, random selection, prizes, pickups, level components and the market with the
 * sample sets under samples/flow. The selection tests build an ItemGroupData from inline JSON and
 * draw from its selector, while others boot a TestGame and act through its player, menus or
 * components. Several tests call Restart before the final checks, so that these read progress that
 * outlived the run. The expected names and numbers depend on the sample sets: hats 1, 2 and 3 are
 * Heart, Star and Parcel, and supply 0 is Key.
 */
#include "flow/components/level_achievement_component.h"
#include "flow/components/level_score_component.h"
#include "flow/components/prize_spawner_component.h"
#include "flow/items/item_group_data.h"
#include "flow/items/prize_data.h"
#include "flow/market/basic_market_menu.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/remote_values.h"
#include "platform/ui/widgets/button.h"
#include "support/test_game.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Look = ListElement::State;

ItemSet& Hats() {
    return Assets::Load<ItemSet>("samples/flow/hats");
}

ItemSet& Supplies() {
    return Assets::Load<ItemSet>("samples/flow/supplies");
}

// Wraps a JSON array of rule sets in the object that an ItemGroupData loads from. The doubled
// braces are fmt escapes for literal ones, and the single pair takes the array. The cast is to a
// reference, so an asset of another type throws std::bad_cast instead of giving null.
ItemGroupData& Group(std::string_view sets) {
    const Json json = Json::Parse(fmt::format(R"({{ "sets": {} }})", sets));
    return dynamic_cast<ItemGroupData&>(Assets::LoadInline(json, &ItemGroupData::StaticType()));
}

// Calls Select count times on one selector, so that a test sees how earlier draws limit later
// ones. An exception from Select passes through to the caller, which the check for a sixth draw
// relies on.
std::vector<std::string> Draw(ItemGroupData::RandomSelector selector, int count, int displayCount = -1) {
    std::vector<std::string> names;
    while (count-- > 0) names.push_back(selector.Select(displayCount).GetItem().name);
    return names;
}

TEST(Items, CostsGrowWithTheLevelUpToTheirCap) {
    ItemSet::Item item{.cost = 100, .costIncreaseForLevel = 10, .geometricCostIncreaseForLevel = 1.5f, .costMax = 1000};
    // The cost is (cost + level * increase) * factor^level, cut off at costMax. Level 1 gives (100
    // + 10) * 1.5 = 165 and level 2 gives 120 * 2.25 = 270; level 5 would give about 1139, so the
    // cap of 1000 applies.
    for (const auto& [level, cost] : {std::pair(0, 100), {1, 165}, {2, 270}, {5, 1000}})
        EXPECT_EQ(item.GetCost(level), cost);
    // With no finite cap, level 500 goes far beyond the range of int, and the result has to stop
    // at the largest int.
    item.costMax = kInfinity;
    EXPECT_EQ(item.GetCost(500), std::numeric_limits<int>::max());
    // A geometric factor of 0 switches the factor off instead of making the item free: 100 + 3 *
    // 10 = 130.
    item.geometricCostIncreaseForLevel = 0;
    EXPECT_EQ(item.GetCost(3), 130);
}

TEST(Items, AGroupTakesItsRuleSetsInTurnAndOffersOnlyWhatCanBeWon) {
    TestGame game;
    ItemGroupData& group = Group(R"([
        { "selectMode": "FirstAvailable", "rules": [{ "set": "samples/flow/hats", "label": 0, "value": 1 }, { "set": "samples/flow/hats" }] },
        { "selectMode": "FirstAvailable", "rules": [{ "set": "samples/flow/supplies" }, {}, { "set": "samples/flow/hats" }] }])");
    // The two rule sets alternate: Star, Parcel and Heart come from the first, Key and Life from
    // the second. The empty rule offers nothing, and an item that was drawn is not offered again.
    EXPECT_THAT(Draw(group.NewRandomSelector(game.Context(), 0), 5),
                ElementsAre("Star", "Key", "Parcel", "Life", "Heart"));
    // Five draws use up both rule sets. The hats rule in the second one adds nothing, because the
    // first has already handed out all three hats.
    EXPECT_THROW(Draw(group.NewRandomSelector(game.Context(), 0), 6), InvalidOperationError);

    ItemGroupData& shuffled = Group(R"([{ "rules": [{ "set": "samples/flow/hats" }] }])");
    // No selectMode is given, so the check is on membership and not on order. Hat 0 is missing
    // from the result because the player owns it from the start.
    EXPECT_THAT(Draw(shuffled.NewRandomSelector(game.Context()), 3), UnorderedElementsAre("Heart", "Star", "Parcel"));
}

TEST(Items, ADisplayOrderDecidesWhichItemASlotShows) {
    TestGame game;
    const auto ordered = [&](std::string_view mode) {
        auto selector =
            Group(fmt::format(R"([{{ "selectMode": "{}", "rules": [{{ "set": "samples/flow/hats" }}] }}])", mode))
                .NewRandomSelector(game.Context());
        // Replaces the order the selector was built with by a known one, before the first Select,
        // so that the items shown can be written out.
        selector.Paths()[0].order.order = {2, 0, 1};
        return selector;
    };
    // Here the order maps a slot to an item: with Heart, Star and Parcel at 0, 1 and 2, {2, 0, 1}
    // shows Parcel, Heart, Star.
    EXPECT_THAT(Draw(ordered("Random"), 3, 4), ElementsAre("Parcel", "Heart", "Star"));
    // Here it maps an item to a rank, the inverse: rank 0 stands at index 1, rank 1 at index 2 and
    // rank 2 at index 0, hence Star, Parcel, Heart.
    EXPECT_THAT(Draw(ordered("FirstAvailable"), 3, 4), ElementsAre("Star", "Parcel", "Heart"));
    // No item has rank 0, so the hash picks: 0x3B849A3B mod 5.
    EXPECT_EQ((ItemGroupData::Order{.order = {1, 2, 3, 4, 5}}).FindItemToDisplay(0), 4);
}

TEST(Prizes, EachKindPaysAndReadsAsItShould) {
    using Type = PrizeData::Type;
    TestGame game;
    // Pays a prize for a level score of 200 at rank 3. The calls below share one progress, so
    // their payments add up.
    const auto pay = [&](const PrizeData& prize) { prize.ApplyToData(game.Context(), game.Progress(), 200, 3, true); };
    PrizeData coins{.value = 50, .valueRankMultiplayer = 10, .label = "+"};
    pay(coins);
    pay({.giftType = Type::ScoreMultiplayer, .value = 3});
    pay({.giftType = Type::ItemWithQuantity, .set = Supplies(), .itemId = 1, .value = 2.9f});
    pay({.giftType = Type::SingleItem, .set = Hats(), .itemId = 2});
    // The coins pay 50 + 3 * 10 = 80. The multiplier of 3 pays what goes beyond the level score
    // itself, 200 * (3 - 1) = 400, which makes 480.
    EXPECT_EQ(game.Progress().TotalScore(), 480);
    EXPECT_EQ(game.Progress().GetQuantityItemSet(Supplies())[1], 5);
    // Winning a single item also equips it.
    EXPECT_EQ(Hats().GetEquippedItem(game.Context())->name, "Star");

    EXPECT_EQ(coins.GetDisplayString(3), "+80");
    EXPECT_EQ((PrizeData{.value = 2.5f, .label = "{0} coins", .labelIsFormat = true}).GetDisplayString(0), "2.5 coins");
}

TEST(Prizes, APickupPaysOnceAndOnlyWhileItIsShown) {
    using Spawner = PrizeSpawnerComponent;
    TestGame game;
    game.OpenLevel(LevelId::New(0, 3));
    const auto pickups = game.Player().AllComponentsOfType<Spawner::Data>();
    EXPECT_EQ(game.Player().TotalScore(), 75);
    // This pickup has not been shown yet, so collecting it is refused.
    EXPECT_FALSE(pickups[1]->TryCollect());

    pickups[1]->HandleInput(nullptr, Spawner::kShow, {});
    EXPECT_EQ(Scene::FindAll<SpriteRenderer>().at(1)->sprite, Supplies().items[0].sprite);
    // The first pickup gets the collect input twice in a row to prove that the repeat pays
    // nothing. The second one can be collected now because it was shown above.
    for (Spawner::Data* pickup : {pickups[0], pickups[0], pickups[1]})
        pickup->HandleInput(nullptr, Spawner::kCollect, {});
    EXPECT_FALSE(Scene::FindFirst<SpriteRenderer>());

    game.Restart();
    EXPECT_EQ(game.Progress().TotalScore(), 25);
    EXPECT_EQ(game.Progress().GetQuantityItemSet(Supplies())[0], 2);
}

TEST(LevelComponents, ALevelPlacesTheEquippedItemAndReadsRemoteNumbers) {
    TestGame game;
    game.OpenLevel(LevelId::New(0, 3));
    EXPECT_THAT(Scene::FindByName("PlainHat")->GetTransform().LocalScale(), IsNear({2, 4, 2}));
    EXPECT_EQ(game.Player().Score(), 0);

    // The remote number is text and takes effect when the level starts again, as does the newly
    // equipped hat, so both are set before the tap on Restart.
    Engine::Get<RemoteValues>().Set("start_bonus", "1.5");
    game.Progress().GetItemSet(Hats()).SetEquippedItem(1);
    game.Tap("Restart");
    EXPECT_THAT(Scene::FindByName("HeartHat")->GetTransform().Position(), IsNear({-3, 1, 0}));
    EXPECT_EQ(game.Player().Score(), 1.5f);
}

TEST(LevelComponents, LinksSetAndAddToTheScoreAndTheChallenge) {
    TestGame game;
    game.Tap("Play");
    BaseComponent& score = *game.Player().AllComponentsOfType<LevelScoreComponent::Data>().at(0);
    BaseComponent& stars = *game.Player().AllComponentsOfType<LevelAchievementComponent::Data>().at(0);
    std::vector<float> changes;
    game.Player().OnScoreChange.Add([&](BaseLevelPlayer&, float value) { changes.push_back(value); });
    // Input 2 sets and input 1 adds. Setting 7.9 a second time raises no event, adding -1.5 gives
    // 6.4, and input 9 with value 0 adds 1 to reach 7.4, so four inputs report three changes.
    for (const auto& [input, value] : {std::pair(2, 7.9f), {2, 7.9f}, {1, -1.5f}, {9, 0.f}}) {
        score.HandleInput(nullptr, input, value);
        stars.HandleInput(nullptr, input, value);
    }
    EXPECT_THAT(changes, ElementsAre(7.9f, 6.4f, 7.4f));
    EXPECT_EQ(score.HandleInput(nullptr, LevelScoreComponent::kGet, {}), Value(7.4f));
    // The challenge gets the same inputs but ends as the whole number 7, where the score keeps
    // 7.4.
    EXPECT_EQ(game.Player().LevelChallenge(), 7);
}

TEST(Market, BuyingAndEquippingThroughItsButtonsSurviveARestart) {
    TestGame game;
    game.Progress().SetTotalScore(100);
    game.Tap("Market");
    const auto& elements = game.Top<BasicMarketMenu>()->elements;
    // Disabled marks the equipped hat, Secondary one that is owned but not worn, and Main one that
    // is still for sale.
    const auto looks = [&] {
        return std::vector{elements[0].CurrentState(), elements[1].CurrentState(), elements[2].CurrentState()};
    };
    // This tap leaves the looks as they were, so nothing was bought. The tap on element 1 then
    // buys and equips in one step and spends all 100 coins.
    game.finger.Tap(*elements[2].mainButton);
    EXPECT_THAT(looks(), ElementsAre(Look::Disabled, Look::Main, Look::Main));
    game.finger.Tap(*elements[1].mainButton);
    EXPECT_THAT(looks(), ElementsAre(Look::Secondary, Look::Disabled, Look::Main));
    EXPECT_EQ(game.TextOf("Coins"), "0");
    game.Tap("Equip");
    EXPECT_THAT(looks(), ElementsAre(Look::Disabled, Look::Secondary, Look::Main));
    game.Tap("Back");
    EXPECT_TRUE(TestPointer::CanTap("Play"));

    game.Restart();
    EXPECT_THAT(game.Progress().GetItemSet(Hats()).OwnedItems(), ElementsAre(0, 1));
    EXPECT_EQ(game.Progress().GetItemSet(Hats()).EquippedItem(), 0);
    EXPECT_EQ(game.Progress().TotalScore(), 0);
}

TEST(Market, PricesFollowQuantityRankAndOverrideAndRefusalsChangeNothing) {
    TestGame game;
    game.Progress().SetTotalScore(120);
    game.Tap("Market");
    auto& market = *game.Top<BaseMarketMenu>();
    std::vector<std::string> heard;
    market.onItemBought.Add([&](ItemSet& set, int id) { heard.push_back("bought " + set.items[id].name); });
    market.onItemEquipped.Add([&](ItemSet& set, int id) { heard.push_back("equipped " + set.items[id].name); });

    // Hat 0 is owned from the start, so buying it is refused although 120 covers the override
    // price of 5.
    EXPECT_FALSE(market.BuyItem(Hats(), 0, 1, true, 5));
    // Three Keys at rank 2, with -1 for no override, cost the whole 120, or 40 for one.
    EXPECT_TRUE(market.BuyItem(Supplies(), 0, 3, true, -1, 2));
    EXPECT_EQ(game.Progress().TotalScore(), 0);
    EXPECT_EQ(game.Progress().GetQuantityItemSet(Supplies())[0], 3);
    // An override of 0 lets the purchase pass with an empty balance. It also equips the hat, which
    // is why EquipItem returns false right after.
    EXPECT_TRUE(market.BuyItem(Hats(), 3, 1, true, 0));
    EXPECT_FALSE(market.EquipItem(Hats(), 3));
    // A quantity of 0 and equipping from a quantity set are errors of the caller, so they throw
    // where an ordinary refusal returns false.
    EXPECT_THROW(market.BuyItem(Supplies(), 0, 0), ArgumentError);
    EXPECT_THROW(market.EquipItem(Supplies(), 0), InvalidOperationError);
    EXPECT_THAT(heard, ElementsAre("bought Key", "bought Parcel", "equipped Parcel"));
}

}  // namespace
}  // namespace Varkel
