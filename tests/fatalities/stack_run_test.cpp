/*
 * Checks a heap of items from the way it is laid on rings, through removals, gates, scaling and
 * wobble, to the finale that throws it at a target. HeapTest hangs a bare heap under a holder and
 * steps the engine by hand. FinaleTest builds a short level, starts the run in its constructor and
 * waits for the heap to own a camera. The tests read the heap's counters along with the item
 * transforms, because the counters decide where the next item goes.
 */
#include "fatalities/run/stack.h"

#include "fatalities/run/fest_finish.h"
#include "fatalities/run/multiplier.h"
#include "flow/menus/pause_menu.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ui/text/text_3d.h"
#include "support/near.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

constexpr const char* kHeap = "templates/stations/stack/heap";

/// A heap on its own, far from anything, under a holder that stands where a hand would.
class HeapTest : public ::testing::Test {
protected:
    // The count is set between Spawn and the first frame, and that frame lays the items, so the
    // heap is complete on return. Keep::Local leaves the heap's local placement as it is, so it
    // moves with the holder.
    Stack& MakeHeap(int items, Vector3 holderAt = {0, 4, 0}) {
        Transform& holder = engine.Add<Transform>();
        holder.SetPosition(holderAt);
        Stack& heap = engine.Spawn<Stack>(kHeap);
        heap.GetTransform().SetParent(&holder, Keep::Local);
        heap.startStackNumber = items;
        engine.RunFrame();
        return heap;
    }

    // Turn about x in degrees, rounded to absorb the small error of reading a quaternion back as
    // Euler angles.
    static int Angle(const Transform& item) {
        return static_cast<int>(std::lround(EulerAngles(item.LocalRotation()).x));
    }

    TestEngine engine;
};

TEST_F(HeapTest, LaysOneMoreItemOnARingThanItHasSlots) {
    Stack& heap = MakeHeap(12);
    ASSERT_EQ(heap.stacks.size(), 12u);
    EXPECT_EQ(heap.stackNumber, 12);
    EXPECT_EQ(heap.stackText->text, "12");
    for (const Ref<Transform>& item : heap.stacks) EXPECT_NEAR(Length(item->LocalPosition()), 1 / 3.f, 0.25f);
    // The first ring has 12 slots, 360 / 12 = 30 degrees apart, and starts one step in. Item 0
    // sits at 30, and item 11 at 12 * 30 = 360, which reads back as 0.
    EXPECT_EQ(Angle(*heap.stacks[0]), 30);
    EXPECT_EQ(Angle(*heap.stacks[11]), 0);

    heap.IncreaseStack(2);
    // The 13th is still on the first ring, on the first slot's angle; the 14th opens a ring of 14, twice as far out.
    EXPECT_EQ(Angle(*heap.stacks[12]), 30);
    // With x set to 0, the length is the ring's radius alone, so the tolerance can be far tighter
    // than for the whole offset above.
    EXPECT_NEAR(Length(WithX(heap.stacks[12]->LocalPosition(), 0)), 1 / 3.f, 1e-4f);
    EXPECT_NEAR(Length(WithX(heap.stacks[13]->LocalPosition(), 0)), 2 / 3.f, 1e-4f);
    // The integer division matters: 360 / 14 is 25, while the exact 25.71 would round to 26. The
    // heap therefore steps in whole degrees.
    EXPECT_EQ(Angle(*heap.stacks[13]), 360 / 14);
    EXPECT_EQ(heap.maxLine, 14);
    EXPECT_EQ(heap.column, 2);
    // The counter line stands for the slot the next item takes: the 14th item used slot 1 of the
    // second ring, which leaves 2.
    EXPECT_EQ(heap.line, 2);
}

TEST_F(HeapTest, RemovingDoesNotQuiteUndoAdding) {
    Stack& heap = MakeHeap(13);
    ASSERT_EQ(heap.column, 2);
    heap.DecreaseStack(1);
    EXPECT_EQ(heap.stacks.size(), 12u);
    // Thirteen items leave line at 1 on the second ring. Taking one away steps it to 0 without
    // going back a ring, so the next item is laid at 0 * 25 = 0 degrees.
    EXPECT_EQ(heap.line, 0);
    EXPECT_EQ(heap.column, 2);
    // The thirteenth item comes back on the second ring, where the first one went on the first.
    heap.IncreaseStack(1);
    EXPECT_EQ(Angle(*heap.stacks[12]), 0);
    EXPECT_NEAR(Length(WithX(heap.stacks[12]->LocalPosition(), 0)), 2 / 3.f, 1e-4f);

    heap.DecreaseStack(2);
    EXPECT_EQ(heap.maxLine, 12);
    EXPECT_EQ(heap.column, 1);
    EXPECT_EQ(heap.line, 12);
    EXPECT_EQ(engine.Count("You Lose The Game"), 0);
}

