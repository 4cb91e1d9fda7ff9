/*
 * Plays the money gun in its three forms. As a carried weapon it first piles up notes, then swaps
 * the pile for the gun, and gives way to the power-up when the enemy is grabbed. The power-up pays
 * off the held enemy and then those round it while the finger presses. The showcase puts a staged,
 * keyboard-driven gun in the hand and lets it grab just one linked enemy. Several tests repeat at
 * 30, 60 and 120 frames a second, because the outcome must not depend on the length of a frame.
 */
#include "characters/driver/ragdoll_character.h"
#include "characters/hazards/sinkable.h"
#include "control/showcase/money_gun_cpi_component.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_game.h"
#include "hand/weapons/carried/money_gun_carry_weapon.h"
#include "hand/weapons/carried/money_gun_weapon.h"
#include "hand/weapons/carried_weapon_manager.h"
#include "hand/weapons/power_ups/money_gun_power_up.h"
#include "platform/input/input.h"
#include "platform/physics3d/collider.h"
#include "support/test_screen.h"

namespace Varkel::Kolvark {
namespace {

using testing::ElementsAre;

/// Two bundles of notes and the gun on the way to the enemy, and a bundle left for after the gun.
constexpr const char* kCourse = R"({
    "notes1": { "template": "templates/props/money_note", "position": [0, 0, 5] },
    "notes2": { "template": "templates/props/money_note", "position": [0, 0, 8] },
    "gun": { "template": "templates/props/money_gun_pickup", "position": [0, 0, 11] },
    "notes3": { "template": "templates/props/money_note", "position": [-26, 0, 40] },
    "enemy": { "template": "templates/characters/enemy", "position": [0, 0, 18], "rotation": [0, 180, 0] },
    "other": { "template": "templates/characters/enemy", "position": [-26, 0, 60] } })";

// Counts what can be seen, while the weapon's own count says what it has collected. The tests
// compare the two, so neither can drift from the other unnoticed.
int ShownNotes(const MoneyStackingWeapon& weapon) {
    return static_cast<int>(std::ranges::count_if(
        weapon.StackedMoneys(), [](const Ref<Transform>& note) { return note->GetSceneObject().ActiveSelf(); }));
}

// Picks the gun from the menu before any enemy is caught, so the hand sets out with the carried
// form of the weapon.
struct MoneyGame : HandGame {
    explicit MoneyGame(const char* level = kCourse) : HandGame("{}", level) {
        Choose(WeaponId("MoneyGun"));
        weapon = Find<MoneyGunCarryWeapon>();
    }

    // A Ref tests as false once its object is destroyed, which the tests use to see that something
    // is gone.
    Ref<MoneyGunCarryWeapon> weapon;
};

TEST(MoneyGunCarryWeapon, PilesUpNotesUntilThePileIsFullAndStillTakesTheRest) {
    struct Case {
        int perPickup;
        int pickups;
        int shown;
    };
    // The pile holds 12. Two pick-ups of 5 show 10, a third would make 15 and is cut to 12, and a
    // single one of 20 is cut to 12 as well.
    for (const Case& c : {Case{2, 1, 2}, Case{5, 2, 10}, Case{5, 3, 12}, Case{20, 1, 12}, Case{5, 4, 12}}) {
        SCOPED_TRACE(fmt::format("{} notes a pick-up, {} pick-ups", c.perPickup, c.pickups));
        MoneyGame game(HandGame::kLevel);
        MoneyGunCarryWeapon& weapon = *game.weapon;
        weapon.increaseStackPerCollectedMoney = c.perPickup;
        ASSERT_EQ(weapon.MaximumMoneyCount(), 12);
        EXPECT_EQ(ShownNotes(weapon), 0);
        for (int i = 0; i < c.pickups; ++i) {
            const Ref<SceneObject> notes =
                &game.Spawn("templates/props/money_note", {-10.f * static_cast<float>(i + 1), 0, 30});
            // The touch is handed to the weapon directly, so the hand need not fly to the bundle.
            weapon.HandleTriggerEnter(*notes->GetComponent<Collider>());
            // The bundle is looked for only after a frame, when its destruction has taken effect.
            game.RunFrame();
            EXPECT_FALSE(notes) << "A bundle is taken even by a full pile.";
        }
        EXPECT_EQ(weapon.CollectedMoneyCount(), c.shown);
        EXPECT_EQ(ShownNotes(weapon), c.shown);
        // The notes show in the order of the pile, from the bottom up.
        for (int i = 0; i < weapon.MaximumMoneyCount(); ++i)
            EXPECT_EQ(weapon.StackedMoneys()[i]->GetSceneObject().ActiveSelf(), i < c.shown);
    }
}

