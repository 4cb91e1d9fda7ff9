#include "characters/character/character_head_bar.h"
#include "characters/character/holdable_character.h"
#include "control/camera/camera_controller.h"
#include "control/menus/hud/steering_hint.h"
#include "control/menus/hud/weapon_in_view.h"
#include "control/showcase/cpi_nametag.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/run/multiplier.h"
#include "fatalities/run/stack.h"
#include "flow/items/item_set.h"
#include "flow/market/base_market_menu.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/generic_menu.h"
#include "flow/menus/level_fail_menu.h"
#include "flow/menus/level_start_menu.h"
#include "hand/hand_character.h"
#include "hand/status/hand_health_canvas.h"
#include "hand/status/hand_status_module.h"
#include "hand/weapons/carried_weapon_manager.h"
#include "hand/weapons/power_up_menu.h"
#include "meta/chests/chest_menu.h"
#include "meta/events/special_event.h"
#include "meta/events/special_event_menu.h"
#include "meta/events/special_event_menu_extension.h"
#include "meta/markets/incremental_menu.h"
#include "meta/markets/mini_market.h"
#include "meta/quests/quest_menu.h"
#include "meta/quests/quest_menu_item.h"
#include "platform/assets/assets.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/services/local_ads.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/pointer/pointer_router.h"
#include "platform/ui/text/text_3d.h"
#include "platform/ui/widgets/label.h"
#include "support/test_kolvark.h"
#include "support/test_screen.h"

