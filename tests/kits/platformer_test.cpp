/*
 * Plays the sample level through the characters' input and checks what comes out of it. The
 * PlatformerLevel fixture loads the level anew for each test, aims the camera at the hero and
 * offers helpers that place the foe or press a button for one step. A test writes buttons or
 * MoveInput, runs a number of steps and reads position, state, animation or lost health. Input
 * stays as written until it is changed, so a test has to release what it pressed. The last test
 * loads the level itself, adds a screen and also checks colours in the drawn picture.
 */
#include "kits/camera/camera_2d_component.h"
#include "kits/camera/side_2d_camera.h"
#include "kits/platformer/ai/area_based_ai.h"
#include "kits/platformer/attacks/melee_attack.h"
#include "kits/platformer/character_2d.h"
#include "kits/platformer/damage_handler.h"
#include "kits/platformer/decoy_module_data.h"
#include "kits/platformer/movement/climb_from_corner.h"
#include "kits/platformer/movement/side_2d_move.h"
#include "kits/platformer/surface_filter.h"
#include "kits/projectiles/projectile.h"
#include "support/test_level.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

// Animation ids as Playing returns them. They have to agree with the sample characters' data.
constexpr int kIdle = 0, kWalk = 1, kJump = 2, kClimb = 4, kSwing = 5, kThrust = 6, kDash = 7, kHurt = 10, kDie = 11;
// Action ids for UpdateAction, which are also the keys of the hero's state mappings.
constexpr int kSword = 0, kDashAction = 1, kBow = 2, kDecoy = 3, kBombs = 4;

/// The sample platformer level: a floor with its top at 0, a ledge 2.8 high from x 7 to 11, a one-way shelf, the hero
/// at the origin facing right and a foe at x 18 facing left.
struct PlatformerLevel : testing::Test {
    // Declared first because hero, foe and camera are looked up in it, and members are initialised
    // in the order of declaration.
    TestLevel level{"samples/kits/platformer_level"};
    Character2D& hero = level.Get<Character2D>("hero");
    Character2D& foe = level.Get<Character2D>("foe");
    Side2DCamera& camera = *ACameraController::FindOrCreateForLevel<Side2DCamera>(level.Player());

    PlatformerLevel() {
        camera.SetTargetCharacter(&hero);
        // Skips the camera's ride to the hero, so each test starts with the same view.
        camera.GoTargetImmediate();
    }

    int Playing(const Character2D& character) const {
        const AnimationState* state = character.Animation().GetCurrent();
        // -1 stands for no animation at all and matches none of the ids above.
        return state ? state->AnimationId() : -1;
    }

    // Gives a character that was just placed or has just landed the time to come to rest and go
    // back to its idle animation.
    void Settle() { level.RunSteps(25); }

    /// Puts the foe, left alone by its AI, `distance` ahead of the hero and facing it.
    void FoeAhead(float distance) {
        // The AI goes off before the input is cleared; the other way round it could press
        // something again. The final Settle lets the foe drop and stand before the test begins.
        foe.SetControlModulesEnabled(false);
        foe.Input().Reset();
        foe.SetPosition(hero.Position() + Vector3(distance, 0, 0));
        foe.SetDirection(-1);
        Settle();
    }

    /// Presses an action for a step and releases it.
    void Tap(Character2D& character, int action) {
        // The press lasts one full step, because a button set and released between two steps would
        // never be seen as held. The release is seen in the next step the caller runs.
        character.Input().UpdateAction(action, true);
        level.RunSteps(1);
        character.Input().UpdateAction(action, false);
    }

    float Lost(const Character2D& character) const { return character.MaxHealth() - character.HealthValue(); }
};

TEST_F(PlatformerLevel, TheHeroWalksTurnsAndStops) {
    Settle();
    ASSERT_TRUE(hero.OnGroundStanding());
    EXPECT_EQ(Playing(hero), kIdle);

    hero.Input().MoveInput = {1, 0};
    level.RunSteps(30);
    EXPECT_NEAR(hero.CurrentVelocity().x, 6, 0.1);
    EXPECT_EQ(Playing(hero), kWalk);
    EXPECT_GT(hero.Direction(), 0);

    hero.Input().MoveInput = {-1, 0};
    level.RunSteps(30);
    EXPECT_NEAR(hero.CurrentVelocity().x, -6, 0.1);
    EXPECT_LT(hero.Direction(), 0);

    hero.Input().MoveInput = {0, 0};
    level.RunSteps(15);
    EXPECT_NEAR(hero.CurrentVelocity().x, 0, 0.05);
    EXPECT_EQ(Playing(hero), kIdle);
    EXPECT_TRUE(hero.OnGround());
}

