/*
 * Plays the booth from the figure's arrival to the station it picks: an ad offer, the placing on
 * the stand, a punch, a bar with a sinking arrow, and then a chosen mini game that takes the
 * figure over. Tests on the shared fixture look at single stages. The others build their own
 * TestStation, to repeat a run with different ads, settings, offered stations or moments of a
 * restart. Ads, connection and events are scripted or read through the engine's services, and
 * whether the offer was used is stored in the booth and changes how the next visit starts.
 */
#include "machines/fun_fair.h"

#include <filesystem>
#include <fstream>

#include "characters/character/holdable_character.h"
#include "control/controls.h"
#include "flow/levels/base_level_player.h"
#include "flow/progress/a_game_progress.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "minigame/mini_game_manager.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/ragdoll/muscle.h"
#include "platform/ragdoll/puppet.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/device_info.h"
#include "platform/services/local_ads.h"
#include "platform/ui/text/text_3d.h"
#include "support/station_fixture.h"

namespace Varkel::Kolvark {
namespace {

using State = FunFair::State;
using Outcome = LocalAds::Outcome;

class FunFairTest : public StationFixture<FunFair> {
protected:
    explicit FunFairTest(std::string keys = {}, std::string components = {})
        : StationFixture("templates/machines/fun_fair", std::move(keys), std::move(components)) {}

