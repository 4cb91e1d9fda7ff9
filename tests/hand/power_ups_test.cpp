// The power-ups that play a scene of their own on the held enemy.

#include "characters/body/character_cutter.h"
#include "characters/driver/ragdoll_character.h"
#include "hand/hand_game.h"
#include "hand/weapons/power_ups/chainsaw_power_up.h"
#include "hand/weapons/power_ups/event_cow_power_up.h"
#include "hand/weapons/power_ups/event_eater_flower_power_up.h"
#include "hand/weapons/power_ups/event_eros_arrow_power_up.h"
#include "hand/weapons/power_ups/event_kiss_of_death_power_up.h"
#include "hand/weapons/power_ups/event_love_or_love_not_power_up.h"
#include "hand/weapons/power_ups/golf_power_up.h"
#include "hand/weapons/power_ups/golf_weapon_cpi_component.h"
#include "hand/weapons/power_ups/shock_power_up.h"
#include "platform/physics3d/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/test_screen.h"

namespace Varkel::Kolvark {
namespace {

/// A held enemy and the power-up of that name used on it, at the top of its rise. With KOLVARK_PICTURES set, `Film`
/// saves what the player sees.
class PowerUpGame : public HandGame {
public:
    /// With `pressedThrough` the finger goes down again at once after choosing, and stays. `beforeChoosing` runs with
    /// the enemy in the hand, just before the power-up is chosen.
    explicit PowerUpGame(std::string_view weapon, float enemyHealth = 1, bool pressedThrough = false,
                         const std::function<void(HandGame&)>& beforeChoosing = {}) {
        // The screen is made only when the variable is set, so an ordinary run draws nothing and
        // the test results do not depend on pictures.
        if (std::getenv("KOLVARK_PICTURES")) _screen.emplace(Vector2Int(270, 480));
        // Set before the catch, so the enemy has its test health by the time the power-up reaches
        // it. With 1 a full zap kills; with 2 the same zap leaves 1.
        Enemy().SetMaxHealth(enemyHealth);
        Catch();
        Hand().pointModule.enable = false;
        if (beforeChoosing) beforeChoosing(*this);
        Choose(WeaponId(weapon));
        // A run of zero seconds puts the finger down and records it as down. The next run then
        // goes on with that same touch instead of starting a fresh one, which is what tests of the
        // choosing touch rely on.
        if (pressedThrough) Run(0, true);
        // This half second is already spent when a test body begins, so the times in the tests
        // count from here and not from the choice.
        Run(0.5f, pressedThrough);
    }

    template <class T>
    T& PowerUp() const {
        // Tests look the power-up up once and keep the reference for its settings and counters.
        // Whether it has ended is asked with a fresh Find, not through this reference.
        return *Ref(Find<T>());
    }

    /// Runs for so long, with the finger down or not, and takes a picture at the end.
    void Run(float seconds, bool pressed) {
        // The finger moves only when the wanted state differs from the last one. Two pressed runs
        // in a row are therefore one unbroken hold, and a run of zero seconds unpressed is just a
        // lift.
        if (pressed && !_down) Press();
        if (!pressed && _down) finger.Up();
        _down = pressed;
        RunSeconds(seconds);
        Film();
    }

    void Film() {
        if (_screen) _screen->Draw();
    }

    // The renderer at the hip answers for the whole body.
    bool ShowsSkins() const { return Enemy().bodyReferences.HipMeshRenderer()->Enabled(); }

