/*
 * Follows the sword box through its station run, where taps add swords until the last one opens
 * the lid, and checks the fixed identity and the setup rule around it. The fixture loads the real
 * template; the final test spawns bare boxes, because it expects loading itself to fail.
 */
#include "fatalities/stations/sword_box.h"

#include <set>

#include "characters/character/holdable_character.h"
#include "support/test_engine.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class SwordBoxTest : public testing::Test {
protected:
    TestStation game{{.path = "templates/stations/sword_box"}};
    SwordBox& box = game.GetStation<SwordBox>();
};

TEST_F(SwordBoxTest, HasAFixedNameAndNoIconsOrPriorityOfItsOwn) {
    box.SetName("Other");
    EXPECT_EQ(box.Name(), "SwordBox");
    EXPECT_THROW(box.Icon(), NotSupportedError);
    EXPECT_THROW(box.SetRoundedIcon(nullptr), NotSupportedError);
    EXPECT_THROW(box.Priority(), NotSupportedError);
}

TEST_F(SwordBoxTest, GoesThroughTheSlotsInARandomOrder) {
    std::set<const Transform*> slots, order;
    for (const Ref<Transform>& slot : box.swordSpawns) slots.insert(slot.Get());
    for (const Ref<Transform>& slot : box.RandomSpawns()) order.insert(slot.Get());
    // The sets below ignore order but also hide repeats, so equal sizes are needed to show that no
    // slot comes twice.
    EXPECT_EQ(box.RandomSpawns().size(), box.swordSpawns.size());
    EXPECT_EQ(order, slots);
}

TEST_F(SwordBoxTest, DropsTapsWithinTheCooldownAndKillsOnlyAsTheLidOpens) {
    ASSERT_TRUE(game.Bring());
    game.TapOnce();
    EXPECT_EQ(box.SwordsSoFar(), 1);
    game.TapOnce();  // Sooner than the cooldown allows.
    EXPECT_EQ(box.SwordsSoFar(), 1);
    while (box.SwordsSoFar() < box.numberOfSwordsToKill) {
        // Waiting out the cooldown before each tap makes it count, so the loop ends.
        game.RunSeconds(box.swordCooldown);
        game.TapOnce();
    }
    // Halfway through the delay the victim must still be alive and the lid shut.
    game.RunSeconds(box.openDelayAfterLastSword * 0.5f);
    EXPECT_FALSE(game.Victim().IsDead());
    EXPECT_EQ(box.LidAngle(), 0);
    ASSERT_TRUE(game.RunUntil([&] { return box.LidAngle() > 0; }, 2));
    EXPECT_TRUE(game.Victim().IsDead());
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 10));
    EXPECT_GE(box.LidAngle(), box.lidMaxAngle);
}

TEST(SwordBox, RefusesMoreSwordsThanSlots) {
    TestEngine engine;
    // The check happens while spawning: two swords with one slot throw, one with one passes.
    EXPECT_ANY_THROW(
        engine.Spawn(R"({ "components": { "SwordBox": { "numberOfSwordsToKill": 2, "swordSpawns": ["."] } } })"));
    EXPECT_NO_THROW(
        engine.Spawn(R"({ "components": { "SwordBox": { "numberOfSwordsToKill": 1, "swordSpawns": ["."] } } })"));
}

}  // namespace
}  // namespace Varkel::Kolvark
