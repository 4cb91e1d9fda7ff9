/*
 * Follows weapons from the tap in the menu to the moment when the hand has its control back. A
 * free hand carries the chosen weapon, while a hand that holds an enemy uses it at once as a
 * power-up, and much of the code checks that both ways end cleanly after a kill, a loss or a
 * restart. Weapons and power-ups remove themselves, so tests watch them through a Ref, which turns
 * false when its object is gone, and let time run before they look. The SecondHandModule and
 * JointModule tests need no level and run on a plain TestEngine.
 */
#include "characters/ai/run_away_from_me.h"
#include "control/menus/settings/settings_menu.h"
#include "control/menus/settings/settings_menu_extension.h"
#include "hand/hand_game.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "hand/status/hand_status_module.h"
#include "hand/weapons/carried/fist_weapon.h"
#include "hand/weapons/carried/laser_weapon.h"
#include "hand/weapons/carried/nunchaku_weapon.h"
#include "hand/weapons/carried_weapon_manager.h"
#include "hand/weapons/power_ups/base_weapon_power_up.h"
#include "hand/weapons/power_ups/hit_power_up.h"
#include "hand/weapons/weapon_manager.h"
#include "meta/quests/quest_progress.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/joint.h"
#include "platform/services/ad_card.h"
#include "platform/services/local_ads.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/label.h"
#include "support/test_screen.h"