TEST_F(PlatformerLevel, AHeldJumpRisesHigherAndOneJumpIsLeftForTheAir) {
    Settle();
    // Jumps with the button held for the given number of steps and returns the height gained. It
    // ends with the landing, or after 80 steps at the latest.
    const auto peak = [&](int holdSteps) {
        const float start = hero.Position().y;
        hero.Input().UpdateJump(true);
        float top = start;
        for (int step = 0; step < 80; ++step) {
            if (step == holdSteps) hero.Input().UpdateJump(false);
            level.RunSteps(1);
            top = std::max(top, hero.Position().y);
            // In its first steps the hero may still count as grounded, so a landing is accepted
            // only after step 5.
            if (step > 5 && hero.OnGround()) break;
        }
        return top - start;
    };
    const float tap = peak(2);
    Settle();
    const float held = peak(30);
    EXPECT_GT(held, tap + 0.3f);
    Settle();

    hero.Input().UpdateJump(true);
    level.RunSteps(3);
    EXPECT_EQ(Playing(hero), kJump);
    hero.Input().UpdateJump(false);
    level.RunSteps(10);
    // The release above is needed for a new press. This one, in the air, is the single extra jump;
    // the press after it leaves the count at 1.
    hero.Input().UpdateJump(true);
    level.RunSteps(1);
    EXPECT_EQ(hero.CurrentAirJumpCount(), 1);
    EXPECT_GT(hero.CurrentVelocity().y, 5);
    hero.Input().UpdateJump(false);
    level.RunSteps(10);
    hero.Input().UpdateJump(true);
    level.RunSteps(1);
    EXPECT_EQ(hero.CurrentAirJumpCount(), 1);
}

TEST_F(PlatformerLevel, TheHeroClimbsOntoTheLedgeItJumpsAt) {
    Settle();
    hero.Input().MoveInput = {1, 0};
    auto& climb = *hero.GetComponent<ClimbFromCorner>();
    bool climbed = false;
    bool sawClimb = false;
    for (int step = 0; step < 200 && !climbed; ++step) {
        // Jump when close to the wall, so that the fall meets its side.
        if (hero.Position().x > 4.6f && hero.OnGround() && !sawClimb) {
            hero.Input().UpdateJump(true);
            // The button is held for three steps that the loop does not count, so the jump is high
            // enough to reach the wall's side.
            level.RunSteps(3);
            hero.Input().UpdateJump(false);
        }
        level.RunSteps(1);
        sawClimb = sawClimb || climb.CurrentMode() == ClimbFromCorner::Mode::Climbing;
        if (climb.CurrentMode() == ClimbFromCorner::Mode::Climbing) {
            EXPECT_EQ(Playing(hero), kClimb);
        }
        // Standing above 2.7 means the ledge, whose top is at 2.8; the floor is at 0. The climb
        // must have been seen too, so a plain jump onto the ledge does not pass.
        climbed = sawClimb && hero.OnGround() && hero.Position().y > 2.7f;
    }
    EXPECT_TRUE(sawClimb);
    EXPECT_TRUE(climbed) << testing::PrintToString(hero.Position());
    hero.Input().MoveInput = {0, 0};
    level.RunSteps(10);
    // The camera takes its settings from the area the hero stands in: the ledge has its own, and
    // going back to x -6 brings those of the room.
    EXPECT_EQ(camera.Data(), level.Get<Camera2DComponent::BaseData>("ledgeView").Record());
    hero.SetPosition({-6, 0, 0});
    level.RunSteps(10);
    EXPECT_EQ(camera.Data(), level.Get<Camera2DComponent::BaseData>("room").Record());
}

