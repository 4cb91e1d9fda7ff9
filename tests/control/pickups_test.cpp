/*
 * Builds small levels from JSON, runs them for some frames and checks health pickups, parts that
 * switch themselves off when made, and the name tags above enemies. The pickup tests share one
 * level with a heart in it and differ in a remote setting. The name tag tests share a level of
 * five enemies, and let a few frames pass before looking for the tags.
 */
#include "characters/character/holdable_character.h"
#include "control/pickups/collectable_health.h"
#include "control/pickups/deactivate_on_awake.h"
#include "control/showcase/cpi_nametag.h"
#include "hand/status/hand_status_module.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text/text_3d.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

/// The third level is the first in which the hand has health. The heart lies in the hand's way forward.
TestKolvark::Options HeartLevel(bool persistent) {
    return {.level = R"({ "heart": { "template": "templates/props/health_pickup", "position": [0, 0, 9] } })",
            .levelNumber = 3,
            .remote = persistent ? R"({ "global_health_mode": true })" : "{}"};
}

bool Shown(const SceneObject& object) {
    return object.ActiveSelf();
}

TEST(HealthPickup, HidesAtOnceUnlessWoundsCarryOver) {
    // The remote setting is the one thing that differs between the two runs: without it the heart
    // must be gone, with it the heart must stay. The trace tells which run failed.
    for (const bool persistent : {false, true}) {
        SCOPED_TRACE(persistent);
        TestKolvark game(HeartLevel(persistent));
        // The first physics steps come before the level has bound its hand.
        game.RunFrames(3);
        EXPECT_EQ(Shown(game.Get<CollectableHealth>("heart").GetSceneObject()), persistent);
    }
}

TEST(HealthPickup, HealsTheHandThatFliesIntoItOnce) {
    TestKolvark game(HeartLevel(true));
    game.TapToPlay();
    HandStatusModule& status = game.Hand().StatusModule();
    // The wound comes before the flight, or a full hand would leave the healing nothing to show.
    // The health is read back afterwards instead of being worked out from the damage.
    status.TakeDamage(game.Hand(), status.TotalHealht() * 0.6f);
    const float wounded = status.CurrentHealth();
    CollectableHealth& heart = game.Get<CollectableHealth>("heart");
    int collected = 0;
    game.Game().onHealthCollected.Add([&] { ++collected; });

    // The press sends the hand forward. Two seconds let it reach the heart and leave time for a
    // second, unwanted collection to be counted.
    game.Press();
    game.RunSeconds(2);
    EXPECT_FALSE(Shown(heart.GetSceneObject()));
    EXPECT_EQ(collected, 1);
    // Healing stops at the total: with a total of 100 the wound leaves 40, so a heart worth 30
    // gives 70 and one worth 80 gives 100.
    EXPECT_NEAR(status.CurrentHealth(), std::min(status.TotalHealht(), wounded + heart.healValue), 0.01);
}

TEST(HealthPickup, IgnoresTriggersAndOtherHands) {
    // The setting has to be on here, since without it the heart hides by itself and its state
    // would say nothing about the two bodies.
    TestKolvark game(HeartLevel(true));
    game.TapToPlay();
    CollectableHealth& heart = game.Get<CollectableHealth>("heart");
    // A trigger of the hand's own, such as its grab zone, and a body that is no hand.
    game.Spawn(
        R"({ "sphereCollider": { "radius": 1, "isTrigger": true }, "components": { "Rigidbody": { "isKinematic": true } } })",
        heart.GetTransform().Position() + Vector3{0, 3, 0});
    game.Spawn(R"({ "sphereCollider": { "radius": 1 }, "components": { "Rigidbody": { "isKinematic": true } } })",
               heart.GetTransform().Position() + Vector3{0, 3, 0});
    game.RunSeconds(0.5f);
    EXPECT_TRUE(Shown(heart.GetSceneObject()));
}

TEST(DeactivateOnAwake, SwitchesItsPartOffWhenMade) {
    TestKolvark game;
    SceneObject& made = game.Spawn(R"({ "children": { "Later": { "components": { "DeactivateOnAwake": {} } },
                                                      "Now": {} } })");
    // No frame runs after the spawn, so the part must already be off when Spawn returns. Its
    // sibling without the component shows that the parts are not simply all made inactive.
    EXPECT_FALSE(Ref(made.GetTransform().Find("Later"))->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Ref(made.GetTransform().Find("Now"))->GetSceneObject().ActiveSelf());
}

