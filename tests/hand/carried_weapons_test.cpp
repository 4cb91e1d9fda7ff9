// The blade and the bomb: what is special about each beyond what every weapon does.

#include <cmath>
#include <cstdlib>
#include <optional>

#include "characters/ai/holdable_character_ai.h"
#include "characters/ai/run_away_from_me.h"
#include "characters/body/character_cutter.h"
#include "characters/slicing/slicing_bench.h"
#include "hand/hand_game.h"
#include "hand/weapons/carried/auto_throwable.h"
#include "hand/weapons/carried/slash_weapon.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_screen.h"

namespace Varkel::Kolvark {
namespace {

using CutData = SlashWeapon::CutData;

// EXPECT is used rather than ASSERT because GoogleTest's ASSERT macros need a function returning
// void. A body that cannot be cut therefore marks the test as failed but still returns the data as
// it stands. The body must carry a collider of its own, since that is what gets looked up.
CutData PartOf(Rigidbody& body) {
    CutData data;
    EXPECT_TRUE(CutData::TryCreateCutData(*Ref(body.GetComponent<Collider>()), data));
    return data;
}

// Counts from the figure's parent, not from the figure, so that a piece cut loose and placed
// beside it is counted too. Bodies of anything else under that parent count as well, so the number
// only means something compared with an earlier count in the same level.
size_t BodyCount(const HoldableCharacter& character) {
    return character.GetTransform().Parent()->GetComponentsInChildren<Rigidbody>().size();
}

// Recognises a severed part by its object's name, so renaming those objects breaks this search.
// Returns the first match, or null while nothing has been cut off.
const Rigidbody* CutOffPart(const HoldableCharacter& character) {
    for (const Rigidbody* body : character.GetTransform().Parent()->GetComponentsInChildren<Rigidbody>()) {
        if (body->GetSceneObject().Name() == "new bone") return body;
    }
    return nullptr;
}

TEST(SlashWeapon, CutsWhatItTouchedOnlyOnceItsWindUpIsOverAndCutsOffABodyOfItsOwn) {
    // The delay is checked in physics steps, so it has to hold whether a frame is longer or
    // shorter than a step.
    for (const float framesPerSecond : {30.f, 60.f, 120.f}) {
        SCOPED_TRACE(fmt::format("at {} frames a second", framesPerSecond));
        HandGame game;
        game.frameSeconds = 1 / framesPerSecond;
        game.Choose(HandGame::WeaponId("Blade"));
        auto& blade = *Ref(game.Find<SlashWeapon>());
        HoldableCharacter& enemy = game.Enemy();
        EXPECT_TRUE(game.Hand().GetComponent<RunAwayFromMe>()->ForceEnabled());
        // Stops the test here on a timeout, because the start time read next means something only
        // while a swing is running.
        ASSERT_TRUE(game.FlyUntil([&] { return blade.Attack().Active(); }, 6));
        const float start = blade.Attack().StartTime();
        // The swipe does not move the blade while it swings, and does again once the swing is over.
        const Vector2 place = blade.weaponMovement.LocalPosRate();
        game.Press();
        std::optional<TestScreen> screen;
        // Pictures are drawn only on request and at one frame rate; otherwise `screen` stays empty
        // and the checks run just the same.
        if (std::getenv("KOLVARK_PICTURES") && framesPerSecond == 60) screen.emplace(Vector2Int(270, 480));
        // Zero doubles as "not dead yet", which lets the loop record only the first frame that
        // finds the enemy dead.
        float deathTime = 0;
        bool kept = true;
        for (float time = 0; time < 1 && blade.Attack().Active(); time += game.frameSeconds) {
            // Scaled by the frame time so the finger moves equally fast at each rate: about 6.7 a
            // frame at 30 frames a second, 1.7 at 120.
            game.finger.MoveBy({200 * game.frameSeconds, 0});
            game.RunFrame();
            // Asked again after the frame, because the swing may have ended within it, and from
            // then on the blade is free to move.
            if (blade.Attack().Active()) kept &= blade.weaponMovement.LocalPosRate() == place;
            if (deathTime || !enemy.IsDead()) continue;
            deathTime = Time::PhysicsNow();
            if (screen) screen->Draw();
        }
        EXPECT_TRUE(kept);
        EXPECT_FALSE(blade.Attack().Active());
        // The same speed as in the loop, 20 units for a tenth of a second, but now with the swing
        // over, so this time the blade must follow.
        game.finger.MoveBy({200 * 0.1f, 0});
        game.RunSeconds(0.1f);
        game.finger.Up();
        EXPECT_NE(blade.weaponMovement.LocalPosRate(), place);
        ASSERT_TRUE(enemy.IsDead());
        // The lower bound is strict: a death at or before the end of the wind-up fails. The upper
        // one leaves two physics steps for the cut to be made and noticed.
        EXPECT_GT(deathTime - start, blade.attackDelay);
        EXPECT_LE(deathTime - start, blade.attackDelay + 2 * Time::PhysicsDelta());
        EXPECT_TRUE(CutOffPart(enemy));  // The part cut off is a body of its own.

        game.RunSeconds(0.3f);
        if (screen) screen->Draw();
    }
}

TEST(SlashWeapon, TakesEachPartOnceAndAtMostThreePartsOfAFigure) {
    HandGame game;
    game.Choose(HandGame::WeaponId("Blade"));
    auto& blade = *Ref(game.Find<SlashWeapon>());
    const CharacterBodyReferences& body = game.Enemy().bodyReferences;
    // A sequence of the test's own, driven by hand. No frames are run, so only the calls below
    // decide what it holds.
    SlashWeapon::AttackSequence swing;
    // The part that starts the swing is already the first of the figure's three.
    swing.Attack(blade, PartOf(body.Head()));
    EXPECT_TRUE(swing.Active());

    struct Offer {
        Rigidbody& part;
        bool taken;
    };
    // The order separates the two reasons for refusal. The head is offered while there is still
    // room, so only its being a repeat can refuse it. The arms then fill places two and three, and
    // the left leg, though new, is one too many. Offering it twice shows that a refusal does not
    // change the answer.
    for (const auto& [part, taken] : {Offer{body.Head(), false},
                                      {body.Leftarm(), true},
                                      {body.RightArm(), true},
                                      {body.LeftLeg(), false},
                                      {body.LeftLeg(), false},
                                      {body.Leftarm(), false}}) {
        SCOPED_TRACE(part.GetSceneObject().Name());
        EXPECT_EQ(swing.TryAdd(PartOf(part)), taken);
    }
    // Another figure has its own count.
    EXPECT_TRUE(swing.TryAdd(PartOf(game.Get<HoldableCharacter>("other").bodyReferences.LeftLeg())));
    // Three parts of the enemy and one of the other figure; refused offers leave nothing behind.
    EXPECT_EQ(swing.Targets().size(), 4u);
}

TEST(SlashWeapon, AStillBladeCutsNothingAndPushesNothing) {
    HandGame game;
    game.Choose(HandGame::WeaponId("Blade"));
    auto& blade = *Ref(game.Find<SlashWeapon>());
    HoldableCharacter& enemy = game.Enemy();
    const size_t bodies = BodyCount(enemy);
    const CutData arm = PartOf(enemy.bodyReferences.Leftarm());
    SlashWeapon::AttackSequence swing;
    swing.Attack(blade, arm);

    // A plane with a zero normal has no direction, which is all that a blade without movement can
    // give.
    swing.Cut(Plane{kZero, 0}, arm);
    game.RunSeconds(0.2f);
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_EQ(BodyCount(enemy), bodies);
    const Vector3 position = arm.piece->Position();
    // Dividing by the length of a zero normal gives NaN or infinity, which would spread into the
    // body's position. Comparing body counts alone would not show that.
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    arm.cutter->SwitchToNormalMode(&blade);
}

TEST(Cut2PiecesTester, CutsThePartLyingAcrossItsBoxOnTheStepAfterItIsAsked) {
    HandGame game;
    HoldableCharacter& enemy = game.Enemy();
    enemy.Freeze(true);  // Or it would walk out of the box.
    Rigidbody& thigh = enemy.bodyReferences.LeftLeg();
    SceneObject& bench = SceneObject::Create("tester", &game.Player().GetTransform());
    // Centred on the thigh's mass, so that the thigh lies across the box whatever the pose.
    bench.GetTransform().SetPosition(thigh.WorldCenterOfMass());
    auto& tester = bench.AddComponent<Cut2PiecesTester>();
    // Time for the tester to find the piece in its box; nothing may be cut before it is asked.
    game.RunSeconds(0.1f);
    ASSERT_TRUE(tester.targetPiece);
    EXPECT_FALSE(tester.LastCut());
    tester.cut = true;
    // One and a half steps contain at least one whole physics step, wherever the clock stands
    // between two of them.
    game.RunSeconds(Time::PhysicsDelta() * 1.5f);
    // The request clears itself once served, so one request does not go on cutting.
    EXPECT_FALSE(tester.cut);
    EXPECT_TRUE(tester.LastCut());
}

/// A bomb on the way to the enemy, and the enemy farther on.
constexpr const char* kBombLevel = R"({
    "bomb": { "template": "templates/weapons/course/bomb", "position": [0, 3, 7] },
    "enemy": { "template": "templates/characters/enemy", "position": [0, 0, 30], "rotation": [0, 180, 0] },
    "other": { "template": "templates/characters/enemy", "position": [-26, 0, 70] } })";