TEST_F(HeapTest, ACountAtOrBelowZeroOnlyComplains) {
    Stack& heap = MakeHeap(3);
    // 3 - 5 = -2 is stored and shown as it is, but the items stay: a removal that brings the count
    // to zero or below logs the error instead of taking items away.
    heap.DecreaseStack(5);
    EXPECT_EQ(heap.stackNumber, -2);
    EXPECT_EQ(heap.stackText->text, "-2");
    EXPECT_EQ(heap.stacks.size(), 3u);
    EXPECT_EQ(engine.TakeErrors("You Lose The Game"), 1);
}

TEST_F(HeapTest, GatesChangeTheCountByTheirProcess) {
    struct Case {
        const char* gate;
        int number, before, after;
        const char* label;
    };
    // Division drops the remainder, so 10 / 3 leaves 3 and seven items have to go.
    const Case cases[] = {{"templates/stations/stack/gate_multiply", 2, 10, 20, "x2"},
                          {"templates/stations/stack/gate_divide", 3, 10, 3, "÷3"},
                          {"templates/stations/stack/gate_add", 6, 10, 16, "+6"},
                          {"templates/stations/stack/gate_subtract", 4, 10, 6, "-4"},
                          // Dividing by zero would end the game: such a gate is let through.
                          {"templates/stations/stack/gate_divide", 0, 10, 10, "÷0"}};
    for (const Case& one : cases) {
        Stack& heap = MakeHeap(one.before);
        // Spawned 50 units down, out of the heap's reach, so that the number is set and the label
        // written before the two meet.
        Multiplier& gate = engine.Spawn<Multiplier>(one.gate, Vector3(0, -50, 0));
        gate.number = one.number;
        engine.RunFrame();
        EXPECT_EQ(gate.text->text, one.label);
        gate.GetTransform().SetPosition(heap.GetTransform().Position() - Vector3(0, 2.5f, 0));
        engine.RunSeconds(0.1f);
        EXPECT_EQ(heap.stackNumber, one.after) << one.gate << " " << one.number;
        EXPECT_EQ(static_cast<int>(heap.stacks.size()), one.after) << one.gate << " " << one.number;
        // Heaps are made at the same spot in each round, so the old heap and gate must be gone,
        // with a frame run to complete it, before the next pair is spawned.
        heap.GetSceneObject().Destroy();
        gate.GetSceneObject().Destroy();
        engine.RunFrame();
    }
}

TEST_F(HeapTest, StaysFiniteFiveUnitsOffTheMiddle) {
    Stack& heap = MakeHeap(4, {5, 4, 0});
    engine.RunFrames(3);
    // The z scale shrinks with the holder's distance from the middle: 1 - 5 / 5 = 0 here and 1 -
    // 2.5 / 5 = 0.5 below. Items counter it with the reciprocal, 1 / 0.5 = 2, which has no finite
    // value at 0, hence the checks on the items and their children.
    EXPECT_EQ(heap.GetTransform().LocalScale().z, 0);
    for (const Ref<Transform>& item : heap.stacks) {
        EXPECT_TRUE(std::isfinite(item->LocalScale().y));
        EXPECT_TRUE(std::isfinite(item->GetChild(0).Position().y));
    }

    Stack& near = MakeHeap(4, {2.5f, 4, 0});
    engine.RunFrame();
    EXPECT_NEAR(near.GetTransform().LocalScale().z, 0.5f, 1e-5f);
    EXPECT_NEAR(near.stacks[0]->LocalScale().y, 2, 1e-4f);
}

TEST_F(HeapTest, WobblesTheFirstTwoOfEveryThreeItemsAgainstEachOther) {
    Stack& heap = MakeHeap(3);
    heap.forwardSpeed = 2;
    engine.RunSeconds(0.05f);
    EXPECT_GT(heap.stacks[0]->LocalPosition().x, 0);
    EXPECT_LT(heap.stacks[1]->LocalPosition().x, 0);
    EXPECT_EQ(heap.stacks[2]->LocalPosition().x, 0);
    // The heap has one stackForward flag for its items. It flips in the frame where the first item
    // reaches its limit, so that item is exactly at 0.2 when the wait ends.
    ASSERT_TRUE(engine.RunUntil([&] { return !heap.stackForward; }, 1));
    EXPECT_FLOAT_EQ(heap.stacks[0]->LocalPosition().x, 0.2f);
    ASSERT_TRUE(engine.RunUntil([&] { return heap.stackForward; }, 1));
    EXPECT_FLOAT_EQ(heap.stacks[0]->LocalPosition().x, -0.2f);
    // The second turned back in the same frame, after the first: it stops a step short.
    EXPECT_NEAR(heap.stacks[1]->LocalPosition().x, 0.2f - heap.forwardSpeed * Time::Delta(), 1e-5f);
}