    /// The last copy of `effect` plays under `prop` at `local`; the prop stands well away from the origin, so an offset
    /// taken for the wrong space shows.
    static void ExpectPlaysUnder(const ReusableReference& effect, const SceneObject& prop, Vector3 local) {
        // Only the current item is looked at, so when an effect is played twice, a later call
        // checks the later copy.
        const AReusableItem* item = effect.CurrentItem();
        // A fatal assertion leaves only this helper, and the calling test carries on after the
        // failure.
        ASSERT_TRUE(item);
        ASSERT_GT(Length(prop.GetTransform().Position()), 5);
        EXPECT_EQ(item->GetTransform().Parent(), &prop.GetTransform());
        // TransformPoint applies the prop's place, turn and scale. For kUp the effect must stand
        // one of the prop's own units along its up axis, not one unit above the world's origin.
        EXPECT_LT(Distance(item->GetTransform().Position(), prop.GetTransform().TransformPoint(local)), 1e-3f);
    }

private:
    std::optional<TestScreen> _screen;
    // The finger as Run last left it. Run alone updates this, so pressing or lifting by another
    // way between runs would make the next Run skip a change it should make, or repeat one.
    bool _down = false;
};

// The hold first has to bring the weapon over, which takes travelTime, and only then adds zap
// time. A lift stops the count but keeps it, and the next hold pays for the travel again.
TEST(ShockPowerUp, ZapsOnlyWhileTheFingerIsDownPastTheTravelAndKillsAfterItsZapTime) {
    PowerUpGame game("Shock");
    ShockPowerUp& shock = game.PowerUp<ShockPowerUp>();
    game.Run(1, false);
    // startPos is local to the second hand's module, so it is turned into a world position before
    // the two are compared.
    EXPECT_LT(Distance(shock.weapon->Position(), shock.secondHandModule.LocalToWorld(shock.secondHandModule.startPos)),
              0.01f);
    EXPECT_FALSE(shock.Zapped());
    EXPECT_FALSE(game.ShowsSkins());  // Its bones show through, zapped or not.

    // This stops 0.1 s short of the travel and the next run goes 0.1 s beyond it, so the zap has
    // to begin between the two checks.
    game.Run(shock.travelTime - 0.1f, true);
    EXPECT_FALSE(shock.Zapped());
    game.Run(0.2f, true);
    EXPECT_TRUE(shock.Zapped());
    EXPECT_TRUE(shock.onZapEffect->IsActive());

    // Very short on purpose: the zap must stop almost at once on the lift, not when the weapon is
    // back at its start.
    game.Run(0.02f, false);
    EXPECT_FALSE(shock.Zapped());
    const float zapped = shock.TotalZapTime();
    EXPECT_GT(zapped, 0);
    game.Run(1, false);
    // Exact equality is meant, since a lifted finger must add nothing at all to the total.
    EXPECT_EQ(shock.TotalZapTime(), zapped);

    // The taser comes back as fast as it left.
    game.Run(shock.travelTime + shock.deathTime - zapped - 0.15f, true);
    // The hold was 0.15 s short of what was still needed. If deathTime were 1 and 0.1 already
    // zapped, 0.9 would be missing and only 0.75 given; the next 0.3 s makes it 1.05 and kills.
    EXPECT_FALSE(game.Enemy().IsDead());
    game.Run(0.3f, true);
    EXPECT_TRUE(game.Enemy().IsDead());
    EXPECT_FALSE(game.ShowsSkins());
    game.Run(0, false);
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find<ShockPowerUp>(); }, 3));
    game.ExpectControlIsBack();
}

// Takes the same full zap as a weak enemy but has health to spare, so the power-up must undo its
// changes: the skin shows again and the mode is back to Normal, with only the stun left.
TEST(ShockPowerUp, LeavesAToughEnemyStunnedInItsOwnSkin) {
    PowerUpGame game("Shock", 2);
    ShockPowerUp& shock = game.PowerUp<ShockPowerUp>();
    // One unbroken hold covers the travel and the whole zap, with 0.2 s over for rounding to
    // frames.
    game.Run(shock.travelTime + shock.deathTime + 0.2f, true);
    EXPECT_EQ(game.Enemy().CurrentHealth(), 1);
    EXPECT_TRUE(game.ShowsSkins());
    EXPECT_EQ(game.Enemy().CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_TRUE(game.Enemy().ragdoll->Stunned());
    game.Run(0, false);
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find<ShockPowerUp>(); }, 3));
    game.ExpectControlIsBack();
}

TEST(ShockPowerUp, HandsControlBackWhenItsVictimIsLostHalfway) {
    // Three ways to lose a victim: it dies but stays, it lives but leaves the hand, or its object
    // is gone altogether. The last one leaves the power-up nothing to read from.
    const std::function<void(HoldableCharacter&)> losses[] = {
        [](HoldableCharacter& enemy) { enemy.Die(); }, [](HoldableCharacter& enemy) { enemy.ReleaseFromCarrier(); },
        [](HoldableCharacter& enemy) { enemy.GetSceneObject().Destroy(); }};
    for (const auto& lose : losses) {
        PowerUpGame game("Shock");
        game.Run(0.8f, true);
        lose(game.Enemy());
        // The finger is still down from the run above, so the power-up has to end by itself and
        // cannot wait for a lift.
        EXPECT_TRUE(game.RunUntil([&] { return !game.Find<ShockPowerUp>(); }, 3));
        game.ExpectControlIsBack();
    }
}

