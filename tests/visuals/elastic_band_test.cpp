/*
 * Steps the mass-and-spring models by hand at first, checking how they are laid out, joined and
 * pulled, and then runs the component that feeds such a model from its transform and draws it as a
 * strip. The end point is the first mass and follows the moved object, while springs drag the
 * masses behind it along. The band is also collapsed, reopened and snapped, and its numbers must
 * stay finite throughout.
 */
#include "visuals/effects/elastic_band.h"

#include "support/test_engine.h"
#include "visuals/effects/circular_elastic_band_data.h"
#include "visuals/effects/elastic_band_graphics.h"
#include "visuals/effects/linear_elastic_band_data.h"
#include "visuals/effects/skinned_procedural.h"

namespace Varkel {
namespace {

// One sum stands for four tests: a NaN or infinity in any term leaves the sum NaN or infinite,
// even when opposite infinities meet.
bool IsFinite(const AElasticBandData& data) {
    return std::ranges::all_of(data.Masses, [](const Mass& mass) {
        return std::isfinite(mass.center.x + mass.center.y + mass.velocity.x + mass.velocity.y);
    });
}

TEST(ElasticBandData, ScalesDragDownTo80Percent) {
    // Between 0 and 10000 the scale falls in a straight line, so 5000 gives 1 - 0.2 / 2 = 0.9;
    // outside that range it is held at 1 or 0.8.
    const std::pair<float, float> cases[] = {{-5, 1}, {0, 1}, {5000, 0.9f}, {10000, 0.8f}, {20000, 0.8f}};
    for (const auto& [drag, scale] : cases) EXPECT_FLOAT_EQ(AElasticBandData::GetDragScale(drag), scale) << drag;
}

TEST(ElasticBandData, LaysAChainOutAndPutsItsEndsOnTheAnchors) {
    LinearElasticBandData band({7, 3, 0}, 5, 5, 10, 20, 1, 0);
    ASSERT_EQ(band.Masses.size(), 5u);
    ASSERT_EQ(band.Springs.size(), 4u);
    // Masses start 2 apart along x, so mass 2 lies at 4 and mass 3 at 6; the ends are then moved
    // to their anchors.
    EXPECT_EQ(band.Masses[2].center, Vector2(4, 0));
    EXPECT_EQ(band.Masses[3].center, Vector2(6, 0));
    EXPECT_FLOAT_EQ(band.Springs[3].restingLength, 2);
    EXPECT_EQ(band.StartPoint(), Vector2(0, 0));
    EXPECT_EQ(band.EndPoint(), Vector2(7, 3)) << "the first mass";
    EXPECT_EQ(band.Masses.front().mass, 1) << "whatever the mass asked for";

    const std::vector<Vector2>* first = &band.Points();
    band.Masses[1].center = {1, 1};
    // The same vector is refilled on a later call, so a reference kept from an earlier one changes
    // under its holder; copy it to keep old positions.
    EXPECT_EQ(&band.Points(), first);
    EXPECT_EQ(band.Points()[1], Vector2(1, 1));
}

TEST(ElasticBandData, JoinsEveryMassOfARingToEveryOther) {
    CircularElasticBandData ring({2, 2, 0}, 1, 4, 8, 10, 1, 0);
    std::vector<std::pair<int, int>> ends;
    // Four masses make 4 * 3 / 2 = 6 pairs, each joined once with the lower index first.
    for (const Spring& spring : ring.Springs) ends.emplace_back(spring.oneEnd, spring.otherEnd);
    EXPECT_THAT(ends, testing::ElementsAre(std::pair(0, 1), std::pair(0, 2), std::pair(0, 3), std::pair(1, 2),
                                           std::pair(1, 3), std::pair(2, 3)));
    EXPECT_EQ(ring.EndPoint(), Vector2(0, 0)) << "both ends are the first mass, put on the start anchor last";
    EXPECT_THAT(ToVector3(ring.Masses[1].center), IsNear({6, 4, 0}));
    EXPECT_THROW(ring.Snapback(true), NotSupportedError);
    EXPECT_EQ(CircularElasticBandData::CicularSmooth(ring.Points(), 3).size(), 12u);
}

TEST(ElasticBandData, StretchedSpringsPullBackAndASnappedBandStaysFinite) {
    TestEngine engine;
    LinearElasticBandData band({0, 0, 0}, 1, 10, 10, 50, 0, 0);
    band.SetEndPoint({20, 0});
    // Read after the end has moved, so any gain comes from the springs during the 50 steps, one
    // second in all.
    const float before = band.Masses[1].center.x;
    for (int i = 0; i < 50; ++i) band.Update(0.02f);
    EXPECT_GT(band.Masses[1].center.x, before + 1) << "pulled towards the end that was moved";
    EXPECT_EQ(band.Masses[0].center, Vector2(20, 0)) << "an end moves only when it is put";

    // Every mass on one point: no spring knows its direction, so none pushes.
    band.Snapback(true);
    EXPECT_EQ(band.GetSpringForce(3), Vector2(0));
    for (int i = 0; i < 20; ++i) band.Update(0.02f);
    EXPECT_TRUE(IsFinite(band));
    band.SetEndPoint({5, 0});
    for (int i = 0; i < 100; ++i) band.Update(0.02f);
    EXPECT_TRUE(IsFinite(band));
}

struct Band : testing::Test {
    Band() {
        band.GetTransform().SetPosition({4, 1, 0});
        engine.RunFrame();
    }

