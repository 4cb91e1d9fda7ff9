/*
 * Follows the fish of a piranha pool from swimming to biting, and the pool's eating state as the
 * victim is pushed down. Fish are found by parent: under the pool they swim, under the victim they
 * bite. Eating depends on real pushes and runs out after eatTime, while the visibility of biting
 * fish depends on the waterline.
 */
#include "fatalities/pools/pirana_mini_game.h"

#include "fatalities/pools/piranha.h"
#include "platform/particles/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/station_fixture.h"

namespace Varkel::Kolvark {
namespace {

class PiranhaPool : public StationFixture<PiranaMiniGame> {
protected:
    // The keys override values of the station template, so a derived fixture can change the pool
    // before it is built.
    explicit PiranhaPool(std::string keys = {}) : StationFixture("templates/stations/piranha_pool", std::move(keys)) {}

    std::vector<Piranha*> Fish() const { return pool.GetComponentsInChildren<Piranha>(Inactive::Include); }
    // Inactive ones are included, so a fish that is switched off still counts as a biter.
    std::vector<Piranha*> Biters() const { return game.Victim().GetComponentsInChildren<Piranha>(Inactive::Include); }
    static bool Shown(const Piranha* fish) {
        // A fish counts as shown only if all its meshes are enabled; one that is partly hidden
        // does not.
        return std::ranges::all_of(fish->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include),
                                   [](const SkinnedMeshRenderer* mesh) { return mesh->Enabled(); });
    }

    PiranaMiniGame& pool = Station();
};

class APoolOfTwoAndAHalf : public PiranhaPool {
protected:
    APoolOfTwoAndAHalf() : PiranhaPool(R"("components": { "PiranaMiniGame": { "piranhaCount": 2.5 } })") {}
};

// A count of 2.5 is rounded up, so 3 fish swim.
TEST_F(APoolOfTwoAndAHalf, LetsInTheNextWholeNumberOfFish) {
    EXPECT_EQ(Fish().size(), 3u);
    for (Piranha* fish : Fish()) EXPECT_TRUE(fish->canMove);
}

TEST_F(PiranhaPool, SplashesWhilePushedDownAndStopsItsEatTimeAfterTheLastPush) {
    ASSERT_TRUE(game.Bring());
    game.RunSeconds(pool.initialCooldown + 0.1f);
    EXPECT_FALSE(pool.IsEating());

    game.TapOnce();  // A tap's descent leaves the height change at 0, which is not a push.
    game.RunSeconds(pool.movementManager.inputDescendTime / 2);
    EXPECT_FALSE(pool.IsEating());

    game.Press();
    ASSERT_TRUE(game.RunUntil([&] { return pool.IsEating(); }, 1));
    game.RunSeconds(pool.eatTime * 2);
    EXPECT_TRUE(pool.IsEating()) << "Each push down starts the wait anew.";
    EXPECT_TRUE(pool.suEffeck->IsPlaying());

    game.finger.Up();
    // Brackets the end of the wait: 0.1 before eatTime has passed since the release the pool still
    // eats, and 0.1 after it no longer does.
    game.RunSeconds(pool.eatTime - 0.1f);
    EXPECT_TRUE(pool.IsEating());
    game.RunSeconds(0.2f);
    EXPECT_FALSE(pool.IsEating());
}

TEST_F(PiranhaPool, FishBiteAfterAMomentAndShowOnlyUnderWater) {
    ASSERT_TRUE(game.Bring());
    // Cutting opens between 0.8 and 1.2 seconds after the victim is brought, and by 1.7 the first
    // fish have moved over to the victim.
    game.RunSeconds(0.8f);
    EXPECT_FALSE(pool.CanCut());
    game.RunSeconds(0.4f);
    EXPECT_TRUE(pool.CanCut());
    EXPECT_TRUE(Biters().empty());
    game.RunSeconds(0.5f);
    const std::vector<Piranha*> biters = Biters();
    ASSERT_FALSE(biters.empty());
    for (Piranha* fish : biters) {
        EXPECT_FALSE(fish->canMove);
        EXPECT_FALSE(Shown(fish)) << "Above the water.";
    }

    game.Press();
    ASSERT_TRUE(game.RunUntil([&] { return std::ranges::any_of(Biters(), &Shown); }, 5));
    const float waterline = pool.movementManager.GetWorldBottomPoint(pool).y;
    // Fish go under at different times, so only those shown by now are held to the waterline, with
    // 1.5 allowed for their distance from it.
    for (Piranha* fish : Biters()) {
        if (Shown(fish)) {
            EXPECT_LT(fish->GetTransform().Position().y, waterline + 1.5f);
        }
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
