/*
 * Drives characters and their modules one physics step at a time on a bare floor and checks the
 * rule each part keeps. The Arena fixture makes a frame last one physics step, so RunSteps counts
 * exact updates, and its fighters start with their control modules off, so that the test alone
 * writes their input. Recorder and Skill take the place of move and state modules and write down
 * the calls they get, which exposes the order the character uses. The other Arena tests change
 * data or input, run some steps and read health, velocity, state or animation.
 */
#include "core/loading/game_setup.h"
#include "kits/platformer/ai/area_based_ai.h"
#include "kits/platformer/attacks/melee_attack.h"
#include "kits/platformer/attacks/range_attack.h"
#include "kits/platformer/character_2d.h"
#include "kits/platformer/character_effects.h"
#include "kits/platformer/damage_handler.h"
#include "kits/platformer/modifier_manager.h"
#include "kits/platformer/movement/side_2d_move.h"
#include "kits/platformer/surface_filter.h"
#include "kits/projectiles/projectile.h"
#include "platform/physics2d/colliders_2d.h"
#include "support/test_level.h"

namespace Varkel {
namespace {

constexpr const char* kFloor = R"({ "layer": "Ground", "position": [0, -1, 0], "scale": [40, 2, 1],
    "components": { "Rigidbody2D": { "bodyType": "Static" }, "BoxCollider2D": {} } })";

/// An engine with a floor whose top is at y = 0, and fighters on it.
struct Arena : testing::Test {
    Arena() {
        // Without this a frame could hold no physics step or several, and the exact call logs and
        // step counts below would not hold.
        engine.frameSeconds = Time::PhysicsDelta();
        engine.Spawn(kFloor);
    }

    // Puts the fighter at floor height and resets it into the given team. Reset also fills health
    // and poise, so a test that changes a maximum afterwards calls Reset again.
    Character2D& Fighter(float x, int team, std::string_view path = "templates/platformer/foe") {
        Character2D& fighter = engine.Spawn<Character2D>(path, Vector3(x, 0, 0));
        fighter.SetControlModulesEnabled(false);
        fighter.Reset(setup, team);
        return fighter;
    }

    void RunSteps(int count) { engine.RunFrames(count); }

    // Members are initialised in the order they are declared, so the engine exists before setup
    // loads its asset. The constructor body, which spawns the floor, runs after both.
    TestEngine engine;
    GameSetup& setup = Assets::Load<GameSetup>("platformer/game_setup");
};

/// A move or jump module that records what it is asked.
struct Recorder : Behaviour, BaseMoveModule {
    bool UpdateModule(Character2D&, GroundContact&, WalkMode) override {
        log->push_back(name + " update");
        return handles;
    }
    void SetEnabled(Character2D&, bool enabled) override { log->push_back(name + (enabled ? " on" : " off")); }

    // Both methods write through this pointer, so it has to be set before the next step runs.
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool handles = false;
};

TEST_F(Arena, LaterMoveModulesOverrideEarlierOnesAndAreSwitchedInOrder) {
    Character2D& fighter = Fighter(0, 1);
    std::vector<std::string> log;
    auto& walk = fighter.GetSceneObject().AddComponent<Recorder>();
    auto& climb = fighter.GetSceneObject().AddComponent<Recorder>();
    walk.log = climb.log = &log;
    walk.name = "walk";
    walk.handles = true;
    climb.name = "climb";
    fighter._moveModules = {Ref<Object>(walk), Ref<Object>(climb)};
    RunSteps(1);
    // Modules are asked from the last to the first until one handles the step. Climb declines, so
    // walk is asked too and is switched on after its update.
    EXPECT_THAT(log, testing::ElementsAre("climb update", "walk update", "walk on"));
    log.clear();
    climb.handles = true;
    RunSteps(1);
    // Climb now handles the step, so walk is not even asked. The old module goes off before the
    // new one comes on, which keeps two of them from being enabled together.
    EXPECT_THAT(log, testing::ElementsAre("climb update", "walk off", "climb on"));
    EXPECT_EQ(fighter.CurrentMoveModuleIndex(), 1);

    log.clear();
    // Climb would still accept, yet during the start of a jump no move module is updated: the
    // current one is switched off once and the index stays at -1. Ten steps later climb is in
    // charge again.
    fighter.JumpStart(0.2f);
    EXPECT_FALSE(fighter.OnGround());
    RunSteps(5);
    EXPECT_THAT(log, testing::ElementsAre("climb off"));
    EXPECT_EQ(fighter.CurrentMoveModuleIndex(), -1);
    RunSteps(10);
    EXPECT_EQ(fighter.CurrentMoveModuleIndex(), 1);
}

