/*
 * Builds small levels from JSON text and checks where road pieces land, how a RoadTracker moves
 * along them and how objects placed on a road find their spot. A RoadGenerator chains the prefabs
 * that its item ids pick, each starting at the pose where the one before it ended, and a tracker
 * turns a distance or a share of a piece into a pose on that chain. The expected positions are
 * therefore sums of piece lengths, turned and shifted by the road's own pose.
 */
#include "kits/road/line_3d_road_piece.h"
#include "kits/road/road_piece_multiple_prefab_spawner_component.h"
#include "kits/road/road_tracker.h"
#include "platform/input/input.h"
#include "platform/physics3d/physics.h"
#include "support/test_level.h"

namespace Varkel {
namespace {

using Road = RoadGeneratorComponent::Data;

/// A level whose "road" has these fields, after the components in `before`. Pieces 0 and 1 are 10 long, a bare mesh
/// and a basic piece; 2 is the mesh stretched to 20; 3 turns right by 24 and 24; 4 ends banked by 30 degrees.
std::string RoadLevel(std::string_view fields, std::string_view before = "") {
    // `before` lands straight in front of "road", so a non-empty value has to end with a comma.
    // Doubled braces are fmt's escape for literal ones; the single pairs take the two arguments.
    return fmt::format(R"({{ {} "road": {{ "kind": "RoadGenerator", {}, "prefabReferences": [
        {{ "mesh": {{ "box": [4, 1, 10] }} }}, "templates/road/slab",
        {{ "mesh": {{ "box": [4, 1, 10] }}, "scale": [1, 1, 2] }}, "templates/road/right",
        {{ "components": {{ "BasicRoadPiece": {{ "endPoints": [
            {{ "rotation": [0, 180, 0] }}, {{ "position": [0, 0, 10], "rotation": [0, 0, 30] }}] }} }} }}] }} }})",
                       before, fields);
}

// A yaw of 90 makes the road run along +x, with its right side towards -z. The lengths 10 and 20
// bring it to x = 30, and the turn by 24 and 24 ends at (54, 0, -24). The meshes are placed by
// their middle, at 5 and 20, the last piece by its start.
TEST(RoadGenerator, ChainsPiecesFromItsOwnPose) {
    TestLevel level(RoadLevel(R"("rotation": [0, 90, 0], "items": [0, { "id": 2, "flipZ": true }, 3, 1])"));
    Road& road = level.Get<Road>("road");
    const Vector3 places[] = {{5, 0, 0}, {20, 0, 0}, {42, 0, -12}, {54, 0, -24}};

    auto walk = road.NewItemEnumerator();
    for (const Vector3& place : places) {
        ASSERT_TRUE(walk.MoveNext());
        EXPECT_THAT(walk.LastItemPose().position, IsNear(place));
        EXPECT_THAT(road.items[walk.CurrentIndex()].instance->GetTransform().Position(), IsNear(place));
    }
    // Past the last item the current pose is the end of the road, 10 beyond the start of the last
    // piece.
    EXPECT_THAT(walk.Current().position, IsNear({54, 0, -34}));
    EXPECT_FALSE(walk.MoveNext());
    // Flipping negates the z scale, yet the piece still takes up its 20, so item 1 ends at 10 + 20
    // = 30.
    EXPECT_EQ(road.items[1].instance->GetTransform().LocalScale(), Vector3(1, 1, -2));
    EXPECT_THAT(RoadTracker(road, 1, 1).Current().position, IsNear({30, 0, 0}));
}

TEST(RoadGenerator, RefusesItemsOutsideItsCatalogue) {
    TestLevel level(RoadLevel(R"("items": [])"));
    Road& built = level.Get<Road>("road");
    EXPECT_FALSE(built.NewTracker().MoveForward(1));

    // Five prefabs make 0 to 4 the usable ids, so these two lie just outside at either end. A road
    // with prefabs and no items yet is already valid; a bad id surfaces when the road is built.
    for (const int id : {-1, 5}) {
        Road& road = New<Road>();
        EXPECT_FALSE(road.IsValid());
        road.prefabReferences = built.prefabReferences;
        EXPECT_TRUE(road.IsValid());
        road.items = {{.id = id}};
        EXPECT_THROW(road.EnsureRoad(level.Player()), InvalidOperationError);
    }
}

