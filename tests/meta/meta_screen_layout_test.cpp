/*
 * Measures the pressable targets of the level start, special event and quest menus at two window
 * sizes, and expects none to be too low, cut off or covered. Each test boots a game, sets the
 * screen size, moves through the menus by taps and draws. Only then does it ask for the faults,
 * because the rectangles are read from the live pointer router and not from the layout data. An
 * empty fault list is the pass condition.
 */
#include "flow/menus/level_start_menu.h"
#include "meta/events/special_event_menu.h"
#include "meta/events/special_event_menu_extension.h"
#include "meta/quests/quest_menu.h"
#include "platform/scene/scene.h"
#include "platform/services/local_ads.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/pointer/pointer_router.h"
#include "support/test_kolvark.h"
#include "support/test_screen.h"

namespace Varkel::Kolvark {
namespace {

/// The layout is made for 1080 x 1920 and scaled so that this area fits the window.
float PixelsPerReferencePixel(Vector2Int size) {
    // The tighter side decides the scale: 540 x 1260 gives min(0.5, 0.656) = 0.5, so the extra
    // height does not enlarge anything.
    return std::min(size.x / 1080.f, size.y / 1920.f);
}

/// What is wrong with the targets that can be pressed now: too low to hit, partly off the window, or on top of
/// another one.
std::vector<std::string> TargetFaults(Vector2Int size) {
    // In reference pixels. Both tested sizes scale by 0.5, so a target needs 60 window pixels, and
    // 59.5 still passes with the slack.
    constexpr float kLowestTarget = 120;
    constexpr float kSlack = 0.5f;
    const Rect window{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    std::vector<std::pair<std::string, Rect>> targets;
    for (const Pressable& pressable : Engine::Get<PointerRouter>().Pressables()) {
        targets.emplace_back(pressable.object->Path(), RectTransform::Of(*pressable.object).ScreenRect());
    }

    std::vector<std::string> faults;
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto& [name, rect] = targets[i];
        if (rect.height + kSlack < kLowestTarget * PixelsPerReferencePixel(size))
            faults.push_back(name + " is too low");
        if (rect.x < -kSlack || rect.y < -kSlack || rect.XMax() > window.width + kSlack ||
            rect.YMax() > window.height + kSlack) {
            faults.push_back(name + " leaves the window");
        }
        // Starting after i compares each pair once and keeps a target from being compared with
        // itself.
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const Rect& other = targets[j].second;
            // Shrinking by the slack lets neighbours share an edge, or cross it by a rounding
            // error, without counting as an overlap.
            const Rect shrunk{rect.x + kSlack, rect.y + kSlack, rect.width - 2 * kSlack, rect.height - 2 * kSlack};
            // Only an earlier target lying wholly inside a later one is accepted, so the order in
            // which the router lists its targets matters.
            const bool nested =
                other.x <= rect.x && other.y <= rect.y && other.XMax() >= rect.XMax() && other.YMax() >= rect.YMax();
            if (shrunk.Overlaps(other) && !nested) faults.push_back(name + " overlaps " + targets[j].first);
        }
    }
    return faults;
}

// Same width, but the second is 300 pixels taller than the scaled layout needs.
constexpr Vector2Int kSizes[] = {{540, 960}, {540, 1260}};

TEST(MetaScreenLayout, TheEventMenuAndItsButtonKeepTheirTargetsWholeAndApart) {
    for (const Vector2Int& size : kSizes) {
        // The height is enough to tell the two runs apart, as the width is the same.
        SCOPED_TRACE(size.y);
        TestKolvark game;
        TestScreen screen(size);
        game.AwaitMenu<LevelStartMenu>();
        SpecialEventMenuExtension& extension = *Ref(Scene::FindAll<SpecialEventMenuExtension>().at(0));
        // The event is put in by hand and then prepared, which gives the start menu the button
        // tapped below.
        extension.availableEvent = extension.events.at(0);
        extension.PrepareSpecialEvent();
        game.RunSeconds(0.5f);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());

        game.Tap("SpecialEvent/Button");
        game.AwaitMenu<SpecialEventMenu>();
        game.RunSeconds(0.5f);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());
    }
}

TEST(MetaScreenLayout, TheQuestMenuKeepsItsTargetsWholeAndApart) {
    for (const Vector2Int& size : kSizes) {
        SCOPED_TRACE(size.y);
        // The quest button is not offered before level 3.
        TestKolvark game({.levelNumber = 3});
        TestScreen screen(size);
        game.AwaitMenu<LevelStartMenu>();
        game.RunSeconds(0.5f);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());

        game.Tap("Quests/Button");
        game.AwaitMenu<QuestMenu>();
        game.RunSeconds(0.5f);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());

        // The day page, once the splash of the unlock has gone.
        for (int ad = 0; ad < 2; ++ad) {
            // The outcome has to be scripted before the tap that plays the ad.
            Engine::Get<LocalAds>().Script(LocalAds::Outcome::Finish);
            game.Tap("Unlock/Watch");
            game.RunSeconds(0.3f);
        }
        game.RunSeconds(4);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
