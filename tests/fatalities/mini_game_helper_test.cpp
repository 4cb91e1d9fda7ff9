/*
 * Checks what stations share: the helper that claims the level for one station, the timed end
 * sequence with its camera cuts and slow motion, and the sound player. Two idle stations stand in
 * one level, and the tests switch their helpers by hand, so no victim has to be brought to reach a
 * state. For the end sequence the first helper is switched on in SetUp; a test then starts the
 * sequence and runs to moments counted in physics time from that start. The manager keeps track of
 * which helper holds the level.
 */
#include "control/controls.h"
#include "meta/quests/quest_progress.h"
#include "minigame/fatality_end_sequence.h"
#include "minigame/fatality_sound_player.h"
#include "platform/render/camera.h"
#include "support/near.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

/// Two stations that nobody comes near, whose helpers the tests switch by hand.
class TwoStations : public testing::Test {
protected:
    // The stations stand 30 apart with the one enemy well behind them. As it is the only enemy,
    // its death is also the last kill.
    TestKolvark game{R"({
        "first": { "template": "templates/stations/cement_machine", "position": [-15, 0, 40] },
        "second": { "template": "templates/stations/cement_machine", "position": [15, 0, 40] },
        "enemy": { "template": "templates/characters/enemy", "position": [0, 0, 60] } })"};
    Station& first = game.Get<Station>("first");
    Station& second = game.Get<Station>("second");
    MiniGameHelper& firstHelper = game.Get<MiniGameHelper>("first");
    MiniGameHelper& secondHelper = game.Get<MiniGameHelper>("second");
    MiniGameManager& manager = MiniGameManager::GetForPlayer(game.Player());

    void SetUp() override { game.TapToPlay(); }
};

using MiniGameHelpers = TwoStations;

TEST_F(MiniGameHelpers, LendTheLevelToOneStationAtATime) {
    // A refused switch returns false. That covers switching off a helper that is not on, switching
    // one on twice, and switching one on while another holds the level.
    EXPECT_FALSE(firstHelper.SetActive(first, false));
    ASSERT_TRUE(firstHelper.SetActive(first, true, /*disableControls=*/true));
    EXPECT_FALSE(firstHelper.SetActive(first, true));
    EXPECT_FALSE(secondHelper.SetActive(second, true));
    EXPECT_FALSE(game.Game().StandartGameplayEnabled());
    EXPECT_FALSE(game.Game().GetControls().Active());
    // Leaves the camera time to reach the helper's target before its position is compared.
    game.RunSeconds(2);
    EXPECT_THAT(Camera::Main()->GetTransform().Position(), IsNear(firstHelper.CameraTarget().Position(), 0.01f));

    ASSERT_TRUE(firstHelper.SetActive(first, false));
    EXPECT_TRUE(game.Game().StandartGameplayEnabled());
    EXPECT_TRUE(game.Game().GetControls().Active());
    EXPECT_TRUE(secondHelper.SetActive(second, true));
}

TEST_F(MiniGameHelpers, ThatNeedNotBeAloneLeaveTheManagerOut) {
    // Without this flag the second helper neither asks the manager for the level nor registers
    // with it, so it can run beside the first, and the active setup stays the first helper
    // throughout.
    secondHelper.SetCanBecomeActiveSetup(false);
    ASSERT_TRUE(firstHelper.SetActive(first, true));
    EXPECT_TRUE(secondHelper.SetActive(second, true));
    EXPECT_TRUE(secondHelper.SetActive(second, false));
    EXPECT_EQ(manager.ActiveSetup().Get(), &firstHelper);
}

TEST_F(MiniGameHelpers, CanBeSwitchedOnAgainFromTheirOwnChangeEvent) {
    ASSERT_TRUE(firstHelper.SetActive(first, true));
    // A null helper in the event means the level has just been released. Switching on from here
    // nests one SetActive inside another: the outer call still returns true for its release, yet
    // the helper ends up active.
    manager.onActiveSetupChanged.Add([&](const Ref<MiniGameHelper>& active) {
        if (!active) firstHelper.SetActive(first, true);
    });
    EXPECT_TRUE(firstHelper.SetActive(first, false));
    EXPECT_TRUE(firstHelper.IsActive());
    EXPECT_EQ(manager.ActiveSetup().Get(), &firstHelper);
}

TEST_F(MiniGameHelpers, ReportOnlyStationsWithAName) {
    auto& quests = game.Add<QuestProgress>();
    game.Context().questProgress = quests;
    // The nameless station is reported first. The single event and single quest entry expected
    // below must therefore come from the other one.
    second.SetName("");
    MiniGameHelper::SetActiveLight(second);
    MiniGameHelper::SetActiveLight(first);
    EXPECT_THAT(game.EventNames(), testing::Contains(testing::StartsWith("Fatality_")).Times(1));
    EXPECT_THAT(quests.PendingQuestInfos(), testing::ElementsAre(QuestInfo{"fat_used", 1, "CementMachine"}));
}

class EndSequence : public TwoStations {
protected:
    // Markers differ only in x, so the x of the camera target tells which one is in use.
    static Transform& Marker(float x) {
        Transform& marker = SceneObject::Create().GetTransform();
        marker.SetPosition({x, 0, 0});
        return marker;
    }

    void SetUp() override {
        TwoStations::SetUp();
        sequence.time = 1;
        sequence.cameraPositions = {{Marker(1), 0.3f}, {Marker(2), 0.5f}};
        sequence.slowDowns = {{0.1f, 0.4f, 0.5f}, {0.2f, 0.6f, 0.25f}};
        firstHelper.SetActive(first, true);
    }

