/*
 * Covers three small components that sit beside the stations: one that reports whether a camera
 * sees its object, one that holds references to character templates, and one that lists the
 * characters in its trigger. The tests are independent, and each builds its own scene from inline
 * JSON.
 */
#include "fatalities/props/extra_models.h"
#include "fatalities/props/hundred_buttons_fatality.h"
#include "fatalities/props/visibility.h"
#include "platform/scene/transform.h"
#include "support/test_arena.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace Varkel::Kolvark {
namespace {

TEST(Visibility, FollowsWhetherAnyCameraSeesItsObject) {
    TestEngine engine;
    TestScreen screen;
    engine.Spawn(R"({"components": {"Camera": {}}})");
    SceneObject& box = engine.Spawn(R"({"mesh": {"box": [1, 1, 1]}, "components": {"Visibility": {}}})");
    const Visibility& visibility = *box.GetComponent<Visibility>();
    std::vector<bool> seen;
    // The camera keeps its default pose, looking along +z from the origin, so 5 and 8 are in view
    // and -5 is behind it.
    for (float z : {5.f, -5.f, 8.f}) {
        box.GetTransform().SetPosition({0, 0, z});
        engine.RunFrame();
        screen.Draw();
        // Visibility comes from drawing, so the frame after Draw is the one that lets the
        // component show the new result.
        engine.RunFrame();
        seen.push_back(visibility.IsVisible());
    }
    EXPECT_THAT(seen, testing::ElementsAre(true, false, true));
}

TEST(ExtraModels, ACopiedCharacterStillPointsAtTheTemplatesAndNotIntoItself) {
    TestEngine engine;
    auto& models = engine.Spawn<ExtraModels>(R"({"components": {"ExtraModels": {
        "accordion": "templates/characters/extra/accordion", "bound": "templates/characters/extra/bound",
        "skelly": "templates/characters/extra/skelly", "valentinesDayKissOfDeathEnemy": "templates/characters/extra/kisser"}}})");
    auto& copy = Instantiate(models);
    for (const auto* pair : {&models, &copy}) {
        for (const Ref<SceneObject>* model :
             {&pair->accordion, &pair->bound, &pair->skelly, &pair->valentinesDayKissOfDeathEnemy}) {
            ASSERT_TRUE(*model);
            // Different roots mean the model lies outside the holder's own hierarchy, for the
            // original and for the copy.
            EXPECT_NE(&(*model)->GetTransform().Root(), &pair->GetTransform().Root());
        }
    }
    // Copying the holder shares the template and does not clone it.
    EXPECT_EQ(copy.valentinesDayKissOfDeathEnemy.Get(), models.valentinesDayKissOfDeathEnemy.Get());
    // Each model stands on its own in the level.
    SceneObject& kisser = Instantiate(*copy.valentinesDayKissOfDeathEnemy, Placement{});
    EXPECT_TRUE(kisser.ActiveInHierarchy());
}

TEST(HundredButtonsFatality, ListsWhoIsInItsTriggerAndNeverStarts) {
    TestArena arena(
        R"("buttons": { "template": { "components": { "HundredButtonsFatality": { "characterTrigger": "Zone" } },
        "children": { "Zone": { "boxCollider": { "size": [6, 6, 6], "center": [0, 3, 0], "isTrigger": true } } } },
        "position": [0, 0, 0] })");
    HoldableCharacter& inside = arena.SpawnEnemy({0, 0, 0});
    // The zone is 6 wide and centred on x 0, so it ends at 3 and this enemy at 15 is well outside.
    arena.SpawnEnemy({15, 0, 0});
    arena.RunSeconds(0.5f);
    auto& buttons = arena.Get<HundredButtonsFatality>("buttons");
    int listed = 0;
    for (HoldableCharacter& character : buttons.Detector()) {
        EXPECT_EQ(&character, &inside);
        ++listed;
    }
    EXPECT_EQ(listed, 1);
    EXPECT_FALSE(buttons.TryStart());
}

}  // namespace
}  // namespace Varkel::Kolvark
