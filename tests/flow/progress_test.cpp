/*
 * Drives the saved progress of a game and checks what survives a restart, a full disk, a spoilt
 * save and a data folder that cannot exist. Values go into the progress in memory, a save hands
 * them to a writer in the background, and Restart boots again from the file. Code that looks at
 * the file or at save errors therefore calls Flush first. FullDisk changes a limit of the whole
 * process, so it lives in a scope of its own.
 */
#include <sys/resource.h>

#include <csignal>

#include "flow/items/item_set.h"
#include "flow/menus/game_hud.h"
#include "flow/progress/game_progress.h"
#include "level/serialization/binary_object_data.h"
#include "level/serialization/game_progress_data.h"
#include "platform/base/files.h"
#include "support/test_game.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// No file of this process can grow beyond a few bytes while it lives.
class FullDisk {
public:
    // The default action of SIGXFSZ ends the process; once it is ignored, a write past the limit
    // just fails with an error.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // The hard limit stays as it was: an unprivileged process can lower it but not raise it
        // again, and the destructor has to restore the soft one.
        const rlimit tiny{16, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() {
        // The limit goes first: with the old handler back before it, a background write in between
        // could still kill the process.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit;
};

TEST(Progress, ValuesComeBackBitForBitAfterARestart) {
    // Among them are the bits of quiet and signalling NaNs, a denormal and minus zero.
    const std::array ints{
        0, 1, -1, 0x7FC00001, 0x7F800001, static_cast<int>(0xFF800001), std::numeric_limits<int>::min()};
    const int64_t signallingNaN = 0x7FF0000000000001;
    const std::string text = "Zoë 手 🖐";

    TestGame game;
    for (const int value : ints) game.Progress().SetInt(std::to_string(value), value);
    game.Progress().SetFloat("one", 1);
    game.Progress().SetLong("long", signallingNaN);
    game.Progress().SetString("text", text);
    game.Progress().SetString("short", "a🖐");
    // A high surrogate with no partner, a whole 'a', then half a code unit; the two broken ends
    // read back as U+FFFD.
    game.Progress().SetBytes("broken", {0x3D, 0xD8, 'a', 0, 'b'});
    game.Context().SaveProgress();
    game.Restart();

    const AGameProgress& progress = game.Progress();
    for (const int value : ints) EXPECT_EQ(progress.GetInt(std::to_string(value), 7), value);
    // Floats and ints share one 32-bit store: 1.0f has the bits 0x3F800000, which is 1065353216.
    EXPECT_EQ(progress.GetInt("one"), 1065353216);
    EXPECT_TRUE(progress.GetBool("1"));
    EXPECT_EQ(progress.GetInt("missing", -1), -1);
    EXPECT_EQ(progress.GetLong("long"), signallingNaN);
    EXPECT_FALSE(progress.Has32BitValue("long"));
    EXPECT_EQ(progress.GetString("text"), text);
    // Strings are kept as UTF-16, low byte first, so the hand becomes the surrogates D83D DD90.
    EXPECT_THAT(*progress.GetBytes("short"), ElementsAre('a', 0, 0x3D, 0xD8, 0x90, 0xDD));
    EXPECT_EQ(progress.GetString("broken"), "\uFFFDa\uFFFD");
}

TEST(Progress, ANewRecordIsWrittenInTheAgreedLayout) {
    using namespace std::string_literals;
    TestEngine engine;
    const std::vector<uint8_t> bytes = BinaryObjectData::Of(GameProgress<LevelResult>()).data;
    // The names of the members are part of the bytes, so renaming or reordering one fails here.
    // The s suffix keeps the zero bytes; a plain literal would end at the first.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "\x14\x08\x07_levels\x16\0\x09_itemSets\0\x11_quantityItemSets\0\x11_generalUseValues\0"
              "\x11_generalUse64Bits\0\x10_nextLevelToPlay\x14\x01\x03_id\x03\0\0\0\0\x0B_totalScore\x05\0\0\0\0"
              "\x10_generalUseBytes\0"s);
}

TEST(Progress, DefaultItemsAreAlwaysOwnedButStartingQuantitiesAreGivenOnce) {
    TestGame game;
    auto& hats = Assets::Load<ItemSet>("samples/flow/hats");
    auto& supplies = Assets::Load<ItemSet>("samples/flow/supplies");
    AGameProgress& progress = game.Progress();
    hats.items[2].defaultLevel = 1;
    progress.GetItemSet(hats).RemoveItem(2);
    EXPECT_THAT(progress.GetItemSet(hats).OwnedItems(), ElementsAre(0, 2));

    int left = 0;
    // Asking for more than there is takes nothing and reports the 3 that are left, so the next
    // call can still consume them all.
    EXPECT_FALSE(progress.GetQuantityItemSet(supplies).TryConsume(1, 4, left));
    EXPECT_EQ(left, 3);
    EXPECT_TRUE(progress.GetQuantityItemSet(supplies).TryConsume(1, 3));
    // Used up, the item is gone from the enumeration yet still counts as once had, and the
    // starting 3 are not given again until the reset below.
    EXPECT_TRUE(progress.GetQuantityItemSet(supplies).HasOrHad(1));
    EXPECT_TRUE(progress.GetQuantityItemSet(supplies).GetQuantityEnumerator().empty());

    EXPECT_THROW(progress.GetItemSet(supplies), InvalidOperationError);
    EXPECT_THROW(progress.GetQuantityItemSet(hats), InvalidOperationError);
    progress.ResetAllData();
    EXPECT_EQ(progress.GetQuantityItemSet(supplies)[1], 3);
}

TEST(Progress, OnlyANamedChangeOfCoinsAfterALevelHasOpenedIsReported) {
    TestGame game;
    game.Progress().ChangeTotalScore(game.Context(), 100, "Early");
    game.OpenLevel(LevelId::New(0, 1));
    game.Progress().ChangeTotalScore(game.Context(), 0, "Nothing");
    game.Progress().ChangeTotalScore(game.Context(), 10, " \t");
    EXPECT_THAT(game.Events("money"), IsEmpty());

    // The 100 before any level and the 10 with a blank source were added without an event, so the
    // total goes from 110 to 97.3; the event cuts both numbers towards zero.
    game.Progress().ChangeTotalScore(game.Context(), -12.7f, "HatPurchase");
    const Json event = game.Events("money").at(0);
    EXPECT_EQ(event.At("level").AsInt(), 2);
    EXPECT_EQ(event.At("parameters").Dump(), R"({"amount":-12,"finalAmount":97,"source":"HatPurchase"})");
}

TEST(Progress, AFullDiskIsLoggedLeavesTheOldSaveWholeAndPlayGoesOn) {
    TestGame game("samples/flow/scene_without_main_menu");
    game.Win(10);
    game.Tap("Next");
    game.Context().GetGameProgress()->Flush();  // Saves are written in the background.
    const std::filesystem::path file = Engine::Settings().dataFolder / "Progress/data";
    const std::string saved = Files::Read(file);
    {
        const FullDisk fullDisk;
        game.Win(20);
        // Waiting inside the scope makes the write meet the limit; afterwards it could succeed.
        game.Context().GetGameProgress()->Flush();
    }
    EXPECT_EQ(game.TakeErrors("Cannot save the progress"), 1);
    EXPECT_EQ(Files::Read(file), saved);

    game.OpenLevel(LevelId::New(1, 0));
    game.Win(40);
    game.Restart();
    // 10 + 20 + 40: the win that could not be written stayed in memory and went out with a later
    // save.
    EXPECT_EQ(game.Progress().TotalScore(), 70);
}

/// Neither a folder where the save should be nor a damaged save stops the boot, and neither is lost.
TEST(Progress, AnUnreadableSaveBootsFromTheDefaultsAndIsKeptAside) {
    const auto folderInTheWay = [] { create_directories(Engine::Settings().dataFolder / "Progress/data/x"); };
    const auto damagedSave = [] {
        create_directories(Engine::Settings().dataFolder / "Progress");
        Files::WriteAtomically(Engine::Settings().dataFolder / "Progress/data", "\x14\x01\x05coi");
    };
    for (const auto& spoil : {std::function<void()>(folderInTheWay), std::function<void()>(damagedSave)}) {
        // The flag lets the hook spoil the first boot alone; otherwise a later boot, as in
        // Restart, would find the new save ruined as well.
        TestGame game({.scene = "samples/flow/scene_without_main_menu", .beforeBoot = [spoil, first = true]() mutable {
                           if (std::exchange(first, false)) spoil();
                       }});
        EXPECT_TRUE(game.Top<GameHud>());
        EXPECT_EQ(game.Count("Cannot read"), 1);
        game.Win(10);
        game.Tap("Next");
        game.Context().GetGameProgress()->Flush();
        EXPECT_TRUE(exists(Engine::Settings().dataFolder / "Progress/data.unreadable"));
        game.Restart();
        EXPECT_EQ(game.Progress().TotalScore(), 10);
    }
}

TEST(Progress, TheGameIsPlayableWhenItsDataFolderCannotBeMade) {
    // Declared before the game, so the folder outlives it. A plain file as the parent makes
    // creating the data folder fail.
    const TemporaryFolder folder;
    folder.Write("file", "in the way");
    TestGame game(
        {.scene = "samples/flow/scene_without_main_menu", .settings = {.dataFolder = folder.path / "file/data"}});
    game.Win(10);
    game.Tap("Next");
    EXPECT_TRUE(game.Top<GameHud>());
    EXPECT_EQ(game.Progress().TotalScore(), 10);
    game.Context().GetGameProgress()->Flush();
    // The volumes at boot, and the win; the second is merged into the first while that is still being tried.
    EXPECT_THAT(game.TakeErrors("Cannot save the progress"), testing::AllOf(testing::Ge(1), testing::Le(2)));
}

}  // namespace
}  // namespace Varkel