TEST(ChainsawPowerUp, CutsOnlyWhileHeldAfterTheChoosingTouchIsLiftedAndKills) {
    PowerUpGame game("Chainsaw", 1, /*pressedThrough=*/true);
    ChainsawPowerUp& saw = game.PowerUp<ChainsawPowerUp>();
    game.Run(1, true);
    // The choosing touch has been down for a second and a half by now, and none of it may count as
    // cutting.
    EXPECT_EQ(saw.Progress(), 0);

    game.Run(0.1f, false);
    // The lift before this makes the touch a fresh one. Progress is the share of cutDuration spent
    // cutting, so a quarter of that time gives 0.25.
    game.Run(0.25f * saw.cutDuration, true);
    EXPECT_NEAR(saw.Progress(), 0.25f, 0.02f);
    EXPECT_TRUE(saw.EffectEnabled());
    const Vector3 start = saw.secondHandModule.LocalToWorld(saw.secondHandModule.startPos);
    const Vector3 end = saw.secondHandModule.LocalToWorld(saw.movementEnd);
    // The blade's place follows from the progress alone: at 0.25 it is a quarter of the way along
    // the straight line from startPos to movementEnd.
    EXPECT_LT(Distance(saw.weapon->Position(), Lerp(start, end, saw.Progress())), 0.05f);

    game.Run(0.5f, false);
    // A lift pauses the cut. The progress is kept for the next touch, while the effect goes off.
    EXPECT_NEAR(saw.Progress(), 0.25f, 0.02f);
    EXPECT_FALSE(saw.EffectEnabled());
    // 0.25 and 0.55 make 0.80, which is past the point where the effect ends but still short of a
    // full cut, so the enemy must be alive.
    game.Run(0.55f * saw.cutDuration, true);
    EXPECT_FALSE(saw.EffectEnabled());  // Past three quarters.
    EXPECT_FALSE(game.Enemy().IsDead());

    // 0.80 and 0.30 go beyond 1, so the cut is complete whatever the frame rounding.
    game.Run(0.3f * saw.cutDuration, true);
    EXPECT_TRUE(game.Enemy().IsDead());
    const CharacterBodyReferences& body = game.Enemy().bodyReferences;
    // Gives the halves a second to come apart before the distance between head and leg is
    // measured.
    game.Run(1, false);
    EXPECT_GT(Distance(body.Head().Position(), body.LeftLeg().Position()), 6);  // In two.
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find<ChainsawPowerUp>(); }, 3));
    game.ExpectControlIsBack();
}

TEST(ChainsawPowerUp, HandsControlBackWhenItsVictimIsLostHalfway) {
    for (const bool destroyed : {false, true}) {
        PowerUpGame game("Chainsaw");
        // The constructor left the finger up here, so this is a fresh touch and not the choosing
        // one.
        game.Run(1, true);
        if (destroyed) {
            game.Enemy().GetSceneObject().Destroy();
        } else {
            game.Enemy().Die();
        }
        EXPECT_TRUE(game.RunUntil([&] { return !game.Find<ChainsawPowerUp>(); }, 3));
        game.ExpectControlIsBack();
    }
}

// The level's routines run in the order of their slots, and a slot freed early is handed out again: the end sequence
// can come before the saw's own update in a frame, and the saw then outlives the moment it gave the level back.
TEST(ChainsawPowerUp, EndsOnceWhenItsEndSequenceRunsBeforeItsOwnUpdate) {
    // Holds an empty routine started before the saw exists, so that it sits in an earlier slot. It
    // is declared ahead of the game because the callback fills it while the game is being
    // constructed.
    RoutineManager::Routine lowSlot;
    PowerUpGame game("Chainsaw", 1, /*pressedThrough=*/true,
                     [&](HandGame& level) { lowSlot = level.Player().GetRoutineManager().DoRoutine([] {}); });
    ChainsawPowerUp& saw = game.PowerUp<ChainsawPowerUp>();
    game.Run(1, true);
    game.Run(0.1f, false);
    // Stops just short of the full cut. The early slot is freed next, and the last 0.3 s then
    // finishes the cut, so the end sequence starts while that slot is open.
    game.Run(saw.cutDuration - 0.1f, true);
    lowSlot.Stop();
    game.Run(0.3f, true);
    ASSERT_TRUE(game.Enemy().IsDead());
    // The saw is still there to be asked after its end sequence has begun, which is the state in
    // which it could begin a second one.
    EXPECT_TRUE(saw.IsFinishing());
    game.Run(0, false);
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find<ChainsawPowerUp>(); }, 3));
    game.RunSeconds(3);  // Past a second end sequence, were one started.
    game.ExpectControlIsBack();
}