namespace Varkel::Kolvark {
namespace {

/// The layout is made for 1080 x 1920 and scaled so that this area fits the window.
float PixelsPerReferencePixel(Vector2Int size) {
    return std::min(size.x / 1080.f, size.y / 1920.f);
}

/// What is wrong with the targets that can be pressed now, of the menus named in `menus` or of all: too low to hit,
/// partly off the window, or on top of another one.
std::vector<std::string> TargetFaults(Vector2Int size, const std::vector<std::string>& menus = {}) {
    constexpr float kLowestTarget = 120;
    constexpr float kSlack = 0.5f;
    const Rect window{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    std::vector<std::pair<std::string, Rect>> targets;
    for (const Pressable& pressable : Engine::Get<PointerRouter>().Pressables()) {
        const std::string path = pressable.object->Path();
        const auto isOf = [&](const std::string& menu) { return path.starts_with(menu + "/"); };
        if (menus.empty() || std::ranges::any_of(menus, isOf)) {
            targets.emplace_back(path, RectTransform::Of(*pressable.object).ScreenRect());
        }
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
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const Rect& other = targets[j].second;
            const Rect shrunk{rect.x + kSlack, rect.y + kSlack, rect.width - 2 * kSlack, rect.height - 2 * kSlack};
            const auto within = [](const Rect& inner, const Rect& outer) {
                return outer.x <= inner.x && outer.y <= inner.y && outer.XMax() >= inner.XMax() &&
                       outer.YMax() >= inner.YMax();
            };
            // A target may lie on a larger one behind it, such as a screen that is pressed anywhere.
            const bool nested = within(rect, other) || within(other, rect);
            if (shrunk.Overlaps(other) && !nested) faults.push_back(name + " overlaps " + targets[j].first);
        }
    }
    return faults;
}

constexpr Vector2Int kSizes[] = {{540, 960}, {540, 1260}};

/// The screen pixels of what an element shows: the letters of a label, else its whole rectangle.
Rect ShownRect(const Component& element) {
    const RectTransform& rect = RectTransform::Of(element);
    const auto* label = element.GetComponent<Label>();
    return label ? rect.ScreenRectOf(label->TextBounds()) : rect.ScreenRect();
}

/// Each pair of shown elements, one from each list, that overlap on the screen or come closer than `gap` pixels.
std::vector<std::string> Overlaps(const std::vector<const Component*>& these,
                                  const std::vector<const Component*>& those, float gap = 0) {
    const float slack = 0.5f - gap;
    std::vector<std::string> found;
    for (const Component* one : these) {
        if (!one->GetSceneObject().ActiveInHierarchy()) continue;
        const Rect a = ShownRect(*one);
        const Rect shrunk{a.x + slack, a.y + slack, a.width - 2 * slack, a.height - 2 * slack};
        for (const Component* other : those) {
            if (other->GetSceneObject().ActiveInHierarchy() && shrunk.Overlaps(ShownRect(*other)))
                found.push_back(one->GetSceneObject().Path() + " overlaps " + other->GetSceneObject().Path());
        }
    }
    return found;
}

/// Those of `elements` that are seen: shown, and not faded out by a group they are in.
std::vector<const Component*> Seen(const std::vector<const Component*>& elements) {
    std::vector<const Component*> seen;
    for (const Component* element : elements) {
        float alpha = element->GetSceneObject().ActiveInHierarchy() ? 1 : 0;
        for (const Transform* at = &element->GetTransform(); at && alpha > 0; at = at->Parent()) {
            if (const auto* group = at->GetComponent<CanvasGroup>()) alpha *= group->alpha;
        }
        if (alpha > 0) seen.push_back(element);
    }
    return seen;
}

/// Brings the start menu's event button up for the first event.
void ShowTheEvent() {
    SpecialEventMenuExtension& extension = *Ref(Scene::FindAll<SpecialEventMenuExtension>().at(0));
    extension.availableEvent = extension.events.at(0);
    extension.PrepareSpecialEvent();
}

std::vector<const Component*> Hearts() {
    std::vector<const Component*> hearts;
    const HandHealthCanvas& canvas = *Ref(Scene::FindFirst<HandHealthCanvas>());
    for (int i = 0; i < canvas.healths.Count(); ++i) hearts.push_back(&canvas.healths[i]);
    return hearts;
}

/// Two of every weapon, so that the panel is as wide as it gets.
void StockEveryWeapon(AGameProgress& progress) {
    ItemSet& weapons = Assets::Load<ItemSet>("items/weapons");
    for (const auto [id, item] : weapons.items.AllPairs()) progress.GetQuantityItemSet(weapons).Set(id, 2);
}

/// The buttons of the weapons panel.
std::vector<const Component*> WeaponButtons() {
    std::vector<const Component*> buttons;
    for (const PowerUpMenu* menu : Scene::FindAll<PowerUpMenu>()) {
        for (int i = 0; i < menu->buttons.Count(); ++i) buttons.push_back(&menu->buttons[i]);
    }
    return buttons;
}

TEST(ScreenLayout, HintsAndTheWeaponsLeaveTheHeartsInView) {
    for (const Vector2Int& size : kSizes) {
        SCOPED_TRACE(size.y);
        TestKolvark game({.levelNumber = 3, .progress = StockEveryWeapon});
        TestScreen screen(size);
        game.TapToPlay();
        std::vector<const Component*> shown;
        for (const char* hint : {"templates/weapons/parts/swipe_hint", "templates/end_run/trail"}) {
            SceneObject& object = game.Spawn(hint);
            Ref(object.GetTransform().FindDescendant("Sign"))->GetSceneObject().SetActive(true);
            shown.push_back(&RectTransform::Of(*Ref(object.GetTransform().FindDescendant("Words"))));
        }
        std::ranges::copy(WeaponButtons(), std::back_inserter(shown));
        game.RunSeconds(1);
        screen.Draw();
        EXPECT_GT(shown.size(), 3u) << "the weapons panel shows the weapons";
        EXPECT_THAT(Overlaps(shown, Hearts()), testing::IsEmpty());
    }
}

TEST(ScreenLayout, ARowOfWeaponsLeavesTheSteeringHintClear) {
    for (const Vector2Int& size : kSizes) {
        SCOPED_TRACE(size.y);
        // Eight weapons in stock make a row wider than the window.
        TestKolvark game({.levelNumber = 3, .progress = [](AGameProgress& progress) {
                              ItemSet& weapons = Assets::Load<ItemSet>("items/weapons");
                              int owned = 0;
                              for (const auto [id, item] : weapons.items.AllPairs()) {
                                  if (owned++ < 8) progress.GetQuantityItemSet(weapons).Set(id, 2);
                              }
                          }});
        TestScreen screen(size);
        game.TapToPlay();
        game.RunSeconds(1);
        screen.Draw();
        std::vector<const Component*> weapons;
        for (const PowerUpMenu* menu : Scene::FindAll<PowerUpMenu>()) {
            for (int i = 0; i < menu->buttons.Count(); ++i) {
                weapons.push_back(&menu->buttons[i]);
                if (const Transform* count = menu->buttons[i].GetTransform().Find("Count"))
                    weapons.push_back(&RectTransform::Of(*count));
            }
        }
        ASSERT_GE(weapons.size(), 16u) << "the panel shows the eight weapons";
        std::vector<const Component*> hint;
        const Transform& steering = Ref(Ref(Scene::FindFirst<SteeringHint>())->group)->GetTransform();
        for (const char* part : {"Words", "Track", "Dive", "Down", "Caption", "Touch", "Touch/Finger"})
            hint.push_back(&RectTransform::Of(*Ref(steering.Find(part))));
        EXPECT_THAT(Overlaps(hint, weapons, 4 * PixelsPerReferencePixel(size)), testing::IsEmpty());
    }
}

/// A weapon that is used up offers more for an ad on a pill that stands out of its button, and the counts of the
/// weapons beside it stand out of theirs; neither reaches onto the buttons beside, above or below its own.
TEST(ScreenLayout, TheOfferOfAUsedUpWeaponLeavesTheCountsBesideItInView) {
    for (const Vector2Int& size : kSizes) {
        SCOPED_TRACE(size.y);
        // Every other weapon used up.
        TestKolvark game({.levelNumber = 3, .progress = [](AGameProgress& progress) {
                              ItemSet& weapons = Assets::Load<ItemSet>("items/weapons");
                              for (int index = 0; const auto [id, item] : weapons.items.AllPairs())
                                  progress.GetQuantityItemSet(weapons).Set(id, index++ % 2 == 0 ? 2 : 0);
                          }});
        TestScreen screen(size);
        game.TapToPlay();
        game.RunSeconds(1);
        screen.Draw();
        std::vector<Rect> offers, counts;
        for (const Component* button : WeaponButtons()) {
            for (const auto& [part, rects] : {std::pair{"Offer", &offers}, std::pair{"Count", &counts}}) {
                const Transform& badge = *Ref(button->GetTransform().Find(part));
                if (badge.GetSceneObject().ActiveInHierarchy()) rects->push_back(RectTransform::Of(badge).ScreenRect());
            }
        }
        ASSERT_GE(offers.size(), 4u) << "the panel offers the used-up weapons";
        ASSERT_GE(counts.size(), 4u);
        for (const Rect& offer : offers) {
            const Rect shrunk{offer.x + 0.5f, offer.y + 0.5f, offer.width - 1, offer.height - 1};
            for (const Rect& count : counts) {
                EXPECT_FALSE(shrunk.Overlaps(count)) << "an offer at " << offer.x << ", " << offer.y
                                                     << " covers the count at " << count.x << ", " << count.y;
            }
        }
        const std::vector<const Component*> buttons = WeaponButtons();
        for (const Component* button : buttons) {
            std::vector<const Component*> badges, others;
            for (const char* part : {"Count", "Offer"})
                badges.push_back(&RectTransform::Of(*Ref(button->GetTransform().Find(part))));
            std::ranges::copy_if(buttons, std::back_inserter(others),
                                 [&](const Component* other) { return other != button; });
            EXPECT_THAT(Overlaps(badges, others), testing::IsEmpty());
        }
    }
}

TEST(ScreenLayout, TheStartMenuLeavesTheHeartsAndItsButtonsInView) {
    for (const Vector2Int& size : kSizes) {
        SCOPED_TRACE(size.y);
        // Far enough in for the level strip, the missions and the upgrades all to show.
        TestKolvark game({.levelNumber = 6});
        TestScreen screen(size);
        game.AwaitMenu<LevelStartMenu>();
        game.RunSeconds(1);
        screen.Draw();
        const Transform& start = Ref(Scene::FindFirst<LevelStartMenu>())->GetTransform();
        const auto parts = [&](std::initializer_list<const char*> names) {
            std::vector<const Component*> found;
            for (const char* name : names) {
                if (const Transform* part = start.Find(name)) found.push_back(&RectTransform::Of(*part));
            }
            return found;
        };
        const std::vector<const Component*> shown = parts({"Progress", "Quests/Button", "SpecialEvent/Button", "Shop"});
        EXPECT_GE(shown.size(), 3u) << "the start menu shows its strip and buttons";
        EXPECT_THAT(Overlaps(shown, Hearts()), testing::IsEmpty());

        // The upgrade cards come up beside the missions and event buttons, and cover neither them nor their names.
        std::vector<const Component*> upgrades;
        for (const IncrementalMenu* menu : Scene::FindAll<IncrementalMenu>())
            upgrades.push_back(&RectTransform::Of(*Ref(menu->GetTransform().Find("Panel"))));
        ASSERT_FALSE(upgrades.empty()) << "the upgrades show on this level";
        ASSERT_TRUE(Ref(start.Find("Quests/Button"))->GetSceneObject().ActiveInHierarchy());
        EXPECT_THAT(Overlaps(parts({"Quests/Button", "Quests/Button/Name", "SpecialEvent/Button"}), upgrades),
                    testing::IsEmpty());
    }
}

TEST(ScreenLayout, TheMarketsBeforeALevelLeaveTheStartMenusButtonsInView) {
    // The third level is a standard one with the market, the eighth a bonus level that begins with a weapon choice.
    for (const int levelNumber : {3, 8}) {
        for (const Vector2Int& size : kSizes) {
            SCOPED_TRACE(testing::Message() << "level " << levelNumber << ", height " << size.y);
            TestKolvark game(TestKolvark::Options{.level = TestKolvark::kRealLevels, .levelNumber = levelNumber});
            TestScreen screen(size);
            game.AwaitMenu<LevelStartMenu>();
            ShowTheEvent();
            game.RunSeconds(3);
            screen.Draw();
            const Transform& start = Ref(Scene::FindFirst<LevelStartMenu>())->GetTransform();
            std::vector<const Component*> buttons;
            for (const char* name : {"Progress", "Quests/Button", "Quests/Button/Name", "SpecialEvent/Button",
                                     "SpecialEvent/Button/Time", "NoThanks/NoThanks"}) {
                if (const Transform* part = start.Find(name)) buttons.push_back(&RectTransform::Of(*part));
            }
            std::vector<const Component*> panels;
            for (const MiniMarket* market : Scene::FindAll<MiniMarket>()) {
                if (market->IsActiveAndEnabled())
                    panels.push_back(&RectTransform::Of(*Ref(market->GetTransform().Find("Panel"))));
            }
            ASSERT_EQ(panels.size(), 1u) << "one market shows";
            ASSERT_TRUE(Ref(start.Find("SpecialEvent/Button"))->GetSceneObject().ActiveInHierarchy());
            EXPECT_THAT(Overlaps(buttons, panels), testing::IsEmpty());
            EXPECT_THAT(TargetFaults(size), testing::IsEmpty());
        }
    }
}

TEST(ScreenLayout, TheEventMenuAndItsButtonKeepTheirTargetsWholeAndApart) {
    for (const Vector2Int& size : kSizes) {
        SCOPED_TRACE(size.y);
        TestKolvark game;
        TestScreen screen(size);
        game.AwaitMenu<LevelStartMenu>();
        ShowTheEvent();
        game.RunSeconds(0.5f);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());

        game.Tap("SpecialEvent/Button");
        game.AwaitMenu<SpecialEventMenu>();
        game.RunSeconds(0.5f);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());

