#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "level/serialization/game_progress_data.h"
#include "platform/base/files.h"
#include "platform/reflect/describe.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

struct Diary : Reflected {
    VARKEL_TYPE(Diary, Reflected);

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
    diary.older = std::make_shared<Diary>(diary);
    file.SaveValue();
    return Files::Read(file.Path());
}

/// Without the flushes of a real save, which would make the sweeps slow.
void Overwrite(const std::string& bytes) {
    const std::filesystem::path path = Engine::Settings().dataFolder / kFile;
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
    EXPECT_EQ(second.ValueUnsafe().older->routes.EntryAt(0).second.at(1), kOne);
    first.SaveValue(second.ValueUnsafe());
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
    file.SetDataType(TypeOf<Purse>());
    file.SaveValue();
    EXPECT_EQ(Files::Read(file.Path()), std::string("\x14\x01\x05"
                                                    "coins\x03\x78\0\0\0",
                                                    13));
}

TEST(ProgressFile, CutAtAnyLengthGivesTheDefault) {
    TestEngine engine;
    const std::string bytes = SaveRichDiary();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        Overwrite(bytes.substr(0, length));
        ASSERT_EQ(DiaryFile(kFile).ValueUnsafe().coins, -1) << length;
    }
    Overwrite({'\0'});
    EXPECT_EQ(DiaryFile(kFile).ValueUnsafe().coins, -1);
}

TEST(ProgressFile, SurvivesRandomDamage) {
    TestEngine engine;
    const std::string bytes = SaveRichDiary();
    RandomGenerator random(6);
    int readable = 0;
    constexpr int kRounds = 4000;
    for (int round = 0; round < kRounds; ++round) {
        std::string damaged = bytes;
        for (int left = random.Range(1, 6); left > 0; --left)
            random.Pick(damaged) = static_cast<char>(random.NextBits());
        Overwrite(damaged);
        const DiaryFile file(kFile);
        ASSERT_LT(file.ValueUnsafe().notes.size(), bytes.size());
        readable += file.ValueUnsafe().coins != -1;
    }
    EXPECT_THAT(readable, testing::AllOf(testing::Gt(0), testing::Lt(kRounds))) << "both outcomes were exercised";
}

TEST(ProgressFile, AProcessKilledWhileSavingLeavesAWholeFile) {
    TestEngine engine;
    DiaryFile file(kFile);
    Diary& diary = file.ValueUnsafe();
    diary.coins = 0;
    diary.notes.resize(20'000);
    file.SaveValue();
    for (int round = 0; round < 25; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (; saver == 0; ++diary.coins) file.SaveValue();
        usleep(2000 + 370 * round);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_EQ(DiaryFile(kFile).ValueUnsafe().notes.size(), diary.notes.size());
    }
}

TEST(ProgressFile, InputAndOutputErrorsReachTheCaller) {
    TestEngine engine;
    DiaryFile file(kFile);
    create_directories(file.Path() / "in the way");
    EXPECT_THROW(file.SaveValue(), IoError);
    EXPECT_THROW(DiaryFile{kFile}, IoError);
}

}  // namespace
}  // namespace Varkel
