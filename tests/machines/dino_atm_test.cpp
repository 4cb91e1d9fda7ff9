/*
 * Follows a hand that flies into a cash machine, pays with its bills and either sets off the
 * attack or is turned away. The fixture sets the price through the template's keys and offers a
 * way to fly in; tests then give bills, enter and wait for screens, counts or flags to change.
 * Waits have a time limit, so a stage that never comes fails the test instead of hanging it. The
 * later tests look at the curtain of two related machines and at the cash machine's name.
 */
#include "machines/gate/dino_atm.h"

#include "machines/gate/atm.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/test_screen.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class DinoAtmTest : public testing::Test {
protected:
    // The price is spliced into the template's JSON as text, so it is in force from the moment the
    // station loads.
    explicit DinoAtmTest(int cost = 3)
        : game{{.path = "templates/stations/gated/dino_atm",
                .keys = R"("children": { "Atm": { "components": { "ATM": { "fatalityCost": )" + std::to_string(cost) +
                        " } } } }",
                .bystander = false}} {}

    /// Flies straight on into the cash machine.
    void Enter() {
        // Entering is complete once the gate has hold of the real hand; the tests rely on that
        // when they look at the deposit straight afterwards.
        ASSERT_TRUE(game.Play(
            TestStation::Input::Hold, [&] { return machine.Gate().RealHand() != nullptr; }, 6));
    }
    ATMHand& Bills() const { return *ATMHand::Of(game.Hand()); }

    // The order of these members matters: the machine is looked up in the game, and the cash
    // machine in the machine.
    TestStation game;
    DinoATM& machine = game.GetStation<DinoATM>();
    ATM& atm = *machine.atm;
};

TEST_F(DinoAtmTest, AHandWithJustEnoughPaysAndTheDinosaurFinishesTheFigure) {
    // Equal to the default price, so an exact amount must be accepted and leave 0 bills.
    game.GiveBills(3);
    Enter();
    EXPECT_TRUE(game.Hand().InputHandlingDisabled());
    EXPECT_TRUE(atm.atmCamera->IsActive());
    ASSERT_TRUE(game.RunUntil([&] { return atm.Screen() == ATMScreen::Accept; }, 4));
    EXPECT_EQ(Bills().CurrentMoneyCount(), 0);
    ASSERT_TRUE(game.RunUntil([&] { return machine.IsDinoStart(); }, 3));
    EXPECT_FALSE(atm.atmCamera->IsActive());
    EXPECT_FALSE(machine.atmCollider->Enabled());
    // The machine's own helper takes the level a step later.
    EXPECT_TRUE(game.RunUntil([&] { return game.Helper().IsActive(); }, 0.1f));
    HoldableCharacter& victim = *machine._chr;
    ASSERT_TRUE(game.RunUntil([&] { return victim.IsDead(); }, 6));
    EXPECT_EQ(atm.Screen(), ATMScreen::Base);
    // The hand is released while the helper is still active; the helper lets go of the level only
    // in the wait that follows.
    EXPECT_FALSE(game.Hand().InputHandlingDisabled());
    EXPECT_FALSE(game.Hand().Body().IsKinematic());
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 4));
}

TEST_F(DinoAtmTest, AnEntryDuringTheDepositIsIgnoredAndChargesOnce) {
    game.GiveBills(7);
    Enter();
    // The hand leaves and enters the trigger again while it pays.
    machine.atmCollider->SetEnabled(false);
    // Physics needs steps to notice that the collider has gone and come back. Without them the two
    // switches would cancel out and no second entry would occur.
    game.RunSteps(2);
    machine.atmCollider->SetEnabled(true);
    game.RunSteps(2);
    ASSERT_TRUE(game.RunUntil([&] { return machine.IsDinoStart(); }, 5));
    // From 7 bills one payment of 3 leaves 4, whereas a second charge would leave 1.
    EXPECT_EQ(Bills().CurrentMoneyCount(), 4);
    EXPECT_EQ(machine.AttackCount(), 0);
}

TEST_F(DinoAtmTest, GivesTheStepBackWhenTheLevelRestartsMidAttack) {
    // Read before the attack begins, because the attack shortens the physics step and this is the
    // value that must return.
    const float normal = Time::PhysicsDelta();
    game.GiveBills(3);
    Enter();
    ASSERT_TRUE(game.RunUntil([&] { return machine.AttackCount() == 1; }, 8));
    // Makes sure that the step really is shortened at the restart; otherwise the final comparison
    // would hold without anything having been restored.
    ASSERT_LT(Time::PhysicsDelta(), normal);
    ASSERT_TRUE(game.Flow().LevelRestart());
    game.Settle();
    EXPECT_FLOAT_EQ(Time::PhysicsDelta(), normal);
}

class DinoAtmDecline : public DinoAtmTest {
protected:
    DinoAtmDecline() : DinoAtmTest(5) {}
};