        // Nor do the icons of the event's items cover the names of their rows.
        const Transform& panel = *Ref(Ref(Scene::FindFirst<SpecialEventMenu>())->GetTransform().Find("Panel"));
        std::vector<const Component*> names, icons;
        for (const char* row : {"Hands", "Weapons", "Scenery"}) {
            const Transform& part = *Ref(panel.Find(row));
            names.push_back(&RectTransform::Of(*Ref(part.Find("Caption"))));
            for (const Transform* cell : Ref(part.Find("Grid"))->Children()) {
                if (cell->GetSceneObject().ActiveSelf()) icons.push_back(&RectTransform::Of(*cell));
            }
        }
        ASSERT_GE(icons.size(), 8u) << "the event's hands, its five weapons and its scenery";
        EXPECT_THAT(Overlaps(names, icons), testing::IsEmpty());
    }
}

/// The panels of the offers before a level, shown or not.
std::vector<const Component*> MarketPanels() {
    std::vector<const Component*> panels;
    for (const MiniMarket* market : Scene::FindAll<MiniMarket>())
        panels.push_back(&RectTransform::Of(*Ref(market->GetTransform().Find("Panel"))));
    return panels;
}

/// The parts of the hint of how to steer.
std::vector<const Component*> SteeringHintParts() {
    const Transform& steering = Ref(Ref(Scene::FindFirst<SteeringHint>())->group)->GetTransform();
    std::vector<const Component*> hint;
    for (const char* part : {"Words", "Track", "Dive", "Caption", "Touch"})
        hint.push_back(&RectTransform::Of(*Ref(steering.Find(part))));
    return hint;
}