    FunFair& Fair() const { return Station(); }
    AGameProgress& Progress() const { return BaseLevelPlayer::ContextOf(game.Player()).GameProgressValue(); }
    /// Carries the victim into the booth until the booth takes it.
    [[nodiscard]] bool Deliver() {
        // Any state other than Waiting ends the carrying, so a caller that needs a certain stage
        // still has to wait for it. With the offer on, the ad may not be settled yet when this
        // returns.
        game.Grab(game.Victim());
        return game.Play(
            TestStation::Input::Hold, [&] { return Fair().CurrentState() != State::Waiting; }, 6);
    }
    // Taps all the way, so it also gets through the stages that lie before the wanted one.
    [[nodiscard]] bool PlayUntil(State state, float seconds = 15) {
        return game.Play(
            TestStation::Input::Taps, [&] { return Fair().CurrentState() == state; }, seconds);
    }
};

TEST_F(FunFairTest, AWatchedAdPlacesThePunchesTheBarAndHandsTheFigureToTheChosenStation) {
    // Scripted before the delivery, since the offer is made as soon as the booth takes the figure.
    Engine::Get<LocalAds>().Script(Outcome::Finish);
    ASSERT_TRUE(Deliver());
    ASSERT_TRUE(game.RunUntil([&] { return Fair().CurrentState() == State::CharacterPlacing; }, 2));
    EXPECT_TRUE(Fair().UsedBefore()) << "Watching it once is stored.";
    EXPECT_EQ(game.Events("rw_fun_fair").size(), 1u);
    EXPECT_EQ(game.Events("rw_fun_fair_completed").size(), 1u);
    EXPECT_TRUE(Fair().Helper().IsActive());
    EXPECT_TRUE(Fair().Hand().GetSceneObject().ActiveSelf()) << "The hand stays in view.";

    ASSERT_TRUE(game.RunUntil([&] { return Fair().CurrentState() == State::Punching; }, 3));
    // The hip pose is given in the booth's own space, so it is turned into a world position before
    // it is compared with the hip.
    const Vector3 stand = Fair().GetTransform().TransformPoint(Fair().characterPlaceModule.hipPose.position);
    EXPECT_LT(Distance(game.Victim().bodyReferences.Hip().Position(), stand), 0.3f) << "Put on the stand.";
    EXPECT_TRUE(game.Victim().AreLimbsHeld()) << "The booth moves the figure by its hip alone.";

    ASSERT_TRUE(PlayUntil(State::FatalitySelecting, 4));
    ASSERT_TRUE(PlayUntil(State::PlayingFatality));
    SceneObject* chosen = Fair().Fatality();
    ASSERT_NE(chosen, nullptr);
    // Name, input, character and helper are all read through the common base, so the test need not
    // know which station the arrow stopped at.
    const auto* station = chosen->GetComponent<MiniGameBehaviour>();
    ASSERT_NE(station, nullptr);
    EXPECT_FALSE(game.Victim().AreLimbsHeld()) << "The booth lets the figure go to the chosen station.";
    EXPECT_TRUE(Progress().GetBool(FunFair::save_FatalityPrefix + station->Name()));
    EXPECT_NEAR(Dot(chosen->GetTransform().Forward(), -Fair().GetTransform().Forward()), 1, 1e-3f)
        << "It faces the booth's way turned round.";
    // The booth's own helper must have let go by now, because the chosen station activates one of
    // its own.
    EXPECT_FALSE(Fair().Helper().IsActive());
    ASSERT_TRUE(game.RunUntil([&] { return station->Character() == &game.Victim(); }, 1))
        << "The hidden hand hands the figure on.";

    // The chosen station says which kind of input it needs. Death alone is not the end: the play
    // goes on until that station has released its helper too, and only then is the hand looked at.
    ASSERT_TRUE(game.Play(
        station->input, [&] { return game.Victim().IsDead() && !station->Helper().IsActive(); }, 30));
    EXPECT_TRUE(Fair().Hand().GetSceneObject().ActiveSelf()) << "The chosen station gives the hand back.";
    EXPECT_FALSE(Fair().Hand().InputHandlingDisabled());
}

TEST(FunFairOffer, AnAdNotWatchedPaysNothingCountsDownAndLeavesTheBoothForTheNextTry) {
    struct Case {
        const char* name;
        // Run after the round's station has been built. The first two cases let the ad start and
        // end badly, and the other two keep it from playing at all, yet all four must look the
        // same from outside.
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"skipped", [] { Engine::Get<LocalAds>().Script(Outcome::Skip); }},
        {"failed", [] { Engine::Get<LocalAds>().Script(Outcome::Fail); }},
        {"no fill", [] { Engine::Get<LocalAds>().hasFill = false; }},
        {"refused offline", [] { Engine::Get<DeviceInfo>().internetReachable = false; }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // A new station each round, so that the event counts below start from nothing.
        TestStation fresh({.path = "templates/machines/fun_fair"});
        FunFair& fair = fresh.GetStation<FunFair>();
        one.arrange();
        fresh.Grab(fresh.Victim());
        ASSERT_TRUE(fresh.Play(
            TestStation::Input::Hold, [&] { return fair.CurrentState() != State::Waiting; }, 6));
        // Leaving Waiting only means that the offer was made; the countdown shows up once the ad
        // has come to nothing.
        ASSERT_TRUE(fresh.RunUntil([&] { return fair.timeText->GetSceneObject().ActiveSelf(); }, 2));
        EXPECT_EQ(fair.CurrentState(), State::Ignored);
        EXPECT_FALSE(fair.UsedBefore());
        EXPECT_FALSE(fair.Helper().IsActive());
        // The text is the whole part of the time left, plus one. With a wait of 5 s it reads 6 at
        // the very start and 5 a step later, and either may be the first one seen.
        const int first = std::stoi(fair.timeText->text);
        EXPECT_LE(first, static_cast<int>(fair.waitTimeForNextRewarded) + 1) << "From trunc(wait) + 1 at most.";
        EXPECT_GE(first, static_cast<int>(fair.waitTimeForNextRewarded));
        // Leaves at most 0.6 s on the clock, whose whole part is 0, so the text has to read 1.
        fresh.RunSeconds(fair.waitTimeForNextRewarded - 0.6f);
        EXPECT_EQ(fair.timeText->text, "1");
        ASSERT_TRUE(fresh.RunUntil([&] { return fair.CurrentState() == State::Waiting; }, 2));
        EXPECT_FALSE(fair.timeText->GetSceneObject().ActiveSelf());
        EXPECT_EQ(fresh.Victim().CurrentMode(), HoldableCharacter::Mode::Normal)
            << "Dropped, not left busy, so that the hand can take it again.";
        EXPECT_EQ(fresh.Events("rw_fun_fair").size(), 1u) << "One offer, one event, even when the ad never plays.";
        EXPECT_EQ(fresh.Events("rw_fun_fair_completed").size(), 0u);

        // Both switches are put back whichever case ran, which is simpler than undoing each case
        // and harmless where nothing was changed.
        Engine::Get<LocalAds>().hasFill = true;
        Engine::Get<DeviceInfo>().internetReachable = true;
        Engine::Get<LocalAds>().Script(Outcome::Finish);
        fresh.Grab(fresh.Victim());
        // The figure is still inside, so the hand carries it out and back in.
        fresh.Hand().Body().SetPosition(fresh.Hand().Body().Position() - Vector3(0, 0, 14));
        // Gives the hand time to draw the figure out before holding the finger brings it in again.
        fresh.RunSeconds(0.5f);
        ASSERT_TRUE(fresh.Play(
            TestStation::Input::Hold, [&] { return fair.CurrentState() == State::CharacterPlacing; }, 8));
        EXPECT_TRUE(fair.UsedBefore());
    }
}

TEST(FunFairWithoutTheOffer, StartsAtOnceWithoutAClaimWhenPaidBeforeOrSwitchedOff) {
    for (const bool paid : {true, false}) {
        SCOPED_TRACE(paid ? "paid before" : "switched off");
        TestStation game({.path = "templates/machines/fun_fair",
                          .keys = paid ? "" : R"("components": { "FunFair": { "rewardedEnabled": 0 } })"});
        FunFair& fair = game.GetStation<FunFair>();
        if (paid) {
            // The booth has already started by the time the flag can be set, so Start is called
            // again to let it act on the stored value.
            fair.SetUsedBefore(true);
            fair.Start({.parentTr = &game.Player().GetTransform(), .player = &game.Player()});
        }
        EXPECT_FALSE(fair.environment->GetSceneObject().ActiveSelf());
        // Without an offer the booth is set up differently from the start: its surroundings are
        // hidden and the detecting sphere has the radius meant for after the ad.
        EXPECT_NEAR(fair.characterDetectCollider->Radius(), fair.detectColliderRadiusAfterRewarded, 1e-4f);
        game.Grab(game.Victim());
        ASSERT_TRUE(game.Play(
            TestStation::Input::Hold, [&] { return fair.CurrentState() != State::Waiting; }, 6));
        // The carrying stops at the first state after Waiting, so finding CharacterPlacing here
        // shows that no offer came in between.
        EXPECT_EQ(fair.CurrentState(), State::CharacterPlacing);
        EXPECT_TRUE(game.Events("rw_fun_fair").empty());
    }
}

TEST_F(FunFairTest, AFigureThatCameByAndLeftIsForgotten) {
    // The victim walks through the sphere by itself, out again, and is picked up far from the booth.
    const Vector3 inside = Fair().GetTransform().TransformPoint(Fair().characterDetectCollider->Center());
    // Shifts every muscle's body by the same offset, which moves the whole ragdoll and keeps its
    // pose. Moving the hip alone would tear it from the rest.
    auto moveBy = [&](Vector3 offset) {
        for (const Muscle& muscle : game.Victim().ragdoll->puppet->Muscles())
            muscle.body->SetPosition(muscle.body->Position() + offset);
    };
    // The offset from the hip to the sphere's centre puts the hip exactly in the middle of it.
    moveBy(inside - game.Victim().bodyReferences.Hip().Position());
    game.RunSeconds(0.3f);
    moveBy({-25, 0, -25});
    // Time for the physics to report that the figure has left; the grab must come after that.
    game.RunSeconds(0.3f);
    game.Grab(game.Victim());
    game.RunSeconds(1);
    // A booth that still remembered the figure could start on it as soon as the hand holds it,
    // however far away.
    EXPECT_EQ(Fair().CurrentState(), State::Waiting);
}

class FunFairWithSevenSlots : public FunFairTest {
protected:
    FunFairWithSevenSlots()
        : FunFairTest(R"("components": { "FunFair": { "fatalityBarModule": { "slotCount": 7 } } })") {}
};

TEST_F(FunFairWithSevenSlots, RepeatsTheStationsDownTheColumnAndSinksToTheBottomWithoutTaps) {
    const auto& slots = Fair().fatalityBarModule.Slots();
    ASSERT_EQ(slots.size(), 7u);
    // The booth offers three stations, so slots 0, 3 and 6 show the first, 1 and 4 the second, 2
    // and 5 the third. Picture and station must repeat together, or the arrow would point at one
    // and start another.
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].second.fatalityRes, Fair().fatalities[i % 3].fatalityRes) << i;
        EXPECT_EQ(slots[i].first->GetSceneObject().GetComponent<MeshRenderer>()->SharedMaterial(),
                  Fair().fatalities[i % 3].material.Get());
        // Slot 0 is the top one, and each slot hangs lower than the one before it.
        if (i > 0) {
            EXPECT_LT(slots[i].first->Position().y, slots[i - 1].first->Position().y);
        }
    }
    // Set on the running booth but before the figure arrives, so that no ad stands between the
    // delivery and the bar.
    Fair().rewardedEnabled = 0;
    ASSERT_TRUE(Deliver());
    ASSERT_TRUE(game.RunUntil([&] { return Fair().CurrentState() == State::FatalitySelecting; }, 5));
    game.RunSeconds(0.2f);
    EXPECT_LE(Fair().fatalityBarModule.TargetArrowHeight(), Fair().fatalityBarModule.MaxArrowHeight());
    // Runs on without any input: with no taps to lift it, the arrow sinks until the booth chooses
    // by itself.
    ASSERT_TRUE(game.RunUntil([&] { return Fair().CurrentState() == State::PlayingFatality; }, 10));
    const auto* chosen = Fair().Fatality()->GetComponent<MiniGameBehaviour>();
    // The last slot has index 6, and 6 % 3 is 0, so the bottom shows the same station as the top.
    // Names are compared because the chosen object need not be the resource itself.
    const auto* bottom = slots.back().second.fatalityRes->GetComponent<MiniGameBehaviour>();
    EXPECT_EQ(chosen->Name(), bottom->Name());
}