TEST_F(DinoAtmDecline, TooFewBillsAreAllTakenAndTheGateClosesForGood) {
    game.GiveBills(3);
    Enter();
    // All three bills are set down for the deposit although the price is 5, so a refusal does not
    // give them back.
    EXPECT_EQ(Bills().DepositMoneys().size(), 3u);
    ASSERT_TRUE(game.RunUntil([&] { return atm.AtmDecline(); }, 4));
    EXPECT_EQ(atm.Screen(), ATMScreen::Decline);
    EXPECT_EQ(Bills().CurrentMoneyCount(), 0);
    EXPECT_TRUE(game.Hand().InputHandlingDisabled());
    // The refusal ends in two stages. After 1.1 seconds the player can steer again while the
    // machine's camera is still on, and 1.5 seconds later the camera is off and the screen has
    // returned to its base.
    game.RunSeconds(1.1f);
    EXPECT_FALSE(game.Hand().InputHandlingDisabled());
    EXPECT_TRUE(atm.atmCamera->IsActive());
    game.RunSeconds(1.5f);
    EXPECT_FALSE(atm.atmCamera->IsActive());
    EXPECT_EQ(atm.Screen(), ATMScreen::Base);
    EXPECT_FALSE(machine.atmCollider->Enabled());
    EXPECT_EQ(machine.Gate().RealHand(), nullptr);
    EXPECT_FALSE(machine.IsDinoStart());
    EXPECT_FALSE(machine._chr->IsDead());
}

/// How much of the view's width the curtain's drapes cover, as the main camera sees them now.
float ShareOfTheWidthCovered(const ATMCurtain& curtain) {
    std::vector<std::pair<float, float>> spans;
    for (const char* side : {"Left/Drape", "Right/Drape"}) {
        const Bounds bounds = Ref(Ref(curtain.GetTransform().Find(side))->GetComponent<MeshRenderer>())->GetBounds();
        // Starts with the edges the wrong way round so that the first corner sets both. A drape
        // wholly outside the view is clamped to a single edge, leaving no width, and adds no span.
        float left = 1, right = 0;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose the signs of x, y and z, so the loop visits the
            // eight corners of the box; 5, for example, gives (1, -1, 1).
            const Vector3 sign{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
            const float x = Camera::Main()->WorldToViewportPoint(bounds.center + bounds.extents * sign).x;
            left = std::min(left, std::clamp(x, 0.f, 1.f));
            right = std::max(right, std::clamp(x, 0.f, 1.f));
        }
        if (right > left) spans.emplace_back(left, right);
    }
    // Sorting by the left edge lets one pass from left to right count overlaps once. Spans of 0 to
    // 0.4 and 0.3 to 0.9 add 0.4 and then 0.5, together 0.9 and not 1.
    std::ranges::sort(spans);
    float covered = 0, reached = 0;
    for (const auto& [left, right] : spans) {
        covered += std::max(0.f, right - std::max(left, reached));
        reached = std::max(reached, right);
    }
    return covered;
}

/// The slapping and punching machines behind a cash machine close its curtain before they give the level back; their
/// own camera watches that from far enough back that the curtain closes within the view, and does not become all of it.
TEST(AtmCurtain, ClosesWithinTheMachinesViewInsteadOfFillingIt) {
    for (const char* path : {"templates/stations/gated/slap_atm", "templates/stations/gated/punch_atm"}) {
        SCOPED_TRACE(path);
        TestStation game{{.path = path, .bystander = false}};
        TestScreen screen({540, 960});
        const ATM& atm = *Ref(Scene::FindFirst<ATM>());
        game.GiveBills(atm.fatalityCost);
        ASSERT_TRUE(game.Play(
            TestStation::Input::Hold, [&] { return game.Helper().IsActive(); }, 10));
        std::vector<float> covered;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                // Sampled inside the condition, so a value is recorded at every check up to and
                // including the one that ends the wait.
                covered.push_back(ShareOfTheWidthCovered(*atm.atmCurtain));
                return !game.Helper().IsActive();
            },
            15));
        // The last half second: the curtain has closed, and the camera still looks at the machine.
        ASSERT_GT(covered.size(), 30u);
        // The size check above keeps `end() - 30` inside the vector. Taking the largest of these
        // samples means that a single one showing the view nearly filled is enough to fail.
        EXPECT_LT(*std::max_element(covered.end() - 30, covered.end()), 0.9f);
    }
}

// The name reads as empty, and trying to set one must throw instead of being silently ignored.
TEST(AtmIdentity, HasNoNameAndTakesNone) {
    TestStation game{{.path = "templates/stations/gated/dino_atm", .bystander = false}};
    ATM& atm = *game.GetStation<DinoATM>().atm;
    EXPECT_TRUE(atm.Name().empty());
    EXPECT_THROW(atm.SetName("x"), Error);
}

}  // namespace
}  // namespace Varkel::Kolvark