/// A state module that records what it is asked, and accepts or goes on as told.
struct Skill : Behaviour, IStateModule {
    bool UpdateModule(Character2D&, CharacterInput::Button, Character2DState&) override {
        log->push_back(name + " update");
        return goesOn;
    }
    bool TryEnable(Character2D&, CharacterInput::Button, int) override {
        log->push_back(name + " try");
        return accepts;
    }
    void Interrupted(Character2D&) override { log->push_back(name + " interrupted"); }
    int ActionCount() const override { return 1; }
    void Attached(Character2D&) override {}
    void Deattached() override {}

    std::vector<std::string>* log = nullptr;
    std::string name;
    // TryEnable returns this, so it decides whether a press starts the state, while goesOn decides
    // after each update whether the state lasts.
    bool accepts = true;
    bool goesOn = true;
};

TEST_F(Arena, HeldButtonsAskTheirModulesAndTheHighestAcceptingOneWins) {
    Character2D& fighter = Fighter(0, 1);
    std::vector<std::string> log;
    Skill* skills[3];
    for (int i = 0; i < 3; ++i) {
        skills[i] = &fighter.GetSceneObject().AddComponent<Skill>();
        skills[i]->log = &log;
        skills[i]->name = std::to_string(i);
        fighter.SetModule(i, skills[i], 0);
    }
    skills[1]->accepts = false;
    fighter.Input().UpdateActions(false, true);
    RunSteps(2);
    // The button is pressed once and stays held. A module that refuses is asked again in each
    // step, so a skill can start as soon as it is able to.
    EXPECT_THAT(log, testing::ElementsAre("1 try", "1 try"));
    EXPECT_EQ(fighter.CurrentState(), nullptr);

    log.clear();
    fighter.Input().UpdateActions(true, false, true);
    RunSteps(1);
    // Both held buttons are tried in rising order. Module 0 accepts first and is then displaced by
    // 2, so it hears Interrupted without ever being updated, and only the winner gets the update.
    EXPECT_THAT(log, testing::ElementsAre("0 try", "2 try", "0 interrupted", "2 update"));
    EXPECT_EQ(fighter.CurrentState(), skills[2]);

    log.clear();
    skills[2]->goesOn = false;
    RunSteps(1);
    // Buttons 0 and 2 are still held, but the step in which a state ends does not try them. A
    // state that ends by its own choice gets no Interrupted call either.
    EXPECT_THAT(log, testing::ElementsAre("2 update"));
    EXPECT_EQ(fighter.CurrentState(), nullptr);
    EXPECT_EQ(fighter.BodyState(), WalkMode::Normal);

    // A state that ends in its first update is released in the step it began.
    log.clear();
    // Releases all three first, because a button 2 still held would be tried as well and would win
    // over 0.
    fighter.Input().UpdateActions(false, false, false);
    fighter.Input().UpdateAction(0, true);
    skills[0]->goesOn = false;
    RunSteps(1);
    EXPECT_THAT(log, testing::ElementsAre("0 try", "0 update"));
    EXPECT_EQ(fighter.CurrentState(), nullptr);
}