TEST(EventLoveOrLoveNotPowerUp, TapsOnceACoolDownAfterTheChoosingTouchAndEndsInTheBush) {
    PowerUpGame game("LoveOrNot", 1, /*pressedThrough=*/true);
    EventLoveOrLoveNotPowerUp& love = game.PowerUp<EventLoveOrLoveNotPowerUp>();
    // The hand's object is switched off while the scene plays; the scene's end is recognised later
    // by its being active again.
    EXPECT_FALSE(game.Hand().GetSceneObject().ActiveSelf());
    game.Run(1, true);
    EXPECT_EQ(love.TapsSoFar(), 0);

    game.Run(0.1f, false);
    game.Run(love.tapCooldown * 2.5f, true);  // Held: a tap now and one a cool-down later.
    // Over 2.5 cool-downs the taps fall at 0, 1 and 2 cool-downs, which makes three; a fourth
    // would need a hold of 3.
    EXPECT_EQ(love.TapsSoFar(), 3);
    game.Run(0.1f, false);
    // A whole cool-down passes with the finger up, so the short touch after it counts at once and
    // only once.
    game.Run(love.tapCooldown, false);
    game.Run(0.1f, true);
    game.Run(love.tapCooldown, false);
    game.Run(0.1f, true);
    // Three taps from the hold and one from each short touch make five, so this sequence is
    // written for a tapCount of five and must change along with it.
    EXPECT_EQ(love.TapsSoFar(), love.tapCount);
    // The last tap does not bring the bush itself; bushSpawnDelay has to pass first.
    EXPECT_FALSE(love.Bush());
    game.Run(love.bushSpawnDelay, false);
    ASSERT_TRUE(love.Bush());
    EXPECT_TRUE(love.BushWoman());
    EXPECT_EQ(game.Enemy().CurrentMode(), HoldableCharacter::Mode::Custom);
    EXPECT_FALSE(game.Enemy().IsDead());

    // Kept apart from the power-up, because the bush is asked for again after the power-up has
    // ended.
    const Ref<SceneObject> bush = *love.Bush();
    game.Run(2.1f, false);
    PowerUpGame::ExpectPlaysUnder(love.bushMakeLoveEffect, *bush, kZero);
    EXPECT_TRUE(game.RunUntil([&] { return game.Enemy().IsDead(); }, 8));
    EXPECT_FALSE(game.Enemy().GetSceneObject().ActiveSelf());
    // By now a newer copy of the effect is the current one, and it stands one unit up in the
    // bush's space instead of at its origin.
    PowerUpGame::ExpectPlaysUnder(love.bushMakeLoveEffect, *bush, kUp);
    game.Film();
    // Both have to hold in the same frame, so the order in which the hand returns and the power-up
    // goes does not matter.
    EXPECT_TRUE(game.RunUntil(
        [&] { return game.Hand().GetSceneObject().ActiveSelf() && !game.Find<EventLoveOrLoveNotPowerUp>(); }, 3));
    game.RunSeconds(0.2f);
    game.ExpectControlIsBack();
    EXPECT_TRUE(bush);  // It stays in the level.
}

TEST(EventLoveOrLoveNotPowerUp, EndsWithoutABushWhenItsVictimDiesOfSomethingElse) {
    PowerUpGame game("LoveOrNot");
    const EventLoveOrLoveNotPowerUp& love = game.PowerUp<EventLoveOrLoveNotPowerUp>();
    game.Run(0.1f, true);
    game.Enemy().Die();
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find<EventLoveOrLoveNotPowerUp>(); }, 3));
    // The finger had stayed down since the single tap. It is lifted here, and two more seconds
    // give a bush that should not come the time to show itself.
    game.Run(2, false);
    EXPECT_FALSE(love.Bush());  // Its fields are still there to read.
    game.RunSeconds(0.2f);
    game.ExpectControlIsBack();
}

TEST(EventCowPowerUp, StacksASheafATapAndACowEndsIt) {
    PowerUpGame game("Cow");
    EventCowPowerUp& cow = game.PowerUp<EventCowPowerUp>();
    // From one press to the next pass 0.1 + 0.1 + tapCooldown - 0.1 seconds, which is the
    // cool-down and 0.1 s more, so each press finds it over and adds exactly one.
    for (int tap = 1; tap <= cow.tapCount; ++tap) {
        game.Run(0.1f, true);
        EXPECT_EQ(cow.TapsSoFar(), tap);
        game.Run(0.1f, false);
        EXPECT_EQ(cow.TapsSoFar(), tap);  // The cool-down holds the next.
        game.Run(cow.tapCooldown - 0.1f, false);
    }
    ASSERT_TRUE(cow.Cow());
    EXPECT_TRUE(game.RunUntil([&] { return game.Enemy().IsDead(); }, 1));
    EXPECT_TRUE(game.Enemy().GetSceneObject().ActiveSelf());  // Flattened, not gone.
    PowerUpGame::ExpectPlaysUnder(cow.cowFallingEffect, *cow.Cow(), kZero);
    EXPECT_TRUE(
        game.RunUntil([&] { return game.Hand().GetSceneObject().ActiveSelf() && !game.Find<EventCowPowerUp>(); }, 4));
    game.RunSeconds(0.2f);
    game.ExpectControlIsBack();
}

