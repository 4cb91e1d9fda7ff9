#include "fatalities/props/extra_models.h"
#include "fatalities/props/visibility.h"
#include "platform/scene/transform.h"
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
    for (float z : {5.f, -5.f, 8.f}) {
        box.GetTransform().SetPosition({0, 0, z});
        engine.RunFrame();
        screen.Draw();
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
            EXPECT_NE(&(*model)->GetTransform().Root(), &pair->GetTransform().Root());
        }
    }
    EXPECT_EQ(copy.valentinesDayKissOfDeathEnemy.Get(), models.valentinesDayKissOfDeathEnemy.Get());
    // Each model stands on its own in the level.
    SceneObject& kisser = Instantiate(*copy.valentinesDayKissOfDeathEnemy, Placement{});
    EXPECT_TRUE(kisser.ActiveInHierarchy());
}

}  // namespace
}  // namespace Varkel::Kolvark