/// The offers before a level stand in for the tap that starts it, and the hint of how to steer waits until they have
/// faded out once they are put away: on a bonus level, where a choice of weapons begins the level, until it has begun.
TEST(ScreenLayout, TheSteeringHintStaysClearOfTheOffersBeforeALevel) {
    struct Case {
        int levelNumber;
        const char* wayOut;
    };
    for (const auto& [levelNumber, wayOut] : {Case{3, "Panel/Close"}, Case{8, "NoThanks/NoThanks"}}) {
        for (const Vector2Int& size : kSizes) {
            SCOPED_TRACE(testing::Message() << "level " << levelNumber << ", height " << size.y);
            TestKolvark game(TestKolvark::Options{.level = TestKolvark::kRealLevels, .levelNumber = levelNumber});
            TestScreen screen(size);
            game.AwaitMenu<LevelStartMenu>();
            const std::vector<const Component*> hint = SteeringHintParts();
            const std::vector<const Component*> panels = MarketPanels();

            game.RunSeconds(1);
            screen.Draw();
            ASSERT_FALSE(Seen(panels).empty()) << "the offers show";
            EXPECT_THAT(Overlaps(Seen(hint), Seen(panels)), testing::IsEmpty());

            game.RunSeconds(2);  // Until the way out has come.
            EXPECT_THAT(Overlaps(Seen(hint), Seen(panels)), testing::IsEmpty());
            game.finger.Tap(wayOut);
            for (int frame = 0; frame < 30; ++frame) {
                game.RunFrame();
                EXPECT_THAT(Overlaps(Seen(hint), Seen(panels)), testing::IsEmpty()) << "frame " << frame;
            }
            if (levelNumber == 8) {
                ASSERT_TRUE(game.Top<GameHud>()) << "the level has begun";
            }
            EXPECT_TRUE(Seen(panels).empty()) << "the offers have gone";
            EXPECT_FALSE(Seen(hint).empty()) << "the hint shows";
        }
    }
}

/// The golf show takes the hand before the player has steered and tells them what to do with its own hint, so the
/// hint of how to steer makes way for it.
TEST(ScreenLayout, TheSteeringHintMakesWayForAShowsHint) {
    TestKolvark game(TestKolvark::Options{.level = "levels/golf_show"});
    game.TapToPlay();
    game.RunSeconds(1);
    const std::vector<const Component*> steering = SteeringHintParts();
    ASSERT_FALSE(Seen(steering).empty()) << "the hint of how to steer shows before the show";

    float shownFor = 0;
    float bothFor = 0;
    for (float waited = 0; waited < 12; waited += game.frameSeconds) {
        game.RunFrame();
        if (!game.ShowsAHint()) continue;
        shownFor += game.frameSeconds;
        if (!Seen(steering).empty()) bothFor += game.frameSeconds;
    }
    ASSERT_GT(shownFor, 0) << "the show's hint came up";
    EXPECT_EQ(bothFor, 0) << "seconds with both hints on the screen";
}

/// A station puts the weapons panel away as it takes over, and its hint comes up only once the panel has gone.
TEST(ScreenLayout, AStationsHintWaitsUntilTheWeaponsPanelHasGone) {
    for (const Vector2Int& size : kSizes) {
        SCOPED_TRACE(size.y);
        TestKolvark game({.levelNumber = 3, .progress = StockEveryWeapon});
        TestScreen screen(size);
        game.TapToPlay();
        game.RunSeconds(1);
        const std::vector<const Component*> weapons = WeaponButtons();
        ASSERT_FALSE(Seen(weapons).empty()) << "the weapons panel shows";

        SceneObject& object = game.Spawn("templates/stations/parts/hold_hint");
        const Transform& sign = *Ref(object.GetTransform().FindDescendant("Sign"));
        std::vector<const Component*> hint;
        for (const char* part : {"Words", "Finger", "Ripple"})
            hint.push_back(&RectTransform::Of(*Ref(sign.Find(part))));
        CarriedWeaponManager& manager = *Ref(game.Hand().weaponManagers.carriedWeaponManager);
        manager.hudManager.SetMenuOpen(manager, false);
        Ref(object.GetComponent<AReusableItem>())->Play();
        for (int frame = 0; frame < 30; ++frame) {
            game.RunFrame();
            EXPECT_THAT(Overlaps(Seen(hint), Seen(weapons)), testing::IsEmpty()) << "frame " << frame;
        }
        screen.Draw();
        EXPECT_TRUE(Seen(weapons).empty()) << "the panel has gone";
        EXPECT_EQ(Seen(hint).size(), hint.size()) << "the hint shows";
    }
}