TEST(EventEaterFlowerPowerUp, WatersOnlyWhileHeldPastAShortTouchAndTheGrownPlantEatsTheEnemy) {
    PowerUpGame game("EaterFlower", 1, /*pressedThrough=*/true);
    EventEaterFlowerPowerUp& flower = game.PowerUp<EventEaterFlowerPowerUp>();
    // The set takes a while to appear, and touches are tried only after it is shown.
    EXPECT_TRUE(game.RunUntil([&] { return flower.IsSetShown(); }, 3));
    game.Run(0.5f, true);
    EXPECT_EQ(flower.TotalHoldTime(), 0);  // The choosing touch is still down.

    game.Run(0.1f, false);
    game.Run(0.1f, true);  // Too short for the water to run.
    EXPECT_EQ(flower.TotalHoldTime(), 0);
    game.Run(0.1f, false);
    game.Run(1, true);
    const float watered = flower.TotalHoldTime();
    // The first 0.125 s of a touch do not count as watering, so a hold of 1 s adds 0.875. The
    // touch of 0.1 s above stayed under that limit and added nothing.
    EXPECT_NEAR(watered, 1 - 0.125f, 0.05f);
    EXPECT_NEAR(flower.Tilt(), 15, 0.01f);
    game.Run(1, false);
    // The watered time survives the lift, while the can tips back level.
    EXPECT_EQ(flower.TotalHoldTime(), watered);
    EXPECT_NEAR(flower.Tilt(), 0, 0.01f);

    // The new touch loses its first 0.125 s too, so the extra 0.2 s leaves 0.075 to spare. With a
    // holdLength of 3 and 0.875 watered, it is held for 2.325 s, and the total comes to 3.075.
    game.Run(flower.holdLength - watered + 0.2f, true);
    EXPECT_TRUE(game.RunUntil([&] { return game.Enemy().IsDead(); }, 1));
    game.Run(0, false);
    EXPECT_TRUE(game.RunUntil(
        [&] { return game.Hand().GetSceneObject().ActiveSelf() && !game.Find<EventEaterFlowerPowerUp>(); }, 5));
    game.RunSeconds(0.2f);
    game.ExpectControlIsBack();
}

TEST(EventErosArrowPowerUp, DrawsWhileHeldShootsOnTheLiftAfterFullDrawAndTheStruckEnemyFloatsAway) {
    PowerUpGame game("ErosArrow", 1, /*pressedThrough=*/true);
    EventErosArrowPowerUp& eros = game.PowerUp<EventErosArrowPowerUp>();
    game.Run(1, true);
    EXPECT_EQ(eros.StretchProgress(), 0);

    game.Run(0.1f, false);
    game.Run(eros.stretchTime / 2, true);
    game.Run(eros.stretchTime / 4, false);  // Not full: it slackens and does not shoot.
    EXPECT_FALSE(eros.HasShot());
    EXPECT_GT(eros.StretchProgress(), 0);
    // The progress is measured against stretchTime, not against 1. Half of it was drawn, so after
    // slackening the value must lie between nothing and that half.
    EXPECT_LT(eros.StretchProgress(), eros.stretchTime / 2);

    game.Run(eros.stretchTime + 0.1f, true);
    EXPECT_TRUE(eros.HasStrechedAllTheWay());
    // A full draw alone must not shoot; the arrow waits for the lift, however long the finger
    // stays.
    EXPECT_FALSE(eros.HasShot());
    game.Run(0.1f, false);
    EXPECT_TRUE(eros.HasShot());
    // The change to Custom is the sign that the arrow has struck.
    EXPECT_TRUE(game.RunUntil([&] { return game.Enemy().CurrentMode() == HoldableCharacter::Mode::Custom; }, 2));
    game.Run(1, false);
    EXPECT_TRUE(game.RunUntil([&] { return game.Enemy().IsDead(); }, 4));
    game.Run(1, false);
    EXPECT_TRUE(game.RunUntil(
        [&] { return game.Hand().GetSceneObject().ActiveSelf() && !game.Find<EventErosArrowPowerUp>(); }, 4));
    game.RunSeconds(0.2f);
    game.ExpectControlIsBack();
    // The enemy may go on floating after the hand is back, so its object gets up to five more
    // seconds to be switched off.
    EXPECT_TRUE(game.RunUntil([&] { return !game.Enemy().GetSceneObject().ActiveSelf(); }, 5));
}

