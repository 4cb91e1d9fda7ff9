/*
 * Plays the key and chest room feature through a whole game, from the level schedule of keys to
 * the prizes, and checks the prize draw and the remote list parser on a bare engine. The fixtures
 * put stored keys and remote values into the options the game is built from, then a test takes the
 * key or wins the level to reach the state it looks at. Keys picked up in a level reach the stored
 * count only with a win, and a full ring of three then opens the room, where each chest costs one.
 * Tests look the progress up again after a restart instead of keeping the old reference.
 */
#include "flow/items/item_set.h"
#include "flow/menus/game_over_menu.h"
#include "flow/menus/generic_menu.h"
#include "flow/menus/level_fail_menu.h"
#include "flow/menus/level_start_menu.h"
#include "meta/chests/chest_key.h"
#include "meta/chests/chest_menu.h"
#include "meta/chests/chest_progress.h"
#include "platform/base/text.h"
#include "platform/services/local_ads.h"
#include "platform/services/remote_values.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/button.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

/// A key on the way of a hand that flies straight on.
constexpr const char* kKeyAhead = R"({ "key": { "template": "templates/props/chest_key", "position": [0, 0, 7] } })";

/// Every level holds a key.
constexpr const char* kKeysEverywhere = R"({ "chest_menu_mode": 1, "chest_start_level": 1, "chest_key_period": 1 })";

// Writes the stored count straight into entry 0 of the key set, which KeyCount() reports later, so
// it does not pass through the cap of SetKeyCount().
void StoreKeys(AGameProgress& progress, int count) {
    progress.GetQuantityItemSet(Assets::Load<ItemSet>("items/chest_keys")).Set(0, count);
}

ChestProgress& Chests(const TestKolvark& game) {
    return *Ref(ChestProgress::Get(game.Context()));
}

TEST(ChestKeys, TheScheduleSpacesKeysByThePeriodFromTheStartLevel) {
    TestKolvark game;
    ChestProgress& chests = Chests(game);
    struct Case {
        float period;
        std::vector<int> offsets;  // Of the first eleven levels from the start, those with a key.
    };
    // The offsets are the multiples of the period rounded to the nearest level, with a half going
    // down. For 1.25 the multiples 2.5, 3.75 and 7.5 give the levels 2, 4 and 7. A period of zero
    // or less gives no keys at all.
    const std::vector<Case> cases{
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {1.25f, {0, 1, 2, 4, 5, 6, 7, 9, 10}},
        {1.5f, {0, 1, 3, 4, 6, 7, 9, 10}},
        {2, {0, 2, 4, 6, 8, 10}},
        {2.5f, {0, 2, 5, 7, 10}},
        {3, {0, 3, 6, 9}},
        {0, {}},
        {-1, {}},
    };
    // The fields are set by hand, so the cases do not depend on the remote values. The mode
    // matters too, as a disabled one yields no keys for any period.
    chests.menuMode = ChestMenuMode::PrizeProbability;
    chests.startLevelIndex = 5;
    for (const Case& c : cases) {
        chests.keySpawnPeriod = c.period;
        std::vector<int> withKey;
        // Counting from level 0 and not from the start level lets a key that comes too early show
        // up as a negative offset and fail the comparison.
        for (int index = 0; index < chests.startLevelIndex + 11; ++index) {
            if (chests.DoesLevelWithIndexHaveKey(index)) withKey.push_back(index - chests.startLevelIndex);
        }
        EXPECT_EQ(withKey, c.offsets) << "period " << c.period;
    }
    EXPECT_FALSE(chests.IsFirstChestKeyShowed(4));
    EXPECT_TRUE(chests.IsFirstChestKeyShowed(5));
}

TEST(ChestKeys, TheShippedRemoteValuesBringKeysAndAChestRoomWithinTheFirstDozenLevels) {
    TestKolvark game;
    ChestProgress& chests = Chests(game);
    int keys = 0, firstRoom = 0;
    for (int index = 0; index < 12; ++index) {
        // The count rises only on levels with a key, because the left side is tested first. The
        // room is due at the level that fills the ring, and index + 1 turns that into a level
        // number: keys at the indices 1, 3 and 5 with a maximum of three would give 6.
        if (chests.DoesLevelWithIndexHaveKey(index) && ++keys == chests.maxKeyCount && !firstRoom)
            firstRoom = index + 1;
    }
    EXPECT_GE(keys, 6);
    EXPECT_GT(firstRoom, 0);
    EXPECT_LE(firstRoom, 8);
}