TEST(MoneyGunCarryWeapon, FliesThroughNotesAndTheGunAndOnlyThenTakesTheEnemyOn) {
    for (const float framesPerSecond : {30.f, 60.f, 120.f}) {
        SCOPED_TRACE(fmt::format("at {} frames a second", framesPerSecond));
        MoneyGame game;
        // Set after the game is built, so the start of the level and the choice in the menu run
        // with the usual frame length.
        game.frameSeconds = 1 / framesPerSecond;
        MoneyGunCarryWeapon& weapon = *game.weapon;
        EXPECT_TRUE(weapon.StackPhaseActive());
        EXPECT_FALSE(weapon.gun->GetSceneObject().ActiveSelf());

        ASSERT_TRUE(game.FlyUntil([&] { return weapon.HoldingGunActive(); }, 4));
        // The two bundles lie at 5 and 8, before the gun at 11, so both must have been taken on
        // the way, even with long frames.
        EXPECT_EQ(weapon.CollectedMoneyCount(), 2 * weapon.increaseStackPerCollectedMoney);
        EXPECT_FALSE(weapon.collactableCollider) << "Nothing is collected once the gun is held.";
        // The gun does not replace the pile at once but after the effect's delay; 0.05 seconds are
        // added so that the check falls behind the swap.
        game.RunSeconds(weapon.handEffectSpawnDelay + 0.05f);
        EXPECT_TRUE(weapon.gun->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(weapon.moneyStackParent->GetSceneObject().ActiveSelf());

        ASSERT_TRUE(game.FlyUntil([&] { return game.Hand().joint.Holded() == &game.Enemy(); }, 4));
        // The grab ends the carried form, and the station that is now active belongs to the
        // power-up.
        EXPECT_FALSE(weapon.IsEquipped());
        EXPECT_TRUE(game.IsStationActive()) << "The item's power-up takes the grabbed enemy.";
    }
}

TEST(MoneyGunCarryWeapon, GrabsNothingBeforeItHoldsTheGunAndIgnoresPickUpsAfterwards) {
    MoneyGame game(HandGame::kLevel);
    MoneyGunCarryWeapon& weapon = *game.weapon;
    // The hand flies at the enemy for three seconds, long enough to reach it, and the time must
    // run out without a grab.
    EXPECT_FALSE(game.FlyUntil([&] { return game.Hand().joint.Holded() != nullptr; }, 3));
    EXPECT_TRUE(weapon.StackPhaseActive());

    // Brings the gun without a flight, and without a single note: the pile need not be full to
    // change over.
    weapon.HandleTriggerEnter(game.Spawn<Collider>("templates/props/money_gun_pickup", {-20, 0, 30}));
    ASSERT_TRUE(weapon.HoldingGunActive());
    const int notes = weapon.CollectedMoneyCount();
    const Ref<SceneObject> more = &game.Spawn("templates/props/money_note", {-10, 0, 30});
    const Ref<SceneObject> secondGun = &game.Spawn("templates/props/money_gun_pickup", {-20, 0, 30});
    weapon.HandleTriggerEnter(*more->GetComponent<Collider>());
    weapon.HandleTriggerEnter(*secondGun->GetComponent<Collider>());
    game.RunFrame();
    // Both objects must still exist: a weapon that holds the gun leaves pick-ups where they are
    // instead of using them up.
    EXPECT_TRUE(more);
    EXPECT_TRUE(secondGun);
    EXPECT_EQ(weapon.CollectedMoneyCount(), notes);
}

/// The enemy with two others round it, one nearer than the other, and one far off.
constexpr const char* kGroup = R"({
    "enemy": { "template": "templates/characters/enemy", "position": [0, 0, 16], "rotation": [0, 180, 0] },
    "far": { "template": "templates/characters/enemy", "position": [-6, 0, 21] },
    "near": { "template": "templates/characters/enemy", "position": [3, 0, 18] },
    "other": { "template": "templates/characters/enemy", "position": [-26, 0, 60] } })";