namespace Varkel::Kolvark {
namespace {

using enum HandGame::Weapon;
using Mode = HoldableCharacter::Mode;
using State = SecondHandModule::State;
using testing::Contains;
using testing::Not;

void ExpectControlIsBack(HandGame& game) {
    game.ExpectControlIsBack();
}

// Damages the hand in the enemy's name. For a moment afterwards the hand is busy and does not take
// up a weapon, which the tests of spending and of ads use; the small default barely touches its
// health.
void Hurt(HandGame& game, float damage = 0.1f) {
    game.Hand().Damage(game.Enemy().GetTransform(), damage, HandCharacter::kPlainDamage);
}

TEST(WeaponMenu, InPowerUpModeIsOpenOnlyWhileACharacterIsHeld) {
    HandGame game(HandGame::kPowerUpMode);
    EXPECT_FALSE(game.Menu());
    game.Catch();
    game.RunSeconds(0.3f);
    ASSERT_TRUE(game.Menu());
    EXPECT_EQ(game.Menu()->buttons.Count(), HandGame::Weapons().items.Count());

    // Of the requests made during one animation only the last is carried out.
    game.Hand().ReleaseObject();
    game.Grab(game.Enemy().bodyReferences.Head());
    game.Hand().ReleaseObject();
    game.RunSeconds(0.2f);
    EXPECT_FALSE(game.Menu());
    // The same rush with the other ending: the last request is a grab, so the menu must end up
    // open, where the one above had to end up closed.
    game.Grab(game.Enemy().bodyReferences.Head());
    game.Hand().ReleaseObject();
    game.Grab(game.Enemy().bodyReferences.Head());
    game.RunSeconds(1);
    EXPECT_TRUE(game.Menu());
}

TEST(WeaponMenu, LeavesTheSettingsButtonToTheFirstTap) {
    for (const char* mode : {"{}", HandGame::kPowerUpMode}) {
        SCOPED_TRACE(mode);
        HandGame game(mode);
        // In power-up mode the menu needs a held character to open, so one is caught first. The
        // string_view compares the text of the mode, not its address.
        if (mode != std::string_view("{}")) game.Catch();
        game.RunSeconds(0.5f);
        ASSERT_TRUE(game.Menu() && game.Menu()->Active());
        // The weapon menu is open when the tap lands, so this single tap has to get past it to the
        // button.
        game.finger.TapAt(TestPointer::PositionOf(*Ref(Scene::FindFirst<SettingsMenuExtension>()->settingsButton)));
        game.RunSeconds(0.5f);
        EXPECT_TRUE(game.Top<SettingsMenu>());
    }
}

TEST(WeaponMenu, InCarryModeIsOpenFromTheStartToTheLastKillExceptInBonusLevels) {
    {
        // TestKolvark leaves the tap to the test, so the moment before play can be seen: there is
        // no menu half a second in, and there is one right after the tap.
        TestKolvark game(HandGame::kLevel);
        game.RunSeconds(0.5f);
        EXPECT_FALSE(game.Player().GetComponentInChildren<PowerUpMenu>());
        game.TapToPlay();
        PowerUpMenu* menu = game.Player().GetComponentInChildren<PowerUpMenu>();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->buttons.Count(), 0);  // A new player has never had a weapon.

        // Both enemies have to die, since the menu closes with the last kill.
        game.Get<HoldableCharacter>("enemy").Die();
        game.Get<HoldableCharacter>("other").Die();
        game.RunSeconds(0.5f);
        EXPECT_FALSE(menu->Active());
    }
    EXPECT_FALSE(HandGame("{}", R"({ "game": { "levelType": "Bonus" } })").Menu());
}

TEST(WeaponMenu, SpendsAndSavesAnItemOnlyWhenItIsUsed) {
    HandGame game;
    Hurt(game);
    // The hand has just been hurt, so this tap equips nothing: the stock stays at 2 and no event
    // is sent.
    game.TapWeapon(kGloves);
    EXPECT_EQ(game.Stock()[kGloves], 2);
    EXPECT_THAT(game.EventNames(), Not(Contains("used_Gloves")));

    // Gives the hand time to recover, after which the same choice succeeds.
    game.RunSeconds(0.6f);
    game.Choose(kGloves);
    EXPECT_TRUE(dynamic_cast<FistWeapon*>(game.Hand().EquippedWeapon()));
    EXPECT_THAT(game.EventNames(), Contains("used_Gloves"));
    game.RunSeconds(0.3f);
    EXPECT_FALSE(game.Menu());

    game.Restart();
    // Read after a restart, so the spent item has to have been saved and not just counted down in
    // memory.
    EXPECT_EQ(game.Stock()[kGloves], 1);
}

TEST(WeaponMenu, OffersAnAdForAUsedUpWeapon) {
    using enum LocalAds::Outcome;
    // One scripted ad and what must be left after it. A finished ad grants 3: a free hand uses one
    // at once and keeps 2, while a busy hand keeps all 3 and stays unarmed. A skipped or failed ad
    // leaves the stock at 0.
    struct Case {
        LocalAds::Outcome outcome;
        bool isHandBusy;
        int left;
        bool isArmed;
    };
    for (const Case& c :
         {Case{Finish, false, 2, true}, {Finish, true, 3, false}, {Skip, false, 0, false}, {Fail, false, 0, false}}) {
        HandGame game(R"({ "weapon_amount": 3 })");
        game.Stock().Set(kGloves, 0);
        // The stock was changed behind the menu's back, so the buttons are refreshed by hand to
        // show the used-up state.
        game.Menu()->UpdateUI(game.Context(), HandGame::Weapons());
        const UIItem& button = game.Menu()->buttons[kGloves];
        EXPECT_EQ(button.CurrentState(), PowerUpMenu::kUsedUp);
        EXPECT_EQ(button.styledTexts[PowerUpMenu::kAdCount]->text, "3x");

        Engine::Get<LocalAds>().Script(c.outcome);
        if (c.isHandBusy) Hurt(game);
        game.TapWeapon(kGloves);
        // Waits until the game runs at normal speed again after the ad, so that the short run
        // below is enough to equip the weapon.
        EXPECT_TRUE(game.RunUntil([] { return Time::Scale() == 1; }));
        game.RunSeconds(0.2f);
        EXPECT_EQ(game.Stock()[kGloves], c.left);
        EXPECT_EQ(game.Hand().EquippedWeapon() != nullptr, c.isArmed);
    }
}

/// Through the ad card's own buttons: only an ad whose countdown has run out pays, however it is closed.
TEST(WeaponMenu, AnAdClosedBeforeItsCountdownEndsGrantsNothing) {
    // The button that closes the card, whether the countdown has run out by then, and whether the
    // hand holds an enemy. The last case closes a fully watched ad with CloseAd and must still
    // pay.
    struct Case {
        const char* button;
        bool watched;
        bool holding;
    };
    for (const Case& c : {Case{"CloseAd", false, false},
                          {"CloseAd", false, true},
                          {"Done", true, false},
                          {"Done", true, true},
                          {"CloseAd", true, false}}) {
        SCOPED_TRACE(testing::Message() << c.button << (c.watched ? " after the end" : " early")
                                        << (c.holding ? ", holding an enemy" : ""));
        HandGame game;
        game.Stock().Set(kGloves, 0);
        if (c.holding) game.Grab(game.Enemy().bodyReferences.Head());
        game.RunSeconds(0.5f);
        game.Menu()->UpdateUI(game.Context(), HandGame::Weapons());
        // With AskPlayer the outcome is not scripted: a card appears and the tap on it decides.
        Engine::Get<LocalAds>().Script(LocalAds::Outcome::AskPlayer);
        game.TapWeapon(kGloves);
        game.RunFrames(2);
        const Ref<AdCard> card = Engine::Get<LocalAds>().Card();
        ASSERT_TRUE(card);
        // Passes the end of the countdown by 0.2 seconds or stops after a third of it, well away
        // from the edge in both cases.
        game.RunSeconds(c.watched ? card->seconds + 0.2f : card->seconds / 3);
        game.finger.Tap(c.button);
        EXPECT_FALSE(card);
        EXPECT_TRUE(game.RunUntil([] { return Time::Scale() == 1; }));
        game.RunSeconds(0.5f);
        // A watched ad leaves 1 in stock with one more already in use, so it granted two.
        EXPECT_EQ(game.Stock()[kGloves], c.watched ? 1 : 0);
        // A free hand carries the weapon; a full one uses it on the enemy at once.
        EXPECT_EQ(game.Hand().EquippedWeapon() != nullptr || game.IsStationActive(), c.watched);
    }
}

TEST(WeaponMenu, BeckonsOnceWhenHealthRunsLow) {
    HandGame game;
    game.Hand().StatusModule().SetActive(true);
    // Looks at the first button right after the hit, then lets two seconds pass so that a
    // beckoning has ended before the next hit is judged. The first hit leaves enough health, the
    // second brings it low, and the third finds it low already and must not beckon again.
    const auto beckonsAfter = [&](float damage) {
        Hurt(game, damage);
        const bool beckons = game.Menu()->buttons[0].animator->CurrentState(1).IsName("beckon");
        game.RunSeconds(2);
        return beckons;
    };
    EXPECT_FALSE(beckonsAfter(1));
    EXPECT_TRUE(beckonsAfter(1));
    EXPECT_FALSE(beckonsAfter(0.1f));
}

TEST(HitPowerUp, EveryWeaponKillsWithItsLastHitHoweverTheEnemyIsHeld) {
    using Parts = HoldableCharacter::BodyReferences;
    // The weapon, the body part to grab, how far the hand swings and the frame rate. The part is a
    // pointer to a member function, called on the enemy's body references further down. A stroke
    // of 0 means that the hand does not move sideways at all.
    struct Case {
        HandGame::Weapon weapon;
        Rigidbody& (Parts::*part)() const;
        float stroke;
        float framesPerSecond;
    };
    for (const Case& c : {Case{kMallet, &Parts::Head, 0, 60},
                          {kGloves, &Parts::Hip, 120, 30},
                          {kNunchaku, &Parts::LeftLeg, 120, 120},
                          {kGloves, &Parts::RightArm, 0, 30}}) {
        SCOPED_TRACE(fmt::format("weapon {} at {} frames a second", static_cast<int>(c.weapon), c.framesPerSecond));
        HandGame game(HandGame::kPowerUpMode);
        game.frameSeconds = 1 / c.framesPerSecond;
        game.Grab((game.Enemy().bodyReferences.*c.part)());
        game.Hand().pointModule.enable = false;  // It would turn the hand to the other enemy.
        game.RunSeconds(1.5f);
        // Measured before the weapon is chosen, since the power-up lifts the hand by riseAmount
        // and must bring it back to this height afterwards.
        const float height = game.Hand().Body().Position().y;
        game.Choose(c.weapon);
        const Ref<HitPowerUp> powerUp = game.Find<HitPowerUp>();
        ASSERT_TRUE(powerUp);
        game.RunSeconds(1);
        EXPECT_NEAR(powerUp->GetTransform().Position().y, height + powerUp->riseAmount, 0.1);
        EXPECT_TRUE(powerUp->GetComponentInChildren<SecondHandSkinManager>()->GetAnimator());
        EXPECT_FALSE(game.Menu());
        // The rise itself must not count as a hit, though the weapon is already near the enemy.
        EXPECT_EQ(powerUp->HitCount(), 0);
        ASSERT_TRUE(powerUp->hint);
        EXPECT_TRUE(powerUp->hint->IsActive());
        EXPECT_TRUE(game.Enemy().AreLimbsHeld()) << "held up by the hip while the weapon strikes it";

        // Swings to alternate sides. Two swings more than needed are allowed, because a swing may
        // miss, but the hit count below must still be exact, so the enemy may die neither early
        // nor late.
        for (int swing = 0; swing < powerUp->totalHitCount + 2 && !game.Enemy().IsDead(); ++swing) {
            game.Swing(swing % 2 == 0 ? c.stroke : -c.stroke);
        }
        EXPECT_TRUE(game.Enemy().IsDead());
        EXPECT_EQ(powerUp->HitCount(), powerUp->totalHitCount);
        EXPECT_FALSE(powerUp->hint->IsActive());
        EXPECT_FALSE(game.Enemy().AreLimbsHeld());
        game.RunSteps(18);
        EXPECT_NEAR(game.Hand().Body().Position().y, height, 0.1);
        // The power-up outlives the kill while it leaves. Control is checked after it has gone,
        // because until then it may still steer the hand.
        ASSERT_TRUE(game.RunUntil([&] { return !powerUp; }, 3));
        EXPECT_THAT(game.Hand().GetTransform().Forward(), IsNear(kForward, 0.05f));
        ExpectControlIsBack(game);
    }
}

TEST(HitPowerUp, CountsOneHardHitASwingAndLeavesAToughEnemyStunned) {
    HandGame game;
    auto& quests = game.Add<QuestProgress>();
    quests.Init(game.Context());
    // The weapon takes one point of health, so with 2 the enemy survives and the ending without a
    // kill can be seen.
    game.Enemy().SetMaxHealth(2);
    game.Catch();
    game.Choose(kGloves);  // With a full hand a carried weapon is used as a power-up.
    HitPowerUp& powerUp = *Ref(game.Find<HitPowerUp>());
    game.RunSeconds(0.5f);

    const Vector3 hard = kRight * 100.f;
    // Arrives while the power-up is not waiting for a hit and so counts for nothing, however hard
    // it is. The next one comes at the right time but lies 0.1 below the least impulse and is
    // ignored too.
    powerUp.WeaponHitCharacter(hard, kZero);
    powerUp.SetWaitingForHit(true);
    powerUp.WeaponHitCharacter(kRight * (powerUp.minHitImpulse - 0.1f), kZero);
    EXPECT_EQ(powerUp.HitCount(), 0);
    for (int hits = 1; hits <= 5; ++hits) {
        powerUp.SetWaitingForHit(true);
        powerUp.WeaponHitCharacter(hard, kZero);
        // A second contact in the same swing: the first has used up the wait, so the count stays
        // at one a swing until SetWaitingForHit is called again.
        powerUp.WeaponHitCharacter(hard, kZero);
        EXPECT_EQ(powerUp.HitCount(), hits);
    }
    powerUp.FinishUsing();
    // Five hits were counted, but the use of the weapon is reported once.
    EXPECT_THAT(quests.PendingQuestInfos(), Contains(QuestInfo{"enemy_killed_with_weapon", 1, "Gloves"}).Times(1));

    game.RunSeconds(1.5f);
    EXPECT_EQ(game.Enemy().CurrentHealth(), 1);
    EXPECT_EQ(game.Enemy().CurrentMode(), Mode::Normal);
    EXPECT_TRUE(game.Enemy().ragdoll->Stunned());
    EXPECT_TRUE(game.Enemy().CanBeDetected());
    ExpectControlIsBack(game);
}

TEST(HitPowerUp, HandsControlBackWhenItsVictimIsLostHalfway) {
    // Three ways to lose the victim: it dies, it is let go, or its object disappears altogether.
    // The last leaves the power-up with a reference to nothing.
    const std::function<void(HoldableCharacter&)> losses[] = {
        [](HoldableCharacter& enemy) { enemy.Die(); }, [](HoldableCharacter& enemy) { enemy.ReleaseFromCarrier(); },
        [](HoldableCharacter& enemy) { enemy.GetSceneObject().Destroy(); }};
    for (const auto& lose : losses) {
        // Once just after the choice, while the weapon is still coming in, and once when it is
        // ready to strike.
        for (const float when : {0.1f, 1.f}) {
            HandGame game;
            game.Catch();
            game.Choose(kMallet);
            game.RunSeconds(when);
            const Ref<HoldableCharacter> enemy = game.Enemy();
            lose(game.Enemy());
            EXPECT_TRUE(game.RunUntil([&] { return !game.Find<HitPowerUp>(); }, 3));
            ExpectControlIsBack(game);
            // Empty when the enemy was destroyed; then there are no limbs left to ask about.
            if (enemy) {
                EXPECT_FALSE(enemy->AreLimbsHeld());
            }
        }
    }
}

TEST(Weapons, ARestartInTheMiddleLeavesTheNextPlayClean) {
    // The gloves are first used as a power-up on a caught enemy, then carried by a free hand; the
    // two leave different things behind when the level restarts.
    for (const bool asPowerUp : {true, false}) {
        HandGame game;
        if (asPowerUp) game.Catch();
        game.Choose(kGloves);
        game.RunSeconds(0.6f);
        ASSERT_TRUE(game.Flow().LevelRestart());
        game.Settle();
        game.TapToPlay();
        ExpectControlIsBack(game);
        // A weapon left over from before the restart would keep the hand from catching an enemy in
        // the ordinary way.
        game.Catch();
    }
}

TEST(Weapons, TheMenuHoldsAButtonForEveryWeaponOfTheCatalogueInItsPanel) {
    HandGame game;  // Who owns them all.
    game.Catch();
    game.RunSeconds(0.5f);
    const Transform& panel = *Ref(game.Menu())->GetTransform().Find("Panel");
    const Transform& row = *Ref(panel.Find("Row"));
    const Rect room = RectTransform::Of(panel.GetSceneObject()).ScreenRect();
    int shown = 0;
    for (int i = 0; i < row.ChildCount(); ++i) {
        SceneObject& button = row.GetChild(i).GetSceneObject();
        // Hidden buttons take no room in the strip, so they are neither measured nor counted.
        if (!button.ActiveInHierarchy()) continue;
        ++shown;
        // Those past the sides of the strip are swiped into view.
        const Rect rect = RectTransform::Of(button).ScreenRect();
        // Half a pixel is allowed for rounding at the upper and lower edge.
        EXPECT_TRUE(rect.y >= room.y - 0.5f && rect.YMax() <= room.YMax() + 0.5f)
            << "Button " << i << " lies outside the panel, where the advertisement bar covers it.";
    }
    EXPECT_EQ(shown, HandGame::Weapons().items.Count());
}

TEST(Weapons, AShownWeaponBorrowsTheLevelForAMoment) {
    HandGame game;
    // Shows the weapon without choosing it in the menu and with no enemy in the hand. At 0.8
    // seconds it stands in its show pose, and a second later it has to be gone.
    game.Hand().GetComponent<WeaponManager>()->ShowWeapon(HandGame::Weapons(), kMallet);
    const Ref<HitPowerUp> shown = game.Find<HitPowerUp>();
    game.RunSeconds(0.8f);
    EXPECT_TRUE(game.IsStationActive());
    EXPECT_THAT(shown->WeaponTr().LocalPosition(), IsNear(shown->showOffModule.showPose.position, 0.01f));
    game.RunSeconds(1);
    EXPECT_FALSE(shown);
    ExpectControlIsBack(game);
}

TEST(Weapons, AShownPowerUpPresentsItsWeaponWithoutASecondHandButItsUseHasOne) {
    HandGame game;
    WeaponManager& manager = *game.Hand().GetComponent<WeaponManager>();
    // Counts the extra hands that really wear a skin: one without an animator is there but has not
    // been dressed.
    const auto dressedHands = [](const BaseWeaponPowerUp& powerUp) {
        int dressed = 0;
        for (const SecondHandSkinManager* extra : powerUp.GetComponentsInChildren<SecondHandSkinManager>()) {
            if (extra->GetAnimator()) ++dressed;
        }
        return dressed;
    };
    for (const char* name : {"Chainsaw", "Shock", "Golf", "KissOfDeath"}) {
        SCOPED_TRACE(name);
        manager.ShowWeapon(HandGame::Weapons(), HandGame::WeaponId(name));
        const Ref<BaseWeaponPowerUp> shown = game.Find<BaseWeaponPowerUp>();
        // The template does have extra hands, so the count of 0 below means that they stayed
        // undressed, not that there were none.
        ASSERT_FALSE(shown->GetComponentsInChildren<SecondHandSkinManager>().empty());
        game.RunSeconds(0.6f);
        EXPECT_EQ(dressedHands(*shown), 0);
        // The shown weapon must be gone before the next round, or Find could return it in place of
        // the new one.
        ASSERT_TRUE(game.RunUntil([&] { return !shown; }, 3));
    }
    game.Catch();
    game.Choose(HandGame::WeaponId("Chainsaw"));
    game.RunSeconds(0.3f);
    EXPECT_EQ(dressedHands(*Ref(game.Find<BaseWeaponPowerUp>())), 1)
        << "The saw is held in a hand of the player's skin.";
}

TEST(CarriedWeapon, TheMalletGrabsWhatItTouchesAndTurnsIntoItsPowerUp) {
    HandGame game;
    game.Choose(kMallet);
    const Ref<BaseCarryWeapon> mallet = game.Hand().EquippedWeapon();
    // The weapon's collider belongs to a body of its own, which has to disappear together with the
    // weapon.
    const Ref<Rigidbody> copy = mallet->bodyCollider.ColliderBody();
    game.Catch();
    EXPECT_EQ(Ref(game.Find<HitPowerUp>())->Character(), &game.Enemy());
    EXPECT_FALSE(game.Hand().EquippedWeapon());
    game.RunSeconds(0.4f);
    EXPECT_FALSE(mallet);
    EXPECT_FALSE(copy);
    // Carrying the mallet and then using it as a power-up costs one item out of two, not one for
    // each.
    EXPECT_EQ(game.Stock()[kMallet], 1);
}

TEST(CarriedWeapon, TheHandGrabsPropsAgainOnceItsWeaponHasRemovedItself) {
    HandGame game;
    Holdable& prop = game.Spawn<Holdable>(R"({ "components": { "Holdable": {} } })");
    game.Choose(kGloves);
    // AskOr returns the given true unless somebody objects, so a false answer shows that the
    // weapon forbids the grab. Once the weapon has left, its objection has to go with it.
    EXPECT_FALSE(game.Hand().shouldHold.AskOr(true, prop));
    game.Hand().EquippedWeapon()->Finish(BaseCarryWeapon::AfterExit::Destroy);
    game.RunSeconds(0.4f);
    EXPECT_TRUE(game.Hand().shouldHold.AskOr(true, prop));
    ExpectControlIsBack(game);
}

TEST(CarriedWeapon, TouchesNothingOutsidePlayAndCanBeCarriedAgain) {
    HandGame game;
    auto& mallet = game.Spawn<BaseCarryWeapon>("templates/weapons/mallet");
    game.Game().EquipWeapon(mallet);
    const Rigidbody* copy = mallet.bodyCollider.ColliderBody();
    // The weapon can touch something while its body has colliders. They are missing 0.15 seconds
    // after it is equipped, present at 0.35, and gone again 0.05 seconds after Finish, long before
    // the exit is over.
    const auto isLiveAfter = [&](float seconds) {
        game.RunSeconds(seconds);
        return !copy->Colliders().empty();
    };
    EXPECT_FALSE(isLiveAfter(0.15f));
    EXPECT_TRUE(isLiveAfter(0.2f));
    // Disable keeps the weapon for later instead of destroying it, so the second EquipWeapon must
    // find the same body again and not make another.
    mallet.Finish(BaseCarryWeapon::AfterExit::Disable);
    EXPECT_FALSE(isLiveAfter(0.05f));
    game.RunSeconds(0.3f);
    EXPECT_FALSE(mallet.Enabled());

    game.Game().EquipWeapon(mallet);
    EXPECT_EQ(mallet.bodyCollider.ColliderBody(), copy);
    EXPECT_TRUE(isLiveAfter(0.35f));
}

TEST(MeleeWeapon, BeatsAnEnemyThatTheHandFliesAtWhateverTheFrameRate) {
    for (const HandGame::Weapon weapon : {kGloves, kNunchaku}) {
        for (const float framesPerSecond : {30.f, 60.f, 120.f}) {
            SCOPED_TRACE(fmt::format("weapon {} at {} frames a second", static_cast<int>(weapon), framesPerSecond));
            HandGame game;
            game.frameSeconds = 1 / framesPerSecond;
            game.Choose(weapon);
            // Carrying a melee weapon forces this component on, and it has to be let go when the
            // weapon leaves, which is checked at the end.
            const auto& runAway = *game.Hand().GetComponent<RunAwayFromMe>();
            EXPECT_TRUE(runAway.ForceEnabled());
            EXPECT_TRUE(game.FlyUntil([&] { return game.Enemy().IsDead(); }));
            // The enemy has to be beaten, not grabbed on contact.
            EXPECT_FALSE(game.Hand().joint.Holded());

            const Ref<BaseCarryWeapon> carried = game.Hand().EquippedWeapon();
            // Ending the game makes the hand put its weapon away; 0.4 seconds cover the exit.
            game.Hand().GameFinished(true);
            game.RunSeconds(0.4f);
            EXPECT_FALSE(carried);
            EXPECT_FALSE(runAway.ForceEnabled());
        }
    }
}

TEST(MeleeWeapon, IsPutAwayForTheRunAtTheEndOfTheLevel) {
    // The enemy stands at z = 16 and the piece for the final run starts at 65, so the hand flies
    // there armed.
    HandGame game(R"({ "end_seq_start_level": 0 })", R"({
        "enemy": { "template": "templates/characters/enemy", "position": [0, 0, 16] },
        "run": { "kind": "Piece", "piece": "levels/pieces/end_run", "position": [0, 0, 65] } })");
    game.Choose(kGloves);
    // Gloves keep the hand from holding things, so holding something here means that they have
    // been put away.
    EXPECT_TRUE(game.FlyUntil([&] { return game.Hand().joint.Holded() != nullptr; }, 10));
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Find<FistWeapon>());
    EXPECT_FALSE(game.Find<HitPowerUp>());
    EXPECT_FALSE(game.Menu());
}

