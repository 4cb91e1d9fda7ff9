// What the player sees of a machine or prop stops what flies or falls at it: nothing passes through a cow, a toilet
// bowl, a cash machine or a plant on its stand, and the printer's lid pushes whatever it comes down on.

#include "characters/character/holdable_character.h"
#include "fatalities/stations/printer.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/physics.h"
#include "support/test_station.h"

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

/// Which face of the box a point is against: 1 above it, -1 below it, 0 beside it.
int FaceOf(BoxCollider& box, Vector3 point) {
    const Vector3 local = box.GetTransform().InverseTransformPoint(point) - box.Center();
    const Vector3 half = box.Size() / 2.0f;
    if (std::abs(local.x) > half.x || std::abs(local.z) > half.z) return 0;
    return local.y > 0 ? 1 : -1;
}

TEST(SolidParts, ThePrintersLidPushesWhatItComesDownOnWhileItIsSolid) {
    // The last tap's press, and the lid shutting over the dead figure, come down on whatever lies on the glass.
    for (const float yaw : {0.0f, 200.0f}) {
        SCOPED_TRACE(yaw);
        TestStation game({.path = "templates/stations/printer", .yaw = yaw});
        auto& printer = game.GetStation<Printer::Printer>();
        BoxCollider& lid = *printer.GetTransform().Find("Hinge/Lid")->GetComponent<BoxCollider>();
        ASSERT_TRUE(game.Bring());

        std::vector<Collider*> parts;
        for (Collider* part : game.Victim().GetSceneObject().GetComponentsInChildren<Collider>()) {
            if (!part->IsTrigger()) parts.push_back(part);
        }
        std::vector<int> faces(parts.size(), 0);
        int crossings = 0;
        const auto watch = [&] {
            for (size_t i = 0; i < parts.size(); ++i) {
                const int face = lid.Enabled() ? FaceOf(lid, parts[i]->WorldShape().pose.position) : 0;
                crossings += face != 0 && faces[i] == -face;
                faces[i] = face;
            }
            return false;
        };
        std::ignore = game.Play(
            TestStation::Input::Taps, [&] { return watch() || !game.Helper().IsActive(); }, 20);
        for (int frame = 0; frame < 60; ++frame) {
            game.RunFrame();
            watch();
        }
        EXPECT_TRUE(game.Victim().IsDead());
        EXPECT_FALSE(game.Helper().IsActive());
        EXPECT_EQ(crossings, 0) << "Parts of the figure went through the lid.";
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