// In this mode the weapon is chosen after the catch, the reverse of the order in MoneyGame. The
// constructor ends with the power-up just created; it may not be paying yet, so tests wait for
// Paying first.
struct PayOff : HandGame {
    PayOff() : HandGame(kPowerUpMode, kGroup) {
        Catch();
        Hand().pointModule.enable = false;
        Choose(WeaponId("MoneyGun"));
        powerUp = Find<MoneyGunPowerUp>();
    }

    HoldableCharacter& Named(std::string_view name) const { return Get<HoldableCharacter>(name); }
    // The power-up destroys itself when it is done, so the reference is tested before it is used.
    bool Paying() const { return powerUp && powerUp->CurrentEnemy() && powerUp->IsHitActive(); }
    // Each piece that sticks to a character is a component below it, so their number tells how
    // much money has hit.
    static int Pieces(const HoldableCharacter& character) {
        return static_cast<int>(character.GetComponentsInChildren<MoneySinkablePiece>().size());
    }

    Ref<MoneyGunPowerUp> powerUp;
};

TEST(MoneyGunPowerUp, PaysOffTheHeldEnemyAndThenThoseRoundItNearestFirstAndGivesTheHandBack) {
    for (const float framesPerSecond : {30.f, 60.f, 120.f}) {
        SCOPED_TRACE(fmt::format("at {} frames a second", framesPerSecond));
        PayOff game;
        game.frameSeconds = 1 / framesPerSecond;
        ASSERT_TRUE(game.powerUp);
        std::optional<TestScreen> screen;
        // The picture is optional: without the environment variable no screen is made and the test
        // runs the same.
        if (std::getenv("KOLVARK_PICTURES")) screen.emplace(Vector2Int(270, 480));

        ASSERT_TRUE(game.RunUntil([&] { return game.Paying(); }, 3));
        EXPECT_FALSE(game.Hand().hideHandModule.Visible());
        EXPECT_FALSE(game.Hand().joint.Holded());
        // From the held enemy at (0, 16), near is about 3.6 away and far about 7.8. The held enemy
        // itself is not in the list, nor is the fourth one, more than 50 away.
        EXPECT_THAT(game.powerUp->NearEnemies(), ElementsAre(Ref(&game.Named("near")), Ref(&game.Named("far"))));

        std::vector<const HoldableCharacter*> order;
        game.Press();
        // Ends when the power-up is gone; the 12 seconds only keep a power-up that never finishes
        // from hanging the test.
        for (float time = 0; game.powerUp && time < 12; time += game.frameSeconds) {
            const HoldableCharacter* current = game.powerUp->CurrentEnemy();
            // Notes an enemy only when it differs from the last one, so the list holds one entry
            // for each turn and not one for each frame.
            if (current && (order.empty() || order.back() != current)) order.push_back(current);
            // One picture, during the first enemy's turn and after 0.8 seconds of paying.
            // Resetting the screen keeps it from being drawn again.
            if (screen && game.Paying() && game.powerUp->UsedTimeToKill() > 0.8f && order.size() == 1) {
                screen->Draw();
                screen.reset();
            }
            game.RunFrame();
        }
        game.finger.Up();
        EXPECT_FALSE(game.powerUp);
        EXPECT_THAT(order, ElementsAre(&game.Enemy(), &game.Named("near"), &game.Named("far")));
        for (const char* name : {"enemy", "near", "far"}) {
            EXPECT_TRUE(game.Named(name).IsDead()) << name;
            EXPECT_GT(PayOff::Pieces(game.Named(name)), 0) << name;
        }
        EXPECT_FALSE(game.Named("other").IsDead());
        // The station closes a little after the power-up is gone, so control is checked only once
        // it has ended.
        ASSERT_TRUE(game.RunUntil([&] { return !game.IsStationActive(); }, 3));
        EXPECT_TRUE(game.Hand().hideHandModule.Visible());
        game.ExpectControlIsBack();
    }
}