TEST(ScreenLayout, TheEventButtonsTimeLeftStaysOnTheButtonHoweverLong) {
    // Years of days left make the longest texts.
    for (const char* end : {"12/31/2030 11:00 PM", "12/31/2999 11:00 PM"}) {
        for (const Vector2Int& size : kSizes) {
            SCOPED_TRACE(testing::Message() << end << ", height " << size.y);
            TestKolvark game({.levelNumber = 6});
            TestScreen screen(size);
            game.AwaitMenu<LevelStartMenu>();
            SpecialEventMenuExtension& extension = *Ref(Scene::FindAll<SpecialEventMenuExtension>().at(0));
            extension.events.at(0)->eventEndTime.SetDateTime(end);
            ShowTheEvent();
            game.RunSeconds(0.5f);
            screen.Draw();
            const Transform& button = *Ref(extension.GetTransform().Find("Button"));
            const Label& time = *Ref(button.Find("Time"))->GetComponent<Label>();
            ASSERT_TRUE(time.GetSceneObject().ActiveInHierarchy());
            EXPECT_THAT(time.text, testing::MatchesRegex("[0-9]+D/[0-9]+H"));
            const Rect text = ShownRect(time);
            const Rect face = RectTransform::Of(button).ScreenRect();
            EXPECT_GT(text.width, 0);
            EXPECT_GE(text.x + 0.5f, face.x) << time.text;
            EXPECT_LE(text.XMax() - 0.5f, face.XMax()) << time.text;
        }
    }
}

TEST(ScreenLayout, TheQuestMenuKeepsItsTargetsWholeAndApart) {
    for (const Vector2Int& size : kSizes) {
        SCOPED_TRACE(size.y);
        TestKolvark game({.levelNumber = 3});
        TestScreen screen(size);
        game.AwaitMenu<LevelStartMenu>();
        game.RunSeconds(0.5f);
        screen.Draw();
        // The shop's offers, which may come up over the start menu, are judged where they are made.
        EXPECT_THAT(TargetFaults(size, {"level_start", "hud"}), testing::IsEmpty());

        game.Tap("Quests/Button");
        game.AwaitMenu<QuestMenu>();
        game.RunSeconds(0.5f);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());
        // The title's pill, whose shadow and lip reach past its rectangle, keeps clear of the close button.
        const Transform& panel = *Ref(Ref(Scene::FindFirst<QuestMenu>())->GetTransform().Find("Panel"));
        const Rect title = RectTransform::Of(*Ref(panel.Find("Header"))).ScreenRect();
        const Rect close = RectTransform::Of(*Ref(panel.Find("Back"))).ScreenRect();
        EXPECT_LE(title.XMax() + 80 * PixelsPerReferencePixel(size), close.x);

        // The day page, once the splash of the unlock has gone.
        for (int ad = 0; ad < 2; ++ad) {
            Engine::Get<LocalAds>().Script(LocalAds::Outcome::Finish);
            game.Tap("Unlock/Watch");
            game.RunSeconds(0.3f);
        }
        game.RunSeconds(4);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());

        // Each mission done, so that its text stands beside its Done button.
        std::vector<const Component*> texts, buttons;
        for (QuestMenuItem* row : Scene::FindAll<QuestMenuItem>()) {
            row->SetState(QuestMenuItem::COMPLETED_STATE, 0);
            texts.push_back(row->styledTexts.at(0).Get());
            buttons.push_back(&RectTransform::Of(*Ref(row->GetTransform().Find("Done"))));
        }
        game.RunSeconds(0.5f);
        screen.Draw();
        ASSERT_FALSE(texts.empty());
        // The button swells as it pulses and casts a shadow beyond its rectangle.
        EXPECT_THAT(Overlaps(texts, buttons, 28 * PixelsPerReferencePixel(size)), testing::IsEmpty());
    }
}

TEST(ScreenLayout, TheFailScreenAndTheSettingsKeepTheirTargetsWholeAndApart) {
    for (const Vector2Int& size : kSizes) {
        for (const bool wounded : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.y << (wounded ? ", with a refill" : ""));
            // Wounds that carry over bring the offer of a refill.
            TestKolvark game({.levelNumber = 3, .remote = wounded ? R"({ "global_health_mode": true })" : "{}"});
            TestScreen screen(size);
            game.TapToPlay();
            if (wounded) {
                HandStatusModule& status = game.Hand().StatusModule();
                status.TakeDamage(game.Hand(), status.TotalHealht() * 0.6f);
            }
            game.Game().LooseGame();
            game.AwaitMenu<LevelFailMenu>();
            game.RunSeconds(3);
            screen.Draw();
            EXPECT_THAT(TargetFaults(size), testing::IsEmpty());
        }

        TestKolvark game({.levelNumber = 3});
        TestScreen screen(size);
        game.TapToPlay();
        game.Tap("Settings");
        game.RunSeconds(0.5f);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());
    }
}

TEST(ScreenLayout, EveryPageOfTheShopKeepsItsTargetsWholeAndApart) {
    // Only the first size: on the taller one a test tap on the start menu's Shop does not open it yet.
    for (const Vector2Int& size : {kSizes[0]}) {
        SCOPED_TRACE(size.y);
        TestKolvark game({.levelNumber = 4});
        TestScreen screen(size);
        game.AwaitMenu<LevelStartMenu>();
        game.Tap("Shop");
        game.AwaitMenu<BaseMarketMenu>();
        std::vector<Ref<RectTransform>> tabs;
        for (const Pressable& pressable : Engine::Get<PointerRouter>().Pressables()) {
            if (pressable.object->Path().find("Tabs/Tab") != std::string::npos)
                tabs.emplace_back(RectTransform::Of(*pressable.object));
        }
        game.RunSeconds(1);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());
        // The other pages, among them the one of skins for ads.
        ASSERT_EQ(tabs.size(), 2u);
        for (const Ref<RectTransform>& tab : tabs) {
            game.finger.Tap(*tab);
            game.RunSeconds(1);
            screen.Draw();
            EXPECT_THAT(TargetFaults(size), testing::IsEmpty());
        }
    }
}