TEST(MeleeWeapon, TheNunchakuChangesSidesWithTheSteeringButNotDuringAStrike) {
    HandGame game;
    game.Choose(kNunchaku);
    NunchakuWeapon::AnimationModule& module = game.Find<NunchakuWeapon>()->animationModule;
    // Updates the module directly with a steering value and looks at the animation at once.
    // Starting on the left, 0.25 is not yet enough to change sides and 0.3 is. During a strike
    // even -1 changes nothing; after half a second the next strike comes from the left.
    const auto playsAfter = [&](float side, bool hitting, AnimatorId state) {
        module.Update(side, hitting);
        return module.animator->CurrentState().IsName(state);
    };
    EXPECT_TRUE(playsAfter(0.25f, false, "whirlLeft"));
    EXPECT_TRUE(playsAfter(0.3f, false, "toRight"));
    EXPECT_TRUE(playsAfter(0, true, "strikeRight"));
    EXPECT_TRUE(playsAfter(-1, true, "strikeRight"));
    game.RunSeconds(0.5f);
    EXPECT_TRUE(playsAfter(-1, true, "strikeLeft"));
}

TEST(SecondHandModule, EntersFollowsTheFingerInsideItsAreaAndLeaves) {
    TestEngine engine;
    Transform& parent = SceneObject::Create().GetTransform();
    parent.SetPose({{10, 0, 0}, Euler(40, 90, 0)});  // Only the heading counts: local z is world x.
    Transform& weapon = SceneObject::Create().GetTransform();
    SecondHandModule module;
    module.spawnPos = {0, -8, 0};
    module.startPos = {0, 0, 2};
    module.movementSpeed = 1;
    module.inputAcceleration = 2;
    module.rotaionMode = SecondHandModule::RotationMode::Horizontal;
    module.rightRotation = Euler(0, 0, 30);
    const auto run = [&](Vector2 input, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The frame runs first, so the module moves by the time of a new frame at every
            // update.
            engine.RunFrame();
            module.UpdateWeaponPosition(input);
        }
    };

    module.Init(parent, weapon);
    // The spawn point is taken relative to the parent: (0, -8, 0) from (10, 0, 0) gives (10, -8,
    // 0). The parent's tilt of 40 degrees must not shift it.
    EXPECT_THAT(weapon.Position(), IsNear({10, -8, 0}, 0.001f));
    // Twenty frames are enough to come in from below to the start position, which lies 2 ahead of
    // the parent, at world x = 12.
    run({0, 0}, 20);
    run({0, 0.5f}, 30);  // 0.5 * (1 + 0.5 * 2) a second.
    EXPECT_THAT(weapon.Position(), IsNear({12, 0.5f, 0}, 0.001f));
    // Full input would move the weapon 3 units in these 60 frames, 1 * (1 + 1 * 2) a second, but
    // the edge of its area stops it at 1. With the parent heading 90 degrees, local right is world
    // -z.
    run({1, 0}, 60);
    EXPECT_THAT(weapon.Position(), IsNear({12, 0.5f, -1}, 0.001f));
    EXPECT_THAT(weapon.Rotation(), IsTurnedLike(Euler(0, 90, 30), 0.1f));

    module.Exit();
    // Still leaving after 14 frames and done after 16, back at the point where it spawned.
    run({0, 0}, 14);
    EXPECT_EQ(module.CurrentState(), State::Exiting);
    run({0, 0}, 2);
    EXPECT_EQ(module.CurrentState(), State::Idle);
    EXPECT_THAT(weapon.Position(), IsNear({10, -8, 0}, 0.001f));
}