// Two counters run side by side: pressed frames decide when a piece of money sticks, pressed time
// decides when the group starts collecting and when the enemy dies.
TEST(MoneyGunPowerUp, CountsOnlyPressedTimeAndFramesAndSetsTheGroupCollectingOnce) {
    PayOff game;
    ASSERT_TRUE(game.RunUntil([&] { return game.Paying(); }, 3));
    HoldableCharacter& near = game.Named("near");
    const auto& spray = *game.powerUp->moneyShootEffect;

    // Nineteen pressed frames give no money piece yet, and the group keeps dodging.
    game.frameSeconds = 1.f / 120;
    game.Press();
    ASSERT_TRUE(game.RunUntil([&] { return game.powerUp->SinkableFrameCount() == 19; }, 1));
    EXPECT_EQ(PayOff::Pieces(game.Enemy()), 0);
    EXPECT_TRUE(spray.IsActive());
    const float pressed = game.powerUp->UsedTimeToKill();
    // Nineteen frames of 1/120 second are about 0.16 seconds, which must lie below the collecting
    // mark, or the later check on the near enemy would mean nothing.
    EXPECT_LT(pressed, MoneyGunPowerUp::kCollectAfter);

    game.finger.Up();
    // A long pause without a press: the spray stops and both counters stand still, neither running
    // on nor starting again from zero.
    game.RunSeconds(1.5f);
    EXPECT_FALSE(spray.IsActive());
    EXPECT_EQ(game.powerUp->UsedTimeToKill(), pressed);
    EXPECT_EQ(game.powerUp->SinkableFrameCount(), 19);
    EXPECT_EQ(near.CurrentMode(), HoldableCharacter::Mode::Normal);

    game.Press();
    // Pressing again goes on from 19, so a single further frame is enough.
    ASSERT_TRUE(game.RunUntil([&] { return game.powerUp->SinkableFrameCount() == 20; }, 1));
    EXPECT_EQ(PayOff::Pieces(game.Enemy()), 1) << "The 20th pressed frame sticks the first piece.";
    ASSERT_TRUE(game.RunUntil([&] { return game.powerUp->UsedTimeToKill() >= MoneyGunPowerUp::kCollectAfter; }, 1));
    // One more frame lets the group react to the mark that has just been passed.
    game.RunFrame();
    EXPECT_EQ(near.CurrentMode(), HoldableCharacter::Mode::Busy);
    EXPECT_EQ(near.ragdoll->idleOverrideAnimation, near.animationModule.moneyCollecting);
    game.finger.Up();
}

TEST(MoneyGunPowerUp, TakesANearEnemyKilledMeanwhileInItsTurnAndSurvivesARestartHalfway) {
    {
        PayOff game;
        ASSERT_TRUE(game.RunUntil([&] { return game.Paying(); }, 3));
        // Killed from outside after it was listed as a near enemy. The sequence must get past it
        // and still reach the far one.
        game.Named("near").Die();
        EXPECT_TRUE(game.PlayBy(MiniGameInput::Hold, [&] { return !game.powerUp; }));
        EXPECT_TRUE(game.Named("far").IsDead());
        EXPECT_TRUE(game.RunUntil([&] { return !game.IsStationActive(); }, 3));
        game.ExpectControlIsBack();
    }
    // The restart comes at two points: before the gun has begun to pay, and after half a second of
    // paying, when money already sticks to the enemy.
    for (const bool paying : {false, true}) {
        SCOPED_TRACE(paying ? "while paying" : "while the gun comes");
        PayOff game;
        if (paying) {
            ASSERT_TRUE(game.RunUntil([&] { return game.Paying(); }, 3));
            game.Press();
            game.RunSeconds(0.5f);
            game.finger.Up();
        }
        ASSERT_TRUE(game.Flow().LevelRestart());
        game.Settle();
        game.TapToPlay();
        game.ExpectControlIsBack();
        EXPECT_TRUE(game.Hand().hideHandModule.Visible());
        // A new catch shows that the hand is really usable after the restart, beyond the flags
        // checked above.
        game.Catch();
    }
}