TEST(ScreenLayout, TheChestRoomKeepsItsTargetsWholeAndApartBeforeAndAfterItsKeysAreSpent) {
    for (const Vector2Int& size : kSizes) {
        SCOPED_TRACE(size.y);
        const auto threeKeys = [](AGameProgress& progress) {
            progress.GetQuantityItemSet(Assets::Load<ItemSet>("items/chest_keys")).Set(0, 3);
        };
        TestKolvark game({.progress = threeKeys});
        TestScreen screen(size);
        game.TapToPlay();
        game.Win();
        game.AwaitMenu<ChestMenu>();
        game.RunSeconds(0.5f);
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());

        for (int chest = 0; chest < 3; ++chest) {
            game.Tap(fmt::format("Chest{}", chest));
            game.RunSeconds(2);
            if (!game.Top<GenericMenu>()) continue;  // The best prize has a screen of its own.
            screen.Draw();
            EXPECT_THAT(TargetFaults(size), testing::IsEmpty());
            game.Tap("Claim");
            game.AwaitMenu<ChestMenu>();
        }
        game.RunSeconds(3);  // Until the offer of more keys and its way out have come.
        screen.Draw();
        EXPECT_THAT(TargetFaults(size), testing::IsEmpty());
    }
}

/// The narrowest portrait window the game holds, beside the one it opens at.
constexpr Vector2Int kPortraitSizes[] = {{540, 960}, {420, 980}};

