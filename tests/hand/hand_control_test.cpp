/*
 * Checks that a control in the level logic passes both its logic input and the keyboard on to the
 * linked hand.
 */
#include "platform/input/input.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

TEST(HandControl, KeysAndTheLogicInputReachTheLinkedHand) {
    TestKolvark game(R"({ "keys": { "kind": "HandControl", "links": ["0 -> hand"] } })");
    HandCharacter& hand = game.Hand();
    Input& input = Engine::Get<Input>();
    input.SetKeyboardEnabled(true);
    game.Send("keys", 0);
    // Input 0 stops the idle flight; the keys below bring back 0.25 and start the gesture.
    EXPECT_EQ(hand.moveModule.idleSpeedMultiplayer, 0);

    for (const Key key : {Key::S, Key::O}) {
        input.PressKey(key);
        game.RunFrames(3);
    }
    EXPECT_EQ(hand.moveModule.idleSpeedMultiplayer, 0.25f);
    EXPECT_EQ(hand.animationModule.CurrentState(), AnimatorId("rockNRoll"));
}

}  // namespace
}  // namespace Varkel::Kolvark