/// The showcase with the staged gun: the linked enemy ahead, a second one beside it, and one far off.
constexpr const char* kShowcase = R"({
    "enemy": { "template": "templates/characters/enemy", "position": [0, 0, 16], "rotation": [0, 180, 0] },
    "pal": { "template": "templates/characters/enemy", "position": [3, 0, 17], "rotation": [0, 180, 0] },
    "other": { "template": "templates/characters/enemy", "position": [-26, 0, 60] },
    "show": { "kind": "MoneyGunCPI", "bonusWeaponPrefabReference": "templates/weapons/money_gun_staged",
              "weaponReference": "templates/weapons/power_ups/money_gun", "links": ["0 -> hand", "1 -> enemy"] } })";

// Here the gun comes from the showcase component and not from the weapon menu, and it is worked
// with the keyboard.
struct Showcase : HandGame {
    Showcase() : HandGame("{}", kShowcase) {
        Engine::Get<Input>().SetKeyboardEnabled(true);
        // The hand stands still, so that the gun can be aimed.
        Hand().moveModule.idleSpeedMultiplayer = 0;
        // The component hands out its weapon some time after the level starts, so the fixture
        // waits for it before it looks.
        EXPECT_TRUE(RunUntil([&] { return Show().CarriedWeapon() != nullptr; }, 1));
        // Null if the weapon is of another type, which is why the first showcase test asserts it
        // before going on.
        weapon = dynamic_cast<MoneyGunWeapon*>(Show().CarriedWeapon());
    }

    MoneyGunCPIComponent::Data& Show() const { return Get<MoneyGunCPIComponent::Data>("show"); }
    HoldableCharacter& Pal() const { return Get<HoldableCharacter>("pal"); }
    // One frame down and one frame up, so that pressing the same key twice in a row counts as two
    // strokes.
    void Key(Varkel::Key key) {
        Engine::Get<Input>().PressKey(key);
        RunFrame();
        Engine::Get<Input>().ReleaseKey(key);
        RunFrame();
    }
    /// The gun lies level and points at `target`.
    void Aim(const HoldableCharacter& target) const {
        Transform& spray = weapon->shootModule.moneyShootEffect->GetTransform();
        const Vector3 at = target.bodyReferences.Hip().Position();
        // The spray starts 6 before the hip at the same height and, without rotation, points along
        // z straight at it.
        spray.SetPosition(at - kForward * 6.f);
        spray.SetRotation(kIdentity);
    }
    // This is a real grab and not a question: when it succeeds, the hand holds the character
    // afterwards. The rest after a release is ended first, so a refusal comes from a filter and
    // not from the waiting time.
    bool GrabWorks(HoldableCharacter& character) {
        Holdable::HoldPiece piece;
        Rigidbody& body = character.bodyReferences.Hip();
        Holdable& holdable = *Ref(Holdable::TryGetPiece(&body, &piece));
        Hand().ResetLastReleseTime();
        return Hand().HoldPiece(holdable, piece, body, HandJoint::Mode::Default);
    }

    Ref<MoneyGunWeapon> weapon;
};