TEST_F(PlatformerLevel, TheOneWayShelfCountsAsGroundToStandOn) {
    // The shelf lies on a layer of its own, so it holds the hero only because the filter's mask
    // contains both layers.
    EXPECT_EQ(hero.groundFilter->GroundLayerMask(), Layers::Mask({"Ground", "OneWay"}));
    hero.SetPosition({-4, 4, 0});
    level.RunSteps(50);
    EXPECT_TRUE(hero.OnGroundStanding());
    EXPECT_NEAR(hero.Position().y, 2.5f, 0.05f);
    EXPECT_EQ(Playing(hero), kIdle);
}

TEST_F(PlatformerLevel, TheHeroJumpsUpThroughTheShelfAndStandsOnIt) {
    hero.SetPosition({-4, 0, 0});
    Settle();
    ASSERT_TRUE(hero.OnGroundStanding());
    hero.Input().UpdateJump(true);
    float top = 0;
    // The jump button stays held throughout. Landing counts only after step 10, so the take-off is
    // not taken for the arrival; the top is recorded to show that the hero rose past the shelf at
    // 2.5.
    for (int step = 0; step < 100 && !(step > 10 && hero.OnGround()); ++step) {
        level.RunSteps(1);
        top = std::max(top, hero.Position().y);
    }
    hero.Input().UpdateJump(false);
    level.RunSteps(25);
    EXPECT_GT(top, 2.5f);
    EXPECT_TRUE(hero.OnGroundStanding());
    EXPECT_NEAR(hero.Position().y, 2.5f, 0.05f);
    EXPECT_EQ(Playing(hero), kIdle);
}

TEST_F(PlatformerLevel, ASwingHitsOnlyInItsActiveWindowAndAFollowUpPressChainsTheCombo) {
    FoeAhead(1.6f);
    hero.Input().UpdateAction(kSword, true);
    level.RunSteps(1);
    EXPECT_EQ(Playing(hero), kSwing);
    // The swing has begun but its active window has not, so the foe is still unhurt in this step.
    EXPECT_EQ(foe.HealthValue(), foe.MaxHealth());
    hero.Input().UpdateAction(kSword, false);
    level.RunSteps(2);
    // This press comes while the first swing is running and is kept for later: 21 steps on, the
    // thrust plays without another press.
    Tap(hero, kSword);
    level.RunSteps(21);
    const float first = Lost(foe);
    // A hit costs 2, or 4 when it comes out doubled, and chance decides which, so both are
    // accepted.
    EXPECT_TRUE(first == 2 || first == 4) << first;
    EXPECT_NE(hero.CurrentState(), nullptr);
    EXPECT_EQ(Playing(hero), kThrust);

    // The thrust knocks back: it breaks the poise, so the foe staggers and is pushed.
    level.RunSteps(9);
    EXPECT_GT(Lost(foe), first);
    EXPECT_EQ(foe.CurrentState(), foe.DamageHandler());
    EXPECT_EQ(Playing(foe), kHurt);
    level.RunSteps(30);
    EXPECT_EQ(hero.CurrentState(), nullptr);
    EXPECT_EQ(foe.CurrentState(), nullptr);
    // Back at the first attack, so the next press starts the combo over instead of going on from
    // the thrust.
    EXPECT_EQ(hero.GetComponentInChildren<MeleeAttack>()->CurrentAttack(), 0);
}

TEST_F(PlatformerLevel, TheDashCoversItsDistanceAndPushesTheFoe) {
    FoeAhead(4);
    const float start = hero.Position().x;
    Tap(hero, kDashAction);
    EXPECT_EQ(Playing(hero), kDash);
    level.RunSteps(40);
    EXPECT_EQ(hero.CurrentState(), nullptr);
    EXPECT_GT(Lost(foe), 0);
    // The foe is still ahead by more than 1 although the hero moved over 2 towards it, so it was
    // pushed and not passed.
    EXPECT_GT(foe.Position().x - hero.Position().x, 1);
    EXPECT_GT(hero.Position().x - start, 2);
}

TEST_F(PlatformerLevel, AnArrowFliesToTheTargetSticksAndSlowsIt) {
    FoeAhead(8);
    hero.Input().Target = foe;
    Tap(hero, kBow);
    EXPECT_NE(hero.CurrentState(), nullptr);
    level.RunSteps(60);
    EXPECT_EQ(Lost(foe), 1.5f);
    // The foe walks at 4, so 2 is the slow at work. A hundred steps later it has run out and 4 is
    // back.
    EXPECT_EQ(foe.GetComponent<Side2DMove>()->walkSpeed, 2);
    level.RunSteps(100);
    EXPECT_EQ(foe.GetComponent<Side2DMove>()->walkSpeed, 4);
}