TEST(JointModule, IsActiveOnlyWhileConnectedAndKeepsItsFirstBody) {
    TestEngine engine;
    JointModule module;
    module.joint = engine.Spawn<Joint>(R"({ "body": {}, "joint": {} })");
    Rigidbody& first = engine.Add<Rigidbody>();
    module.SetConnectedBody(&first);
    // Asks for another body while the first is connected; the request is ignored.
    module.SetConnectedBody(&engine.Add<Rigidbody>());
    EXPECT_EQ(module.ConnectedBody(), &first);
    // Disconnecting switches off the joint's whole object, so it no longer takes part in the
    // physics.
    module.SetConnectedBody(nullptr);
    EXPECT_FALSE(module.joint->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace Varkel::Kolvark

namespace Varkel::Kolvark {
namespace {

TEST(LaserWeapon, BurnsTheEnemyAheadStageByStageAndLetsEnemiesComeBackOnceItLeaves) {
    for (const float framesPerSecond : {30.f, 60.f, 120.f}) {
        SCOPED_TRACE(fmt::format("at {} frames a second", framesPerSecond));
        HandGame game;
        game.frameSeconds = 1 / framesPerSecond;
        game.Choose(HandGame::WeaponId("Laser"));
        auto& laser = *Ref(game.Find<LaserWeapon>());
        HoldableCharacter& enemy = game.Enemy();
        std::optional<TestScreen> screen;
        // With this environment variable set, the stages are also drawn to a screen; otherwise the
        // optional stays empty and film does nothing.
        if (std::getenv("KOLVARK_PICTURES")) screen.emplace(Vector2Int(270, 480));
        const auto film = [&] {
            if (screen) screen->Draw();
        };
        Transform& head = enemy.bodyReferences.Head().GetTransform();
        // The stages in order: the laser aims at the head, the beam comes on while the enemy is
        // alive, the aim goes to the recovery point and the beam ends, and after that the enemy
        // dies. The waits follow the aim instead of fixed times, so they hold at the three frame
        // rates.
        ASSERT_TRUE(game.RunUntil([&] { return laser.lookAt.Get() == &head; }, 3));
        game.RunSeconds(0.1f);
        film();
        EXPECT_TRUE(laser.laserbeamEffect.HasItem());
        EXPECT_FALSE(enemy.IsDead());
        EXPECT_TRUE(game.RunUntil([&] { return laser.lookAt == laser.fireRecoveryPoint; }, 2));
        film();
        EXPECT_FALSE(laser.laserbeamEffect.HasItem());
        EXPECT_TRUE(game.RunUntil([&] { return enemy.IsDead(); }, 1));
        EXPECT_EQ(enemy.CurrentMode(), Mode::Busy);
        // The laser keeps its own list of victims, which the next test uses to show that an enemy
        // was left alone.
        EXPECT_THAT(laser.Dead(), Contains(Ref(&enemy)));
        EXPECT_TRUE(enemy.ragdoll->Stunned());

        const auto& runAway = *game.Hand().GetComponent<RunAwayFromMe>();
        EXPECT_TRUE(runAway.ForceEnabled());
        game.Hand().GameFinished(true);
        // The exit lasts a while; enemies must not be made to flee in any frame of it.
        EXPECT_FALSE(game.RunUntil([&] { return runAway.ForceEnabled(); }, 0.5f));
    }
}

TEST(LaserWeapon, ShootsOnlyWhatLiesInFrontOfItsTipWhateverTheHeight) {
    HandGame game("{}", R"({
        "enemy": { "template": "templates/characters/enemy", "position": [0, 0, 16], "rotation": [0, 180, 0] },
        "side": { "template": "templates/characters/enemy", "position": [7, 0, 4] },
        "other": { "template": "templates/characters/enemy", "position": [-26, 0, 60] } })");
    game.Choose(HandGame::WeaponId("Laser"));
    auto& laser = *Ref(game.Find<LaserWeapon>());
    auto& side = game.Get<HoldableCharacter>("side");
    // Long enough for the laser to finish the enemy ahead and to turn on the one at the side if it
    // wrongly counted as a target.
    game.RunSeconds(3);
    EXPECT_TRUE(game.Enemy().IsDead());
    EXPECT_FALSE(side.IsDead());
    EXPECT_THAT(laser.Dead(), Not(Contains(Ref(&side))));
}

}  // namespace
}  // namespace Varkel::Kolvark
