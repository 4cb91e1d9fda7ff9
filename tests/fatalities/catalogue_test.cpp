/*
 * Holds the fatality catalogue against the content it describes: station templates, level files,
 * and the stations that each level really places. The catalogue repeats data that lives elsewhere,
 * so these tests fail when one side is changed without the other. The last test is run once for
 * each level file found and boots the game with it.
 */
#include <map>

#include "control/context/kolvark_level_set.h"
#include "fatalities/progress/fatality_level_data.h"
#include "fatalities/station.h"
#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "support/asset_listing.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

const FatalityLevelData& Catalogue() {
    return Assets::Load<FatalityLevelData>("catalogues/fatalities");
}

/// Station names and how many of each, as the catalogue lists them for a level.
std::map<std::string, int> Listed(const FatalityLevelData& catalogue, const FatalityLevelData::LevelData& level) {
    // Entries that share a name are added up, so counts of 1 and 2 give 3. An entry with a count
    // of 0 still leaves its name in the map, and would then not match a level that has no such
    // station.
    std::map<std::string, int> listed;
    for (const FatalityLevelData::FatalityReferance& station : level.fatalities) {
        listed[catalogue.fatalities.at(station.fatalityId).fatalityName] += station.count;
    }
    return listed;
}

TEST(FatalityCatalogue, TakesEachStationsNameIconsAndPriorityFromItsTemplate) {
    TestKolvark game;
    for (const FatalityLevelData::FatalityInfo& info : Catalogue().fatalities) {
        SCOPED_TRACE(info.guid);
        const auto& station = *Assets::Load<SceneObject>(info.guid).GetComponent<Station>();
        EXPECT_EQ(info.fatalityName, station.Name());
        EXPECT_FALSE(info.fatalityName.empty());
        EXPECT_TRUE(info.icon);
        try {
            EXPECT_EQ(info.icon.Get(), station.Icon());
            EXPECT_EQ(info.roundedIcon.Get(), station.RoundedIcon());
            EXPECT_EQ(info.priority, station.Priority());
        } catch (const NotSupportedError&) {
            // A station without icons or priority of its own has them in its entry.
            EXPECT_TRUE(info.roundedIcon);
            EXPECT_GT(info.priority, 0);
        }
    }
}

TEST(FatalityCatalogue, KeepsWhatItGivesItselfAndRefusesATemplateWithoutAStation) {
    TestKolvark game;
    // The name and priority are given and the icon is not, so filling must supply only what is
    // missing.
    FatalityLevelData::FatalityInfo renamed{
        .fatalityName = "Sawmill", .guid = "templates/stations/table_saw", .priority = 9};
    renamed.FillFromTemplate();
    EXPECT_EQ(renamed.fatalityName, "Sawmill");
    EXPECT_EQ(renamed.priority, 9);
    EXPECT_TRUE(renamed.icon);

    FatalityLevelData::FatalityInfo notAStation{.guid = "templates/stations/parts/marker"};
    EXPECT_THROW(notAStation.FillFromTemplate(), ContentError);
}

TEST(FatalityCatalogue, HasAnEntryForEveryLevelFileAndForNothingElse) {
    TestKolvark game;
    std::vector<std::string> listed;
    for (const FatalityLevelData::LevelData& level : Catalogue().data) listed.push_back(level.guid);
    // The catalogue may list levels in any order, so only its copy is sorted. A level listed twice
    // still fails, since the lists are compared entry by entry.
    std::ranges::sort(listed);
    std::vector<std::string> files;
    for (const std::string& name : TemplatesIn("levels", "base")) files.push_back("levels/" + name);
    EXPECT_EQ(listed, files);
}

/// One level file a case: each boots the game with its level.
class EveryLevelFile : public testing::TestWithParam<std::string> {};

TEST_P(EveryLevelFile, PlacesTheStationsThatTheCatalogueListsForIt) {
    const std::string file = "levels/" + GetParam();
    TestKolvark game(TestKolvark::Options{.level = file});
    const auto& levels = Catalogue().data;
    const auto entry = std::ranges::find(levels, file, &FatalityLevelData::LevelData::guid);
    ASSERT_NE(entry, levels.end());
    game.RunSeconds(0.1f);
    std::map<std::string, int> placed;
    // Stations that are switched off are counted too, as a level need not have them all active at
    // the start.
    for (const Station* station : game.Player().GetComponentsInChildren<Station>(Inactive::Include)) {
        ++placed[station->Name()];
    }
    // Comparing whole maps also catches a station that is placed but not listed.
    EXPECT_EQ(placed, Listed(Catalogue(), *entry));
}

// The files are listed when the tests are registered, before any game exists. File names become
// test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FatalityCatalogue, EveryLevelFile, testing::ValuesIn(TemplatesIn("levels", "base")),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Varkel::Kolvark