TEST(EventErosArrowPowerUp, AnArrowThatMissesStillEndsTheSceneAndGivesTheHandBack) {
    PowerUpGame game("ErosArrow");
    EventErosArrowPowerUp& eros = game.PowerUp<EventErosArrowPowerUp>();
    eros.projectile->GetComponent<Collider>()->SetEnabled(false);  // It touches nothing.
    game.Run(eros.stretchTime + 0.2f, true);
    game.Run(0.1f, false);
    ASSERT_TRUE(eros.HasShot());
    // With the 0.1 s run after the lift, this stops about 0.2 s before kMissSeconds is reached.
    // The enemy must still be untouched then, which shows that the arrow really struck nothing.
    game.Run(EventErosArrowPowerUp::kMissSeconds - 0.3f, false);
    EXPECT_NE(game.Enemy().CurrentMode(), HoldableCharacter::Mode::Custom);
    // The enemy dies even without a hit, so a miss costs the player time but not the kill.
    EXPECT_TRUE(game.RunUntil([&] { return game.Enemy().IsDead(); }, 6));
    EXPECT_TRUE(game.RunUntil(
        [&] { return game.Hand().GetSceneObject().ActiveSelf() && !game.Find<EventErosArrowPowerUp>(); }, 5));
    game.RunSeconds(0.2f);
    game.ExpectControlIsBack();
}

TEST(EventErosArrowPowerUp, AVictimKilledByAnythingElseAfterTheShotStillGivesTheHandBack) {
    PowerUpGame game("ErosArrow");
    EventErosArrowPowerUp& eros = game.PowerUp<EventErosArrowPowerUp>();
    game.Run(eros.stretchTime + 0.2f, true);
    game.Run(0.1f, false);
    // Asserted, since the death below has to fall after the strike; without one the test would
    // cover a different case.
    ASSERT_TRUE(game.RunUntil([&] { return game.Enemy().CurrentMode() == HoldableCharacter::Mode::Custom; }, 2));
    game.Enemy().Die();  // Before it floats away.
    EXPECT_TRUE(game.RunUntil(
        [&] { return game.Hand().GetSceneObject().ActiveSelf() && !game.Find<EventErosArrowPowerUp>(); }, 8));
    game.RunSeconds(0.2f);
    game.ExpectControlIsBack();
}

TEST(EventKissOfDeathPowerUp, OneFreshTapSpraysAndTheAdmirersKissKills) {
    PowerUpGame game("KissOfDeath", 1, /*pressedThrough=*/true);
    EventKissOfDeathPowerUp& kiss = game.PowerUp<EventKissOfDeathPowerUp>();
    game.Run(1, true);
    EXPECT_FALSE(kiss.IsSprayed());
    game.Run(0.1f, false);
    game.Run(0.1f, true);
    EXPECT_TRUE(kiss.IsSprayed());
    game.Run(0.1f, false);
    // Each spray takes sprayMotionTime twice, and the admirer follows enemySpawnDelay after the
    // last. With a motion of 0.2, three sprays and a delay of 1, that is 2.2 s; the 0.2 s already
    // run since the tap is the slack.
    game.Run(2 * kiss.sprayMotionTime * static_cast<float>(kiss.sprayCount) + kiss.enemySpawnDelay, false);
    ASSERT_TRUE(kiss.Kisser());
    // A reference of its own, so that the later wait for the admirer to be switched off does not
    // go through the power-up.
    const Ref<SceneObject> kisser = *kiss.Kisser();
    EXPECT_TRUE(game.RunUntil([&] { return game.Enemy().IsDead(); }, 5));
    game.Film();
    EXPECT_TRUE(game.RunUntil([&] { return !kisser->ActiveSelf(); }, 3));
    EXPECT_TRUE(game.RunUntil(
        [&] { return game.Hand().GetSceneObject().ActiveSelf() && !game.Find<EventKissOfDeathPowerUp>(); }, 3));
    game.RunSeconds(0.2f);
    game.ExpectControlIsBack();
}

TEST(EventKissOfDeathPowerUp, EndsWithoutAnAdmirerWhenItsVictimDiesOfSomethingElse) {
    PowerUpGame game("KissOfDeath");
    const EventKissOfDeathPowerUp& kiss = game.PowerUp<EventKissOfDeathPowerUp>();
    // Nothing has been sprayed yet, so the scene has to end from its waiting state.
    game.Enemy().Die();
    EXPECT_TRUE(game.RunUntil(
        [&] { return game.Hand().GetSceneObject().ActiveSelf() && !game.Find<EventKissOfDeathPowerUp>(); }, 3));
    EXPECT_FALSE(kiss.Kisser());
    game.RunSeconds(0.2f);
    game.ExpectControlIsBack();
}