TEST(MoneyGunCPIComponent, LetsTheHandGrabOnlyTheLinkedEnemyAndTurnsTheGunIntoThePowerUpOnIt) {
    Showcase game;
    ASSERT_TRUE(game.weapon);
    EXPECT_EQ(game.Hand().EquippedWeapon(), game.weapon.Get());
    EXPECT_EQ(game.Show().GrabbableCharacter(), &game.Enemy());
    EXPECT_FALSE(game.GrabWorks(game.Pal()));

    // Its own start shuts the hand to everything; the showcase's filter must have the last word.
    game.Hand().moveModule.idleSpeedMultiplayer = 1;
    ASSERT_TRUE(game.FlyUntil([&] { return game.Hand().joint.Holded() != nullptr; }, 4));
    EXPECT_EQ(game.Hand().joint.Holded(), &game.Enemy());
    // The carried gun is exchanged for the power-up within the frame after the grab.
    game.RunFrame();
    EXPECT_FALSE(game.Show().CarriedWeapon());
    const Ref<MoneyGunPowerUp> powerUp = game.Find<MoneyGunPowerUp>();
    ASSERT_TRUE(powerUp);
    EXPECT_EQ(powerUp->Character(), &game.Enemy());
    EXPECT_TRUE(game.IsStationActive());
    ASSERT_TRUE(game.RunUntil([&] { return powerUp->IsHitActive(); }, 3));
    // The second enemy is about 3.2 from the held one and is listed; the third is far beyond
    // reach.
    EXPECT_THAT(powerUp->NearEnemies(), ElementsAre(Ref(&game.Pal())));
    EXPECT_TRUE(game.PlayBy(MiniGameInput::Hold, [&] { return !powerUp; }));
    EXPECT_TRUE(game.Enemy().IsDead());
    EXPECT_TRUE(game.Pal().IsDead()) << "The one beside it is paid off too.";
    EXPECT_TRUE(game.RunUntil([&] { return !game.IsStationActive(); }, 3));
    game.ExpectControlIsBack();
}

