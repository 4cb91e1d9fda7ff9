#include "support/play_area_view.h"

#include <gtest/gtest.h>

#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace Varkel::Kolvark {
namespace {

/// Rays through a grid of so many points on a side of the view.
constexpr int kGrid = 8;
/// The turn, in degrees, left to the heading that the finger no longer steers.
constexpr float kAimed = 12;
/// How near the middle of the floor it must come: well inside its edges.
constexpr float kNearTheMiddle = 22;

/// The share of the view in which the ground is seen.
float GroundShare(const Camera& camera) {
    int hits = 0;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            const Vector2 point((i + 0.5f) / kGrid, (j + 0.5f) / kGrid);
            const auto hit = Physics::Raycast(camera.ViewportPointToRay(point), 1000, Layers::Mask({"Ground"}),
                                              QueryTriggers::Ignore);
            if (hit && hit->collider->GetSceneObject().HasTag("Ground")) ++hits;
        }
    }
    return float(hits) / (kGrid * kGrid);
}

bool InView(Vector3 viewport) {
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

}  // namespace

void PlayAreaView::Check(TestKolvark& game) {
    game.RunFrame();
    HandCharacter& hand = game.Hand();
    Look(hand.GetTransform().Position());
    if (!hand.OnGround()) _pastTheEdge = true;
}

void PlayAreaView::Look(Vector3 subject) {
    const Camera& camera = *Camera::Main();
    ++_frames;
    const Vector3 seen = camera.WorldToViewportPoint(subject);
    if (!InView(seen)) ++_handHidden;
    if (seen.z > 0) _highest = std::max(_highest, seen.y);
    const float ground = GroundShare(camera);
    if (ground == 0) ++_allSky;
    _leastGround = std::min(_leastGround, ground);
}

void PlayAreaView::Watch(TestKolvark& game, float seconds) {
    for (float time = 0; time < seconds; time += game.frameSeconds) Check(game);
}

bool PlayAreaView::SteerBackToTheMiddle(TestKolvark& game, float timeoutSeconds) {
    const Vector2 screen = Engine::Get<Screen>().Size();
    const HandCharacter& hand = game.Hand();
    int side = 2;  // None yet.
    const auto arrived = [&] {
        const Vector3 position = hand.Body().Position();
        return hand.OnGround() && Distance(WithY(position, 0), kMiddle) < kNearTheMiddle;
    };
    for (float time = 0; time < timeoutSeconds; time += game.frameSeconds) {
        if (arrived()) return true;
        const Vector3 forward = hand.GetTransform().Forward();
        const Vector3 home = kMiddle - hand.Body().Position();
        const float turn =
            DeltaAngle(std::atan2(forward.x, forward.z) * kRad2Deg, std::atan2(home.x, home.z) * kRad2Deg);
        const int wanted = std::abs(turn) < kAimed ? 0 : turn > 0 ? 1 : -1;
        if (wanted != side) {
            // The finger is put down anew, for a drag across the screen would steer by itself.
            side = wanted;
            game.finger.Up();
            game.finger.Down({screen.x * (0.5f + 0.47f * side), screen.y * 0.45f});
        }
        Check(game);
    }
    game.finger.Up();
    return arrived();
}

void PlayAreaView::ExpectAlwaysShown() const {
    EXPECT_EQ(_handHidden, 0) << "of " << _frames << " frames hid what they should show.";
    EXPECT_EQ(_allSky, 0) << "of " << _frames << " frames showed only sky; the least ground in view was "
                          << _leastGround;
}

}  // namespace Varkel::Kolvark