TEST(RoadTracker, CarriesAMoveAcrossPiecesAndRestsAtTheEnd) {
    TestLevel level(RoadLevel(R"("items": [0, 1, 0, 4])"));
    auto tracker = level.Send("road", RoadGeneratorComponent::kNewTracker).Unbox<RoadTracker>();

    // 22.5 / 15 is one and a half pieces. They are really 10 long, which gives z = 15, and 1.5 of
    // 4 items is a progress of 0.375.
    EXPECT_TRUE(tracker.MoveForward(22.5f));  // A piece measures 15.
    EXPECT_THAT(tracker.Current().position, IsNear({0, 0, 15}));
    EXPECT_NEAR(tracker.AproximateProgress(), 0.375f, 1e-4f);
    EXPECT_TRUE(tracker.MoveForwardByPercent(1));
    // The percent move before this added one whole piece, up to z = 25. A small amount is taken as
    // real distance, so 0.2 adds 0.2.
    EXPECT_TRUE(tracker.MoveForwardSmallAmount(0.2f));
    EXPECT_THAT(tracker.Current().position, IsNear({0, 0, 25.2f}));

    // A move that is too long reports false but still leaves the tracker at the very end, 4 * 10 =
    // 40, with the bank of the last piece.
    EXPECT_FALSE(tracker.MoveForward(100));
    EXPECT_FALSE(tracker.MoveNext());
    EXPECT_THAT(tracker.Current().position, IsNear({0, 0, 40}));
    EXPECT_THAT(tracker.Current().rotation, IsTurnedLike(Euler(0, 0, 30)));
}

TEST(RoadTracker, TheEndOfAPieceFacesOnAndLeadsToTheNext) {
    TestLevel level(RoadLevel(R"("position": [7, 0, 0], "items": [0, 1, 0])"));
    for (const int piece : {0, 1}) {
        RoadTracker tracker(level.Get<Road>("road"), piece, 1);
        EXPECT_THAT(tracker.Current().rotation, IsTurnedLike(kIdentity));
        EXPECT_TRUE(tracker.MoveForward(7.5f));  // Only stands on the place.
        EXPECT_THAT(tracker.Current().position, IsNear({7, 0, 10 + 10 * piece}));
        // Half of the measured 15 is half of the next piece, so this call advances by 5 units.
        EXPECT_TRUE(tracker.MoveForward(7.5f));
        EXPECT_THAT(tracker.Current().position, IsNear({7, 0, 15 + 10 * piece}));
    }
}

TEST(RoadTracker, ChangesToTheSameItemOfAnotherRoad) {
    TestLevel level(RoadLevel(R"("items": [0])", R"("other": { "kind": "RoadGenerator", "position": [9, 0, 0],
        "prefabReferences": ["templates/road/straight"], "items": [0] },)"));
    RoadTracker tracker(level.Get<Road>("road"));
    // Both roads are at item 0, so the index alone can't tell the tracker that anything has
    // changed. The straight is 20 long, hence z = 10 at one half.
    tracker.Update(level.Get<Road>("other"), 0, 0.5f);
    EXPECT_THAT(tracker.Current().position, IsNear({9, 0, 10}));
}

TEST(Line3DRoadPiece, EndPointsLieInsideTheLineButSamplesCoverAllOfIt) {
    TestEngine engine;
    auto& piece = engine.Spawn<Line3DRoadPiece>(R"({ "extends": "templates/road/straight",
        "components": { "Line3DRoadPiece": { "endOffset": 0.5, "simpleSetup": { "length": 10, "turnDegree": 90 } } },
        "children": { "Line": { "position": [0, 1, 0] } } })");
    EXPECT_THAT(piece.GetLocalEndPoint(0).position, IsNear({-1.125f, 1, 1.125f}));
    // End point 0 looks back out of the piece, against the direction of travel.
    EXPECT_THAT(piece.GetLocalEndPoint(0).Forward(), IsNear(kBack));
    EXPECT_THAT(piece.GetLocalEndPoint(1).Forward(), IsNear(kRight));

    // Without the 10 of the given pose this is (2.5, 1, 2.5) in the piece's own space; the 1 is
    // the height of the "Line" child.
    const Pose end = piece.SampleFromPose(1, {{10, 0, 0}}, 0, 1);
    EXPECT_THAT(end.position, IsNear({12.5f, 1, 2.5f}));
    EXPECT_THAT(end.Forward(), IsNear(kRight));
}

