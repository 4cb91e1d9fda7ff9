// What every weapon owes the player. Every item of items/weapons joins by itself: its power-up is played by the input
// that it declares, and its carried form is flown into an enemy. Every weapon that lies on the course, a template in
// templates/weapons/course, joins by itself too: the hand takes it by flying into it and uses it on the enemy ahead.

#include "characters/ai/holdable_character_ai.h"
#include "hand/hand_game.h"
#include "hand/weapons/carried/auto_throwable.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"
#include "support/asset_listing.h"
#include "support/hands_in_view.h"

namespace Varkel::Kolvark {
namespace {

int WeaponCount() {
    return HandGame::Weapons().items.Count();
}

/// Chooses each weapon's power-up, in a level of its own, for the enemy in the hand, and plays it as `play` says.
void OnEveryPowerUp(const std::function<void(HandGame&, const Ref<BaseWeaponPowerUp>&)>& play) {
    for (int id = 0, count = 1; id < count; ++id) {
        HandGame game(HandGame::kPowerUpMode);
        count = WeaponCount();
        SCOPED_TRACE(HandGame::Weapons().items[id].name);
        game.Catch();
        game.Hand().pointModule.enable = false;  // It would turn the hand to the other enemy.
        game.Choose(id);
        const Ref<BaseWeaponPowerUp> powerUp = game.Find<BaseWeaponPowerUp>();
        ASSERT_TRUE(powerUp);
        play(game, powerUp);
    }
}

TEST(EveryWeapon, PlaysItsPowerUpOnAHeldEnemyAndGivesTheLevelBack) {
    OnEveryPowerUp([](HandGame& game, const Ref<BaseWeaponPowerUp>& powerUp) {
        EXPECT_EQ(powerUp->Character(), &game.Enemy());
        EXPECT_TRUE(game.IsStationActive());
        const std::string finishing = "Fatality_" + powerUp->Name();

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
        EXPECT_EQ(game.Events(finishing).size(), 1u) << "its finish is in the analytics, as a station's is";
    });
}

/// Of the screen's height: the counters, keys and hearts take the rest.
constexpr float kBelowTheCounters = 0.85f;

TEST(EveryWeapon, ShowsHandsOnlyInThePlayersSkinAndHidesTheHandAtOnce) {
    const auto expectEveryHandInTheSkin = [](const HandsInView& hands) {
        EXPECT_THAT(hands.Skins(), testing::ElementsAre("Gold"));
        EXPECT_FALSE(hands.SawTheHiddenHand());
    };
    for (int id = 0, count = 1; id < count; ++id) {
        std::string name;
        {
            HandGame powerUpGame(HandGame::kPowerUpMode);
            count = WeaponCount();
            name = HandGame::Weapons().items[id].name;
            SCOPED_TRACE(name + " as a power-up");
            EquipSkin(powerUpGame, "Gold");
            const HandsInView hands(powerUpGame);
            powerUpGame.Catch();
            powerUpGame.Hand().pointModule.enable = false;
            powerUpGame.Choose(id);
            const Ref<BaseWeaponPowerUp> powerUp = powerUpGame.Find<BaseWeaponPowerUp>();
            ASSERT_TRUE(powerUp);
            EXPECT_TRUE(powerUpGame.PlayBy(powerUp->input, [&] { return !powerUp; }));
            powerUpGame.RunSeconds(2);
            expectEveryHandInTheSkin(hands);
        }
        SCOPED_TRACE(name + " carried");
        HandGame game;
        EquipSkin(game, "Gold");
        {
            const HandsInView arming(game);
            game.Choose(id);
            game.RunSeconds(1);
            EXPECT_LT(arming.Highest(), kBelowTheCounters) << "The hand keeps clear of them while the weapon comes.";
        }
        const HandsInView hands(game);
        std::ignore = game.FlyUntil([&] { return game.IsStationActive(); }, 6);
        if (const Ref<BaseWeaponPowerUp> powerUp = game.Find<BaseWeaponPowerUp>())
            std::ignore = game.PlayBy(powerUp->input, [&] { return !powerUp; });
        game.RunSeconds(2);
        expectEveryHandInTheSkin(hands);
    }
}

TEST(EveryWeapon, EndsItsPowerUpWithOneHandInViewAndThePlayersBelowTheCounters) {
    OnEveryPowerUp([](HandGame& game, const Ref<BaseWeaponPowerUp>& powerUp) {
        // Its end, from when its work is done, in the scenes that send the player's hand away and show their own.
        EXPECT_TRUE(game.PlayBy(powerUp->input, [&] { return !powerUp || powerUp->IsFinishing(); }));
        if (game.Hand().GetSceneObject().ActiveSelf()) return;
        const HandsInView hands(game);
        EXPECT_TRUE(game.PlayBy(powerUp->input, [&] { return !powerUp; }));
        EXPECT_TRUE(game.RunUntil([&] { return game.Hand().GetSceneObject().ActiveSelf(); }, 5));
        game.RunSeconds(2);
        EXPECT_FALSE(hands.SawTwoHandsAtOnce()) << "the player's hand came back beside the scene's own";
        EXPECT_LT(hands.HighestOfThePlayers(), kBelowTheCounters);
    });
}

TEST(EveryWeapon, ShowsOneHandAtATimeWhileItsPowerUpsOwnArmWorks) {
    OnEveryPowerUp([](HandGame& game, const Ref<BaseWeaponPowerUp>& powerUp) {
        // The player's hand holds the enemy up when the scene begins, and the scene's own arm comes in beside it.
        const HandsInView hands(game);
        EXPECT_TRUE(game.PlayBy(powerUp->input, [&] { return !powerUp; }));
        game.RunSeconds(1);
        EXPECT_FALSE(hands.SawTwoHandsAtOnce()) << "the player's hand stayed beside the scene's own";
    });
}

TEST(EveryWeapon, ShowsItsPowerUpsHintWhileItWaitsForThePlayerAndPutsItAwayWhenItsSceneEnds) {
    OnEveryPowerUp([](HandGame& game, const Ref<BaseWeaponPowerUp>& powerUp) {
        if (powerUp->input == MiniGameInput::None) return;
        // The player waits to be told what to do.
        EXPECT_TRUE(game.AwaitAHint(4));
        EXPECT_TRUE(game.PlayBy(powerUp->input, [&] { return !game.IsStationActive(); }));
        EXPECT_FALSE(game.HasAHintUp()) << "the hint outlives the scene";
    });
}

enum class Upset { Pause, Restart, VictimDies };

/// One upset a case, so that each runs on its own.
class EveryWeaponUpset : public testing::TestWithParam<Upset> {};

/// A pause, a restart or the victim's death in the middle of a scene still leaves the player a working level.
TEST_P(EveryWeaponUpset, GivesTheLevelBackAfterAPauseARestartOrItsVictimsDeathHalfway) {
    const Upset upset = GetParam();
    OnEveryPowerUp([upset](HandGame& game, const Ref<BaseWeaponPowerUp>& powerUp) {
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
    });
}

std::string UpsetName(const testing::TestParamInfo<Upset>& info) {
    switch (info.param) {
        case Upset::Pause: return "Pause";
        case Upset::Restart: return "Restart";
        case Upset::VictimDies: return "VictimDies";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, EveryWeaponUpset,
                         testing::Values(Upset::Pause, Upset::Restart, Upset::VictimDies), UpsetName);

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
        // What it turned into on the enemy is in the analytics, as a station is.
        if (const BaseWeaponPowerUp* powerUp = game.Find<BaseWeaponPowerUp>()) {
            EXPECT_EQ(game.Events("Fatality_" + powerUp->Name()).size(), 1u);
        }

        game.Hand().GameFinished(true);
        game.RunSeconds(0.6f);
        EXPECT_FALSE(carried);
        EXPECT_EQ(game.Hand().EquippedWeapon(), nullptr);
    }
}

/// A weapon on the way to the enemy, and the enemy farther on.
class EveryCourseWeapon : public testing::TestWithParam<std::string> {
protected:
    static std::string Level() {
        return fmt::format(R"({{
            "weapon": {{ "template": "templates/weapons/course/{}", "position": [0, 3, 7] }},
            "enemy": {{ "template": "templates/characters/enemy", "position": [0, 0, 24], "rotation": [0, 180, 0] }},
            "other": {{ "template": "templates/characters/enemy", "position": [-26, 0, 60] }} }})",
                           GetParam());
    }
    static AutoThrowable& Weapon(HandGame& game) {
        return *Ref(game.Player().GetComponentInChildren<AutoThrowable>(Inactive::Include));
    }
    /// Flies into the weapon, and on until it has been sent at the enemy.
    static void TakeAndAim(HandGame& game, AutoThrowable& weapon) {
        ASSERT_TRUE(game.FlyUntil([&] { return weapon.IsTaken(); }, 3));
        EXPECT_EQ(game.Hand().EquippedWeapon(), &weapon);
        EXPECT_FALSE(game.IsStationActive());
        ASSERT_TRUE(game.FlyUntil([&] { return weapon.throwModule.HasTarget(); }, 4));
    }
    static bool HasHit(const HoldableCharacter& enemy) {
        return enemy.CurrentHealth() < enemy.MaxHealth() || enemy.AI()->IsStunned() || enemy.IsDead();
    }
};