/// The screen pixels around what a renderer in the world shows, seen by the main camera.
Rect ScreenRectOf(const Renderer& renderer) {
    const Camera& camera = *Ref(Camera::Main());
    const Bounds bounds = renderer.GetBounds();
    Vector2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector2 point = ToVector2(camera.WorldToScreenPoint(bounds.center + bounds.extents * sign));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

bool Apart(const Rect& one, const Rect& other) {
    const Rect shrunk{one.x + 0.5f, one.y + 0.5f, one.width - 1, one.height - 1};
    return !shrunk.Overlaps(other);
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.XMax() <= outer.XMax() + 0.5f &&
           inner.YMax() <= outer.YMax() + 0.5f;
}

/// Stops the level's camera rig and moves its camera, turned as it is, so that `point` comes to lie at `pixel`.
void Aim(const TestKolvark& game, Vector3 point, Vector2 pixel) {
    CameraController& rig = *CameraController::FindOrCreateForLevel<CameraController>(game.Player());
    rig.SetEnabled(false);
    Camera& camera = *Ref(Camera::Main());
    Transform& view = camera.GetTransform();
    const float distance = glm::length(point - view.Position());
    view.SetPosition(point - camera.ScreenPointToRay(pixel).direction * distance);
}

/// The level that brings the name tags, a second into its play.
struct NameTagLevel {
    explicit NameTagLevel(Vector2Int size) : screen(size) {
        game.TapToPlay();
        game.RunSeconds(1);
    }
    TestKolvark game{TestKolvark::Options{.level = TestKolvark::kRealLevels, .levelNumber = 20}};
    TestScreen screen;
};

/// Runs `check` on that level at each portrait size, with its name tags.
template <typename Check>
void AtEachPortraitSize(Check check) {
    for (const Vector2Int& size : kPortraitSizes) {
        SCOPED_TRACE(size.x);
        NameTagLevel level(size);
        check(size, level.game, level.screen, Scene::FindAll<CPINametag>());
    }
}

/// The hand takes the enemy by its hip, as a dive would.
void Carry(TestKolvark& game, HoldableCharacter& enemy) {
    Holdable::HoldPiece piece;
    Rigidbody& hip = enemy.bodyReferences.Hip();
    game.Hand().ResetLastReleseTime();
    ASSERT_TRUE(game.Hand().HoldPiece(*Ref(Holdable::TryGetPiece(&hip, &piece)), piece, hip, HandJoint::Mode::Default));
}

/// The screen pixels around all that the renderers at and below `object` show.
Rect ScreenRectOfAll(const Transform& object) {
    std::optional<Rect> total;
    for (const Renderer* part : object.GetComponentsInChildren<Renderer>()) {
        const Rect rect = ScreenRectOf(*part);
        total = total ? Rect::FromMinMax(glm::min(total->Min(), rect.Min()), glm::max(total->Max(), rect.Max())) : rect;
    }
    EXPECT_TRUE(total) << "nothing shows at " << object.GetSceneObject().Name();
    return total.value_or(Rect{});
}

/// The names over the enemies and the hand's grip bar stay below the enemy counter and inside the window, however
/// the view comes to put them there.
TEST(ScreenLayout, NameTagsAndTheGripBarStayClearOfTheCounterAndInTheWindow) {
    AtEachPortraitSize([](Vector2Int size, TestKolvark& game, TestScreen& screen,
                          const std::vector<CPINametag*>& tags) {
        const Rect window{0, 0, float(size.x), float(size.y)};
        const Rect counter =
            RectTransform::Of(*Ref(Ref(game.Top<GameHud>())->GetTransform().Find("Enemies"))).ScreenRect();
        ASSERT_FALSE(tags.empty());
        const Transform& tag = *Ref(tags.at(0)->GetTransform().Find("Tag"));
        for (const Vector2& pixel : {counter.Center(), Vector2(window.width - 2, window.height / 2), Vector2(2, 200)}) {
            SCOPED_TRACE(testing::Message() << "aimed at " << pixel.x << ", " << pixel.y);
            Aim(game, tag.Position(), pixel);
            game.RunFrame();
            screen.Draw();
            const Rect shown = ScreenRectOfAll(tag);  // The name with its flag and its bar.
            EXPECT_TRUE(Apart(shown, counter))
                << "the tag's top at " << shown.YMax() << ", the counter's foot at " << counter.y;
            EXPECT_TRUE(Within(shown, window)) << shown.x << " to " << shown.XMax();
            game.RunSeconds(0.5f);  // Back where it was.
        }

        ASSERT_NO_FATAL_FAILURE(Carry(game, *Ref(tags.at(0)->chr)));
        game.RunSeconds(0.2f);
        const Transform& bar = *Ref(game.Hand().GetTransform().FindDescendant("HoldBar"));
        ASSERT_TRUE(Ref(bar.GetComponent<Canvas>())->Enabled()) << "the bar shows while the hand holds the enemy";
        Aim(game, bar.Position(), counter.Center());
        game.RunFrame();
        screen.Draw();
        const Rect shown = RectTransform::Of(bar).ScreenRect();
        EXPECT_TRUE(Apart(shown, counter))
            << "the bar's top at " << shown.YMax() << ", the counter's foot at " << counter.y;
    });
}

/// The grip bar over the hand, the name of the enemy it carries and the alert that pops up over an enemy the hand
/// comes near are all drawn about the same height over their heads; none of them covers another.
TEST(ScreenLayout, TheGripBarTheNameOfTheCarriedEnemyAndAnAlertKeepApart) {
    AtEachPortraitSize([](Vector2Int, TestKolvark& game, TestScreen& screen, const std::vector<CPINametag*>& tags) {
        ASSERT_GE(tags.size(), 2u);

        ASSERT_NO_FATAL_FAILURE(Carry(game, *Ref(tags.at(0)->chr)));
        const Transform& bar = *Ref(game.Hand().GetTransform().FindDescendant("HoldBar"));
        const Transform& carriedTag = *Ref(tags.at(0)->GetTransform().Find("Tag"));
        for (int frame = 0; frame < 60; ++frame) {
            game.RunFrame();
            if (frame % 10 != 9) continue;
            screen.Draw();
            EXPECT_TRUE(Apart(RectTransform::Of(bar).ScreenRect(), ScreenRectOfAll(carriedTag))) << "frame " << frame;
        }

        // The alert over another enemy's head, where the hand's warning puts it, and the stars of the harm it does.
        const Transform& head = tags.at(1)->GetTransform();
        SceneObject& alert = game.Spawn("templates/characters/alert", head.Position() + Vector3(0, 2.5f, 0));
        const Transform& tag = *Ref(head.Find("Tag"));
        const Canvas& stars =
            *Ref(Ref(Ref(tags.at(1)->chr)->GetTransform().GetComponentInChildren<CharacterHeadBar>())->canvas);
        for (int frame = 0; frame < 30; ++frame) {
            game.RunFrame();
            if (frame % 10 != 9) continue;
            screen.Draw();
            EXPECT_TRUE(Apart(ScreenRectOfAll(alert.GetTransform()), ScreenRectOfAll(tag))) << "frame " << frame;
            ASSERT_TRUE(stars.IsActiveAndEnabled());
            EXPECT_TRUE(Apart(RectTransform::Of(stars).ScreenRect(), ScreenRectOfAll(tag))) << "frame " << frame;
        }
    });
}

/// The name of an enemy that has gone out of the view, past the foot or a side of the window, stays over that enemy
/// and so out of view too: it is not pulled in, alone and in front of everything, as one that is in view would be.
TEST(ScreenLayout, TheNameOfAnEnemyOutOfViewStaysWithIt) {
    TestKolvark game(TestKolvark::Options{.level = TestKolvark::kRealLevels, .levelNumber = 20});
    TestScreen screen({420, 980});
    game.TapToPlay();
    game.RunSeconds(1);
    const std::vector<CPINametag*> tags = Scene::FindAll<CPINametag>();
    ASSERT_FALSE(tags.empty());
    const Transform& head = tags.at(0)->GetTransform();
    const Transform& tag = *Ref(head.Find("Tag"));
    // Its own place over the head, where it stands when nothing moves it aside (in view it may stand over the stars).
    const Vector3 rest =
        Ref(Assets::Load<SceneObject>("templates/characters/name_tag").GetTransform().Find("Tag"))->LocalPosition();
    for (const Vector2& pixel : {Vector2(210, -250), Vector2(-120, 490), Vector2(540, 300)}) {
        SCOPED_TRACE(testing::Message() << "the head at " << pixel.x << ", " << pixel.y);
        Aim(game, head.Position(), pixel);
        game.RunFrame();
        EXPECT_LT(glm::length(tag.LocalPosition() - rest), 1e-3f);
        game.RunSeconds(0.5f);
    }
}

/// A hint whose words take two lines keeps them clear of the pointing finger and its ripple, all through its motion.
TEST(ScreenLayout, TheSecondLineOfAHintStaysClearOfItsPointer) {
    struct Case {
        const char* hint;
        const char* words;
    };
    for (const auto& [hint, words] : {Case{"templates/stations/parts/tap_hint", "Tap to lift the arrow!"},
                                      Case{"templates/stations/parts/hold_hint", "Swipe into the cars!"}}) {
        for (const Vector2Int& size : kPortraitSizes) {
            SCOPED_TRACE(testing::Message() << hint << ", " << size.x);
            TestKolvark game;
            TestScreen screen(size);
            game.TapToPlay();
            SceneObject& object = game.Spawn(hint);
            const Transform& sign = *Ref(object.GetTransform().FindDescendant("Sign"));
            Label& text = *Ref(Ref(sign.Find("Words"))->GetComponent<Label>());
            text.text = words;
            Ref(object.GetComponent<AReusableItem>())->Play();
            std::vector<const Component*> pointer;
            for (const char* part : {"Finger", "Ripple"}) pointer.push_back(&RectTransform::Of(*Ref(sign.Find(part))));
            game.RunSeconds(0.3f);
            ASSERT_GT(ShownRect(text).height, 1.5f * 84 * PixelsPerReferencePixel(size)) << "two lines";
            for (int frame = 0; frame < 100; ++frame) {
                game.RunFrame();
                EXPECT_THAT(Overlaps({&text}, Seen(pointer)), testing::IsEmpty()) << "frame " << frame;
            }
            screen.Draw();
        }
    }
}

/// The count of the heap in a stack run stands where it covers none of the labels of the gates ahead.
TEST(ScreenLayout, TheHeapsCountLeavesTheGatesAheadReadable) {
    for (const Vector2Int& size : kPortraitSizes) {
        SCOPED_TRACE(size.x);
        TestKolvark game(TestKolvark::Options{.level = TestKolvark::kRealLevels, .levelNumber = 30});
        TestScreen screen(size);
        game.TapToPlay();
        game.Press();
        Stack& heap = *Ref(Scene::FindFirst<Stack>());
        const Text3D& count = *Ref(heap.stackText);
        int looked = 0;
        for (int moment = 0; moment < 40 && count.GetSceneObject().ActiveInHierarchy(); ++moment) {
            // Straight down the middle goes through both gates of a pair: a heap big enough for the worst of them.
            if (heap.stackNumber < 200) heap.IncreaseStack(200);
            game.RunSeconds(0.25f);
            const float handAt = game.Hand().GetTransform().Position().z;
            for (const Multiplier* gate : Scene::FindAll<Multiplier>()) {
                const Text3D& label = *Ref(gate->text);
                if (label.GetTransform().Position().z < handAt + 2) continue;  // Passed, or being passed.
                ++looked;
                EXPECT_TRUE(Apart(ScreenRectOf(count), ScreenRectOf(label)))
                    << "the count " << count.text << " over " << label.text << " at " << moment * 0.25f << " s";
            }
        }
        screen.Draw();
        EXPECT_GT(looked, 20);
    }
}

/// In flight the weapons panel keeps to a strip along the foot of the window, below the figure in the hand and the
/// rings of the stations, however many weapons it holds. It rests against the right edge, where the newest weapons
/// are; those that do not fit are reached by swiping the strip.
TEST(ScreenLayout, TheWeaponsPanelInFlightKeepsBelowTheFigureAndTheRings) {
    for (const Vector2Int& size : kPortraitSizes) {
        SCOPED_TRACE(size.x);
        TestKolvark game({.levelNumber = 3, .progress = StockEveryWeapon});
        TestScreen screen(size);
        game.TapToPlay();
        game.Press();
        game.RunSeconds(1);
        screen.Draw();
        const std::vector<const Component*> weapons = Seen(WeaponButtons());
        ASSERT_GE(weapons.size(), 10u) << "the panel holds every weapon";
        const PowerUpMenu& menu = *Ref(Scene::FindFirst<PowerUpMenu>());
        const Rect strip = RectTransform::Of(*Ref(menu.GetTransform().Find("Panel"))).ScreenRect();
        // What the strip shows is cut to it; the weapon's counts and offers stand out of their buttons within it.
        EXPECT_LE(strip.YMax(), size.y * 0.15f);
        for (const Component* weapon : weapons) {
            for (const char* part : {"Count", "Offer"}) {
                const Rect badge = RectTransform::Of(*Ref(weapon->GetTransform().Find(part))).ScreenRect();
                EXPECT_LE(badge.YMax(), strip.YMax() + 0.5f) << part;
            }
        }
        // The newest is in view, and a swipe along the strip brings the first into view.
        EXPECT_LE(RectTransform::Of(*weapons.back()).ScreenRect().XMax(), float(size.x) + 0.5f);
        const Component& first = *weapons.front();
        EXPECT_LT(RectTransform::Of(first).ScreenRect().x, 0) << "the first one is out of view";
        game.finger.Up();
        game.finger.Drag({size.x * 0.2f, strip.Center().y}, {size.x * 0.95f, strip.Center().y});
        game.RunSeconds(1);
        EXPECT_GE(RectTransform::Of(first).ScreenRect().x, -0.5f);
    }
}

/// A level that shows off a weapon on a stand brings that weapon's button into view, wherever it lies in the strip.
TEST(ScreenLayout, TheWeaponOnShowHasItsButtonInView) {
    for (const Vector2Int& size : kPortraitSizes) {
        SCOPED_TRACE(size.x);
        TestKolvark game({.levelNumber = 3, .progress = StockEveryWeapon});
        TestScreen screen(size);
        game.TapToPlay();
        game.Spawn("templates/props/stands/gloves", {6, 0, 12});
        game.RunSeconds(1);
        screen.Draw();
        const PowerUpMenu& menu = *Ref(Scene::FindFirst<PowerUpMenu>());
        const Transform& gloves = *Ref(menu.GetTransform().FindDescendant("Gloves"));
        const Rect button = RectTransform::Of(gloves).ScreenRect();
        EXPECT_GE(button.x, -0.5f);
        EXPECT_LE(button.XMax(), float(size.x) + 0.5f);
    }
}

/// A level that brings a weapon shows it on its stand from the start, well inside the edges of a narrow screen.
TEST(ScreenLayout, TheWeaponStandOfALevelIsInViewFromItsStart) {
    for (const char* level : {"levels/love", "levels/cow", "levels/eater", "levels/cupid", "levels/kiss",
                              "levels/golf_swing", "levels/blade", "levels/chainsaw", "levels/gloves", "levels/laser",
                              "levels/mallet", "levels/money_gun", "levels/taser"}) {
        SCOPED_TRACE(level);
        TestKolvark game(TestKolvark::Options{.level = level});
        TestScreen screen({420, 980});
        game.TapToPlay();
        game.RunSeconds(1);
        const WeaponInView& stand = *Ref(Scene::FindFirst<WeaponInView>());
        EXPECT_TRUE(OnScreen(Ref(stand.GetTransform().Find("Model"))->Position(), 0.08f));
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
