/*
 * Checks that the melting bath makes one stroke by itself and then waits for a press, and that the
 * victim's limbs stay held until the end sequence is over.
 */
#include "fatalities/stations/character_melting.h"

#include "characters/character/holdable_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

TEST(MeltingBath, MakesItsFirstStrokeWithoutATouchAndNoMoreUntilPressed) {
    // With a maximum of 2, the stroke made by the press is already the last one.
    TestStation game({.path = "templates/stations/melting",
                      .keys = R"("components": { "CharacterMelting": { "draggingModule": { "maxTapCount": 2 } } })"});
    auto& bath = game.GetStation<CharacterMelting>();
    ASSERT_TRUE(game.Bring());
    EXPECT_EQ(bath.draggingModule.tapCount, 1);
    EXPECT_TRUE(game.Victim().AreLimbsHeld()) << "the hand drags the head while the feet melt away";
    // Long enough for three strokes, so one that needed no touch would show in the count.
    game.RunSeconds(bath.draggingModule.dragTime * 3);
    EXPECT_EQ(bath.draggingModule.tapCount, 1);
    EXPECT_FALSE(game.Victim().IsDead());

    game.Press();
    ASSERT_TRUE(game.RunUntil([&] { return game.Victim().IsDead(); }, bath.draggingModule.dragTime * 3));
    EXPECT_TRUE(game.Victim().AreLimbsHeld()) << "the end sequence still moves the figure";
    game.RunSeconds(bath.fatalityEndSequence.time + 0.1f);
    EXPECT_FALSE(game.Victim().AreLimbsHeld());
}

}  // namespace
}  // namespace Varkel::Kolvark