TEST(GolfPowerUp, EachTapDrivesTheEnemyDeeperAndTheNextShootsItsHeadAway) {
    PowerUpGame game("Golf");
    GolfPowerUp& golf = game.PowerUp<GolfPowerUp>();
    const GolfPowerUp::HitModule& hits = golf.hitModule;
    EXPECT_TRUE(game.RunUntil([&] { return hits.IsBuryHit(); }, 2));
    // The height is taken before the first blow, as the measure for how deep the enemy has gone.
    const float standing = game.Enemy().ragdoll->CharacterPosition().y;
    for (int tap = 1; tap <= hits.totalHitCount; ++tap) {
        game.Run(0.05f, true);
        game.Run(0.05f, false);
        // Each swing is waited out before the next tap, so one tap is one hit; the tap's number is
        // printed if a swing does not end.
        EXPECT_TRUE(game.RunUntil([&] { return !hits.IsAnimationPlaying(); }, 2)) << tap;
        EXPECT_EQ(hits.HitCount(), tap);
    }
    // The enemy is still sinking when the last swing ends. Only after hitBurryTime is it over two
    // units lower, and the power-up has left the burying stage.
    game.Run(hits.hitBurryTime, false);
    EXPECT_LT(game.Enemy().ragdoll->CharacterPosition().y, standing - 2);
    EXPECT_FALSE(hits.IsBuryHit());

    game.Run(0.5f, false);
    game.Run(0.05f, true);
    game.Run(0.05f, false);
    EXPECT_TRUE(game.RunUntil([&] { return game.Enemy().IsDead(); }, 2));
    EXPECT_TRUE(hits.HeadShot());
    game.Run(0.5f, false);
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find<GolfPowerUp>(); }, 4));
    EXPECT_FALSE(game.Enemy().ragdoll->GetSceneObject().ActiveSelf());
    game.RunSeconds(0.2f);
    game.ExpectControlIsBack();
}

TEST(GolfPowerUp, TakesTheNextTapAfterAShotSwingThatMisses) {
    PowerUpGame game("Golf");
    GolfPowerUp& golf = game.PowerUp<GolfPowerUp>();
    // One blow is enough to bury here, which gets the test to the shot sooner. It is set before
    // the first tap, so that blow is already judged by it.
    golf.hitModule.totalHitCount = 1;
    EXPECT_TRUE(game.RunUntil([&] { return golf.hitModule.IsBuryHit(); }, 2));
    game.Run(0.05f, true);
    game.Run(0.05f, false);
    EXPECT_TRUE(game.RunUntil([&] { return !golf.hitModule.IsBuryHit(); }, 2));
    game.Run(0.5f, false);

    // The collider's object is off for this one swing, so the club plays its whole motion without
    // touching the head.
    golf.weaponCollider->GetSceneObject().SetActive(false);  // This swing strikes nothing.
    game.Run(0.05f, true);
    game.Run(0.05f, false);
    EXPECT_TRUE(game.RunUntil([&] { return !golf.hitModule.IsAnimationPlaying(); }, 2));
    EXPECT_FALSE(game.Enemy().IsDead());

    // Back on before the next tap. The same power-up must accept that tap, or a single miss would
    // leave the player stuck in the scene.
    golf.weaponCollider->GetSceneObject().SetActive(true);
    game.Run(0.05f, true);
    game.Run(0.05f, false);
    EXPECT_TRUE(game.RunUntil([&] { return game.Enemy().IsDead(); }, 2));
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find<GolfPowerUp>(); }, 4));
    game.RunSeconds(0.2f);
    game.ExpectControlIsBack();
}

TEST(GolfPowerUp, QuickTapsStillLandTheFastShotAtAnyFrameRate) {
    for (const float frameSeconds : {1 / 30.f, 1 / 60.f, 1 / 120.f}) {
        SCOPED_TRACE(frameSeconds);
        // Built on the plain game so that the frame time is set before the catch, and every step
        // runs at that rate.
        HandGame game;
        game.frameSeconds = frameSeconds;
        game.Catch();
        game.Choose(HandGame::WeaponId("Golf"));
        // This reference turns false when the power-up is gone, which ends the loop early and is
        // the result checked after it.
        const Ref<GolfPowerUp> golf = game.Find<GolfPowerUp>();
        // Forty taps of 0.37 s allow 14.8 s at most. At 30 frames a second a lift of 0.07 s lasts
        // about two frames, so it is easy to lose.
        for (int tap = 0; tap < 40 && golf; ++tap) {  // As a hurried player taps: short lifts, long presses.
            game.finger.Up();
            game.RunSeconds(0.07f);
            game.Press();
            game.RunSeconds(0.3f);
        }
        EXPECT_FALSE(golf);
        EXPECT_TRUE(game.Enemy().IsDead());
    }
}

