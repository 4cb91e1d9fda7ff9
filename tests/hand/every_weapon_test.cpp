// What every weapon owes the player. Every item of items/weapons joins by itself: its power-up is played by the input
// that it declares, and its carried form is flown into an enemy.

#include "hand/hand_game.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"

namespace Varkel::Kolvark {
namespace {

int WeaponCount() {
    return HandGame::Weapons().items.Count();
}

TEST(EveryWeapon, PlaysItsPowerUpOnAHeldEnemyAndGivesTheLevelBack) {
    for (int id = 0, count = 1; id < count; ++id) {
        HandGame game(HandGame::kPowerUpMode);
        count = WeaponCount();
        SCOPED_TRACE(HandGame::Weapons().items[id].name);
        game.Catch();
        game.Hand().pointModule.enable = false;  // It would turn the hand to the other enemy.
        game.Choose(id);
        const Ref<BaseWeaponPowerUp> powerUp = game.Find<BaseWeaponPowerUp>();
        ASSERT_TRUE(powerUp);
        EXPECT_EQ(powerUp->Character(), &game.Enemy());
        EXPECT_TRUE(game.IsStationActive());

        EXPECT_TRUE(game.PlayBy(powerUp->input, [&] { return !powerUp; }));
        // Some scenes end on the camera, and their figure's end and the hand's return come after.
        EXPECT_TRUE(game.RunUntil(
            [&] {
                return game.Enemy().CurrentHealth() < game.Enemy().MaxHealth() &&
                       game.Hand().GetSceneObject().ActiveSelf();
            },
            5));
        EXPECT_LT(game.Enemy().CurrentHealth(), game.Enemy().MaxHealth());
        EXPECT_FALSE(game.IsStationActive());
        EXPECT_FALSE(game.Hand().IsBusy());
        EXPECT_FALSE(game.Hand().joint.Holded());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

/// A pause, a restart or the victim's death in the middle of a scene still leaves the player a working level.
TEST(EveryWeapon, GivesTheLevelBackAfterAPauseARestartOrItsVictimsDeathHalfway) {
    enum class Upset { Pause, Restart, VictimDies };
    for (int id = 0, count = 1; id < count; ++id) {
        for (const Upset upset : {Upset::Pause, Upset::Restart, Upset::VictimDies}) {
            HandGame game(HandGame::kPowerUpMode);
            count = WeaponCount();
            SCOPED_TRACE(fmt::format("{}, upset {}", HandGame::Weapons().items[id].name, static_cast<int>(upset)));
            game.Catch();
            game.Hand().pointModule.enable = false;
            game.Choose(id);
            const Ref<BaseWeaponPowerUp> powerUp = game.Find<BaseWeaponPowerUp>();
            ASSERT_TRUE(powerUp);
            const MiniGameInput input = powerUp->input;
            const auto ended = [&] { return !powerUp; };
            (void)game.PlayBy(input, ended, /*timeoutSeconds=*/1);  // Halfway, for most.

            if (upset == Upset::Pause) {
                game.Tap("Settings");  // The game stands still while its settings are open.
                EXPECT_EQ(Time::Scale(), 0);
                game.Tap("Panel/Close");
                game.Settle();
                EXPECT_TRUE(game.PlayBy(input, ended));
            } else if (upset == Upset::Restart) {
                ASSERT_TRUE(game.Flow().LevelRestart());
                game.Settle();
                game.TapToPlay();
                EXPECT_FALSE(powerUp);
            } else {
                if (powerUp) game.Enemy().Die();
                EXPECT_TRUE(game.PlayBy(input, ended, 8));
            }
            EXPECT_TRUE(
                game.RunUntil([&] { return game.Hand().GetSceneObject().ActiveSelf() && !game.IsStationActive(); }, 6));
            game.ExpectControlIsBack();
        }
    }
}

TEST(EveryWeapon, RidesWithTheFreeHandAndTakesOnTheEnemyItFliesAt) {
    for (int id = 0, count = 1; id < count; ++id) {
        HandGame game;
        count = WeaponCount();
        SCOPED_TRACE(HandGame::Weapons().items[id].name);
        game.Choose(id);
        const Ref<BaseCarryWeapon> carried = game.Hand().EquippedWeapon();
        ASSERT_TRUE(carried);
        // What a course gives a weapon on the way, for those that need it: the money gun takes its gun here.
        const Vector3 ahead =
            game.Hand().Body().Position() + Normalize(WithY(game.Hand().GetTransform().Forward(), 0)) * 4.f;
        game.Spawn("templates/props/money_gun_pickup", WithY(ahead, 0));
        EXPECT_FALSE(game.IsStationActive());
        const auto hit = [&] {
            return game.Enemy().CurrentHealth() < game.Enemy().MaxHealth() ||
                   game.Hand().joint.Holded() == &game.Enemy() || game.IsStationActive();
        };
        EXPECT_TRUE(game.FlyUntil(hit, 6));

        game.Hand().GameFinished(true);
        game.RunSeconds(0.6f);
        EXPECT_FALSE(carried);
        EXPECT_EQ(game.Hand().EquippedWeapon(), nullptr);
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