// The start level and the period are valid and three keys are stored, so the null mode is the only
// thing that can keep the keys and the room away.
TEST(ChestKeys, WithoutARemoteModeNoLevelHasAKeyAndTheRoomNeverOpens) {
    TestKolvark game({.level = kKeyAhead,
                      .remote = R"({ "chest_menu_mode": null, "chest_start_level": 1, "chest_key_period": 1 })",
                      .progress = [](AGameProgress& progress) { StoreKeys(progress, 3); }});
    ChestProgress& chests = Chests(game);
    EXPECT_EQ(chests.menuMode, ChestMenuMode::Disabled);
    for (int index = 0; index < 40; ++index) {
        EXPECT_FALSE(chests.DoesLevelWithIndexHaveKey(index));
        EXPECT_FALSE(chests.IsFirstChestKeyShowed(index));
    }
    EXPECT_FALSE(game.Get<ChestKey>("key").GetSceneObject().ActiveSelf());
    game.TapToPlay();
    game.Win();
    // A second passes so that a room that opens late would be caught too, and the three stored
    // keys must still be unspent after it.
    game.RunSeconds(1);
    EXPECT_EQ(game.Top<ChestMenu>(), nullptr);
    EXPECT_EQ(chests.KeyCount(), 3);
}

TEST(ChestKeys, TheStoredCountIsCappedButHasNoFloor) {
    TestKolvark game;
    ChestProgress& chests = Chests(game);
    // Seven is cut to the maximum of three, but minus two is stored as it is. Code that spends
    // keys therefore has to check the count itself and cannot rely on the setter to stop at zero.
    chests.SetKeyCount(7);
    EXPECT_EQ(chests.KeyCount(), 3);
    chests.SetKeyCount(-2);
    EXPECT_EQ(chests.KeyCount(), -2);
    chests.SetKeyCount(2);
    chests.SetLastKeyTakenLevel(4);
    game.Restart();
    EXPECT_EQ(Chests(game).KeyCount(), 2);
    EXPECT_EQ(Chests(game).LastKeyTakenLevel(), 4);
}

// A level with a key in the hand's path and a schedule that gives every level one. Derived
// fixtures choose how many keys are already stored.
struct KeyLevel : testing::Test {
    explicit KeyLevel(int storedKeys = 0)
        : game({.level = kKeyAhead, .remote = kKeysEverywhere, .progress = [storedKeys](AGameProgress& progress) {
                    StoreKeys(progress, storedKeys);
                }}) {}

    void OnKey(int count) { heard.push_back(count); }

    /// The hand takes the key that it starts at.
    void TakeKey() {
        // The listener has to be added before the level runs, or the pickup would go unheard. The
        // same object and method are added twice on purpose, and the tests expect a single call.
        ChestKey::ListenKeyCollectedEvents(game.Player(), this, &KeyLevel::OnKey);
        ChestKey::ListenKeyCollectedEvents(game.Player(), this, &KeyLevel::OnKey);
        // A failed ASSERT leaves only this helper and not the test that called it, so the checks
        // after TakeKey() still run and may fail as well.
        ASSERT_TRUE(game.Get<ChestKey>("key").GetSceneObject().ActiveSelf());
        game.TapToPlay();
        game.Press();
        // The finger is held down long enough for the hand to reach the key at z = 7.
        game.RunSeconds(2);
        game.finger.Up();
        ASSERT_FALSE(game.Get<ChestKey>("key").GetSceneObject().ActiveSelf()) << "The hand did not take the key.";
    }

    TestKolvark game;
    std::vector<int> heard;
};

TEST_F(KeyLevel, ATakenKeyCountsOnceAndOnlyForAWonLevelAndOutlastsARestart) {
    TakeKey();
    EXPECT_EQ(heard, std::vector<int>{1}) << "One pickup, heard once by a listener added twice.";
    EXPECT_EQ(game.Events("chest_key_collected").size(), 1u);
    // The listener has already heard 1 while the stored count is still 0, since the level keeps
    // its own count until the win writes it.
    EXPECT_EQ(Chests(game).KeyCount(), 0) << "Not before the level is won.";
    game.Win();
    EXPECT_EQ(Chests(game).KeyCount(), 1);
    game.Restart();
    EXPECT_EQ(Chests(game).KeyCount(), 1);
}