TEST_F(PlatformerLevel, ABombExplodesOnTheFoeAfterItsFuse) {
    FoeAhead(7);
    hero.Input().Target = foe;
    Tap(hero, kBombs);
    ASSERT_NE(hero.CurrentState(), nullptr);
    level.RunSteps(120);
    EXPECT_EQ(Lost(foe), 2.5f);
    // The hero threw the bomb from 7 units away and loses nothing in the blast.
    EXPECT_EQ(Lost(hero), 0);
}

TEST_F(PlatformerLevel, ALethalHitPlaysTheDeathAndStopsTheFoe) {
    FoeAhead(3);
    int deaths = 0;
    foe.OnDeath = [&](Character2D&) { ++deaths; };
    hero.Attack(foe, DamageData(20, hero.PhysicalCenter()));
    EXPECT_FALSE(foe.Alive());
    EXPECT_EQ(deaths, 1);
    // With a damage handler the death is played first, while the callback has already run. Only
    // some steps later is the foe disabled.
    EXPECT_EQ(Playing(foe), kDie);
    level.RunSteps(60);
    EXPECT_FALSE(foe.Enabled());
    // Hitting a dead foe again must not bring it out of the handler's state.
    hero.Attack(foe, DamageData(1, hero.PhysicalCenter()));
    EXPECT_EQ(foe.CurrentState(), foe.DamageHandler());
}

TEST_F(PlatformerLevel, TheDecoyStandsInForTheHeroUntilItVanishes) {
    FoeAhead(12);
    auto& skill = dynamic_cast<DecoyModuleData::Module&>(*hero.States().mappings.at(kDecoy).Module());
    const Vector3 spot = hero.Position();
    Tap(hero, kDecoy);
    ASSERT_EQ(hero.CurrentState(), &skill);
    Character2D* decoy = skill.Decoy();
    ASSERT_NE(decoy, nullptr);
    // The decoy exists from the first step of the skill but stays inactive until the skill
    // releases it, some steps later.
    EXPECT_FALSE(decoy->Active());
    level.RunSteps(16);
    ASSERT_TRUE(decoy->Active());
    // The decoy appears where the hero stood at the press, while the hero, facing right, is thrown
    // back to the left and cannot walk.
    EXPECT_THAT(decoy->Position(), IsNear(spot, 0.05f));
    EXPECT_EQ(decoy->MaxHealth(), 20);
    EXPECT_EQ(decoy->HealthValue(), 20);
    EXPECT_EQ(decoy->Team, hero.Team);
    EXPECT_EQ(decoy->GetComponentInChildren<MeleeAttack>()->damage, 3);
    EXPECT_TRUE(decoy->ControlModules()[0]->IsEnabled());
    EXPECT_LT(hero.CurrentVelocity().x, 0);
    EXPECT_TRUE(hero.IsWalkDisabled());

    level.RunSteps(30);
    // While the decoy is still out the skill refuses to start again.
    Tap(hero, kDecoy);
    EXPECT_EQ(hero.CurrentState(), nullptr);
    level.RunSteps(200);
    EXPECT_FALSE(decoy->Active());
    Tap(hero, kDecoy);
    EXPECT_EQ(hero.CurrentState(), &skill);
    // The second use brings back the same object instead of a new one, so the pointer taken above
    // stays valid in between.
    EXPECT_EQ(skill.Decoy(), decoy);
}

TEST_F(PlatformerLevel, TheFoeNoticesTheHeroWalksUpAndAttacks) {
    foe.SetPosition(hero.Position() + Vector3(8, 0, 0));
    level.RunSteps(20);
    const auto& brain = *foe.GetComponentInChildren<AreaBasedAI>();
    ASSERT_EQ(brain.Targets().size(), 1u);
    EXPECT_EQ(brain.Targets()[0].Get(), &hero);
    bool approached = false;
    // Ends with the first damage to the hero, who does nothing, and gives up after 400 steps.
    for (int step = 0; step < 400 && Lost(hero) == 0; ++step) {
        level.RunSteps(1);
        // Rule 1 must be the one in charge while the foe walks left, so a push or another rule
        // does not count as an approach.
        approached = approached || (brain.CurrentRuleId() == 1 && foe.CurrentVelocity().x < -1);
    }
    EXPECT_TRUE(approached);
    EXPECT_GT(Lost(hero), 0);
    EXPECT_LT(foe.Position().x - hero.Position().x, 2.5f);
}