// Includes inactive objects, so a bomb that has been switched off is still found and can be asked
// about. A level without a bomb must not call this.
AutoThrowable& Bomb(HandGame& game) {
    return *Ref(game.Player().GetComponentInChildren<AutoThrowable>(Inactive::Include));
}

TEST(AutoThrowable, IsTakenInFlightThrownAtTheFirstFigureAheadAndStunsItForGood) {
    for (const float framesPerSecond : {30.f, 60.f, 120.f}) {
        SCOPED_TRACE(fmt::format("at {} frames a second", framesPerSecond));
        HandGame game("{}", kBombLevel);
        game.frameSeconds = 1 / framesPerSecond;
        AutoThrowable& bomb = Bomb(game);
        HoldableCharacter& enemy = game.Enemy();
        Transform& body = *Ref(bomb.throwModule.throwBody);
        ASSERT_TRUE(game.FlyUntil([&] { return bomb.IsTaken(); }, 3));
        EXPECT_EQ(game.Hand().EquippedWeapon(), &bomb);
        EXPECT_EQ(game.Hand().animationModule.IdleOverride(), game.Hand().animationModule.holdbombAnim);

        ASSERT_TRUE(game.FlyUntil([&] { return bomb.throwModule.HasTarget(); }, 4));
        EXPECT_TRUE(game.Hand().InputHandlingDisabled());  // The hand stops to throw.
        // The question falls back to true when nobody answers, so false means that something
        // objects to holding this enemy during the throw.
        EXPECT_FALSE(game.Hand().shouldHold.AskOr(true, enemy));
        Vector3 landing = kZero;
        // Turns null when the thrown body is destroyed, which is how the test learns that the
        // flight is over.
        const Ref<Transform> flying(&body);
        std::optional<TestScreen> screen;
        if (std::getenv("KOLVARK_PICTURES") && framesPerSecond == 60) screen.emplace(Vector2Int(270, 480));
        int frame = 0;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                if (screen && ++frame % 8 == 0) screen->Draw();
                // Keeps the last place seen while the body still exists. That can be up to a frame
                // short of the real end, which the tolerance below allows for.
                if (flying) landing = flying->Position();
                return !flying;
            },
            3));
        if (screen) screen->Draw();
        // The arc ends on the head, wherever that is by then.
        EXPECT_LT(Distance(landing, enemy.bodyReferences.Head().WorldCenterOfMass()), 1.5f);
        EXPECT_TRUE(enemy.AI()->IsStunned());
        EXPECT_FALSE(enemy.IsDead());
        // The weapon outlasts the body it threw, so the two are followed by separate references.
        const Ref<AutoThrowable> weapon(&bomb);
        ASSERT_TRUE(game.RunUntil([&] { return !weapon; }, 1.5f));
        EXPECT_FALSE(game.Hand().InputHandlingDisabled());
        EXPECT_TRUE(game.Hand().shouldHold.AskOr(true, enemy));
        game.Hand().SetInputHandlingDisabled(true);  // Or it would fly on and take the enemy.
        // Long enough to tell a lasting stun from one that wears off.
        game.RunSeconds(10);
        EXPECT_TRUE(enemy.AI()->IsStunned());
    }
}