TEST_F(Arena, RulesAreDrawnByWeightAndAnEnemyOutsideTheReleaseBoxIsForgotten) {
    Character2D& hero = Fighter(-3, 0, "templates/platformer/hero");
    Character2D& foe = Fighter(0, 1);
    auto& rules = New<AreaBasedAIData>();
    const Rect everywhere{-30, -30, 60, 60};
    // The wait is short so that a rule ends soon and the next one is drawn, which gives enough
    // draws for the ratio below.
    const AreaBasedAIData::ActionSequence pause{
        {{.type = AreaBasedAIData::ActionType::WaitTime, ._actionParameter = 0.03f}}};
    rules.rules = {{.area = everywhere, .weight = 1, .actions = pause},
                   {.area = everywhere, .weight = 3, .actions = pause}};
    auto& brain = *foe.GetComponentInChildren<AreaBasedAI>();
    brain.data = rules;
    // The helper switched the control modules off. They go back on only after the brain has its
    // new data, and Reset then starts the character over with both in place.
    foe.SetControlModulesEnabled(true);
    foe.Reset(setup, 1);
    int drawn[2] = {0, 0};
    int last = -1;
    for (int step = 0; step < 1200; ++step) {
        RunSteps(1);
        // Counts a draw only when the id goes from -1 to a rule, so a rule that lasts several
        // steps counts once. This relies on the id being -1 for at least one step between two
        // rules.
        if (brain.CurrentRuleId() >= 0 && last < 0) ++drawn[brain.CurrentRuleId()];
        last = brain.CurrentRuleId();
    }
    EXPECT_EQ(brain.Targets().size(), 1u);
    EXPECT_GE(drawn[0] + drawn[1], 250);
    // Weight 3 out of 1 + 3 is 0.75. With 250 draws the share has a standard deviation of about
    // 0.027, so 0.07 leaves room for chance and still tells 0.75 from an even 0.5.
    EXPECT_NEAR(static_cast<float>(drawn[1]) / static_cast<float>(drawn[0] + drawn[1]), 0.75f, 0.07f);

    hero.SetPosition({-40, 0, 0});
    RunSteps(3);
    EXPECT_TRUE(brain.Targets().empty());
    EXPECT_EQ(brain.CurrentRuleId(), -1);
}

TEST_F(Arena, WithoutAHandlerDamageBreaksPoiseAndDeathStopsTheCharacter) {
    Character2D& fighter = Fighter(0, 1);
    fighter._damageHandler = nullptr;
    fighter.SetMaxHealth(10);
    fighter.SetMaxPoise(2);
    fighter.Reset(setup, 1);
    int deaths = 0;
    fighter.OnDeath = [&](Character2D&) { ++deaths; };
    // A hit of 3 takes 10 health to 7. It also exceeds the 2 points of poise, which break and are
    // full again, so the check below reads 2 and not 0.
    fighter.Attack(fighter, DamageData(3, kZero));
    EXPECT_EQ(fighter.HealthValue(), 7);
    EXPECT_EQ(fighter.GetPoise().GetCurrent(), 2);
    fighter.TakeDamage(DamageData(20, kZero));
    EXPECT_FALSE(fighter.Alive());
    // With no handler to play a death, the character is disabled within the same call. Reset is
    // what brings it back, with health at its maximum.
    EXPECT_FALSE(fighter.Enabled());
    EXPECT_EQ(deaths, 1);
    fighter.Reset(setup, 1);
    EXPECT_TRUE(fighter.Enabled());
    EXPECT_EQ(fighter.HealthValue(), 10);
}

