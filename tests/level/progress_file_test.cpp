/*
 * Takes a saved progress file through round trips, damage, killed and competing processes, and
 * folders that cannot be used. Constructing a DiaryFile reads the file, or falls back to a default
 * record. ValueUnsafe gives the record in memory, SaveValue starts a write in the background, and
 * Flush waits for it and passes on its error, so a test flushes, or lets the owner end, before it
 * looks at the disk. Each test works in the data folder of its own TestEngine.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>

#include "level/serialization/binary_object_data.h"
#include "level/serialization/game_progress_data.h"
#include "platform/base/files.h"
#include "platform/reflect/describe.h"
#include "support/as_stranger.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

struct Diary : Reflected {
    VARKEL_TYPE(Diary, Reflected);

    // The tests save other values than this one, so reading -1 back means that the file was
    // refused or absent.
    int coins = -1;
    std::vector<std::uint8_t> notes;
    OrderedMap<std::string, std::vector<Vector3>> routes;
    std::shared_ptr<Diary> older;
};

VARKEL_FIELDS(Diary, coins, notes, routes, older);

using DiaryFile = GameProgressDataOf<Diary>;
constexpr const char* kFile = "Progress/data";

std::string SaveRichDiary() {
    DiaryFile file(kFile);
    Diary& diary = file.ValueUnsafe();
    diary.coins = 120;
    diary.notes = {1, 2, 3};
    diary.routes = {{"north", {kUp, kOne}}, {"east", {}}};
    // The copy is made before the assignment, so the older diary has no older one itself and the
    // chain ends after two records.
    diary.older = std::make_shared<Diary>(diary);
    file.SaveValue();
    file.Flush();
    return Files::Read(file.Path());
}

/// Without the flushes of a real save, which would make the sweeps slow.
void Overwrite(const std::string& bytes) {
    const std::filesystem::path path = Engine::Settings().dataFolder / kFile;
    // The Progress folder must exist already, as a stream creates none. Callers run SaveRichDiary
    // first, which makes it.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(ProgressFile, StartsFromTheDefaultAndComesBackAsSaved) {
    TestEngine engine;
    DiaryFile first(kFile);
    EXPECT_EQ(first.ValueUnsafe().coins, -1);
    EXPECT_TRUE(is_directory(first.Path().parent_path()));
    EXPECT_FALSE(exists(first.Path()));

    const std::string bytes = SaveRichDiary();
    engine.Restart();
    DiaryFile second(kFile);
    // Entry 0 is "north" although "east" sorts first: the map keeps the order in which entries
    // were added.
    EXPECT_EQ(second.ValueUnsafe().older->routes.EntryAt(0).second.at(1), kOne);
    // `first` still holds the default it started with. Saving the value read by `second` must give
    // the same bytes again, so nothing is lost or reordered on the way.
    first.SaveValue(second.ValueUnsafe());
    first.Flush();
    EXPECT_EQ(first.ValueUnsafe().coins, 120);
    EXPECT_EQ(Files::Read(first.Path()), bytes);
}

struct Purse : Reflected {
    VARKEL_TYPE(Purse, Reflected);

    int coins = 0;
};

VARKEL_FIELDS(Purse, coins);

TEST(ProgressFile, HoldsOnlyTheFieldsOfItsDataType) {
    TestEngine engine;
    SaveRichDiary();
    DiaryFile file(kFile);
    // The value stays a Diary, but only the fields that Purse has too are written, which leaves
    // coins.
    file.SetDataType(TypeOf<Purse>());
    file.SaveValue();
    file.Flush();
    // The record, with one more field for the check of its bytes.
    const std::string bytes = Files::Read(file.Path());
    // The last 8 bytes are the check's value and are left out, which leaves 29 - 8 = 21. The
    // literal is split because a hex escape takes in every hex digit after it, and the c of
    // "coins" is one. The length is given because the text contains zero bytes.
    EXPECT_EQ(bytes.substr(0, bytes.size() - 8), std::string("\x14\x02\x05"
                                                             "coins\x03\x78\0\0\0\x06~check\x04",
                                                             21));
    EXPECT_EQ(bytes.size(), 29u);
}

TEST(ProgressFile, CutAtAnyLengthGivesTheDefault) {
    TestEngine engine;
    const std::string bytes = SaveRichDiary();
    // Length 0, an empty file, is included, and the full length is not, since that one reads.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        Overwrite(bytes.substr(0, length));
        ASSERT_EQ(DiaryFile(kFile).ValueUnsafe().coins, -1) << length;
    }
    // The braces make a string of one zero byte, where a literal passed as a C string would end at
    // once and be empty.
    Overwrite({'\0'});
    EXPECT_EQ(DiaryFile(kFile).ValueUnsafe().coins, -1);
}

TEST(ProgressFile, SurvivesRandomDamage) {
    TestEngine engine;
    const std::string bytes = SaveRichDiary();
    // The fixed seed makes each run damage the same bytes.
    RandomGenerator random(6);
    int readable = 0;
    constexpr int kRounds = 4000;
    for (int round = 0; round < kRounds; ++round) {
        std::string damaged = bytes;
        // A pick may hit the same byte twice or write the value already there, so some rounds
        // leave a file that still reads.
        for (int left = random.Range(1, 6); left > 0; --left)
            random.Pick(damaged) = static_cast<char>(random.NextBits());
        Overwrite(damaged);
        const DiaryFile file(kFile);
        // A damaged length must not yield more notes than the file has bytes.
        ASSERT_LT(file.ValueUnsafe().notes.size(), bytes.size());
        readable += file.ValueUnsafe().coins != -1;
    }
    EXPECT_THAT(readable, testing::AllOf(testing::Gt(0), testing::Lt(kRounds))) << "both outcomes were exercised";
}

// Gives the record's bytes without the check, which is also how a save from before the check
// looks.
std::vector<std::uint8_t> Stored(const Diary& diary) {
    return BinaryObjectData::Of(diary).data;
}

TEST(ProgressFile, AnyOneByteChangedIsRefusedUnlessItLeavesTheRecordAsItWas) {
    TestEngine engine;
    const std::string bytes = SaveRichDiary();
    const std::vector<std::uint8_t> saved = Stored(DiaryFile(kFile).ValueUnsafe());
    // Only the name of the check may change unseen, since without it the file reads as one saved before the check.
    const std::size_t nameStart = bytes.size() - 8 - 1 - 7;
    int refused = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The flips change the lowest bit, the highest bit and all bits. None is zero, so the byte
        // always differs.
        for (const int flip : {0x01, 0x80, 0xFF}) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            Overwrite(damaged);
            const DiaryFile file(kFile);
            const bool isDefault = file.ValueUnsafe().coins == -1;
            refused += isDefault;
            // The seven bytes are the length and the six letters of "~check". In a file of 29
            // bytes they start at 29 - 8 - 1 - 7 = 13. Damage there may pass, but only with the
            // record unchanged.
            if (at < nameStart || at >= nameStart + 7) {
                ASSERT_TRUE(isDefault) << at << " " << flip;
            } else if (!isDefault) {
                ASSERT_EQ(Stored(file.ValueUnsafe()), saved) << at << " " << flip;
            }
        }
    }
    // A refusal is reported once, and a file that reads gives no report.
    EXPECT_EQ(engine.Count("Cannot read"), refused);

    Overwrite(std::string(saved.begin(), saved.end()));
    EXPECT_EQ(DiaryFile(kFile).ValueUnsafe().coins, 120) << "a save from before the check";
}

TEST(ProgressFile, AProcessKilledWhileSavingLeavesAWholeFile) {
    TestEngine engine;
    DiaryFile file(kFile);
    Diary& diary = file.ValueUnsafe();
    diary.coins = 0;
    diary.notes.resize(20'000);
    // The kills must land in every phase of a save, however long one takes here (an emulator takes many times longer).
    const auto start = std::chrono::steady_clock::now();
    file.SaveValue();
    file.Flush();  // The child must not inherit a write that the parent's thread has under way.
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    int advanced = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, and only the kill ends it. It counts up its own copy of
        // the diary, so each child starts again from 0.
        for (; saver == 0; ++diary.coins) file.SaveValue();
        // The wait grows with the round and with the measured time. If a save takes 4000 us, a
        // round adds 370 + 1000 us, and the last one waits 2000 + 1370 * 24 = 34,880 us.
        usleep(static_cast<useconds_t>(2000 + (370 + oneSave / 4) * round));
        kill(saver, SIGKILL);
        // The child must be gone before the file is read, or it could still be replacing it.
        waitpid(saver, nullptr, 0);
        const DiaryFile read(kFile);
        // A default record has no notes, so a file that was cut short would fail here.
        ASSERT_EQ(read.ValueUnsafe().notes.size(), diary.notes.size());
        // A child's first save holds 0, so a higher count proves that a later one reached the
        // disk.
        advanced += read.ValueUnsafe().coins > 0;
    }
    EXPECT_GT(advanced, 0) << "the children saved";
}

TEST(ProgressFile, ABurstOfSavesEndsWithTheLastAndLeavesNoTemporaryFile) {
    TestEngine engine;
    {
        DiaryFile file(kFile);
        file.ValueUnsafe().notes.resize(200'000);
        for (int coins = 0; coins <= 50; ++coins) {
            file.ValueUnsafe().coins = coins;
            file.SaveValue();
        }
    }  // Only the end of the file's owner waits.
    // The block's end waited for the writes, so no Flush is needed before reading.
    EXPECT_EQ(DiaryFile(kFile).ValueUnsafe().coins, 50);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Settings().dataFolder / "Progress"))
        left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, testing::ElementsAre("data"));
}

/// Each process saves its own record over and over, and the file is always one of them.
TEST(ProgressFile, TwoProcessesOnOneFolderNeverMixTheirSaves) {
    TestEngine engine;
    const std::filesystem::path path = Engine::Settings().dataFolder / kFile;
    // The texts differ in both letter and length, so a mix or a leftover tail would match neither.
    const std::string payloads[] = {std::string(150'000, 'a'), std::string(90'000, 'b')};
    pid_t savers[2];
    for (int which = 0; which < 2; ++which) {
        savers[which] = fork();
        ASSERT_GE(savers[which], 0);
        if (savers[which] == 0) {
            int failures = 0;
            for (int round = 0; round < 60; ++round) {
                try {
                    Files::WriteAtomically(path, payloads[which]);
                } catch (const IoError&) {
                    ++failures;
                }
            }
            // _exit ends the child without running the test engine's destructors or the rest of
            // the tests.
            _exit(failures == 0 ? 0 : 1);
        }
    }
    // Both savers must have ended before the file is compared.
    for (const pid_t saver : savers) {
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    EXPECT_THAT(Files::Read(path), testing::AnyOfArray(payloads));
}

TEST(ProgressFile, AnUnreadableFileIsKeptBesideTheFirstNewSave) {
    TestEngine engine;
    const std::filesystem::path path = Engine::Settings().dataFolder / kFile;
    const std::string bytes = SaveRichDiary();
    const std::string damaged = bytes.substr(0, bytes.size() / 2);
    // The second round finds the first name taken, so its file gets a number and the earlier one
    // is kept.
    for (const char* aside : {"data.unreadable", "data.unreadable-2"}) {
        SCOPED_TRACE(aside);
        Overwrite(damaged);
        DiaryFile file(kFile);
        EXPECT_EQ(file.ValueUnsafe().coins, -1);
        EXPECT_EQ(Files::Read(path), damaged) << "nothing is touched before a save";
        file.ValueUnsafe().coins = 7;
        file.SaveValue();
        file.Flush();
        EXPECT_EQ(Files::Read(path.parent_path() / aside), damaged);
        EXPECT_EQ(DiaryFile(kFile).ValueUnsafe().coins, 7);
    }
    EXPECT_EQ(engine.Count("Cannot read"), 2);
    EXPECT_EQ(engine.Count("is kept as"), 2);
}

/// A well-formed save with more notes than any save may hold: 1 << 23 of them, two bytes each.
std::string HugeSave() {
    std::string bytes = "\x14\x01\x05notes\x0F\x80\x80\x80\x04";
    // Two bytes for each of 8,388,608 notes make 16 MiB after the header.
    for (int note = 0; note < 1 << 23; ++note) bytes += std::string_view("\x01\x07", 2);
    return bytes;
}

TEST(ProgressFile, WhatCannotBeReadIsKeptAsideBeforeTheFirstSaveAndPlayGoesOn) {
    const auto write = [](const std::string& bytes) {
        // The bytes are captured by value, since the returned function outlives the argument.
        return [bytes](const std::filesystem::path& path) { std::ofstream(path, std::ios::binary) << bytes; };
    };
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
        {"far larger than any save", write(HugeSave())},
        {"a link to itself", [](const std::filesystem::path& path) { create_symlink(path.filename(), path); }},
        {"not ours to read",
         [&](const std::filesystem::path& path) {
             write("\x14\x00")(path);
             std::filesystem::permissions(path, std::filesystem::perms::none);
         }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        TestEngine engine;
        const std::filesystem::path path = Engine::Settings().dataFolder / kFile;
        // Others may pass through the data folder, so that in the last case the file's own
        // permissions are what stops the read.
        std::filesystem::permissions(Engine::Settings().dataFolder, std::filesystem::perms::owner_all |
                                                                        std::filesystem::perms::group_exec |
                                                                        std::filesystem::perms::others_exec);
        create_directories(path.parent_path());
        spoil(path);
        std::optional<DiaryFile> file;
        {
            // Only the reading happens as a stranger. The scope ends before the save, which needs
            // the rights to move the file.
            const AsStranger stranger;
            file.emplace(kFile);
        }
        EXPECT_EQ(file->ValueUnsafe().notes.size(), 0u);
        EXPECT_EQ(engine.Count("Cannot read"), 1);
        file->ValueUnsafe().coins = 7;
        file->SaveValue();
        file->Flush();
        // symlink_status looks at the link itself. Following the link that points to itself would
        // fail instead of finding it.
        EXPECT_NE(std::filesystem::symlink_status(path.string() + ".unreadable").type(),
                  std::filesystem::file_type::not_found);
        EXPECT_EQ(DiaryFile(kFile).ValueUnsafe().coins, 7);
    }
}

TEST(ProgressFile, TemporaryFilesOfEndedProcessesAreRemovedAtTheStart) {
    TestEngine engine;
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    // Once waited for, the child is gone and its number belongs to no running process.
    waitpid(ended, nullptr, 0);
    const std::filesystem::path folder = Engine::Settings().dataFolder / "Progress";
    create_directories(folder);
    const auto temporary = [&](pid_t process, int count) { return fmt::format("data.{}-{}.tmp", process, count); };
    // These must stay: names of two processes still running, this one and its parent, and three
    // that do not fit the pattern. substr(5) drops "data.", so one of them has another file's name
    // in front.
    const std::vector<std::string> kept = {temporary(getpid(), 90), temporary(getppid(), 0), "data.1-2.tmp.old",
                                           "other." + temporary(ended, 0).substr(5), "data." + std::to_string(ended)};
    for (const std::string& name : kept) std::ofstream(folder / name) << "x";
    for (const int count : {0, 1}) std::ofstream(folder / temporary(ended, count)) << "cut short";

    // Constructing the file is what clears the folder; no save is needed.
    const DiaryFile file(kFile);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
}

TEST(ProgressFile, AFolderThatMayNotBeSearchedIsReportedAsSuch) {
    TestEngine engine;
    const std::filesystem::path path = Engine::Settings().dataFolder / kFile;
    const std::string bytes = SaveRichDiary();
    // The cut file makes the first save set it aside before writing, which is the step that the
    // permissions then block.
    Overwrite(bytes.substr(0, 5));
    DiaryFile file(kFile);
    std::filesystem::permissions(Engine::Settings().dataFolder,
                                 std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    // Without the execute bit the names in the folder can be listed, but nothing in it can be
    // opened or renamed.
    std::filesystem::permissions(path.parent_path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::vector<std::string> reasons;
    file.SetFailureHandler([&](const std::string& reason) { reasons.push_back(reason); });
    {
        const AsStranger stranger;
        file.SaveValue();
        file.Flush();
    }
    // The right to search is given back first, since the file could not be read below without it.
    std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all);
    EXPECT_THAT(reasons, testing::ElementsAre(testing::AllOf(testing::HasSubstr("Permission denied"),
                                                             testing::Not(testing::HasSubstr("every name")))));
    EXPECT_EQ(Files::Read(path), bytes.substr(0, 5)) << "not replaced while it could not be kept";
}

TEST(ProgressFile, AFolderInTheWayGivesTheDefaultAndIsMovedAsideByTheFirstSave) {
    TestEngine engine;
    const std::filesystem::path path = Engine::Settings().dataFolder / kFile;
    // The folder is not empty, so a file cannot simply be renamed over it. It has to move aside
    // with its contents.
    create_directories(path / "in the way");
    DiaryFile file(kFile);
    EXPECT_EQ(file.ValueUnsafe().coins, -1);
    file.ValueUnsafe().coins = 3;
    file.SaveValue();
    file.Flush();
    EXPECT_TRUE(std::filesystem::is_directory(path.string() + ".unreadable/in the way"));
    EXPECT_EQ(DiaryFile(kFile).ValueUnsafe().coins, 3);
}

TEST(ProgressFile, AWriteErrorReachesTheNextCallOrTheFailureHandler) {
    TestEngine engine;
    const std::filesystem::path blocker = Engine::Settings().dataFolder / "blocker";
    std::ofstream(blocker) << "a file where a folder should be";
    DiaryFile file(blocker / "data");
    file.SaveValue();
    // SaveValue returned without an error because the write happens later, so Flush is the call
    // that throws.
    EXPECT_THROW(file.Flush(), IoError);
    file.Flush();  // Told once.

    std::vector<std::string> reasons;
    file.SetFailureHandler([&](const std::string& reason) { reasons.push_back(reason); });
    file.SaveValue();
    // With a handler set, the error goes there and Flush no longer throws.
    file.Flush();
    EXPECT_THAT(reasons, testing::ElementsAre(testing::HasSubstr("blocker")));
}

}  // namespace
}  // namespace Varkel