TEST_F(FunFairTest, TapsLiftTheArrowNoHigherThanTheTopSlot) {
    Fair().rewardedEnabled = 0;
    ASSERT_TRUE(Deliver());
    ASSERT_TRUE(game.RunUntil([&] { return Fair().CurrentState() == State::FatalitySelecting; }, 5));
    const FunFair::FatalityBarModule& bar = Fair().fatalityBarModule;
    float highest = bar.TargetArrowHeight();
    // Stops early if the booth makes its choice, since later taps would no longer belong to the
    // bar.
    for (int tap = 0; tap < 20 && Fair().CurrentState() == State::FatalitySelecting; ++tap) {
        game.TapOnce();
        // The arrow sinks again between taps, so the greatest height seen is kept and not the
        // last.
        highest = std::max(highest, bar.TargetArrowHeight());
    }
    // The taps must bring it more than one slot above the middle. With heights from 0 to 6 and a
    // pitch of 1, that is above 4. Without this the upper limit below would hold for an arrow that
    // never rose.
    EXPECT_GT(highest, (bar.MinArrowHeight() + bar.MaxArrowHeight()) / 2 + bar.Pitch());
    EXPECT_LE(highest, bar.MaxArrowHeight());
}

}  // namespace
}  // namespace Varkel::Kolvark

