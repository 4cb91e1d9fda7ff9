/*
 * Drives the lock of the debug menu by itself, with presses given as points on a made-up screen
 * and digits typed one by one. The way through it is a gesture of corner presses, then the code,
 * then Unlock and Store; a later lock that loads the same context finds itself open. The lock that
 * each test starts with has loaded nothing, so a test calls Load before it relies on the build's
 * or the remote's code.
 */
#include "control/debug/debug_lock.h"

#include "platform/services/app_settings.h"
#include "platform/services/remote_values.h"
#include "support/test_game.h"

namespace Varkel::Kolvark {
namespace {

constexpr Vector2 kScreen{1000, 2000};
constexpr Vector2 kTopLeft{50, 1950};
constexpr Vector2 kTopRight{950, 1950};
constexpr Vector2 kMiddle{500, 1000};

struct DebugLockTest : testing::Test {
    /// The four presses top left and one top right.
    DebugLock::Outcome Gesture() {
        // Each press is checked too, so this needs a shut lock: an open one would answer Open to
        // the first press.
        for (int press = 0; press < 4; ++press) EXPECT_EQ(lock.Press(kTopLeft, kScreen), DebugLock::Outcome::Nothing);
        return lock.Press(kTopRight, kScreen);
    }

    bool TypeCode(std::string_view code) {
        bool typed = false;
        // Only the answer to the last digit is kept, so an empty code gives false. The lock
        // remembers its digits between calls, and a code may be typed in parts.
        for (const char digit : code) typed = lock.Type(digit - '0');
        return typed;
    }

    /// A lock that reads the context as the menu does when it has woken.
    DebugLock Reloaded() {
        // Shares nothing with the fixture's lock but the context and the engine's services, so
        // what it knows has come from what was stored or set remotely.
        DebugLock fresh;
        fresh.Load(game.Context());
        return fresh;
    }

    // The switch is put to 0 before the boot, since a 1 there opens the lock without gesture or
    // code.
    TestGame game{{.beforeBoot = [] { Engine::Get<RemoteValues>().Set("debug_menu_enabled", 0); }}};
    DebugLock lock;
};

TEST_F(DebugLockTest, StartsShutSoThatACornerPressOpensNothingBeforeTheCode) {
    EXPECT_FALSE(lock.IsUnlocked());
    EXPECT_EQ(lock.Press(kTopLeft, kScreen), DebugLock::Outcome::Nothing);
    lock.Reset();
    lock.Load(game.Context());
    EXPECT_FALSE(lock.IsUnlocked());
    EXPECT_EQ(lock.Press(kTopLeft, kScreen), DebugLock::Outcome::Nothing);
}

TEST_F(DebugLockTest, TheGestureAsksForTheBuildsCodeAndAnythingElseStartsAgain) {
    lock.Load(game.Context());
    EXPECT_EQ(Gesture(), DebugLock::Outcome::AskForCode);
    // Five of the six digits are not enough; the sixth, typed in a second call, completes them.
    EXPECT_FALSE(TypeCode("51704"));
    EXPECT_TRUE(TypeCode("6"));

    lock.Reset();
    // Three presses top left are one too few, so the press top right asks for nothing.
    for (int press = 0; press < 3; ++press) lock.Press(kTopLeft, kScreen);
    EXPECT_EQ(lock.Press(kTopRight, kScreen), DebugLock::Outcome::Nothing);
    for (int press = 0; press < 4; ++press) lock.Press(kTopLeft, kScreen);
    // A press elsewhere breaks the run, even after all four were made.
    lock.Press(kMiddle, kScreen);
    EXPECT_EQ(lock.Press(kTopRight, kScreen), DebugLock::Outcome::Nothing);
    for (int press = 0; press < 4; ++press) lock.Press(kTopLeft, kScreen);
    // A pause of six seconds is too long as well: the four presses before it have lapsed.
    game.RunSeconds(6);
    EXPECT_EQ(lock.Press(kTopRight, kScreen), DebugLock::Outcome::Nothing);
}

TEST_F(DebugLockTest, DigitsPastAnyCodeNeitherOverflowNorMatch) {
    lock.Load(game.Context());
    Gesture();
    // As a number, forty nines would pass the range of even a 64-bit integer. The lock must still
    // refuse them and, after a Reset, take the right code.
    EXPECT_FALSE(TypeCode(std::string(40, '9')));
    EXPECT_FALSE(lock.IsCodeTyped());
    lock.Reset();
    EXPECT_TRUE(TypeCode("517046"));
}

TEST_F(DebugLockTest, TheCodeComesFromTheBuildAndTheRemoteOverridesIt) {
    Engine::Get<AppSettings>().Set("debugMenuPassword", "123456");
    lock.Load(game.Context());
    Gesture();
    EXPECT_FALSE(TypeCode("517046"));
    // Without the Reset the new digits would follow the six wrong ones.
    lock.Reset();
    EXPECT_TRUE(TypeCode("123456"));

    // The remote code wins over the build's and need not have six digits: with 42, the second
    // digit completes it.
    Engine::Get<RemoteValues>().Set("debug_menu_password", 42);
    DebugLock remote = Reloaded();
    EXPECT_FALSE(remote.Type(4));
    EXPECT_TRUE(remote.Type(2));
}

TEST_F(DebugLockTest, AnOpenedLockIsStoredAsADigestAndShutsWhenTheCodeChanges) {
    lock.Load(game.Context());
    Gesture();
    ASSERT_TRUE(TypeCode("517046"));
    lock.Unlock();
    lock.Store(game.Context());

    const int stored = game.Progress().GetInt("debug_menu_last_activated_password");
    EXPECT_NE(stored, 517046);
    EXPECT_NE(stored, 0);
    DebugLock again = Reloaded();
    EXPECT_TRUE(again.IsUnlocked());
    // Once unlocked, a single press top left is enough, while one in the middle still does
    // nothing.
    EXPECT_EQ(again.Press(kTopLeft, kScreen), DebugLock::Outcome::Open);
    EXPECT_EQ(again.Press(kMiddle, kScreen), DebugLock::Outcome::Nothing);

    // The digest was made from the old code, so it no longer fits when the code changes.
    Engine::Get<RemoteValues>().Set("debug_menu_password", 111111);
    EXPECT_FALSE(Reloaded().IsUnlocked());
    // Even the right code, stored as the plain number, does not open it: only its digest would.
    game.Progress().SetInt("debug_menu_last_activated_password", 111111);
    EXPECT_FALSE(Reloaded().IsUnlocked());
}

TEST_F(DebugLockTest, TheRemoteSwitchOpensItWithoutTheGesture) {
    Engine::Get<RemoteValues>().Set("debug_menu_enabled", 1);
    DebugLock open = Reloaded();
    EXPECT_TRUE(open.IsUnlocked());
    EXPECT_EQ(open.Press(kTopLeft, kScreen), DebugLock::Outcome::Open);
}

}  // namespace
}  // namespace Varkel::Kolvark