TEST_F(Arena, TheGenericHandlerStaggersOnlyWhenPoiseBreaksAndPushesTowardTheHit) {
    Character2D& fighter = Fighter(0, 1);
    auto& handler = *fighter.GetComponent<GenericDamageHandler>();
    handler.knockbackVelocity = 5;
    fighter.SetMaxPoise(5);
    fighter.Reset(setup, 1);
    RunSteps(2);
    // Poise goes from 5 to 3 and holds, so the hit costs health only and no state begins.
    fighter.TakeDamage(DamageData(2, {3, 1, 0}));
    EXPECT_EQ(fighter.HealthValue(), 6);
    EXPECT_NEAR(fighter.GetPoise().GetCurrent(), 3, 0.01);
    EXPECT_EQ(fighter.CurrentState(), nullptr);

    // Damage 4 is more than the 3 points of poise left, so this one staggers. The speed is the
    // handler's 5 times the multiplier 2, and its sign follows the side on which the hit position
    // lies.
    DamageData hard(4, {3, 1, 0});
    hard.knockbackMultiplayer = 2;
    fighter.TakeDamage(hard);
    EXPECT_EQ(fighter.CurrentState(), &handler);
    EXPECT_EQ(fighter.CurrentVelocity(), Vector3(10, 0, 0));
    RunSteps(20);
    EXPECT_EQ(fighter.CurrentState(), nullptr);

    DamageData fromLeft(0.5f, {-3, 1, 0});
    // An infinite multiplier breaks any poise, even with a damage of only 0.5.
    fromLeft.poiseMultiplayer = kInfinity;
    fighter.TakeDamage(fromLeft);
    EXPECT_EQ(fighter.CurrentVelocity().x, -5);
}

TEST_F(Arena, EffectsEditTheHitInOrderAndPushAwayFromIt) {
    Character2D& hero = Fighter(-1, 0, "templates/platformer/hero");
    Character2D& target = Fighter(1, 1);
    RunSteps(2);
    CharacterEffectGroup group{{
        {.values = {2}, .probability = 1, .effect = &Assets::Load<ACharacterEffect>("platformer/critical")},
        {.values = {3}, .probability = 1, .effect = &Assets::Load<ACharacterEffect>("platformer/knockback")},
        {.values = {3}, .probability = 0.001f, .effect = &Assets::Load<ACharacterEffect>("platformer/critical")},
    }};
    int tripled = 0;
    for (int hit = 0; hit < 50; ++hit) {
        // The effects change the record in place, so each hit needs a new one; a reused record
        // would go 10, 20, 40.
        DamageData data(5, hero.PhysicalCenter());
        group.ApplyEffect(hero, target, data);
        EXPECT_EQ(data.poiseMultiplayer, kInfinity);
        EXPECT_EQ(data.knockbackMultiplayer, 3);
        tripled += data.damage == 30;
        EXPECT_TRUE(data.damage == 10 || data.damage == 30);
    }
    // The third entry turns 10 into 30 once in a thousand hits. Three or more in 50 has a chance
    // of about 2 in 100,000, so this bound fails in practice only if the probability is ignored.
    EXPECT_LE(tripled, 2);

    auto& push = Assets::Load<PushEffect>("platformer/push");
    CharacterEffect entry{.values = {6}, .probability = 1, .effect = push};
    // The same power of 6 gives a speed of 3 as momentum, which is 6 divided by the target's mass
    // of 2, and 6 when it is taken as the speed itself.
    for (const auto& [mode, speed] :
         {std::pair{PushEffect::Mode::PowerAsMomentum, 3.f}, {PushEffect::Mode::PowerAsSpeed, 6.f}}) {
        PushEffect& kind = New<PushEffect>();
        kind.mode = mode;
        // The hit position lies one unit to the left of the target, so pushing away from it means
        // a positive x. The effect also sets the knockback multiplier to 0, so a damage handler
        // adds no second push.
        DamageData data(1, target.PhysicalCenter() - Vector3(1, 0, 0));
        kind.ApplyEffect(hero, entry, target, data);
        EXPECT_EQ(data.knockbackMultiplayer, 0);
        EXPECT_THAT(target.CurrentVelocity(), IsNear({speed, 0, 0}));
        EXPECT_TRUE(target.IsWalkDisabled());
    }
}