namespace Varkel::Kolvark {
namespace {

TEST(FunFairStations, EachStationOnOfferTakesTheFigureFromTheHiddenHandAndGivesTheHandBack) {
    // The booth's own list, so that a station added to it is played here too.
    const std::filesystem::path file =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/templates/machines/fun_fair.json";
    // The path starts from the running binary, which Linux links at /proc/self/exe, so the assets
    // are found from any working directory.
    std::ifstream stream(file);
    const Json booth = Json::Parse(std::string(std::istreambuf_iterator<char>(stream), {}), file.string());
    const std::vector<Json>& slots = booth.At("components").At("FunFair").At("fatalities").Items();
    // With an empty or shortened list the loop would have little or nothing to check and would
    // still pass.
    ASSERT_GE(slots.size(), 3u);
    for (const Json& slot : slots) {
        const std::string& offered = slot.At("fatalityRes").AsString();
        const std::string& material = slot.At("material").AsString();
        SCOPED_TRACE(offered);
        // Every slot shows the one station.
        TestStation game({.path = "templates/machines/fun_fair",
                          .keys = fmt::format(R"("components": {{ "FunFair": {{ "rewardedEnabled": 0, "fatalities": [
                              {{ "fatalityRes": "{}", "material": "{}" }} ] }} }})",
                                              offered, material)});
        // The keys above replace the list with a single entry, so wherever the arrow stops, the
        // station under test is the one chosen.
        FunFair& fair = game.GetStation<FunFair>();
        game.Grab(game.Victim());
        ASSERT_TRUE(game.Play(
            TestStation::Input::Hold, [&] { return fair.CurrentState() == State::PlayingFatality; }, 20));
        const auto* station = fair.Fatality()->GetComponent<MiniGameBehaviour>();
        ASSERT_EQ(fair.fatalities.size(), 1u);
        // Confirms that the replaced list was really used and that the station now playing comes
        // from it.
        EXPECT_EQ(station->Name(), fair.fatalities[0].fatalityRes->GetComponent<MiniGameBehaviour>()->Name());
        ASSERT_TRUE(game.RunUntil([&] { return station->Character() == &game.Victim(); }, 2));
        ASSERT_TRUE(game.Play(
            station->input, [&] { return game.Victim().IsDead() && !station->Helper().IsActive(); }, 30));
        EXPECT_TRUE(fair.Hand().GetSceneObject().ActiveInHierarchy());
        EXPECT_FALSE(fair.Hand().InputHandlingDisabled());
        EXPECT_FALSE(fair.Helper().IsActive());
    }
}

}  // namespace
}  // namespace Varkel::Kolvark