TEST(MoneyGunWeapon, SwitchesByItsKeysTheFireKeyFirstAndTiltsTheGunWithTheSwipe) {
    Showcase game;
    MoneyGunWeapon& weapon = *game.weapon;
    // Without the gun in hand the fire key must do nothing, not even be remembered for later.
    game.Key(Key::Q);
    EXPECT_FALSE(weapon.shootModule.IsFireActive()) << "No fire before the gun.";
    game.Key(Key::W);
    EXPECT_TRUE(weapon.HoldingGunActive());
    game.RunSeconds(weapon.handEffectSpawnDelay + 0.05f);
    EXPECT_TRUE(weapon.gun->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(weapon.moneyStackParent->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(weapon.rotationModule.IsInputRotationEnabled());

    // Both keys at once: only the fire key acts.
    Engine::Get<Input>().PressKey(Key::Q);
    Engine::Get<Input>().PressKey(Key::W);
    game.RunFrame();
    EXPECT_TRUE(weapon.shootModule.IsFireActive());
    // The other key switches between pile and gun, so had it acted too, the gun would be gone
    // again.
    EXPECT_TRUE(weapon.HoldingGunActive());
    Engine::Get<Input>().ReleaseKey(Key::Q);
    Engine::Get<Input>().ReleaseKey(Key::W);
    game.RunFrame();

    // An upward stroke turns the gun toward its upper mark, and it springs back to rest.
    Transform& gun = *weapon.rotationModule.rotationTarget;
    const Quaternion rest = weapon.rotationModule.initialRotation->Rotation();
    const Quaternion high = weapon.rotationModule.maxAngleTarget->Rotation();
    game.Press();
    // Ten frames of 6 pixels make a stroke of 60 pixels upward, spread over time as a finger would
    // move.
    for (int frame = 0; frame < 10; ++frame) {
        game.finger.MoveBy({0, 6});
        game.RunFrame();
    }
    // Asks only that the gun is nearer to the upper mark than its rest position is, since how far
    // it gets depends on the spring.
    EXPECT_LT(Angle(gun.Rotation(), high), Angle(rest, high));
    game.finger.Up();
    game.RunSeconds(3);
    EXPECT_LT(Angle(gun.Rotation(), rest), 1.f);

    // Back to the pile: the fire stops, the gun goes and the notes show again.
    game.Key(Key::W);
    EXPECT_TRUE(weapon.StackPhaseActive());
    EXPECT_FALSE(weapon.shootModule.IsFireActive());
    EXPECT_FALSE(weapon.gun->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(weapon.moneyStackParent->GetSceneObject().ActiveSelf());
}

TEST(MoneyGunWeapon, ShootsTheEnemyInFrontAndKeepsTheBooksOfWhomItLetGo) {
    using TargetState = MoneyGunWeapon::TargetEnemy::TargetState;
    Showcase game;
    MoneyGunWeapon& weapon = *game.weapon;
    MoneyGunWeapon::ShootModule& fire = weapon.shootModule;
    game.Key(Key::W);
    game.RunSeconds(weapon.handEffectSpawnDelay + 0.05f);
    weapon.rotationModule.StopRotation();  // Nothing turns the gun but the test.
    game.Aim(game.Enemy());
    game.Key(Key::Q);
    ASSERT_TRUE(fire.IsFireActive());
    ASSERT_TRUE(fire.Firing());
    // The record of the current burst of fire: whom it aims at, who stands near and whom it has
    // let go. The reference is kept so that a later burst can be told from this one.
    const MoneyGunWeapon::ShootModule& books = *fire.Firing();
    HoldableCharacter& enemy = game.Enemy();

    // Under fire: the shot pose after the delay, with its first piece of money in the same frame; the one beside it
    // starts collecting.
    ASSERT_TRUE(
        game.RunUntil([&] { return books.CurrentTarget() && books.CurrentTarget()->State() == TargetState::Shot; }, 1));
    EXPECT_EQ(books.CurrentTarget()->enemy.Get(), &enemy);
    EXPECT_EQ(enemy.CurrentMode(), HoldableCharacter::Mode::Busy);
    EXPECT_EQ(enemy.ragdoll->idleOverrideAnimation, enemy.animationModule.danceDodge);
    EXPECT_EQ(PayOff::Pieces(enemy), 1);
    ASSERT_TRUE(books.NearTargets());
    // Only the enemy beside the target counts as near; the one far off is left out.
    ASSERT_EQ(books.NearTargets()->size(), 1u);
    EXPECT_EQ(books.NearTargets()->front()->State(), TargetState::MoneyCollect);
    EXPECT_EQ(game.Pal().ragdoll->idleOverrideAnimation, game.Pal().animationModule.moneyCollecting);

    // Aimed away, the records move to the detected list and count down to the normal pose.
    const float shot = books.CurrentTarget()->ShotTime();
    // Turned half round on the spot, so the spray keeps its place and simply has nobody before it.
    game.weapon->shootModule.moneyShootEffect->GetTransform().SetRotation(Euler(0, 180, 0));
    game.RunFrame();
    EXPECT_FALSE(books.CurrentTarget());
    EXPECT_FALSE(books.NearTargets());
    // The former target and the one beside it. Both are kept here, because their records hold the
    // time gathered so far and the way back to the normal pose.
    EXPECT_EQ(books.DetectedTargets().size(), 2u);
    ASSERT_TRUE(game.RunUntil([&] { return enemy.CurrentMode() == HoldableCharacter::Mode::Normal; }, 3));
    EXPECT_EQ(game.Pal().CurrentMode(), HoldableCharacter::Mode::Normal);

    // Back on it, the time already gathered counts on, and enough of it kills.
    game.Aim(enemy);
    game.RunFrame();
    ASSERT_TRUE(books.CurrentTarget());
    // The same enemy gets its old record back instead of a new one that would begin at zero.
    EXPECT_GE(books.CurrentTarget()->ShotTime(), shot);
    // The time allowed is only what is still missing, plus 0.2 seconds, and not the full time to
    // kill.
    EXPECT_TRUE(game.RunUntil([&] { return enemy.IsDead(); }, fire.totalTimeToKill - shot + 0.2f));
    // A dead enemy is no longer a target, although the gun still points at it.
    EXPECT_FALSE(books.CurrentTarget());

    // Fire off and on: new books, and the pose is left as it was.
    game.Key(Key::Q);
    game.Key(Key::Q);
    EXPECT_NE(fire.Firing(), &books);
    EXPECT_TRUE(fire.Firing()->DetectedTargets().empty());
}

}  // namespace
}  // namespace Varkel::Kolvark
