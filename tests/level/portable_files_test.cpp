#include <bit>
#include <cmath>
#include <cstdlib>

#include "control/context/hand_progress.h"
#include "level/serialization/game_progress_data.h"
#include "platform/base/files.h"
#include "platform/reflect/describe.h"
#include "support/test_engine.h"

// Saved games move between phones and computers, so files written on one processor must read the same on another.
// The folder below holds files written on each processor the game is built for: the sample record of this test and
// the game's own progress after the playtest's first two levels (`kolvark-playtest play --levels 1-2 --seed 1`).
// `KOLVARK_WRITE_PORTABLE_FILES=NAME test-level --gtest_filter='PortableFiles.*'` writes the sample as NAME's.

namespace Varkel {
namespace {

const std::filesystem::path kFolder = KOLVARK_PORTABLE_FILES;
const std::vector<std::string> kProcessors = {"amd64", "arm64"};

/// A record whose memory has padding and whose values depend on the signedness of char if handled carelessly.
struct Mixed {
    VARKEL_RECORD(Mixed);
    bool flag = false;
    double value = 0;
    std::uint8_t tail = 0;
};

struct Keepsake : Reflected {
    VARKEL_TYPE(Keepsake, Reflected);

    std::uint8_t letter = 0;
    std::vector<std::uint8_t> bytes;
    std::int16_t lowest = 0;
    int negative = 0;
    std::uint32_t highest = 0;
    std::int64_t large = 0;
    float fraction = 0;
    float quietNaN = 0;
    double third = 0;
    std::string name;
    OrderedMap<std::string, std::int16_t> scores;
    std::vector<Mixed> mixed;
    std::shared_ptr<Keepsake> older;
};

VARKEL_FIELDS(Mixed, flag, value, tail);
VARKEL_FIELDS(Keepsake, letter, bytes, lowest, negative, highest, large, fraction, quietNaN, third, name, scores, mixed,
              older);

using KeepsakeFile = GameProgressDataOf<Keepsake>;

void Fill(Keepsake& keepsake) {
    keepsake.letter = 0xE9;
    keepsake.bytes = {0x00, 0x7F, 0x80, 0xC3, 0xFF};
    keepsake.lowest = -32768;
    keepsake.negative = -123'456'789;
    keepsake.highest = 0xFFFF'FFF0;
    keepsake.large = -(std::int64_t{1} << 62) - 5;
    keepsake.fraction = -0.1f;
    keepsake.quietNaN = std::bit_cast<float>(0x7FC0'1234);
    keepsake.third = 1.0 / 3;
    keepsake.name = "Zo\xC3\xAB \xF0\x9F\x96\x90 \x7F";
    keepsake.scores = {{"\xC3\xBC", -1}, {"a", 300}};
    keepsake.mixed = {{true, -2.5, 0x80}, {false, 1e300, 0xFF}};
    keepsake.older = std::make_shared<Keepsake>();
    keepsake.older->letter = 0x80;
    keepsake.older->name = "\xE2\x82\xAC";
}

void ExpectFilled(const Keepsake& read) {
    EXPECT_EQ(read.letter, 0xE9);
    EXPECT_THAT(read.bytes, testing::ElementsAre(0x00, 0x7F, 0x80, 0xC3, 0xFF));
    EXPECT_EQ(read.lowest, -32768);
    EXPECT_EQ(read.negative, -123'456'789);
    EXPECT_EQ(read.highest, 0xFFFF'FFF0);
    EXPECT_EQ(read.large, -(std::int64_t{1} << 62) - 5);
    EXPECT_EQ(read.fraction, -0.1f);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.quietNaN), 0x7FC0'1234u);
    EXPECT_EQ(read.third, 1.0 / 3);
    EXPECT_EQ(read.name, "Zo\xC3\xAB \xF0\x9F\x96\x90 \x7F");
    ASSERT_EQ(read.scores.Count(), 2);
    EXPECT_EQ(read.scores.EntryAt(0).first, "\xC3\xBC");
    EXPECT_EQ(read.scores.EntryAt(0).second, -1);
    EXPECT_EQ(read.scores.EntryAt(1).second, 300);
    ASSERT_EQ(read.mixed.size(), 2u);
    EXPECT_TRUE(read.mixed[0].flag);
    EXPECT_EQ(read.mixed[0].value, -2.5);
    EXPECT_EQ(read.mixed[0].tail, 0x80);
    EXPECT_EQ(read.mixed[1].value, 1e300);
    EXPECT_EQ(read.mixed[1].tail, 0xFF);
    ASSERT_NE(read.older, nullptr);
    EXPECT_EQ(read.older->letter, 0x80);
    EXPECT_EQ(read.older->name, "\xE2\x82\xAC");
    EXPECT_EQ(read.older->older, nullptr);
}

/// Puts a file written elsewhere where the game keeps its progress.
void Install(const std::filesystem::path& file) {
    const std::filesystem::path path = Engine::Settings().dataFolder / "Progress/data";
    create_directories(path.parent_path());
    copy_file(file, path, std::filesystem::copy_options::overwrite_existing);
}

TEST(PortableFiles, ARecordWrittenOnAnyProcessorReadsBackWholeAndIsWrittenTheSameHere) {
    TestEngine engine;
    KeepsakeFile written("Progress/data");
    Fill(written.ValueUnsafe());
    written.SaveValue();
    written.Flush();  // Saves are written in the background.
    const std::string bytes = Files::Read(written.Path());
    if (const char* processor = std::getenv("KOLVARK_WRITE_PORTABLE_FILES")) {
        Files::WriteAtomically(kFolder / fmt::format("keepsake-{}", processor), bytes);
    }

    for (const std::string& processor : kProcessors) {
        SCOPED_TRACE(processor);
        const std::filesystem::path file = kFolder / fmt::format("keepsake-{}", processor);
        EXPECT_EQ(Files::Read(file), bytes);
        Install(file);
        ExpectFilled(KeepsakeFile("Progress/data").ValueUnsafe());
    }
}

TEST(PortableFiles, TheGamesProgressWrittenOnAnyProcessorReadsBack) {
    TestEngine engine;
    for (const std::string& processor : kProcessors) {
        SCOPED_TRACE(processor);
        Install(kFolder / fmt::format("progress-{}", processor));
        const Kolvark::HandProgressData file("Progress/data");
        const Kolvark::HandProgress& progress = file.ValueUnsafe();
        EXPECT_EQ(progress.TotalScore(), 210);
        EXPECT_EQ(progress.NextLevelToPlay(), LevelId::New(0, 2, 0));
        for (int level = 0; level < 2; ++level) {
            const std::shared_ptr<LevelResult> result = progress[LevelId::New(0, level, 0)];
            ASSERT_NE(result, nullptr) << level;
            EXPECT_TRUE(result->completed) << level;
        }
        EXPECT_EQ(progress[LevelId::New(0, 2, 0)], nullptr);
    }
}

}  // namespace
}  // namespace Varkel
