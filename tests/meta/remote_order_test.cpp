/*
 * Checks how a remote list of names ranks the items of a prize group, first through the random
 * selector and then through the ordered pick. The list is set before the boot, and both tests
 * compare names to stay readable.
 */
#include <gmock/gmock.h>

#include "meta/items/item_selector_with_remote_order.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

// A path without a set means that nothing was found, and becomes an empty name.
std::string NameOf(const ItemSet::ItemPath& path) {
    return path.set ? path.GetItem().name : "";
}

TEST(RemoteOrder, TheListedItemsComeFirstInTheirOrderAndTheRestByPosition) {
    TestKolvark game(TestKolvark::Options{.remote = R"({ "chest_prize_order": "Seer,Unicorn,Nobody,Classic" })"});
    auto& group = Assets::Load<ItemSelectorWithRemoteOrder>("items/chest_prizes");
    ASSERT_TRUE(group.EnsureConfig(game.Context()));
    // The default skin is owned, so it cannot be won, and a name that is nobody's is dropped.
    EXPECT_THAT(group.configs.at(0).Order, testing::ElementsAre("Seer", "Unicorn"));
    // The prizes are taken in order of rank.
    ItemGroupData::RandomSelector selector = group.NewRandomSelector(game.Context(), 0);
    std::vector<std::string> shown;
    // The list runs out after two picks, so the third falls to the first remaining item by
    // position.
    for (int pick = 0; pick < 3; ++pick) shown.push_back(NameOf(selector.Select(0)));
    EXPECT_THAT(shown, testing::ElementsAre("Seer", "Unicorn", "Magnet"));
}

TEST(RemoteOrder, TheOrderedPickGoesRoundTheListToTheFirstSkinNotOwned) {
    TestKolvark game(TestKolvark::Options{.remote = R"({ "gift_skin_order": "Doodle,Bumble,Slime" })"});
    auto& group = Assets::Load<ItemSelectorWithRemoteOrder>("items/gift_skins");
    ItemSetData& owned = game.Progress().GetItemSet(Assets::Load<ItemSet>("items/hand_skins"));
    owned.AddItem(4);  // Bumble
    owned.AddItem(7);  // Slime
    // Past the end of a list of three, so the pick has to wrap. Bumble and Slime are owned, which
    // leaves Doodle, and its index 0 is written back.
    int displayCount = 7;
    EXPECT_EQ(NameOf(group.orderedSelector.Select(game.Context(), group, displayCount)), "Doodle");
    EXPECT_EQ(displayCount, 0);
    // Doodle. With the whole list owned, the pick comes back empty.
    owned.AddItem(2);
    EXPECT_EQ(NameOf(group.orderedSelector.Select(game.Context(), group, displayCount)), "");
}

}  // namespace
}  // namespace Varkel::Kolvark
