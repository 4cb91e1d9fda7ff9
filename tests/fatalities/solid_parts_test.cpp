// What the player sees of a machine or prop stops what flies or falls at it: nothing passes through a cow, a toilet
// bowl, a cash machine or a plant on its stand.

#include "platform/physics3d/physics.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

struct Approach {
    const char* what;
    Vector3 from, to;
    /// The layer of whatever comes that way.
    const char* layer;
};

TEST(SolidParts, StopWhatComesAtThemWhereTheyAreDrawn) {
    TestKolvark game(R"({
        "cow": { "template": "templates/weapons/props/cow", "position": [-20, 0, 10] },
        "toilet": { "template": "templates/stations/toilet", "position": [0, 0, 45] },
        "stand": { "template": "templates/props/stands/eater_flower", "position": [20, 0, 10] },
        "cash": { "template": "templates/stations/parts/cash_machine", "position": [20, 0, 45] } })");
    game.TapToPlay();
    game.RunSeconds(3);  // The cow has come down, and the plant has grown.

    const Approach approaches[] = {
        {"a body falling on the cow's back", {-20, 9, 10}, {-20, 0.5f, 10}, "Character"},
        {"a body hanging over the toilet's front", {0, 2.7f, 39}, {0, 2.7f, 45}, "Character"},
        {"a body against the side of the bowl", {-6, 2.9f, 45}, {0, 2.9f, 45}, "Character"},
        {"the hand flying at the plant's stalk", {20, 4.5f, 4}, {20, 4.5f, 16}, "Hand"},
        {"the hand flying at the top of the cash machine", {20, 5.5f, 39}, {20, 5.5f, 45}, "Hand"},
    };
    for (const Approach& approach : approaches) {
        SCOPED_TRACE(approach.what);
        const Vector3 way = approach.to - approach.from;
        const LayerMask solid = Layers::CollisionMask(Layers::Find(approach.layer));
        EXPECT_TRUE(Physics::Raycast({approach.from, Normalize(way)}, Length(way), solid, QueryTriggers::Ignore));
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
