/*
 * Plays one full round of the railroad: the victim is tied to a slot, the hand moves to the lever,
 * and the train runs over the bound model. The slot stays taken afterwards, so a second character
 * brought to the same rails is not accepted and remains in the hand.
 */
#include "fatalities/stations/railroad.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

/// One slot only, so that the second character finds none.
constexpr const char* kOneSlot = R"("components": { "Railroad": { "bindingSlots": { "slots": [
    { "transform": "Slot2", "characterSpawnPos": "Slot2/Spawn", "bindingEffects": ["Slot2/Bind"] } ] } } })";

TEST(Railroad, TiesTheCharacterDownSendsTheTrainOverItAndTakesNoMoreThanItHasSlots) {
    TestStation game({.path = "templates/stations/railroad", .keys = kOneSlot});
    auto& rails = game.GetStation<Railroad>();
    // Held by reference, so the later checks see the slot as the station changes it.
    const Railroad::Slot& slot = rails.bindingSlots.slots.at(0);
    ASSERT_TRUE(game.Bring());
    // Binding has its own time limit, and the half second on top allows for the steps around it.
    ASSERT_TRUE(game.RunUntil([&] { return bool(slot.boundCharacter); }, rails.bindingSlots.maxBindTime + 0.5f));
    EXPECT_FALSE(game.Victim().GetSceneObject().ActiveSelf()) << "Its tied-up model lies in its place.";
    EXPECT_EQ(game.Hand().GetTransform().Parent(), rails.GetLever().HandPos.Get()) << "On the lever.";

    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_TRUE(slot.boundCharacter->GetComponent<Railroad::BoundCharacter>()->Squashed);
    EXPECT_TRUE(rails.GetLever().Recovering);
    EXPECT_FALSE(rails.GetTrain().GetSceneObject().ActiveSelf());

    auto& next = game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace + kLeft * 6.5f);
    game.Grab(next);
    // Long enough for a binding to have begun if the station were going to take this one.
    game.RunSeconds(2);
    EXPECT_EQ(next.Carrier(), &game.Hand()) << "No slot is free.";
    EXPECT_FALSE(game.Helper().IsActive());
}

}  // namespace
}  // namespace Varkel::Kolvark