TEST(AutoThrowable, IsDroppedWhenTheHandGrabsAndCanBeTakenAgain) {
    HandGame game("{}", kBombLevel);
    AutoThrowable& bomb = Bomb(game);
    ASSERT_TRUE(game.FlyUntil([&] { return bomb.IsTaken(); }, 3));
    // Holding a figure takes the hand's place for a weapon, so the grab alone has to make it let
    // go of the bomb.
    game.Grab(game.Enemy().bodyReferences.Head());
    game.RunSeconds(0.7f);  // It comes in, lets go and goes out.
    EXPECT_FALSE(bomb.IsTaken());
    EXPECT_TRUE(Bomb(game).GetSceneObject().ActiveSelf());
    EXPECT_EQ(game.Hand().EquippedWeapon(), nullptr);

    game.Hand().ReleaseObject();
    game.Enemy().Die();  // Or the hand would take it again on the way.
    game.Hand().ResetLastReleseTime();
    // Away, for the hand to leave the bomb's reach, and back into it.
    game.Hand().Body().SetPosition(bomb.GetTransform().Position() + Vector3(0, 30, 0));
    game.RunSeconds(0.1f);
    game.Hand().Body().SetPosition(bomb.GetTransform().Position());
    EXPECT_TRUE(game.RunUntil([&] { return bomb.IsTaken(); }, 0.5f));
}