    // Declared before the band, whose initialiser spawns through it.
    TestEngine engine;
    ElasticBand& band = engine.Spawn<ElasticBand>(R"({ "components": { "ElasticBand": {
        "AnchorPoint": "Anchor", "setting": { "numberOfSpring": 10, "width": 10, "springConstant": 30 } } },
        "children": { "Anchor": { "position": [6, 0, 0] } } })");
};

TEST_F(Band, FollowsItsObjectAndDrawsAStripWithAWidth) {
    EXPECT_EQ(band.Data()->EndPoint(), Vector2(4, 1));
    EXPECT_EQ(band.Data()->StartPoint(), Vector2(0, 0));
    ASSERT_TRUE(band.Graphics());
    EXPECT_EQ(band.Graphics()->GetSceneObject().Name(), "Graphic Root");
    SkinnedProcedural& strip = band.Graphics()->Skin();
    EXPECT_GT(strip.Width(), 0);

    band.GetTransform().SetPosition({-3, 2, 0});
    engine.RunFrames(2);
    const std::vector<Ref<Transform>> bones = strip.ControlTransforms();
    EXPECT_THAT(bones.front()->Position(), IsNear({-3, 2, 0}));
    EXPECT_THAT(bones.back()->Position(), IsNear({0, 0, 0}));
    // Both are unit vectors, so 0.95 allows a tilt of about 18 degrees.
    EXPECT_GT(Dot(bones.front()->Up(), Normalize(bones[1]->Position() - bones[0]->Position())), 0.95f)
        << "along the band";
}

TEST_F(Band, SnapsForTenFramesAndThenFollowsAgain) {
    std::vector<float> counters;
    band.isSnapTriggered = true;
    for (int frame = 0; frame < 10; ++frame) {
        // Read before the frame runs, so the list starts at 0. Each frame adds 1/8, and a reading
        // of 1 still lets the snap go on; the frame that starts at 1.125 ends it.
        counters.push_back(band.ctrlFLoat);
        engine.RunFrame();
        EXPECT_EQ(band.isSnapTriggered, frame < 9) << frame;
    }
    EXPECT_THAT(counters, testing::ElementsAre(0, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1, 1.125f));
    EXPECT_TRUE(IsFinite(*band.Data()));
    band.GetTransform().SetPosition({2, 2, 0});
    engine.RunFrame();
    EXPECT_EQ(band.ctrlFLoat, 0);
    EXPECT_EQ(band.Data()->EndPoint(), Vector2(2, 2));
    engine.RunSeconds(1);
    EXPECT_TRUE(IsFinite(*band.Data()));
}

}  // namespace
}  // namespace Varkel
