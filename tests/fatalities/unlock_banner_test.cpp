#include "control/context/kolvark_level_set.h"
#include "fatalities/progress/fatality_progression.h"
#include "flow/menus/game_over_menu.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

using Progress = FatalityLevelData::FatalityLevelProgress;

FatalityLevelData& Table(const TestKolvark& game) {
    return *dynamic_cast<KolvarkLevelSet&>(game.Context().GetLevelData()).fatalityLevelData;
}

/// The first twelve levels, whose first meetings these tests know; levels added after them do not change it.
FatalityLevelData& FirstTwelve(const TestKolvark& game) {
    FatalityLevelData& table = Table(game);
    if (table.data.size() > 12) table.data.resize(12);
    table.fatalityLevelProgress = Progress(table);
    return table;
}

/// Unlocks are searched from the second level on, the best priority wins and ties go to the earlier level.
TEST(UnlockTable, ChainsTheFirstMeetingsWithAnIconAndAPriority) {
    TestKolvark game;
    const FatalityLevelData& table = FirstTwelve(game);
    std::vector<std::pair<int, int>> chain;
    for (const auto& unlock : table.fatalityLevelProgress.progressLevels)
        chain.emplace_back(unlock.levelIndex, unlock.data.fatalityId);
    // Later levels bring stations of their own; the first two meetings are those of the first levels.
    ASSERT_GE(chain.size(), 2u);
    EXPECT_THAT(std::vector(chain.begin(), chain.begin() + 2), testing::ElementsAre(std::pair(2, 1), std::pair(5, 2)));
    EXPECT_TRUE(std::ranges::is_sorted(chain));

    const Progress& progress = table.fatalityLevelProgress;
    const int lastUnlock = chain.back().first;
    EXPECT_EQ(progress.GetNextProgressLevel(4)->levelIndex, 5);
    EXPECT_EQ(progress.GetNextProgressLevel(lastUnlock), nullptr);
    EXPECT_EQ(progress.GetLastProgressLevel(4)->levelIndex, 2);
    EXPECT_EQ(progress.GetLastProgressLevel(lastUnlock), nullptr);
    EXPECT_EQ(table.IndexOfFatalityByName("CementMachine"), 2);
    EXPECT_EQ(table.IndexOfFatalityByName("Blender"), -1);
}

/// What the banner of the level-complete menu says once its fill has run.
struct Shown {
    bool active = false;
    std::string text;
    float fill = 0;
};

Shown WinLevel(int levelNumber, const std::string& remote, const std::function<void(FatalityLevelData&)>& change) {
    TestKolvark game({.levelNumber = levelNumber, .remote = remote});
    FirstTwelve(game);
    if (change) change(Table(game));
    game.TapToPlay();
    game.Win();
    auto& menu = game.AwaitMenu<GameOverMenu>();
    game.RunSeconds(0.5f);
    const FatalityProgression& banner = *menu.GetExtension<FatalityProgression>();
    return {banner.GetSceneObject().ActiveSelf(), banner.progressText->text, banner.fatalityImage->fillAmount};
}

TEST(UnlockBanner, FillsTowardTheNextUnlockAndAnnouncesIt) {
    const auto firstUnlockOnSecondLevel = [](FatalityLevelData& table) {
        table.data.at(1).fatalities = {{.fatalityId = 2, .count = 1, .isFirstTime = true}};
        table.fatalityLevelProgress = Progress(table);
    };
    const auto noUnlockAfterTheFifthLevel = [](FatalityLevelData& table) {
        for (size_t level = 5; level < table.data.size(); ++level) {
            for (auto& fatality : table.data[level].fatalities) fatality.isFirstTime = false;
        }
        table.fatalityLevelProgress = Progress(table);
    };
    const struct {
        int levelNumber;
        const char* remote;
        std::function<void(FatalityLevelData&)> change;
        Shown shown;
    } cases[] = {
        {1, "{}", nullptr, {false}},
        {2, "{}", nullptr, {true, "Unlocked", 1}},
        {3, "{}", nullptr, {true, "%33", 1 / 3.f}},
        {5, "{}", nullptr, {true, "Unlocked", 1}},
        {6, "{}", noUnlockAfterTheFifthLevel, {false}},
        // The first unlock straight after the first level: there is no way to go, so it fills at once.
        {1, R"({ "fatality_progression_start_level": 1 })", firstUnlockOnSecondLevel, {true, "Unlocked", 1}},
    };
    for (const auto& [levelNumber, remote, change, shown] : cases) {
        SCOPED_TRACE(levelNumber);
        const Shown seen = WinLevel(levelNumber, remote, change);
        EXPECT_EQ(seen.active, shown.active);
        if (!shown.active) continue;
        EXPECT_EQ(seen.text, shown.text);
        EXPECT_NEAR(seen.fill, shown.fill, 1e-4f);
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
