#include "hand/hand_game.h"
#include "hand/weapons/carried/money_gun_carry_weapon.h"
#include "hand/weapons/carried_weapon_manager.h"
#include "platform/physics3d/collider.h"

namespace Varkel::Kolvark {
namespace {

/// Two bundles of notes and the gun on the way to the enemy, and a bundle left for after the gun.
constexpr const char* kCourse = R"({
    "notes1": { "template": "templates/props/money_note", "position": [0, 0, 5] },
    "notes2": { "template": "templates/props/money_note", "position": [0, 0, 8] },
    "gun": { "template": "templates/props/money_gun_pickup", "position": [0, 0, 11] },
    "notes3": { "template": "templates/props/money_note", "position": [-26, 0, 40] },
    "enemy": { "template": "templates/characters/enemy", "position": [0, 0, 18], "rotation": [0, 180, 0] },
    "other": { "template": "templates/characters/enemy", "position": [-26, 0, 60] } })";

int ShownNotes(const MoneyStackingWeapon& weapon) {
    return static_cast<int>(std::ranges::count_if(
        weapon.StackedMoneys(), [](const Ref<Transform>& note) { return note->GetSceneObject().ActiveSelf(); }));
}

struct MoneyGame : HandGame {
    explicit MoneyGame(const char* level = kCourse) : HandGame("{}", level) {
        Choose(WeaponId("MoneyGun"));
        weapon = Find<MoneyGunCarryWeapon>();
    }

    Ref<MoneyGunCarryWeapon> weapon;
};

TEST(MoneyGunCarryWeapon, PilesUpNotesUntilThePileIsFullAndStillTakesTheRest) {
    struct Case {
        int perPickup;
        int pickups;
        int shown;
    };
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
            weapon.HandleTriggerEnter(*notes->GetComponent<Collider>());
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
        game.frameSeconds = 1 / framesPerSecond;
        MoneyGunCarryWeapon& weapon = *game.weapon;
        EXPECT_TRUE(weapon.StackPhaseActive());
        EXPECT_FALSE(weapon.gun->GetSceneObject().ActiveSelf());

        ASSERT_TRUE(game.FlyUntil([&] { return weapon.HoldingGunActive(); }, 4));
        EXPECT_EQ(weapon.CollectedMoneyCount(), 2 * weapon.increaseStackPerCollectedMoney);
        EXPECT_FALSE(weapon.collactableCollider) << "Nothing is collected once the gun is held.";
        game.RunSeconds(weapon.handEffectSpawnDelay + 0.05f);
        EXPECT_TRUE(weapon.gun->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(weapon.moneyStackParent->GetSceneObject().ActiveSelf());

        ASSERT_TRUE(game.FlyUntil([&] { return game.Hand().joint.Holded() == &game.Enemy(); }, 4));
        EXPECT_FALSE(weapon.IsEquipped());
        EXPECT_TRUE(game.IsStationActive()) << "The item's power-up takes the grabbed enemy.";
    }
}

TEST(MoneyGunCarryWeapon, GrabsNothingBeforeItHoldsTheGunAndIgnoresPickUpsAfterwards) {
    MoneyGame game(HandGame::kLevel);
    MoneyGunCarryWeapon& weapon = *game.weapon;
    EXPECT_FALSE(game.FlyUntil([&] { return game.Hand().joint.Holded() != nullptr; }, 3));
    EXPECT_TRUE(weapon.StackPhaseActive());

    weapon.HandleTriggerEnter(game.Spawn<Collider>("templates/props/money_gun_pickup", {-20, 0, 30}));
    ASSERT_TRUE(weapon.HoldingGunActive());
    const int notes = weapon.CollectedMoneyCount();
    const Ref<SceneObject> more = &game.Spawn("templates/props/money_note", {-10, 0, 30});
    const Ref<SceneObject> secondGun = &game.Spawn("templates/props/money_gun_pickup", {-20, 0, 30});
    weapon.HandleTriggerEnter(*more->GetComponent<Collider>());
    weapon.HandleTriggerEnter(*secondGun->GetComponent<Collider>());
    game.RunFrame();
    EXPECT_TRUE(more);
    EXPECT_TRUE(secondGun);
    EXPECT_EQ(weapon.CollectedMoneyCount(), notes);
}

}  // namespace
}  // namespace Varkel::Kolvark
