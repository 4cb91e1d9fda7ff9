/*
 * Takes a special event from its start-menu button to the unlock, and checks what three finished
 * ads bring, what the switch undoes and when the button is offered. The fixture picks the event by
 * hand, so its tests do not wait for a date or remote settings, while the last test leaves the
 * choice to the remote settings. The helpers look up menus, events and item sets at each call, so
 * they can be used again after a restart.
 */
#include "meta/events/special_event.h"
#include "control/themes/environment.h"
#include "control/themes/level_theme_asset.h"
#include "flow/items/item_set.h"
#include "flow/menus/level_start_menu.h"
#include "meta/events/special_event_menu.h"
#include "meta/events/special_event_menu_extension.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "platform/services/local_ads.h"
#include "platform/ui/layout/grid_layout.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

using Outcome = LocalAds::Outcome;

// Ids may have gaps, so the scan runs up to Capacity and asks ContainsKey before it reads a slot.
// The first match wins. A missing name throws, which ends the test instead of letting it compare
// against a made-up id.
int IdOf(const ItemSet& set, std::string_view name) {
    for (int id = 0; id < set.items.Capacity(); ++id) {
        if (set.items.ContainsKey(id) && set.items[id].name == name) return id;
    }
    throw ArgumentError(std::string(name));
}

// A cell can be a child of the grid and still be switched off, so ChildCount alone would not tell
// how many are shown.
int ShownCells(const SpecialEventMenu& menu, SpecialEventMenu::ItemKind kind) {
    const Transform& grid = menu.gridLayouts.at(kind).grid->GetTransform();
    int shown = 0;
    for (int i = 0; i < grid.ChildCount(); ++i) shown += grid.GetChild(i).GetSceneObject().ActiveSelf() ? 1 : 0;
    return shown;
}

/// The event menu, opened from its start-menu button on the first level.
struct WinterEvent : testing::Test {
    // Members are built before this body runs, so game is ready although it is declared last. Each
    // test body starts with the event menu open.
    WinterEvent() { Open(); }

    void Open() {
        game.AwaitMenu<LevelStartMenu>();
        SpecialEventMenuExtension& extension = *Ref(Scene::FindAll<SpecialEventMenuExtension>().at(0));
        // The event has to be set before PrepareSpecialEvent, and both come before the tap on the
        // button.
        extension.availableEvent = extension.events.at(0);
        extension.PrepareSpecialEvent();
        game.Tap("SpecialEvent/Button");
        game.AwaitMenu<SpecialEventMenu>();
    }

    SpecialEventMenu& Menu() const { return *Ref(game.Top<SpecialEventMenu>()); }
    SpecialEvent& Event() const { return *Ref(Scene::FindAll<SpecialEvent>().at(0)); }
    const ItemSet& Skins() const { return *Ref(Assets::Load<ItemSet>("items/hand_skins")); }
    const ItemSet& Weapons() const { return *Ref(Assets::Load<ItemSet>("items/weapons")); }
    const ItemSet& Sceneries() const { return *Ref(Assets::Load<ItemSet>("catalogues/event_environments")); }
    int EquippedScenery() const { return game.Progress().GetItemSet(Sceneries()).EquippedItem(); }

    TestKolvark game;
};

TEST_F(WinterEvent, ShowsItsItemsAndUnlocksEverythingAtTheThirdWatchedAdOnly) {
    EXPECT_EQ(ShownCells(Menu(), SpecialEventMenu::hand_index), 2);
    EXPECT_EQ(ShownCells(Menu(), SpecialEventMenu::weapon_index), 5);  // The event power-ups.
    EXPECT_EQ(ShownCells(Menu(), SpecialEventMenu::environment_index), 1);
    EXPECT_EQ(game.TextOf("Weapons/Grid/Cell/Count"), "3");
    EXPECT_EQ(game.TextOf("Claim/Count"), "0/3");
    // The player may already own some, so the reward is checked as a gain over this number: 3, as
    // the cell shows.
    const int kisses = game.Progress().GetQuantityItemSet(Weapons())[IdOf(Weapons(), "KissOfDeath")];

    // Two of these four ads finish, so the count stands at 2 of 3 and nothing is handed out yet.
    for (const Outcome outcome : {Outcome::Finish, Outcome::Skip, Outcome::Fail, Outcome::Finish}) {
        Engine::Get<LocalAds>().Script(outcome);
        game.Tap("Panel/Claim");
        game.RunSeconds(0.3f);
    }
    EXPECT_EQ(Event().GetAdCount(game.Context()), 2);
    EXPECT_FALSE(Event().IsEventPurchased(game.Context()));
    EXPECT_FALSE(game.Progress().GetItemSet(Skins()).HasItem(IdOf(Skins(), "Unicorn")));

    Engine::Get<LocalAds>().Script(Outcome::Finish);
    game.Tap("Panel/Claim");
    game.RunSeconds(0.3f);
    EXPECT_TRUE(Event().IsEventPurchased(game.Context()));
    EXPECT_TRUE(SpecialEvent::IsAnyEventPurchased(game.Context()));
    const ItemSetData& skins = game.Progress().GetItemSet(Skins());
    EXPECT_TRUE(skins.HasItem(IdOf(Skins(), "Unicorn")));
    EXPECT_EQ(skins.EquippedItem(), IdOf(Skins(), "Frost")) << "the last hand is worn";
    EXPECT_EQ(game.Progress().GetQuantityItemSet(Weapons())[IdOf(Weapons(), "KissOfDeath")], kisses + 3);
    EXPECT_EQ(EquippedScenery(), IdOf(Sceneries(), "Snowfield"));
    // This compares addresses, so loading the path again must give the very asset that the
    // environment uses.
    EXPECT_EQ(Environment::GetForPlayer(game.Player()).Theme(), &*Ref(Assets::Load<LevelThemeAsset>("themes/frost")));

    // The splash gives way to the switch and the shop.
    game.RunSeconds(4);
    EXPECT_TRUE(TestPointer::CanTap("Panel/Toggle"));
    EXPECT_TRUE(TestPointer::CanTap("Panel/Shop"));
    EXPECT_FALSE(TestPointer::CanTap("Panel/Claim"));
}