TEST_F(KeyLevel, AKeyTakenInALostLevelIsDroppedAndTheNextTryStartsFromTheStoredCount) {
    TakeKey();
    game.Game().LooseGame();
    game.AwaitMenu<LevelFailMenu>();
    EXPECT_EQ(Chests(game).KeyCount(), 0);
    game.Tap("level_fail");  // Anywhere tries again.
    game.AwaitMenu<LevelStartMenu>();
    // The manager's count was 1 when the level was lost. The new try has to read the stored 0
    // again, or the dropped key would be banked by the next win.
    EXPECT_EQ(ChestKey::KeyManager::GetKeyManager(game.Player()).CurrentKeyCount(), 0);
    EXPECT_TRUE(game.Get<ChestKey>("key").GetSceneObject().ActiveSelf()) << "The key is there again.";
}

struct FullKeyLevel : KeyLevel {
    FullKeyLevel() : KeyLevel(3) {}
};

TEST_F(FullKeyLevel, AKeyTakenWithAFullRingKeepsTheCountAtTheMaximum) {
    TakeKey();
    // Three stored keys and one more would be four, but listeners are told the capped number.
    EXPECT_EQ(heard, std::vector<int>{3});
}

/// A level won with these keys stored; the chest room is up when three are held.
struct ChestRoom : testing::Test {
    // The constructor ends right after the win, so the room may still be on its way. Tests call
    // Room() first, which waits for it.
    explicit ChestRoom(const std::string& remote = "{}", int keys = 3)
        : game({.remote = remote, .progress = [keys](AGameProgress& progress) { StoreKeys(progress, keys); }}) {
        game.TapToPlay();
        game.Win();
    }

    ChestMenu& Room() { return game.AwaitMenu<ChestMenu>(); }
    int Keys() const { return Chests(game).KeyCount(); }
    float Coins() const { return game.Progress().TotalScore(); }

    /// Opens the chests in order, one for each key.
    void OpenChests(int count) {
        // The counter runs on between calls: OpenChests(1) taps Chest0 and a following
        // OpenChests(2) taps Chest1 and Chest2. It counts taps and not opened chests, so the
        // caller must hold enough keys or the two drift apart.
        for (int i = 0; i < count; ++i) game.Tap(fmt::format("Chest{}", opened++));
    }

    /// Claims the best prize's screen if it comes, and returns to the room while it has closed chests.
    void ClaimIfShown() {
        // The best prize can fall in any round, so its screen is given two seconds to appear and
        // is claimed only if it did. After the ninth chest the room does not return, and waiting
        // for it would fail.
        game.RunSeconds(2);
        if (game.Top<GenericMenu>()) game.Tap("Claim");
        if (opened < 9) game.AwaitMenu<ChestMenu>();
    }

    TestKolvark game;
    int opened = 0;
};

TEST_F(ChestRoom, EachTapSpendsAKeyOnAPrizeAndAnAdOnlyForAWatchedOneGivesThreeMore) {
    ChestMenu& room = Room();
    EXPECT_EQ(game.Events("chest_menu_opened").size(), 1u);
    const float before = Coins();
    OpenChests(1);
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(room.TotalOpenedChestCount(), 1);
    OpenChests(2);
    EXPECT_EQ(Keys(), 0);
    ClaimIfShown();
    EXPECT_GT(Coins(), before) << "Coin prizes are banked.";

    const float paid = Coins();
    // Tapped by name and not through OpenChests(), so the counter stays at three and the next call
    // goes on with Chest3.
    game.Tap("Chest5");  // Without a key: nothing happens.
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(room.TotalOpenedChestCount(), 3);

    for (const LocalAds::Outcome outcome : {LocalAds::Outcome::Skip, LocalAds::Outcome::Fail}) {
        // The outcome holds for one ad. The watch after this loop scripts nothing and is expected
        // to run to its end and pay.
        Engine::Get<LocalAds>().Script(outcome);
        game.Tap("AdPanel/Watch");
        game.RunSeconds(0.5f);
        EXPECT_EQ(Keys(), 0);
        EXPECT_TRUE(room.Interactable());
    }
    // Two ads went unpaid, but only the skipped one sends this event; the failed one does not
    // count here.
    EXPECT_EQ(game.Events("rw_extra_key_skipped").size(), 1u);
    game.Tap("AdPanel/Watch");
    game.RunSeconds(0.5f);
    EXPECT_EQ(Keys(), 3);
    EXPECT_EQ(game.Events("rw_extra_key_completed").size(), 1u);
    EXPECT_EQ(Coins(), paid) << "The room never charges coins.";

    OpenChests(1);
    EXPECT_EQ(Keys(), 2);
    EXPECT_FALSE(TestPointer::CanTap("AdPanel/NoThanks")) << "Hidden while keys are held.";
}