TEST(RoadKit, ThereIsGroundUnderEveryStepOfEveryPiece) {
    TestLevel level(R"({ "road": { "kind": "RoadGenerator", "items": [0, 1, 2, 3, 4, 5, 6, 7, 0], "prefabReferences": [
        "templates/road/straight", "templates/road/right", "templates/road/left", "templates/road/bend_right",
        "templates/road/bend_left", "templates/road/up", "templates/road/down", "templates/road/slab"] } })");
    for (RoadTracker tracker(level.Get<Road>("road")); tracker.MoveForwardSmallAmount(0.23f);) {
        // The ray starts 4 to the right of the tracker and 1 above it, so a hit at a distance of
        // about 1 means that the surface there is level with the tracked pose.
        const auto hit = Physics::Raycast({tracker.Current().TransformPoint({4, 1, 0}), kDown});
        ASSERT_TRUE(hit) << "item " << tracker.CurrentItemIndex();
        ASSERT_NEAR(hit->distance, 1, 0.08f) << "item " << tracker.CurrentItemIndex();
    }
}

TEST(RoadElements, StandOnARoadThatStartsAfterThem) {
    TestLevel level(RoadLevel(R"("rotation": [0, 90, 0], "items": [0, 1])", R"(
        "sign": { "kind": "RoadElementPrefabSpawner", "template": {}, "position": [1, 0, 0], "scale": 2,
                  "roadElementData": { "roadGenerator": "@road", "pieceIndex": 1, "percentage": 0.5 } },
        "coins": { "kind": "RoadPieceMultiplePrefabSpawner", "roadGenerator": "@road", "parentIndex": 1,
                   "position": [0, 2, 0], "prefabReferences": [{}], "spawnModule": { "spawnCooldown": 0.5 },
                   "objects": [{ "position": [0, 0, 3] }, {}] },)"));
    const auto& sign = level.Get<Transform>("sign");
    // Half of item 1 lies at 10 + 5 = 15 along +x, and the sign's own x of 1 points to -z on this
    // road.
    EXPECT_THAT(sign.Position(), IsNear({15, 0, -1}));
    EXPECT_THAT(sign.Forward(), IsNear(kRight));
    EXPECT_EQ(sign.LocalScale(), Vector3(2));
    // Item 0 is a bare mesh with no piece component, so item 1 alone is counted.
    EXPECT_EQ(level.Player().GetComponentsInChildren<RoadGeneratorComponent::IRoadPiece>().size(), 1);

    level.RunSteps(2);
    const auto& coins = level.Get<RoadPieceMultiplePrefabSpawnerComponent::Data>("coins").objects;
    // Item 1 starts at x = 10; the spawner adds 2 in height and the object 3 forward.
    EXPECT_THAT(coins[0].instance->GetTransform().Position(), IsNear({13, 2, 0}));
    EXPECT_TRUE(coins[0].instance->GetSceneObject().ActiveSelf());
    // The second object already has its instance, but it stays inactive because two steps are
    // shorter than the cooldown of 0.5.
    EXPECT_FALSE(coins[1].instance->GetSceneObject().ActiveSelf());
}

TEST(TrackerTester, LeapsAtATap) {
    TestLevel level(
        R"({ "road": { "kind": "RoadGenerator", "prefabReferences": ["templates/road/slab"], "items": [0, 0] },
                         "tester": { "kind": "TrackerTester", "links": ["0 -> road:1"] } })");
    Engine::Get<Input>().PressPointer({1, 1});
    level.RunSeconds(0.5f);
    // Two slabs of 10 make z = 10 the middle of the road, where the cube is 5 up half a second
    // after the tap.
    EXPECT_THAT(level.Player().GetTransform().Find("Cube")->Position(), IsNear({0, 5, 10}, 0.2f));
}

}  // namespace
}  // namespace Varkel