TEST_F(PlatformerLevel, TheHeroFightsTheFoeToTheEnd) {
    foe.SetPosition(hero.Position() + Vector3(6, 0, 0));
    bool foeSwung = false;
    for (int step = 0; step < 1500 && foe.Alive() && hero.Alive(); ++step) {
        const float gap = foe.Position().x - hero.Position().x;
        // Walks up to 1.5 and turns to the foe within 1.6, while the sword is used within 1.8. The
        // ranges overlap, so there is no distance at which the hero stands idle.
        hero.Input().MoveInput = {std::abs(gap) > 1.5f ? (gap > 0 ? 1.f : -1.f) : 0.f, 0};
        if (std::abs(gap) <= 1.6f) hero.SetDirection(gap);
        // Five steps held and five released give a new press every ten steps, which the combo
        // needs in order to go on.
        hero.Input().UpdateAction(kSword, std::abs(gap) <= 1.8f && step % 10 < 5);
        level.RunSteps(1);
        // The cast gives null when the foe has no state or a different one, so only a melee attack
        // sets the flag.
        foeSwung = foeSwung || dynamic_cast<MeleeAttack*>(foe.CurrentState());
    }
    EXPECT_TRUE(foeSwung);
    EXPECT_FALSE(foe.Alive());
    EXPECT_TRUE(hero.Alive());
}

TEST(PlatformerPictures, TheLevelShowsTheHeroTheFoeAndTheirFight) {
    TestLevel level("samples/kits/platformer_level");
    TestScreen screen({540, 960});
    auto& hero = level.Get<Character2D>("hero");
    auto& foe = level.Get<Character2D>("foe");
    auto& camera = *ACameraController::FindOrCreateForLevel<Side2DCamera>(level.Player());
    camera.SetTargetCharacter(&hero);
    camera.GoTargetImmediate();
    foe.SetPosition({4, 0, 0});
    level.RunSteps(30);
    screen.Draw();
    const Color heroColor = screen.AtWorld(hero.Center());
    const Color foeColor = screen.AtWorld(foe.Center());
    // Compares channels of the same pixel with a margin of 0.2, so the hero has to look blue and
    // the foe red without fixing an exact shade.
    EXPECT_GT(heroColor.b, heroColor.r + 0.2f) << testing::PrintToString(heroColor);
    EXPECT_GT(foeColor.r, foeColor.b + 0.2f) << testing::PrintToString(foeColor);

    // Presses for one step, releases, waits and draws, so the picture shows the action the given
    // number of steps after its press.
    const auto act = [&](int action, int steps) {
        hero.Input().UpdateAction(action, true);
        level.RunSteps(1);
        hero.Input().UpdateAction(action, false);
        level.RunSteps(steps);
        screen.Draw();
    };
    act(kSword, 9);
    act(kDecoy, 20);
    level.RunSteps(90);
    screen.Draw();

    // Over to the ledge, up its side, and shots from the top at the foe below.
    foe.SetPosition({16, 0, 0});
    hero.SetPosition({3, 0, 0});
    hero.Input().MoveInput = {1, 0};
    // Counts passes, not steps: a pass that jumps runs four. The check for a height below 1 keeps
    // the hero from jumping again once it is on top.
    for (int step = 0; step < 150 && hero.Position().y < 2.7f; ++step) {
        if (hero.Position().x > 4.6f && hero.OnGround() && hero.Position().y < 1) {
            hero.Input().UpdateJump(true);
            level.RunSteps(3);
            hero.Input().UpdateJump(false);
        }
        level.RunSteps(1);
        if (step == 30) screen.Draw();
    }
    hero.Input().MoveInput = {0, 0};
    level.RunSteps(20);
    screen.Draw();
    EXPECT_GT(hero.Position().y, 2.7f);
    // The bow and the bombs aim at the input's target, so it has to be set before they are used.
    hero.Input().Target = foe;
    act(kBow, 12);
    level.RunSteps(30);
    act(kBombs, 20);
    level.RunSteps(16);
    screen.Draw();
}

}  // namespace
}  // namespace Varkel
