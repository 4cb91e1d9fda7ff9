/*
 * Plays two carried props: one gathers the characters that it touches and drops them at its
 * release, the other scatters money when it is let go. A shared fixture builds the level from the
 * name of the prop's template, starts play, and offers a pick-up and a flight. The derived
 * fixtures choose the template and look up the objects that their tests need. The pick-up calls
 * the hand's hold directly, so no test has to fly to the prop first.
 */
#include "characters/character/holdable_character.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/props/multiple_hold.h"
#include "fatalities/props/para_sacilma.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

/// A prop before the hand, two enemies beyond it, and one far away.
class PropTest : public testing::Test {
protected:
    // The doubled braces are fmt's escape for single ones in the JSON. The one real placeholder is
    // the template's name, so "magnet" gives "templates/props/magnet".
    explicit PropTest(std::string_view prop)
        : game(fmt::format(R"({{
            "prop": {{ "template": "templates/props/{}", "position": [0, 0, 5] }},
            "first": {{ "template": "templates/characters/enemy", "position": [0, 0, 16], "rotation": [0, 180, 0] }},
            "second": {{ "template": "templates/characters/enemy", "position": [1.5, 0, 19], "rotation": [0, 180, 0] }},
            "bystander": {{ "template": "templates/characters/enemy", "position": [25, 0, 60] }} }})",
                           prop)) {
        game.TapToPlay();
    }

    void PickUp(Holdable& prop) {
        // Cleared first so that a recent release has no say in this pick-up, as when a test picks
        // the same prop up twice.
        game.Hand().ResetLastReleseTime();
        Rigidbody& body = *prop.GetComponent<Rigidbody>();
        ASSERT_TRUE(game.Hand().HoldPiece(prop, prop.FindPiece(body), body, HandCharacter::JointMode::Default));
    }
    bool FlyUntil(const std::function<bool()>& done, float seconds) {
        game.Press();
        const bool came = game.RunUntil(done, seconds);
        // The finger goes up whether or not the condition came true, so a flight that runs out of
        // time leaves no press behind.
        game.finger.Up();
        return came;
    }

    TestKolvark game;
};

class MagnetTest : public PropTest {
protected:
    MagnetTest() : PropTest("magnet") {}

    // The base class has already built the level, so these references can be looked up in member
    // initialisers.
    MultipleHold& magnet = game.Get<MultipleHold>("prop");
    HoldableCharacter& first = game.Get<HoldableCharacter>("first");
    HoldableCharacter& second = game.Get<HoldableCharacter>("second");
};

TEST_F(MagnetTest, GathersEachCharacterItTouchesOnceAndOnlyWhileCarried) {
    // Spawned at the magnet's own position, so that a missing limb means that the magnet does not
    // gather, not that the two are apart.
    auto& passer = game.Spawn<HoldableCharacter>("templates/characters/enemy", magnet.GetTransform().Position());
    game.RunSeconds(0.5f);
    EXPECT_EQ(magnet.LimbOf(passer), nullptr) << "Lying, it catches nobody.";
    // The passer has to leave the scene, or the magnet could gather it once it is carried and
    // spoil the count of 2 below.
    passer.Die(/*deactivate=*/true);

    PickUp(magnet);
    ASSERT_TRUE(FlyUntil([&] { return magnet.LimbOf(first) && magnet.LimbOf(second); }, 5));
    // LimbOf cannot show that a character was caught twice, but the count can: two characters
    // touched repeatedly must still give 2.
    EXPECT_EQ(magnet.Gathered(), 2);
    EXPECT_TRUE(magnet.LimbOf(first)->IsKinematic());
}