TEST_F(Arena, SlowsStackAndEachEndsBackOnTheCapturedSpeed) {
    Character2D& target = Fighter(0, 1);
    auto& move = *target.GetComponent<Side2DMove>();
    move.walkSpeed = 10;
    auto& slow = Assets::Load<SlowEffect>("platformer/slow");
    auto& other = New<SlowEffect>();
    // The pair is a duration in seconds and a factor. The factors multiply: 10 * 0.5 * 0.5 * 0.8
    // is 2 once all three run. The 0.8 ends at 1.5 seconds, leaving 2.5, the first half ends at 3,
    // leaving 5, and the second, begun at 1, ends at 4 and gives back 10.
    target.AddPropertyModifier(slow, {3, 0.5f});
    EXPECT_EQ(move.walkSpeed, 5);
    engine.RunSeconds(1);
    target.AddPropertyModifier(slow, {3, 0.5f});
    target.AddPropertyModifier(other, {0.5f, 0.8f});
    EXPECT_EQ(move.walkSpeed, 2);
    engine.RunSeconds(0.6f);
    EXPECT_EQ(move.walkSpeed, 2.5f);
    engine.RunSeconds(1.5f);
    EXPECT_EQ(move.walkSpeed, 5);
    engine.RunSeconds(1);
    EXPECT_EQ(move.walkSpeed, 10);

    target.AddPropertyModifier(slow, {3, 0.5f});
    // Reset drops the running slow and restores the speed at once, without waiting for its 3
    // seconds.
    target.Reset(setup, 1);
    EXPECT_EQ(move.walkSpeed, 10);
    Character2D& bare = engine.Spawn<Character2D>("templates/platformer/foe");
    // Removed immediately, so that the effect already finds no walk speed to change when it is
    // applied on the next line.
    bare.GetComponent<Side2DMove>()->DestroyImmediate();
    bare.AddPropertyModifier(slow, {1, 0.5f});
    EXPECT_TRUE(slow.FindMethods(bare).empty());
}

TEST_F(Arena, TheSurfaceFilterTellsGroundWallAndCeilingApart) {
    engine.Spawn(R"({ "layer": "Ground", "position": [1.5, 2, 0], "scale": [1, 4, 1],
        "components": { "Rigidbody2D": { "bodyType": "Static" }, "BoxCollider2D": {} } })");
    Character2D& fighter = Fighter(0.5f, 1);
    // The wall spans x from 1 to 2. Walking into it for 30 steps keeps the fighter in touch with
    // floor and wall together, which both lie on the Ground layer and differ only in their
    // normals.
    fighter.Input().MoveInput = {1, 0};
    RunSteps(30);
    const SurfaceFilter& filter = *fighter.groundFilter;
    // The first normal belongs to a slope of about 37 degrees and the second to one of about 53,
    // so the limit for ground lies between them.
    EXPECT_TRUE(filter.IsGroundNormal({0.6f, 0.8f}));
    EXPECT_FALSE(filter.IsGroundNormal({0.8f, 0.6f}));

    Vector2 normal;
    Vector2 point;
    Rigidbody2D* floor = fighter.FindGround(normal);
    ASSERT_NE(floor, nullptr);
    EXPECT_THAT(normal, IsNear2({0, 1}));
    Rigidbody2D* wall = fighter.FindWallTop(point, normal);
    ASSERT_NE(wall, nullptr);
    EXPECT_NE(wall, floor);
    EXPECT_THAT(normal, IsNear2({-1, 0}));
    EXPECT_EQ(fighter.FindCeiling(point, normal), wall);
    EXPECT_EQ(fighter.FindGroundOnDirection({0, -1}, point, normal), floor);

    EXPECT_TRUE(fighter.IsTouchingLayers(-1));
    EXPECT_FALSE(fighter.IsTouchingLayers(1 << Layers::Find("UI")));
    EXPECT_TRUE(fighter.IsTouchingGround());
    RaycastHit2D hit;
    // A probe through empty space succeeds with no hit and reports the full distance of 2. One
    // that starts inside a wall, as at (1.5, 3) below, fails.
    EXPECT_TRUE(fighter.FindGroundAtPosition({-5, 30}, 2, hit));
    EXPECT_FALSE(hit);
    EXPECT_EQ(hit.distance, 2);
    EXPECT_FALSE(fighter.FindGroundAtPosition({1.5f, 3}, 2, hit));
}

