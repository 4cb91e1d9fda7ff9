/*
 * Builds small levels, enemies and hands by splicing the caller's JSON members into templates,
 * then drives the hand by physics steps instead of by input. Grabbing places a new hand at a
 * piece's hold pose before closing it.
 */
#include "support/test_arena.h"

namespace Varkel::Kolvark {
namespace {

// Brings its own leading comma, so that an empty argument leaves no dangling one in the JSON
// around it.
std::string Continued(std::string_view members) {
    return members.empty() ? "" : ", " + std::string(members);
}

}  // namespace

TestArena::TestArena(std::string_view components)
    : TestLevel(R"({ "$type": "BaseLevel", "components": { "floor": { "template": "samples/characters/floor" })" +
                Continued(components) + "} }") {
    Player().SetContext(&context);
}

HoldableCharacter& TestArena::SpawnEnemy(Vector3 position, std::string_view keys) {
    return Spawn<HoldableCharacter>(R"({ "extends": "templates/characters/enemy")" + Continued(keys) + "}", position);
}

HandCharacter& TestArena::SpawnHand(Vector3 position, Quaternion rotation) {
    auto& hand = Spawn<HandCharacter>(R"({ "extends": "templates/hand/hand",
        "components": { "RunAwayFromMe": { "enabledByDefault": false } } })",
                                      position, rotation);
    hand.ResetLastReleseTime();
    return hand;
}

HandCharacter& TestArena::Grab(Rigidbody& body) {
    Holdable::HoldPiece piece;
    Holdable* holdable = Holdable::TryGetPiece(&body, &piece);
    // The hold pose is relative to the body; this turns it into a world position, as the product
    // below does for the rotation.
    const Vector3 grip = body.GetPose().TransformPoint(piece.holdPose.position);
    HandCharacter& hand = SpawnHand(grip, body.Rotation() * piece.holdPose.rotation);
    EXPECT_TRUE(holdable && hand.HoldPiece(*holdable, piece, body, HandCharacter::JointMode::Default));
    return hand;
}

void TestArena::Fly(HandCharacter& hand, Vector3 goal, float speed) {
    hand.SetInputHandlingDisabled(true);
    const Vector3 start = hand.Body().Position();
    // Rounded up, so the hand is never faster than `speed`: with steps of 0.02 s, a distance of
    // 5.1 at speed 10 takes 26 steps.
    const int steps = CeilToInt(Distance(start, goal) / (speed * Time::PhysicsDelta()));
    for (int step = 1; step <= steps; ++step) {
        // Interpolates from the fixed start, so errors don't add up and the last step aims at the
        // goal itself.
        hand.Body().MovePosition(Lerp(start, goal, static_cast<float>(step) / static_cast<float>(steps)));
        RunSteps(1);
    }
    hand.SetInputHandlingDisabled(false);
}

}  // namespace Varkel::Kolvark
