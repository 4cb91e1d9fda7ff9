/*
 * Checks containers that hand out copies of an original object and take them back for reuse, and a
 * selector that picks indices by weight. The pool and the cache deactivate what is returned,
 * reactivate what they hand out and must cope with objects destroyed in the meantime.
 */
#include "core/containers/pool.h"
#include "core/containers/prefab_cache.h"
#include "core/containers/weighted_selector.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using testing::ThrowsMessage;

struct Pools : testing::Test {
    TestEngine engine;
    Transform& original = engine.Spawn<Transform>("{}", Vector3(1, 2, 3));
    Transform& parent = engine.Spawn<Transform>("{}", Vector3(10, 0, 0));
};

TEST_F(Pools, APoolReusesTheLatestLiveObject) {
    EXPECT_THROW(Pool<Transform>().New(nullptr), NullReferenceError);
    // Giving the pool its original also deactivates that object, while copies taken from it are
    // active.
    Pool<Transform> pool(original);
    EXPECT_FALSE(original.GetSceneObject().ActiveSelf());

    Transform* copies[] = {&pool.New(nullptr), &pool.New(nullptr), &pool.New(nullptr)};
    EXPECT_TRUE(copies[0]->GetSceneObject().ActiveSelf());
    for (Transform* copy : copies) pool.Recycle(*copy);
    EXPECT_FALSE(copies[1]->GetSceneObject().ActiveSelf());
    // The copy returned last would be the next one out. Destroyed, it must be passed over in
    // favour of copies[1], and the repeated Init must not lose the stored copies.
    copies[2]->GetSceneObject().DestroyImmediate();
    pool.Init();

    EXPECT_EQ(&pool.New(&parent), copies[1]);
    EXPECT_TRUE(copies[1]->GetSceneObject().ActiveSelf());
    // The original's position (1, 2, 3) is applied relative to the parent at x = 10.
    EXPECT_THAT(copies[1]->Position(), IsNear({11, 2, 3}));
}

TEST_F(Pools, ACacheKnowsWhichCopiesAreOut) {
    PrefabCache<Transform> cache(true, true);
    Transform& copy = cache.Pop(original, nullptr);
    Transform& doomed = cache.Pop(original, nullptr);
    cache.Push(copy);
    EXPECT_FALSE(copy.GetSceneObject().ActiveSelf());
    // After the first Push the copy is no longer out, so returning it twice is an error.
    EXPECT_THAT([&] { cache.Push(copy); },
                ThrowsMessage<InvalidOperationError>("Reference of specified instance cannot be found."));

    EXPECT_EQ(&cache.Pop(original, &parent), &copy);
    EXPECT_TRUE(copy.GetSceneObject().ActiveSelf());
    doomed.GetSceneObject().DestroyImmediate();
    // Takes back everything still out. The destroyed copy among them must not disturb this.
    cache.CacheAllInstances();
    EXPECT_FALSE(cache.ContainsInstance(copy));
    cache.EnsureCount(original, 3, &parent);
    EXPECT_EQ(parent.ChildCount(), 3);

    EXPECT_THAT(
        [&] { PrefabCache<Transform>(true, false).TryPush(copy); },
        ThrowsMessage<InvalidOperationError>("This function works only if keepInstanceReferences property true."));
}

TEST(WeightedSelector, PicksInProportionToTheWeights) {
    TestEngine engine;
    WeightedSelector selector(std::vector<float>{1, 0, 3});
    std::array<int, 3> picks{};
    // The weights add up to 4, so index 0 is due 1000 of 4000 picks. at() turns an index out of
    // range into an exception.
    for (int i = 0; i < 4000; ++i) ++picks.at(selector.SelectNext());
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[1], 0);
    selector.SelectAndReset();
    EXPECT_EQ(selector.SelectNext(), 0);
}

}  // namespace
}  // namespace Varkel