TEST_F(Arena, AProjectilePassesAlliesHitsEnemiesAndSticksToWalls) {
    engine.Spawn(R"({ "layer": "Ground", "position": [9, 2, 0], "scale": [1, 4, 1],
        "components": { "Rigidbody2D": { "bodyType": "Static" }, "BoxCollider2D": {} } })");
    Character2D& shooter = Fighter(-4, 0, "templates/platformer/hero");
    Character2D& ally = Fighter(0, 0);
    Character2D& enemy = Fighter(4, 1);
    RunSteps(5);
    ReusableReference arrow(&Assets::Load<Projectile>("templates/platformer/arrow"));
    // Shots start at height 1 and fly right at 15 a second with a damage of 2. Ref keeps hold of a
    // shot while later steps move, stop or deactivate it.
    const auto shoot = [&](Vector3 from) {
        auto& shot = *dynamic_cast<Projectile*>(arrow.SpawnItem(from));
        shot.Initialize(shooter, {15, 0, 0}, 0, 2);
        return Ref<Projectile>(shot);
    };
    Ref<Projectile> first = shoot({-2, 1, 0});
    RunSteps(30);
    EXPECT_EQ(ally.HealthValue(), ally.MaxHealth());
    EXPECT_EQ(enemy.MaxHealth() - enemy.HealthValue(), 2);
    // The arrow that hit is now a child of the enemy, so it moves along with it.
    EXPECT_EQ(&first->GetTransform().Parent()->GetSceneObject(), &enemy.GetSceneObject());

    // Starts beyond the enemy, so the wall, whose near side is at x 8.5, is what stops it. There
    // the body leaves the simulation while the arrow stays visible, and it is deactivated within
    // the next 2 seconds.
    Ref<Projectile> second = shoot({6, 1, 0});
    RunSteps(10);
    EXPECT_FALSE(second->GetComponent<Rigidbody2D>()->Simulated());
    EXPECT_TRUE(second->IsActive());
    engine.RunSeconds(2);
    EXPECT_FALSE(second->IsActive());

    // A shot whose shooter has gone hurts nobody.
    shoot({2, 1, 0});
    shooter.GetSceneObject().DestroyImmediate();
    // Ten steps carried the second shot 2.5 units to the wall, so they are enough for this one to
    // reach the enemy 2 units away. The lost health stays at the 2 from the first shot.
    RunSteps(10);
    EXPECT_EQ(enemy.MaxHealth() - enemy.HealthValue(), 2);
}

TEST_F(Arena, ABombThatMeetsNothingExplodesWhenItsLifeRunsOut) {
    Character2D& shooter = Fighter(-4, 0, "templates/platformer/hero");
    Character2D& enemy = Fighter(30, 1);
    RunSteps(5);
    ReusableReference bombs(&Assets::Load<Projectile>("templates/platformer/bomb"));
    // The floor ends at x 20, so here the bomb has nothing below to land on, and the enemy is
    // about 40 units away.
    auto& bomb = *dynamic_cast<BombProjectile*>(bombs.SpawnItem({30, 40, 0}));
    bomb.Initialize(shooter, {0, 0, 0}, 0, 3);
    RunSteps(10);
    EXPECT_TRUE(bomb.GetSceneObject().ActiveSelf());
    // Ages the bomb past its life instead of running all of that time; the next step then notices
    // it.
    bomb.SetAge(bomb.life + 1);
    RunSteps(1);
    EXPECT_FALSE(bomb.GetSceneObject().ActiveSelf());
    EXPECT_EQ(enemy.HealthValue(), enemy.MaxHealth());
}