TEST(AutoThrowable, LeavesAStunnedOrCarriedFigureAlone) {
    HandGame game("{}", kBombLevel);
    AutoThrowable& bomb = Bomb(game);
    HoldableCharacter& enemy = game.Enemy();
    // Endless, so that it cannot run out during the flight to the bomb.
    enemy.AI()->ApplyStun(kInfinity);
    ASSERT_TRUE(game.FlyUntil([&] { return bomb.IsTaken(); }, 3));
    // Called directly instead of waiting for the bomb to aim, so a missing target can only mean
    // that the throw itself refused this figure.
    bomb.throwModule.Throw(bomb, enemy);
    EXPECT_FALSE(bomb.throwModule.HasTarget());
    HoldableCharacter& other = game.Get<HoldableCharacter>("other");
    // This figure was never stunned, so its mode is the only reason left to refuse it.
    other.SwitchMode(HoldableCharacter::Mode::Carried);
    bomb.throwModule.Throw(bomb, other);
    EXPECT_FALSE(bomb.throwModule.HasTarget());
}

TEST(AutoThrowable, IsGoneAtTheStartWhenItsRemoteKeySwitchesItOff) {
    struct Case {
        const char* remote;
        const char* key;
        bool active;
        bool there;
    };
    // A value under the remote key wins over the bomb's own `active`, in both directions: false
    // removes an active bomb, true brings back an inactive one. When the remote settings lack the
    // key, `active` decides.
    for (const auto& [remote, key, active, there] : {Case{R"({ "bomb_on": false })", "bomb_on", true, false},
                                                     {R"({ "bomb_on": true })", "bomb_on", false, true},
                                                     {"{}", "bomb_on", true, true},
                                                     {R"({ "bomb_on": true })", "", false, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", remote, key, active));
        // Doubled braces are how fmt writes a literal brace. The two single pairs take the key and
        // the flag, and fmt prints a bool as true or false, which is valid JSON.
        HandGame game(remote, fmt::format(R"({{
            "bomb": {{ "template": "templates/weapons/course/bomb", "position": [0, 3, 7],
                       "components": {{ "AutoThrowable": {{ "remote_active": "{}", "active": {} }} }} }},
            "enemy": {{ "template": "templates/characters/enemy", "position": [0, 0, 30] }} }})",
                                          key, active));
        EXPECT_EQ(Bomb(game).GetSceneObject().ActiveSelf(), there);
    }
}

TEST(AutoThrowable, FinishesOnlyAfterTheReleaseHoweverShortItsAnimation) {
    HandGame game("{}", kBombLevel);
    AutoThrowable& bomb = Bomb(game);
    // Set before the bomb is taken, so that the whole throw runs with the shortened animation.
    bomb.throwModule.animDuration = 0.1f;
    ASSERT_TRUE(game.FlyUntil([&] { return bomb.IsTaken(); }, 3));
    const Ref<AutoThrowable> weapon(&bomb);
    ASSERT_TRUE(game.FlyUntil([&] { return bomb.throwModule.HasTarget(); }, 4));
    // Stops at whichever comes first. If the weapon finished before its release, the next check
    // finds it gone and fails.
    ASSERT_TRUE(game.RunUntil([&] { return !weapon || weapon->throwModule.Released(); }, 1));
    ASSERT_TRUE(weapon);
    EXPECT_TRUE(game.RunUntil([&] { return !weapon; }, 1));
    // The thrown body may still be in the air when the weapon goes, so the hit gets time of its
    // own.
    EXPECT_TRUE(game.RunUntil([&] { return game.Enemy().AI()->IsStunned(); }, 2));
}

}  // namespace
}  // namespace Varkel::Kolvark
