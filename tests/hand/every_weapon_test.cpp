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