/// The hand runs straight at a target with its heap, and stops short of it where the road ends.
class FinaleTest : public ::testing::Test {
protected:
    // The flag is spliced into the JSON as a bare true or false. The finger stays down after
    // Press, so the hand is already running when a test body begins.
    explicit FinaleTest(bool piercing = false)
        : game(std::string(R"({
              "hand": { "template": "templates/stations/stack/hand",
                        "children": { "Heap": { "components": { "Stack": { "startStackNumber": 5, "isPiercing": )") +
               (piercing ? "true" : "false") + R"( } } } } },
              "road": { "kind": "RoadGenerator", "prefabReferences": ["templates/road/straight"], "items": [0, 0] },
              "runnerCamera": { "kind": "RunnerCamera", "updateMainCamera": false, "position": [0, 11, -11],
                                "rotation": [24, 0, 0], "links": ["0 -> hand"] },
              "run": { "kind": "RunnerMode", "links": ["0 -> hand", "1 -> runnerCamera", "2 -> road"] },
              "target": { "template": "templates/stations/stack/target", "position": [0, 0, 46.5] },
              "dancer": { "kind": "WalkingCharacter", "position": [20, 0, 40], "animationOverride": "dance" } })") {
        game.TapToPlay();
        game.Press();
        heap = game.Hand().GetComponentInChildren<Stack>();
        target = game.Get<FestFinish>("target");
    }

    // The heap gets its camera when the finale begins, so a non-empty list marks the start. It
    // returns false if that takes over 6 seconds.
    bool Reach() {
        return game.RunUntil([&] { return !heap->Cameras().empty(); }, 6);
    }

    TestKolvark game;
    Ref<Stack> heap;
    Ref<FestFinish> target;
};

TEST_F(FinaleTest, BacksTheCameraOffClosesInAndThrowsTheHeapAtTheTarget) {
    ASSERT_TRUE(Reach());
    EXPECT_FALSE(heap->stackText->GetTransform().Parent()->GetSceneObject().ActiveSelf());
    CameraController& rig = *CameraController::FindOrCreateForLevel<CameraController>(game.Player());
    EXPECT_EQ(rig.ActiveUpdater(), heap->Cameras()[0].get());
    EXPECT_EQ(heap->throwTime, 0);

    const Vector3 start = heap->startCameraPos;
    // A copy, because thrown items leave heap->stacks and could not be found there afterwards.
    const std::vector<Ref<Transform>> items = heap->stacks;

    // The heap leaves in 1.5 s / 5 between volleys of three: the oldest items first, the newest last.
    ASSERT_TRUE(game.RunUntil([&] { return heap->stacks.size() < 5; }, 2));
    EXPECT_FLOAT_EQ(heap->throwTime, 0.3f);
    ASSERT_EQ(heap->stacks.size(), 2u);
    // Every item flies straight down the road at the target, however it sat turned on its ring.
    for (const Ref<Transform>& item : items) {
        if (std::ranges::find(heap->stacks, item) != heap->stacks.end()) continue;
        EXPECT_THAT(item->GetComponent<Rigidbody>()->Velocity(), IsNear(Vector3(0, 0, 50), 1e-3f));
    }
    const Ref<Transform> newest = heap->stacks.back();
    // Items still waiting are kinematic and follow the heap; physics takes over as they are
    // thrown.
    EXPECT_TRUE(newest->GetComponent<Rigidbody>()->IsKinematic());
    ASSERT_TRUE(heap->tempEffect);
    ASSERT_TRUE(game.RunUntil([&] { return heap->stacks.empty(); }, 1));
    EXPECT_FALSE(newest->GetComponent<Rigidbody>()->IsKinematic());
    game.RunFrame();
    EXPECT_FALSE(heap->tempEffect);
    EXPECT_EQ(heap->stackNumber, 5) << "Throwing leaves the count as it was.";

    // A new goal is set on arrival at the old one. When goalPos becomes 5 ahead of the start, the
    // camera target has therefore just reached the backed-off point, 5 up and 15 behind.
    ASSERT_TRUE(game.RunUntil([&] { return heap->goalPos == start + Vector3(0, 0, 5); }, 4));
    EXPECT_THAT(heap->cameraTarget->Position(), IsNear(start + Vector3(0, 5, -15), 1e-3f));

    EXPECT_FALSE(target->normal->ActiveSelf());
    EXPECT_TRUE(target->cuttable->ActiveSelf());
    EXPECT_FALSE(target->pierced->ActiveSelf());
    ASSERT_EQ(target->rbs.size(), 3u);
    for (const Ref<Rigidbody>& piece : target->rbs) EXPECT_FALSE(piece->IsKinematic());

    // The goal moves on to the start, yet half a second later the target has not left the point 5
    // ahead of it.
    ASSERT_TRUE(game.RunUntil([&] { return heap->goalPos == start; }, 4));
    game.RunSeconds(0.5f);
    EXPECT_THAT(heap->cameraTarget->Position(), IsNear(start + Vector3(0, 0, 5), 1e-3f))
        << "It rests short of the start.";
    EXPECT_EQ(rig.ActiveUpdater(), heap->Cameras()[0].get());
}

TEST_F(FinaleTest, GivesTheCameraBackWhenTheLevelRestartsDuringTheFinale) {
    ASSERT_TRUE(Reach());
    game.RunSeconds(0.6f);
    game.finger.Up();
    ASSERT_TRUE(game.Flow().LevelRestart());
    game.Settle();
    game.TapToPlay();
    game.RunSeconds(0.5f);
    CameraController& rig = *CameraController::FindOrCreateForLevel<CameraController>(game.Player());
    ASSERT_NE(rig.ActiveUpdater(), nullptr);
    // Compared by priority rather than by pointer, since the finale's camera belonged to the level
    // that was restarted.
    EXPECT_NE(rig.ActiveUpdater()->Priority(), Stack::EndSequenceCamera::kPriority);
    // The time scale is global, so a value left by the finale would carry over into the new run.
    EXPECT_EQ(Time::Scale(), 1);
    // The fixture's heap refers to the run before the restart, so the new one is looked up from
    // the hand.
    Stack& again = *game.Hand().GetComponentInChildren<Stack>();
    EXPECT_EQ(again.stackNumber, 5);
    EXPECT_TRUE(again.stackText->GetSceneObject().ActiveInHierarchy());
}

TEST_F(FinaleTest, StandsStillInAPause) {
    game.Flow().pauseMenu.menuRes = Assets::Load<PauseMenu>("templates/menus/pause");
    game.Flow().pauseMenu.EnsureInit();
    ASSERT_TRUE(Reach());
    game.RunSeconds(0.3f);
    game.finger.Up();
    ASSERT_TRUE(game.Flow().PauseGame(*game.Flow().TopMenu()));
    game.AwaitMenu<PauseMenu>();
    // Camera and item count are recorded after the menu is up, so that movement before the pause
    // takes hold is not counted.
    const Vector3 camera = heap->cameraTarget->Position();
    const std::size_t items = heap->stacks.size();
    game.RunSeconds(1);
    EXPECT_EQ(heap->cameraTarget->Position(), camera);
    EXPECT_EQ(heap->stacks.size(), items);
    EXPECT_TRUE(target->normal->ActiveSelf());
    game.Tap("Continue");
    EXPECT_TRUE(game.RunUntil([&] { return heap->stacks.empty() && !target->normal->ActiveSelf(); }, 2));
    EXPECT_EQ(Time::Scale(), 1);
}

class PiercingFinaleTest : public FinaleTest {
protected:
    // Goes through the same level and run as the base fixture, with isPiercing as the one setting
    // changed.
    PiercingFinaleTest() : FinaleTest(/*piercing=*/true) {}
};

TEST_F(PiercingFinaleTest, PiercesInsteadOfSlicing) {
    ASSERT_TRUE(Reach());
    ASSERT_TRUE(game.RunUntil([&] { return !target->normal->ActiveSelf(); }, 2));
    EXPECT_TRUE(target->pierced->ActiveSelf());
    EXPECT_FALSE(target->cuttable->ActiveSelf());
}

TEST_F(FinaleTest, AnEmptyHeapThrowsNothing) {
    // 5 - 4 leaves one item. The next removal reaches 0, which complains and keeps that item, so
    // the list has to be cleared by hand to get an empty heap.
    heap->DecreaseStack(4);
    heap->DecreaseStack(1);
    EXPECT_EQ(game.TakeErrors("You Lose The Game"), 1);
    heap->stacks.clear();
    ASSERT_TRUE(Reach());
    ASSERT_TRUE(game.RunUntil([&] { return !target->normal->ActiveSelf(); }, 2));
    EXPECT_FLOAT_EQ(heap->throwTime, 1.5f) << "A count of nothing leaves in the time of one item.";
    EXPECT_FALSE(heap->tempEffect);
}

}  // namespace
}  // namespace Varkel::Kolvark
