/*
 * Checks three separate sides of the machine: which figure it regards as its candidate, what a
 * push too short to hurt leaves undone, and whether the camera keeps the important parts in view
 * on a narrow screen. Each test builds its own station, as nothing is shared between them. The
 * candidate is tested by teleporting the figure past the machine, the other two by letting the
 * hand bring it in.
 */
#include "machines/grinder.h"

#include "characters/character/holdable_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/render/camera.h"
#include "support/test_screen.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

TEST(Grinder, ForgetsAFigureThatOnlyPassedThrough) {
    TestStation game({.path = "templates/stations/grinder"});
    Grinder& grinder = game.GetStation<Grinder>();
    HoldableCharacter& passer = game.Victim();
    const Pose start = passer.bodyReferences.Hip().GetPose();
    Puppet& puppet = *passer.ragdoll->puppet;

    puppet.Teleport({TestStation::kPlace + Vector3(-4, 0, 0), start.rotation});
    game.RunSeconds(0.3f);
    // The figure must first have been noticed, or finding no candidate later would prove nothing.
    ASSERT_EQ(grinder.Candidate(), &passer);
    // Takes the hip's height away, so the figure goes back to its old place at height 0: a hip at
    // (2, 1, 3) gives (2, 0, 3).
    puppet.Teleport({start.position - Vector3(0, start.position.y, 0), start.rotation});
    game.RunSeconds(0.3f);
    EXPECT_EQ(grinder.Candidate(), nullptr);

    game.Grab(passer);  // Far from the grinder.
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Helper().IsActive());
    EXPECT_FALSE(grinder.HasCharacter());
}

TEST(Grinder, AShallowPushNeitherHurtsNorShakes) {
    TestStation game({.path = "templates/stations/grinder"});
    Grinder& grinder = game.GetStation<Grinder>();
    ASSERT_TRUE(game.Bring());
    game.Press();
    game.RunSeconds(0.2f);
    game.finger.Up();
    EXPECT_GT(grinder.CurrentImpulsion(), 0);
    // The push has to count for something yet stay under the suffering threshold, otherwise the
    // two checks below would not be about a shallow push.
    EXPECT_LT(grinder.CurrentImpulsion(), grinder.impulsionToSufferCharacter);
    EXPECT_FALSE(grinder.vibration->IsActive());
    EXPECT_NE(game.Victim().faceAnimationModule.CurrentState(), game.Victim().faceAnimationModule.sufferingAnim);
}

// On the narrowest phone the resting view and the close-up of the end both hold the figure, the cutter and the crank at
// the far end.
TEST(Grinder, ItsViewsHoldTheFigureAndTheWholeMachineOnANarrowScreen) {
    TestStation game({.path = "templates/stations/grinder"});
    // A width to height of 3 to 7, in force until the test ends.
    TestScreen screen({84, 196});
    ASSERT_TRUE(game.Bring());
    game.RunSeconds(1.5f);
    const Transform& station = game.GetStation().GetTransform();
    // Looks the parts up by their path below the station. A missing one ends only this lambda, and
    // the test itself goes on.
    const auto expectInView = [&](const char* view, std::initializer_list<const char*> parts) {
        SCOPED_TRACE(view);
        for (const char* part : parts) {
            const Transform* found = station.Find(part);
            ASSERT_NE(found, nullptr) << part;
            EXPECT_TRUE(OnScreen(found->Position(), 0.05f)) << part;
        }
    };
    EXPECT_TRUE(OnScreen(game.Victim().bodyReferences.Hip().Position(), 0.05f));
    expectInView("resting", {"Grinder/Cutter", "Grinder/Crank"});

    const Transform& closeUp = *station.Find("CloseUp");
    // A reference to the camera's own transform, so the condition below sees it move.
    const Transform& eye = Camera::Main()->GetTransform();
    ASSERT_TRUE(
        game.Play(TestStation::Input::Hold, [&] { return Distance(eye.Position(), closeUp.Position()) < 0.5f; }));
    expectInView("close-up", {"Grinder/Cutter", "Grinder/Crank"});
    const CharacterBodyReferences& body = game.Victim().bodyReferences;
    // In the close-up the legs are looked for, where the resting view was checked by the hip.
    for (const Rigidbody* leg : {&body.LeftLeg(), &body.RightLeg()}) {
        EXPECT_TRUE(OnScreen(leg->Position(), 0.05f)) << leg->GetSceneObject().Name();
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