TEST_P(EveryCourseWeapon, IsTakenInFlightUsedOnTheEnemyAheadAndGivesTheHandBack) {
    HandGame game("{}", Level());
    const Ref<AutoThrowable> weapon(&Weapon(game));
    TakeAndAim(game, *weapon);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game.RunUntil([&] { return !weapon && HasHit(game.Enemy()); }, 4));
    EXPECT_EQ(game.Hand().EquippedWeapon(), nullptr);
    EXPECT_FALSE(game.Hand().InputHandlingDisabled());
    game.ExpectControlIsBack();
}

/// A pause, a restart or the victim's death while the weapon is on its way still leaves the player a working level.
TEST_P(EveryCourseWeapon, GivesTheLevelBackAfterAPauseARestartOrItsVictimsDeathHalfway) {
    for (const Upset upset : {Upset::Pause, Upset::Restart, Upset::VictimDies}) {
        SCOPED_TRACE(fmt::format("upset {}", static_cast<int>(upset)));
        HandGame game("{}", Level());
        const Ref<AutoThrowable> weapon(&Weapon(game));
        TakeAndAim(game, *weapon);
        if (HasFatalFailure()) return;
        game.RunSeconds(0.1f);  // On its way.
        ASSERT_TRUE(weapon);

        if (upset == Upset::Pause) {
            game.Tap("Settings");
            EXPECT_EQ(Time::Scale(), 0);
            game.RunSeconds(3);
            EXPECT_TRUE(weapon);  // It stands still with the game.
            EXPECT_FALSE(HasHit(game.Enemy()));
            game.Tap("Panel/Close");
            game.Settle();
            EXPECT_TRUE(game.RunUntil([&] { return !weapon && HasHit(game.Enemy()); }, 4));
        } else if (upset == Upset::Restart) {
            ASSERT_TRUE(game.Flow().LevelRestart());
            game.Settle();
            game.TapToPlay();
            EXPECT_FALSE(weapon);
            // The new level has its own weapon, lying where it was.
            const Ref<AutoThrowable> again(&Weapon(game));
            EXPECT_FALSE(again->IsTaken());
            EXPECT_EQ(game.Hand().EquippedWeapon(), nullptr);
            TakeAndAim(game, *again);
            EXPECT_TRUE(game.RunUntil([&] { return !again; }, 4));
        } else {
            game.Enemy().Die();
            EXPECT_TRUE(game.RunUntil([&] { return !weapon; }, 4));
        }
        EXPECT_EQ(game.Hand().EquippedWeapon(), nullptr);
        EXPECT_FALSE(game.Hand().InputHandlingDisabled());
        game.ExpectControlIsBack();
    }
}

INSTANTIATE_TEST_SUITE_P(Course, EveryCourseWeapon, testing::ValuesIn(TemplatesIn("templates/weapons/course")),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Varkel::Kolvark