TEST(GolfWeaponCPIComponent, BuriesAHiddenStandInAndThenGivesThePlayerTheClubOnTheRealEnemy) {
    HandGame game("{}", R"({
        "enemy": { "template": "templates/characters/enemy", "position": [0, 0, 16], "rotation": [0, 180, 0] },
        "other": { "template": "templates/characters/enemy", "position": [-26, 0, 60] },
        "fake": { "template": "templates/characters/extra/admirer", "position": [8, 0, 8] },
        "show": { "kind": "GolfWeaponCPI", "weaponReference": "templates/weapons/power_ups/golf",
                  "links": ["0 -> hand", "1 -> fake", "2 -> enemy"] } })");
    const auto& show = game.Get<GolfWeaponCPIComponent::Data>("show");
    const HoldableCharacter& fake = game.Get<HoldableCharacter>("fake");
    EXPECT_TRUE(game.RunUntil([&] { return show.Weapon() != nullptr; }, 2));
    EXPECT_EQ(show.Weapon()->Character(), &fake);
    EXPECT_FALSE(fake.bodyReferences.HipMeshRenderer()->Enabled());

    // Weapon() can be null, as it was at the start, so it is tested before its character is read.
    EXPECT_TRUE(game.RunUntil([&] { return show.Weapon() && show.Weapon()->Character() == &game.Enemy(); }, 8));
    EXPECT_FALSE(fake.ragdoll->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(game.IsStationActive());
}

// On the narrowest phone, once the view has come to rest on a scene that waits for the player, it holds both the
// weapon and the enemy.
TEST(PowerUpViews, HoldTheWeaponAndTheEnemyOnANarrowScreen) {
    // A power-up and the parts of it that must be visible, given as paths below the power-up's own
    // transform.
    struct Case {
        std::string_view weapon;
        std::vector<std::string_view> parts;
    };
    for (const Case& scene :
         {Case{"ErosArrow", {"Bow"}}, Case{"Golf", {"Offset/Club/Swing/GripHand", "Offset/Club/Swing/Head"}},
          Case{"Cow", {"WheatHand"}}, Case{"LoveOrNot", {"FlowerHand", "PluckHand"}}}) {
        SCOPED_TRACE(scene.weapon);
        PowerUpGame game(scene.weapon);
        TestScreen screen({84, 196});
        // Only the golf scene has to get ready before it waits for a tap; for the others nothing
        // is found and this is skipped.
        if (GolfPowerUp* golf = game.Find<GolfPowerUp>()) {
            ASSERT_TRUE(game.RunUntil([&] { return golf->hitModule.IsBuryHit(); }, 2));
        }
        // The finger stays up, so the scene does not move on while the view comes to rest.
        game.Run(1, false);
        // Looked up by the base type, so the same code serves each of the scenes.
        const Transform& powerUp = game.Find<BaseWeaponPowerUp>()->GetTransform();
        for (std::string_view path : scene.parts) {
            const Transform* part = powerUp.Find(path);
            // A wrong path ends the whole test here, before the null part is used, and the scenes
            // after it are not tried.
            ASSERT_NE(part, nullptr) << path;
            EXPECT_TRUE(OnScreen(part->Position(), 0.05f)) << path;
        }
        const CharacterBodyReferences& body = game.Enemy().bodyReferences;
        EXPECT_TRUE(OnScreen(body.Hip().Position(), 0.05f));
        EXPECT_TRUE(OnScreen(body.Head().Position(), 0.05f));
    }
}

// The bow is placed below the height at which the hand held the enemy. After a low grab, as a player's dive makes,
// it must still stand above the floor, where the view looks, and not be buried under it.
TEST(PowerUpViews, TheBowStandsAboveTheFloorAfterALowGrab) {
    PowerUpGame game("ErosArrow", 1, /*pressedThrough=*/false, [](HandGame& low) {
        Rigidbody& hand = low.Hand().Body();
        // Only the height changes, so the hand stays over the same spot of the floor. The frame
        // run next lets the new height take effect before the power-up is chosen.
        hand.SetPosition({hand.Position().x, 1.5f, hand.Position().z});
        low.RunFrame();
    });
    game.Run(1, false);
    const Transform* bow = game.Find<EventErosArrowPowerUp>()->GetTransform().Find("Bow");
    ASSERT_NE(bow, nullptr);
    EXPECT_GT(bow->Position().y, 0.5f);
}

}  // namespace
}  // namespace Varkel::Kolvark