TEST_F(Arena, ADroppedFighterCannotJumpBeforeLandingAndPlaysItsLanding) {
    // Spawned by hand because the helper would put the fighter on the floor, where a jump is
    // allowed.
    Character2D& fighter = engine.Spawn<Character2D>("templates/platformer/foe", Vector3(0, 3, 0));
    fighter.SetControlModulesEnabled(false);
    fighter.Reset(setup, 1);
    RunSteps(3);
    fighter.Input().UpdateJump(true);
    RunSteps(1);
    EXPECT_LT(fighter.CurrentVelocity().y, 0);
    fighter.Input().UpdateJump(false);
    bool landed = false;
    for (int step = 0; step < 60 && !landed; ++step) {
        RunSteps(1);
        landed = fighter.OnGround();
    }
    ASSERT_TRUE(landed);
    // Animation 3 plays in the very step that reports ground again, so the loop has to stop right
    // there. It has given way to 0 twenty steps later.
    EXPECT_EQ(fighter.Animation().GetCurrent()->AnimationId(), 3);
    RunSteps(20);
    EXPECT_EQ(fighter.Animation().GetCurrent()->AnimationId(), 0);
    EXPECT_EQ(fighter.CurrentAirJumpCount(), 0);
}

TEST_F(Arena, ASwingFadesTheWalkAndHoldsTheJump) {
    Character2D& fighter = Fighter(0, 1);
    RunSteps(5);
    fighter.Input().MoveInput = {1, 0};
    fighter.Input().UpdateActions(true);
    fighter.Input().UpdateJump(true);
    RunSteps(1);
    // The swing multiplies the move input by 0.9 in each step. Nothing else rewrites the input
    // here, so the factors add up: 1, 0.9, 0.81.
    EXPECT_NEAR(fighter.Input().MoveInput.x, 0.9f, 1e-5f);
    RunSteps(1);
    EXPECT_NEAR(fighter.Input().MoveInput.x, 0.81f, 1e-5f);
    // The jump was pressed together with the swing, which clears its value, so the fighter stays
    // on the ground.
    EXPECT_FALSE(fighter.Input().Jump.Value);
    EXPECT_TRUE(fighter.OnGround());
    EXPECT_EQ(fighter.BodyState(), WalkMode::NoAnimation);
}

TEST_F(Arena, WithoutATargetAShotGoesStraightUpOrNowhere) {
    Character2D& hero = Fighter(0, 0, "templates/platformer/hero");
    auto& bow = *hero.States().mappings.at(2).Module();
    auto& range = dynamic_cast<RangeAttack&>(bow);
    RunSteps(5);
    range.shootData = {.speed = 10, .angle = 30, .aimMode = ProjectileShootData::AimMode::ReduceSpeed};
    // ReduceSpeed has to fit the shot to a target, so the attack refuses to start without one.
    // FixedValues needs only speed and angle and is accepted.
    EXPECT_FALSE(hero.TrySetCurrentState(range, 2, false));
    range.shootData.aimMode = ProjectileShootData::AimMode::FixedValues;
    EXPECT_TRUE(hero.TrySetCurrentState(range, 2, false));
    Vector3 velocity;
    EXPECT_TRUE(range.TryCalculateVelocity(hero, nullptr, velocity));
    EXPECT_THAT(velocity, IsNear(ProjectileShootData::ToVelocity(10, 30 * kDeg2Rad)));
    hero.SetDirection(-1);
    EXPECT_TRUE(range.TryCalculateVelocity(hero, nullptr, velocity));
    EXPECT_LT(velocity.x, 0);
}

TEST(AreaBasedAIData, AWholeNumberParameterTruncatesAndOverflowsToTheSmallestInt) {
    const auto asInt = [](float value) {
        return AreaBasedAIData::Action{._actionParameter = value}.ActionParameterI();
    };
    EXPECT_EQ(asInt(2.9f), 2);
    EXPECT_EQ(asInt(-10.5f), -10);
    // C++ leaves the conversion of an infinite float to int undefined, so the result is pinned to
    // one value here.
    EXPECT_EQ(asInt(kInfinity), std::numeric_limits<int>::min());
    EXPECT_EQ(AreaBasedAIData::Action{.type = AreaBasedAIData::ActionType::WaitForAction}.ToString(), "WaitForAction");
}

}  // namespace
}  // namespace Varkel
