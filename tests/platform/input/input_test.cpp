/*
 * Feeds key and pointer events to the input system between frames and checks what a frame then
 * sees. Events take effect when the next frame runs, so each test sends first, runs a frame and
 * then asks.
 */
#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

TEST(Input, EdgesLastOneFrameEvenForATapWithinIt) {
    TestEngine engine;
    Input& input = Engine::Get<Input>();
    input.PressKey(Key::A);
    input.PressPointer({5, 6});
    // Pressed and released before the frame runs: both edges must show in it, though the pointer
    // is no longer held.
    input.ReleasePointer({7, 8});
    engine.RunFrame();
    EXPECT_TRUE(input.KeyWentDown(Key::A) && input.PointerWentDown() && input.PointerWentUp());
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vector2(7, 8));

    input.PressKey(Key::A);  // The keyboard's repeat.
    engine.RunFrame();
    EXPECT_TRUE(input.KeyHeld(Key::A));
    EXPECT_FALSE(input.KeyWentDown(Key::A) || input.PointerWentDown() || input.PointerWentUp());
}

TEST(Input, TheFirstFingerIsPrimaryUntilEverythingIsReleased) {
    TestEngine engine;
    Input& input = Engine::Get<Input>();
    input.PressKey(Key::Space);
    input.PressPointer({1, 1}, 0);
    input.PressPointer({2, 2}, 1);
    // Lifting the second finger neither ends the hold of the first nor moves the reported position
    // from (1, 1).
    input.ReleasePointer({2, 2}, 1);
    engine.RunFrame();
    EXPECT_TRUE(input.PointerHeld());

    input.ReleaseEverything();
    engine.RunFrame();
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_TRUE(input.KeyWentUp(Key::Space));
    EXPECT_EQ(input.PointerPosition(), Vector2(1, 1));
}

}  // namespace
}  // namespace Varkel