TEST_F(WinterEvent, TheSwitchBringsBackTheEarlierSceneryAndTheUnlockSurvivesARestart) {
    // Read before the ads, because the third one puts on Snowfield and the switch must later
    // return to this id.
    const int before = EquippedScenery();
    for (int ad = 0; ad < 3; ++ad) {
        Engine::Get<LocalAds>().Script(Outcome::Finish);
        game.Tap("Panel/Claim");
        game.RunSeconds(0.3f);
    }
    game.Tap("Panel/Toggle");
    EXPECT_EQ(EquippedScenery(), before);
    EXPECT_FALSE(Menu().enableDisableToggle.IsEnable);
    // This second tap leaves the event switched on, which is the state expected again after the
    // restart.
    game.Tap("Panel/Toggle");
    EXPECT_EQ(EquippedScenery(), IdOf(Sceneries(), "Snowfield"));
    EXPECT_EQ(SpecialEvent::GetLastEquippedEnvItemId(game.Context()), before);

    game.Tap("Panel/Close");
    game.AwaitMenu<LevelStartMenu>();
    game.Restart();
    Open();
    EXPECT_TRUE(Event().IsEventPurchased(game.Context()));
    EXPECT_TRUE(Menu().enableDisableToggle.IsEnable);
    EXPECT_TRUE(TestPointer::CanTap("Panel/Toggle"));
}

}  // namespace
}  // namespace Varkel::Kolvark

namespace Varkel::Kolvark {
namespace {

TEST_F(WinterEvent, LastsASeason) {
    const TimeSpan span = Event().eventEndTime.GetDatetime() - Event().eventStartTime.GetDatetime();
    EXPECT_GE(span.Days(), 80);
    EXPECT_LE(span.Days(), 100);
}

/// The start menu offers the event that the remote settings name, from their start level on, while they switch it on.
TEST(SpecialEventButton, ComesUpFromTheRemoteStartLevelForTheNamedEventOnly) {
    struct Case {
        int levelNumber;
        const char* remote;
        bool shown;
    };
    // The tests' clock stands in June, outside the winter the event is made for, so the remote dates move it.
    const auto on = [](const char* name, bool enabled) {
        // Doubled braces print as single ones. The placeholders take enabled first and name
        // second, the reverse of the lambda's parameters. A bool prints as true or false, which
        // JSON accepts without quotes.
        return fmt::format(R"({{ "special_event_enabled": {}, "special_event_active": "{}",
                                 "special_event_start_level": 5, "special_event_start": "06/01/2026 12:00 AM",
                                 "special_event_end": "09/01/2026 12:00 AM" }})",
                           enabled, name);
    };
    // The cases keep bare pointers into these strings, so the strings must outlive the loop.
    const std::string named = on("winter_festival", true), off = on("winter_festival", false),
                      other = on("valentines_day", true);
    // With a start level of 5, level 4 is one too early and level 5 is just enough. Level 9 is
    // past it, so there only the switch or the other event's name can hide the button.
    for (const auto& [levelNumber, remote, shown] : std::vector<Case>{
             {4, named.c_str(), false}, {5, named.c_str(), true}, {9, off.c_str(), false}, {9, other.c_str(), false}}) {
        SCOPED_TRACE(fmt::format("level {}, {}", levelNumber, remote));
        TestKolvark game({.levelNumber = levelNumber, .remote = remote});
        game.AwaitMenu<LevelStartMenu>();
        EXPECT_EQ(TestPointer::CanTap("SpecialEvent/Button"), shown);
        if (!shown) continue;
        game.Tap("SpecialEvent/Button");
        game.AwaitMenu<SpecialEventMenu>();
        EXPECT_TRUE(TestPointer::CanTap("Panel/Claim"));
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