    void Start(FatalityEndSequence::SlowDown slowDown) {
        // Taken together with Init, so that RunTo counts from the latest start. The finish count
        // is not reset, which lets a test add up the finishes of several runs.
        start = Time::PhysicsNow();
        sequence.Init(first, firstHelper, FatalityEndSequence::AtTheEnd::ReleaseHelper, slowDown,
                      [this] { ++finishes; });
    }

    void RunTo(float elapsed) {
        // A failed assertion here leaves only this function, not the test that called it.
        ASSERT_TRUE(game.RunUntil([&] { return Time::PhysicsNow() - start >= elapsed; }));
    }

    FatalityEndSequence sequence;
    Transform& target = firstHelper.CameraTarget();
    // Read while the fixture is being built, before SetUp or any sequence can move the target. It
    // must stay declared after target, since members are initialised in order of declaration.
    const Vector3 basePosition = target.Position();
    float start = 0;
    int finishes = 0;
};

TEST_F(EndSequence, CutsAndSlowsOnScheduleAndThenGivesTheLevelBack) {
    Start(FatalityEndSequence::SlowDown::Always);
    // The moment 0.3 lies in both slowdowns, 0.1 to 0.4 and 0.2 to 0.6, and the first one listed
    // wins with 0.5. At 0.55 only the second is left, giving 0.25, and at 0.7 neither, so the
    // scale is back at 1.
    const struct {
        float elapsed, cameraX, timeScale;
    } moments[] = {{0.05f, 1, 1}, {0.3f, 1, 0.5f}, {0.55f, 2, 0.25f}, {0.7f, 2, 1}};
    for (const auto& moment : moments) {
        RunTo(moment.elapsed);
        EXPECT_NEAR(target.Position().x, moment.cameraX, 1e-3f) << moment.elapsed;
        EXPECT_EQ(Time::Scale(), moment.timeScale) << moment.elapsed;
    }
    RunTo(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(firstHelper.IsActive());
    EXPECT_THAT(target.Position(), IsNear(basePosition, 1e-3f));
}

TEST_F(EndSequence, KeepsSlowMotionForTheLastKill) {
    Start(FatalityEndSequence::SlowDown::OnWin);
    // 0.15 is already inside the first slowdown, yet the scale stays 1 because the enemy still
    // lives. Once it dies, the same slowdown takes effect partway through.
    RunTo(0.15f);
    EXPECT_EQ(Time::Scale(), 1);
    game.Get<HoldableCharacter>("enemy").Die();
    RunTo(0.25f);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(EndSequence, LeavesAPauseAlone) {
    Start(FatalityEndSequence::SlowDown::Always);
    RunTo(0.15f);
    // At 0.15 the sequence is holding the scale at 0.5. It must not write that over a 0 set by
    // somebody else.
    Time::SetScale(0);
    game.RunFrames(10);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(EndSequence, StartedAgainRunsOnceAndReturnsToTheFirstBasePose) {
    Start(FatalityEndSequence::SlowDown::Always);
    RunTo(0.7f);
    // Restarted while the camera is at the second marker, which must not be taken for the base
    // pose. The first run would have finished 0.3 into this one, so no finish by 0.7 shows that it
    // was dropped.
    Start(FatalityEndSequence::SlowDown::Always);
    RunTo(0.7f);
    EXPECT_EQ(finishes, 0);
    RunTo(1.1f);
    EXPECT_EQ(finishes, 1);

    EXPECT_THAT(target.Position(), IsNear(basePosition, 1e-3f));

    // Nothing of either run is left to move the camera or the clock afterwards.
    Time::SetScale(2);
    target.SetPosition(basePosition + kUp);
    game.RunFrames(5);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_THAT(target.Position(), IsNear(basePosition + kUp, 1e-3f));
}

using StationSounds = TwoStations;

TEST_F(StationSounds, PlayOnceUntilStoppedAndMissingOnesAreSilent) {
    // Counts active reusable items among the station's direct children; comparing with a count
    // taken beforehand leaves out those already running.
    const auto playing = [](const Station& station) {
        return std::ranges::count_if(station.GetTransform().Children(), [](const Transform* child) {
            const auto* item = child->GetComponent<AReusableItem>();
            return item && item->IsActive();
        });
    };
    const auto before = playing(second);
    FatalitySoundPlayer& sounds = second.SoundPlayer();
    // Both indexes fall outside the station's sounds. These calls, the idle sound and the second
    // PlayOnce must add nothing to the one item counted below.
    for (const int missing : {-1, 2}) sounds.Aux(missing).Play();
    sounds.Idle().Play();
    sounds.Aux(0).PlayOnce();
    sounds.Aux(0).PlayOnce();
    EXPECT_EQ(playing(second), before + 1);

    sounds.Aux(0).StopAll();
    // A stopped sound may take a moment to give its item back. After that PlayOnce is free to play
    // again.
    game.RunSeconds(0.5f);
    EXPECT_EQ(playing(second), before);
    sounds.Aux(0).PlayOnce();
    EXPECT_EQ(playing(second), before + 1);

    first.GetComponent<FatalitySoundPlayer>()->DestroyImmediate();
    // The lookup reports failure but still fills in a player that can be called, and its sounds
    // return null instead of an item.
    Ref<FatalitySoundPlayer> silent;
    EXPECT_FALSE(FatalitySoundPlayer::TryGetFor(first, silent));
    EXPECT_EQ(silent->Aux(0).PlaySpecific(0), nullptr);
}

}  // namespace
}  // namespace Varkel::Kolvark