namespace Varkel::Kolvark {
namespace {

TEST(FunFairRestart, GivesThePlayerControlBackWhenTheLevelRestartsAtAnyMoment) {
    // The countdown after a skipped ad, the placing, the punch, the bar, and the chosen station at work.
    const State moments[] = {State::Ignored, State::CharacterPlacing, State::Punching, State::FatalitySelecting,
                             State::PlayingFatality};
    // One game serves all the rounds, so whatever a restart failed to clear up would be carried
    // into the next one.
    TestStation game({.path = "templates/machines/fun_fair", .bystander = false});
    for (const State moment : moments) {
        SCOPED_TRACE(static_cast<int>(moment));
        // Looked up again in each round, since the level has been restarted since the last one.
        FunFair& fair = game.GetStation<FunFair>();
        // Only the countdown needs an ad that was not watched; the other four moments lie behind a
        // finished one.
        Engine::Get<LocalAds>().Script(moment == State::Ignored ? Outcome::Skip : Outcome::Finish);
        // A finished ad stores the flag, so it is cleared to begin each round from the same stored
        // value.
        fair.SetUsedBefore(false);
        game.Grab(game.Victim());
        ASSERT_TRUE(game.Play(
            TestStation::Input::Taps, [&] { return fair.CurrentState() == moment; }, 20));
        // Lets the moment get under way, so that the restart does not fall on its very first step.
        game.RunSeconds(0.3f);
        ASSERT_TRUE(game.Flow().LevelRestart());
        game.Settle();
        game.TapToPlay();
        // Each of these can be left changed by a stage that was cut short: the speed of time, the
        // mini game's setup, the controls, and the hand's visibility and input.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(MiniGameManager::GetForPlayer(game.Player()).ActiveSetup());
        EXPECT_TRUE(game.Game().GetControls().Active());
        EXPECT_TRUE(game.Hand().GetSceneObject().ActiveInHierarchy());
        EXPECT_FALSE(game.Hand().InputHandlingDisabled());
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