TEST_F(MagnetTest, DropsTheLivingStunnedAndStillAndLetsTheDeadLie) {
    PickUp(magnet);
    ASSERT_TRUE(FlyUntil([&] { return magnet.LimbOf(first) && magnet.LimbOf(second); }, 5));
    // Kept from before the release, which empties the magnet, so that the same body can be watched
    // afterwards.
    Rigidbody& limb = *magnet.LimbOf(first);
    second.Die();
    // Noted after the death and before the drop, so that a change made by the drop would show.
    const HoldableCharacter::Mode deadMode = second.CurrentMode();
    game.Hand().ReleaseObject();
    // The count falls to zero at once, but the limbs come free later: still held after 2 steps,
    // free 0.2 s after those.
    EXPECT_EQ(magnet.Gathered(), 0);
    game.RunSteps(2);
    EXPECT_TRUE(limb.IsKinematic()) << "The drop comes a moment later.";
    game.RunSeconds(0.2f);
    EXPECT_FALSE(limb.IsKinematic());
    EXPECT_EQ(first.CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_TRUE(first.ragdoll->Stunned());
    EXPECT_EQ(second.CurrentMode(), deadMode) << "A corpse does not get up.";
    EXPECT_TRUE(magnet.CanBeHolded());
}

class MoneyBagTest : public PropTest {
protected:
    MoneyBagTest() : PropTest("money_bag") {}

    ParaSacilma& bag = game.Get<ParaSacilma>("prop");

    /// A short touch that does not steer.
    void Tap() {
        game.Press();
        // At 0.1 s this counts as a tap, while the test below holds a touch for 0.6 s to make it a
        // long press.
        game.RunSeconds(0.1f);
        game.finger.Up();
        // Gives the bag time to notice that the finger is up before the caller checks who carries
        // it.
        game.RunSteps(2);
    }
};

TEST_F(MoneyBagTest, LetsGoAtATapAndAtNoOtherTouch) {
    game.Press();
    PickUp(bag);
    game.RunSteps(2);
    ASSERT_TRUE(bag.hint && bag.hint->IsActive()) << "It says how to let go.";
    game.finger.Up();
    game.RunSteps(2);
    EXPECT_TRUE(bag.Carrier()) << "The finger that flew the hand in was down before it held the bag.";

    game.Press();
    game.RunSeconds(0.6f);
    game.finger.Up();
    game.RunSteps(2);
    EXPECT_TRUE(bag.Carrier()) << "A long press flies the hand.";

    game.Press();
    // Six moves of 40 take the finger 240 sideways, so this touch must be told from a tap by its
    // movement, not by its length.
    for (int frame = 0; frame < 6; ++frame) {
        game.finger.MoveBy({40, 0});
        game.RunSteps(1);
    }
    game.finger.Up();
    game.RunSteps(2);
    EXPECT_TRUE(bag.Carrier()) << "A quick swipe steers it.";

    Tap();
    EXPECT_FALSE(bag.Carrier());
    EXPECT_FALSE(game.Hand().joint.Holded());
    EXPECT_FALSE(bag.hint->IsActive());
    // This has to be an ASSERT, since the next line dereferences the instance.
    ASSERT_TRUE(bag.EffectInstance());
    EXPECT_TRUE(bag.EffectInstance()->IsActive());
}

TEST_F(MoneyBagTest, IgnoresATapWhileTheHandIsNotThePlayers) {
    PickUp(bag);
    game.RunSteps(2);
    game.Hand().SetInputHandlingDisabled(true);
    Tap();
    EXPECT_TRUE(bag.Carrier());
    game.Hand().SetInputHandlingDisabled(false);
    // The same tap works once input is handed back, which shows that the disabled input alone made
    // the first one fail.
    Tap();
    EXPECT_FALSE(bag.Carrier());
}

TEST_F(MoneyBagTest, ScattersMoneyAtEveryReleaseForAWhile) {
    // The second round shows that the effect starts again after it has run out once.
    for (int release = 0; release < 2; ++release) {
        PickUp(bag);
        game.RunSteps(2);
        game.Hand().ReleaseObject();
        ASSERT_TRUE(bag.EffectInstance());
        EXPECT_TRUE(bag.EffectInstance()->IsActive());
        game.RunSeconds(bag.effectDuration + 3);
        EXPECT_FALSE(bag.EffectInstance()->IsActive());
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