TEST_F(ChestRoom, NineChestsHoldTheBestPrizeOnceAndTheRoomThenLeadsOnWithNoKeys) {
    Room();
    for (int round = 0; round < 3; ++round) {
        OpenChests(3);
        ClaimIfShown();
        // The ring of three and two watched ads of three keys each pay for the nine chests, so the
        // last round needs no ad.
        if (round < 2) {
            game.Tap("AdPanel/Watch");
            game.RunSeconds(0.5f);
        }
    }
    EXPECT_EQ(game.Events("item_unlocked").size(), 1u);
    game.AwaitMenu<GameOverMenu>();
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(game.Events("chest_menu_closed").size(), 1u);
    const auto& skins = Assets::Load<ItemSet>("items/hand_skins");
    int unicorn = -1;
    // The skin's id is looked up by name. Ids without an item give null, and the search covers the
    // ids 0 to 63.
    for (int id = 0; id < 64; ++id) {
        if (const ItemSet::Item* item = skins.items.Find(id); item && item->name == "Unicorn") unicorn = id;
    }
    EXPECT_TRUE(game.Progress().GetItemSet(skins).HasItem(unicorn));
}

TEST_F(ChestRoom, NoThanksEndsTheRoomWithItsKeysGoneAndTheWinScreenGoesOn) {
    Room();
    OpenChests(3);
    // The best prize may have been among these three chests, and its screen would then lie over
    // the button that is tapped next.
    ClaimIfShown();
    game.Tap("AdPanel/NoThanks");
    game.AwaitMenu<GameOverMenu>();
    EXPECT_EQ(Keys(), 0);
    game.Tap("NoThanks");
    game.AwaitMenu<LevelStartMenu>();
}

TEST_F(ChestRoom, TheWinScreensCoinsGoOnFromWhereTheRoomLeftThem) {
    Room();
    const float before = Coins();
    OpenChests(3);
    ClaimIfShown();
    game.Tap("AdPanel/NoThanks");
    game.AwaitMenu<GameOverMenu>();
    const float after = Coins();
    // Without coins from the room, a wallet that still counted up from the old total would pass
    // the checks below as well.
    ASSERT_GT(after, before) << "The room has paid coins.";
    EXPECT_EQ(game.TextOf("Wallet"), ToText(after));
    game.Tap("NoThanks");
    game.RunSeconds(0.5f);
    EXPECT_EQ(game.TextOf("Wallet"), ToText(after)) << "Nothing is left to count.";
}

TEST_F(ChestRoom, QuittingInTheRoomKeepsWhatWasSpentAndWon) {
    Room();
    OpenChests(1);
    const float coins = Coins();
    // The room is left open here, so the spent key and the prize must have been stored when the
    // chest was tapped and not when the room closes.
    game.Restart();
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(game.Top<ChestMenu>(), nullptr);
}

struct RoomWithTwoKeys : ChestRoom {
    RoomWithTwoKeys() : ChestRoom("{}", 2) {}
};

TEST_F(RoomWithTwoKeys, DoesNotOpenAndTheWinScreenGoesOn) {
    // Two keys are one short of a full ring, and the second of waiting gives a wrongly opened room
    // time to show.
    game.RunSeconds(1);
    EXPECT_EQ(game.Top<ChestMenu>(), nullptr);
    EXPECT_EQ(Keys(), 2);
    game.Tap("NoThanks");
    game.AwaitMenu<LevelStartMenu>();
}