// Three override names for five enemies, so that e4 and e5 have to get theirs from the tag's own
// list.
constexpr const char* kTaggedLevel = R"({
  "tags": { "kind": "CPI", "Nametag": "templates/characters/name_tag", "nameOverrides": ["Ada", "Bo", "Cy"] },
  "e1": { "template": "templates/characters/enemy", "position": [-12, 0, 30] },
  "e2": { "template": "templates/characters/enemy", "position": [-6, 0, 30] },
  "e3": { "template": "templates/characters/enemy", "position": [0, 0, 30] },
  "e4": { "template": "templates/characters/enemy", "position": [6, 0, 30] },
  "e5": { "template": "templates/characters/enemy", "position": [12, 0, 30] } })";

// Keeps the order e1 to e5, which the checks on the override names rely on. An entry is null if an
// enemy has no tag below it, so test it before use.
std::vector<CPINametag*> TagsOf(const TestKolvark& game) {
    std::vector<CPINametag*> tags;
    for (const char* name : {"e1", "e2", "e3", "e4", "e5"}) {
        tags.push_back(game.Get<HoldableCharacter>(name).GetComponentInChildren<CPINametag>());
    }
    return tags;
}

TEST(NameTags, FollowEveryEnemyWithTheOverriddenNamesFirst) {
    TestKolvark game(kTaggedLevel);
    game.RunFrames(4);
    const std::vector<CPINametag*> tags = TagsOf(game);
    std::vector<std::string> names;
    for (CPINametag* tag : tags) {
        ASSERT_TRUE(tag);
        names.push_back(tag->nameText->text);
        EXPECT_TRUE(tag->flagRenderer->sprite);
        EXPECT_GT(tag->flagRenderer->GetTransform().LocalPosition().x, tag->flagOffset.x);
    }
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 3), testing::ElementsAre("Ada", "Bo", "Cy"));
    // The last two names are not fixed, so they need only come from the tag's own list.
    for (int k = 3; k < 5; ++k) EXPECT_THAT(tags[k]->characterNames, testing::Contains(names[k]));
}

TEST(NameTags, StepOneColourAFrameDownToTheLastAndSlideTheMask) {
    TestKolvark game(kTaggedLevel);
    game.RunFrames(4);
    CPINametag& tag = *TagsOf(game)[0];
    HoldableCharacter& enemy = game.Get<HoldableCharacter>("e1");
    // Taken before the damage, because the mask's slide is measured from where it stood at full
    // health.
    const float start = tag.HPBarMask->GetTransform().LocalPosition().x;
    ASSERT_EQ(tag.hpColors.size(), 4u);
    EXPECT_EQ(tag.HPBar->color, tag.hpColors[0].color);

    enemy.Damage(enemy.CurrentHealth() * 0.6f);
    std::vector<int> steps;
    for (int frame = 0; frame < 4; ++frame) {
        game.RunFrame();
        steps.push_back(tag.hpColorIndex);
    }
    // Four tenths left: below 0.75 and 0.5, not below 0.25.
    EXPECT_THAT(steps, testing::ElementsAre(1, 2, 2, 2));
    EXPECT_EQ(tag.HPBar->color, tag.hpColors[2].color);
    const float width = tag.HPBarMask->sprite->GetBounds().Size().x;
    // The mask slides by the lost share of its sprite's width: six tenths lost of a width of 2
    // moves it by 1.2.
    EXPECT_NEAR(tag.HPBarMask->GetTransform().LocalPosition().x, start + 0.6f * width, 1e-3);
}

TEST(NameTags, WarnOnceAndStayStillWithoutACharacter) {
    TestKolvark game;
    std::vector<std::string> warnings;
    // Set up before the spawn to catch warnings given while the tag is made, and declared after
    // the vector it writes to, so that it is destroyed first.
    const Log::Listener listener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    CPINametag& tag = game.Spawn<CPINametag>("templates/characters/name_tag");
    game.RunFrames(3);
    EXPECT_FALSE(tag.chr);
    EXPECT_EQ(tag.hpColorIndex, 0);
    // One entry after three frames means that the warning is not repeated each frame. Any other
    // warning would fail the check as well.
    EXPECT_THAT(warnings,
                testing::ElementsAre(testing::HasSubstr("CPI Nametag must be placed under a HoldableCharacter!")));
}

}  // namespace
}  // namespace Varkel::Kolvark