struct ContentDisplayRoom : ChestRoom {
    ContentDisplayRoom() : ChestRoom(R"({ "chest_menu_mode": 2 })") {}
};

TEST_F(ContentDisplayRoom, AfterTheFirstRoundTheClosedChestsHoldExactlyOneBestPrize) {
    ChestMenu& room = Room();
    OpenChests(2);
    // In this mode the prizes are not yet dealt during the first round, so a closed chest has no
    // data until the third chest is open.
    EXPECT_EQ(room.ClosedChests().front()->GetPrizeData(), std::nullopt);
    OpenChests(1);
    ClaimIfShown();
    const std::vector<Chest*> closed = room.ClosedChests();
    ASSERT_EQ(closed.size(), 6u);
    int best = -1;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(closed[i]->GetPrizeData());
        // Whatever is not a score counts as the best prize. The check that none was found before
        // makes a second one fail.
        if (closed[i]->GetPrizeData()->giftType != PrizeData::Type::Score) {
            EXPECT_EQ(best, -1);
            best = i;
        }
    }
    ASSERT_NE(best, -1);
    game.Tap("AdPanel/Watch");
    game.RunSeconds(0.5f);
    // The unlocks are compared before and after the tap, so one from the first round would not
    // disturb the result.
    const int unlocked = static_cast<int>(game.Events("item_unlocked").size());
    // The best prize can be in any of the six closed chests, so the chest is tapped by its own
    // name and not in order.
    game.Tap(closed[best]->GetSceneObject().Name());
    game.RunSeconds(2);
    EXPECT_EQ(static_cast<int>(game.Events("item_unlocked").size()), unlocked + 1);
}

TEST(ChestPrizes, TheBestPrizesTurnFollowsTheChancesOfEachRound) {
    TestEngine engine;
    PrizeProbabilityModeHandler handler;
    handler.probabilities = {0.5f, 0.5f};
    std::array<int, 3> rounds{};
    constexpr int kDraws = 6000;
    for (int draw = 0; draw < kDraws; ++draw) {
        const int turn = handler.SelectBestPrizeIndex(3, 9);
        ASSERT_GE(turn, 0);
        ASSERT_LE(turn, 8);
        // Nine turns in rounds of three: the turns 0 to 2 fall in round 0, and turn 5 falls in
        // round 1.
        ++rounds.at(turn / 3);
    }
    // The first round has the chance 0.5, the second 0.5 of the remaining half, which is 0.25, and
    // the last has no chance of its own and takes the 0.25 left over. With 6000 draws the standard
    // deviation is below 0.007, so a margin of 0.03 seldom fails by chance.
    EXPECT_NEAR(rounds[0] / double{kDraws}, 0.5, 0.03);
    EXPECT_NEAR(rounds[1] / double{kDraws}, 0.25, 0.03);
    EXPECT_NEAR(rounds[2] / double{kDraws}, 0.25, 0.03);
}

TEST(ChestPrizes, RemoteListsSplitAtCommasAndLinesAndABadOneChangesNothing) {
    TestEngine engine;
    auto& remote = Engine::Get<RemoteValues>();
    std::vector<float> values{1};
    // The space after the comma and the line break at the end must not add or spoil an entry.
    remote.Set("list", Json("10, 25\n40\n"));
    EXPECT_TRUE(ChestMenu::TryUpdateFloatArrayFromRemote(values, "list"));
    EXPECT_EQ(values, (std::vector<float>{10, 25, 40}));
    for (const char* bad : {"10,lots", "", ",\n"}) {
        remote.Set("list", Json(bad));
        EXPECT_FALSE(ChestMenu::TryUpdateFloatArrayFromRemote(values, "list")) << bad;
        EXPECT_EQ(values.size(), 3u);
    }
    // The three refused lists raise one error of this kind between them, so a list can also be
    // refused without it.
    EXPECT_EQ(engine.TakeErrors("is not a number"), 1);
    EXPECT_FALSE(ChestMenu::TryUpdateFloatArrayFromRemote(values, ""));
    EXPECT_FALSE(ChestMenu::TryUpdateFloatArrayFromRemote(values, "absent"));
}

}  // namespace
}  // namespace Varkel::Kolvark
