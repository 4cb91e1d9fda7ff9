/*
 * Pins down the timing and lifetime rules of the routine and action managers, and of three small
 * timing helpers. Callbacks write their calls to a string, and each Tick advances a manager and
 * hands over what was written. The tests mostly concern work that is started, stopped or destroyed
 * from inside a callback, and handles that outlive the work they refer to.
 */
#include <gmock/gmock.h>

#include "core/scheduling/action_manager.h"
#include "core/scheduling/interpolation_calculator.h"
#include "core/scheduling/routine_manager.h"
#include "core/scheduling/simple_stopwatch.h"
#include "core/scheduling/timed_flow_control.h"
#include "support/allocations.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

/// Makes callbacks that write down their calls.
struct Scheduler : testing::Test {
    std::string calls;

    // The name is captured by value because the callback runs long after this function has
    // returned.
    auto Progress(std::string name) {
        return [this, name](float progress) { calls += fmt::format("{}:{} ", name, progress); };
    }
    auto Finish(std::string name) {
        return [this, name](bool complete) { calls += name + (complete ? ":done " : ":stopped "); };
    }
    // Also returns what was logged since the last Tick, outside the update. The manager is not
    // touched after Update, so a callback may destroy it.
    std::string Tick(auto& manager, float deltaTime) {
        manager.Update(deltaTime);
        return std::exchange(calls, "");
    }
};

struct Routines : Scheduler {
    RoutineManager manager;
};

struct Actions : Scheduler {
    ActionManager manager;
};

TEST_F(Routines, ProgressIsAFractionOnlyForPositiveDurations) {
    manager.DoRoutine(Progress("timed"), 1, Finish("timed"));
    const auto endless = manager.DoRoutine(Progress("endless"), -1, Finish("endless"));
    manager.DoAction(Finish("next"), 0, Progress("next"));

    // With a duration of 1 progress is a fraction. With -1 or 0 the callback gets the elapsed
    // seconds; -1 never ends by itself, 0 ends in the first tick.
    EXPECT_EQ(Tick(manager, 0.75f), "timed:0.75 endless:0.75 next:0.75 next:done ");
    EXPECT_EQ(Tick(manager, 0.75f), "timed:1 timed:done endless:1.5 ");
    endless.Stop();
    // Stopping again does nothing, so the finish callback runs once.
    endless.Stop();
    EXPECT_EQ(calls, "endless:stopped ");
}

TEST_F(Routines, OneStartedInATickRunsInItOnlyFromAHigherSlot) {
    manager.DoAction([&] {
        manager.DoRoutine(Progress("reused"));
        manager.DoRoutine(Progress("above"));
    });
    // The running action has already freed slot 0, which "reused" takes, and the tick is past it.
    // "above" gets slot 1 and is still reached, with no time elapsed yet.
    EXPECT_EQ(Tick(manager, 1), "above:0 ");
    EXPECT_EQ(Tick(manager, 1), "reused:1 above:1 ");
}

TEST_F(Routines, OneThatStopsItselfEndsOnceAndSparesItsSuccessor) {
    RoutineManager::Routine self, successor;
    // The captured string is too long to be stored inline. If stopping or the growth caused by 100
    // new routines freed the running callback, the comparison below would read released memory.
    self = manager.DoRoutine(
        [&, name = std::string(40, 'x')] {
            self.Stop();
            successor = manager.DoRoutine(nullptr, 5, Finish("successor"));
            for (int i = 0; i < 100; ++i) manager.DoRoutine(nullptr);
            EXPECT_EQ(name, std::string(40, 'x'));
        },
        1, Finish("self"));

    EXPECT_EQ(Tick(manager, 1), "self:stopped ");
    // The old handle must not stop a routine started later, even one that took over its slot.
    self.Stop();
    EXPECT_TRUE(self.IsFinished());
    EXPECT_FALSE(successor.IsFinished());
}

TEST_F(Routines, FinishCallbackCanBeChainedUntilTheTimeIsUp) {
    const auto timed = manager.DoAction(Finish("first"), 1, nullptr, 42);
    timed.SetOnFinish(timed.OnFinish() +
                      [&](bool, const std::any& data) { calls += fmt::format("{} ", std::any_cast<int>(data)); });
    const auto instant = manager.DoAction(Finish("instant"));
    // With no time left to wait it already counts as finished, so its callback can no longer be
    // replaced. The original one is still owed and runs on StopAllRoutines.
    EXPECT_TRUE(instant.IsFinished());
    instant.SetOnFinish(Finish("ignored"));

    manager.StopAllRoutines();
    EXPECT_EQ(calls, "first:stopped 42 instant:stopped ");
    EXPECT_EQ(manager.RoutineCount(), 0);
}

TEST_F(Routines, AnErrorAbortsOnlyTheRestOfItsTick) {
    manager.DoAction([] { throw std::runtime_error("broken"); });
    manager.DoRoutine(Progress("later"));
    EXPECT_THROW(manager.Update(1), std::runtime_error);
    // The routine missed the aborted tick, but that tick's time counts, giving 2. The broken
    // action is not run again.
    EXPECT_EQ(Tick(manager, 1), "later:2 ");
}

TEST_F(Scheduler, ACallbackMayDestroyItsManager) {
    auto routines = std::make_unique<RoutineManager>();
    // The manager dies during its own update. No finish callback may follow, neither for this
    // action nor for the waiting routine, and remaining handles report finished.
    routines->DoAction(Finish("owner"), 0, [&] { routines.reset(); });
    const auto routine = routines->DoRoutine(Progress("later"), 5, Finish("later"));
    EXPECT_EQ(Tick(*routines, 1), "");
    EXPECT_TRUE(routine.IsFinished());
    EXPECT_EQ(routine.Manager(), nullptr);

    auto actions = std::make_unique<ActionManager>();
    actions->DoTimedAction(
        0, [&] { actions.reset(); }, Finish("owner"));
    auto action = actions->DoTimedAction(5, Progress("later"), Finish("later"));
    actions->DoRoutine(Progress("routine"));
    EXPECT_EQ(Tick(*actions, 1), "");
    EXPECT_FALSE(action.Stop());
}

TEST_F(Scheduler, EndedWorkLetsGoOfItsCaptures) {
    const auto captured = std::make_shared<int>();
    RoutineManager routines;
    ActionManager actions;
    routines.DoAction([captured] {});
    actions.DoTimedAction(
        0, [captured] {}, nullptr, captured);
    actions.DoRoutine([captured] {}).Stop();
    routines.Update(1);
    actions.Update(1);
    // Finished and stopped work must release callbacks and attached data, even though the managers
    // live on and keep their slots for reuse.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(Scheduler, ASteadyStreamOfWorkAllocatesNothing) {
    RoutineManager routines;
    ActionManager actions;
    int finished = 0;
    const auto allocationsOver = [&](int ticks) {
        const size_t before = AllocationCount();
        for (int i = 0; i < ticks; ++i) {
            routines.DoRoutine([](float) {}, 3, [&] { ++finished; });
            actions.DoTimedAction(
                3, [](float) {}, [&] { ++finished; });
            routines.Update(1);
            actions.Update(1);
        }
        return AllocationCount() - before;
    };
    // The first ticks may allocate while storage grows to its steady size. After that, slots and
    // storage are reused.
    EXPECT_GT(allocationsOver(10), 0u);
    EXPECT_EQ(allocationsOver(100), 0u);
    // Work lasting 3 ticks finishes in the second tick after its start. Of 110 started per
    // manager, the last two are still running.
    EXPECT_EQ(finished, 2 * 108);
}

TEST_F(Actions, EndWithProgressOneAndLeaveTheCountATickLater) {
    const auto action = manager.DoTimedAction(1, Progress("a"), Finish("a"));
    EXPECT_EQ(Tick(manager, 0.75f), "a:0.75 ");
    // Reports the current progress without adding time, which is why "a:0.75" shows up again in
    // the next Tick.
    EXPECT_TRUE(action.UpdateImmediate());
    EXPECT_EQ(Tick(manager, 0.75f), "a:0.75 a:1 a:done ");
    EXPECT_TRUE(action.IsFinished());
    // The finished action still counts until the following update removes it.
    EXPECT_EQ(manager.TotalCount(), 1);
    manager.Update(1);
    EXPECT_EQ(manager.TotalCount(), 0);

    manager.DoTimedAction(0, Progress("instant")).UpdateImmediate();
    EXPECT_EQ(calls, "instant:1 ");
}

TEST_F(Actions, AFreedSlotIsReusedOnlyAfterTheNextTick) {
    manager.DoTimedAction(9, nullptr);
    auto middle = manager.DoTimedAction(0, nullptr);
    manager.DoTimedAction(9, nullptr);
    manager.Update(1);
    // Slot 1 is finished but not yet free, so the new action goes to the end. One update later it
    // can be taken.
    EXPECT_EQ(manager.DoTimedAction(9, nullptr).Index(), 3);
    manager.Update(1);
    const auto successor = manager.DoTimedAction(9, nullptr);
    EXPECT_EQ(successor.Index(), 1);
    // The handle of the finished action does not reach the successor in the same slot.
    EXPECT_FALSE(middle.Stop());
    EXPECT_FALSE(successor.IsFinished());
    EXPECT_EQ(manager.DoTimedAction(9, nullptr).Index(), 4);
}

TEST_F(Actions, WithinATickNewActionsWaitNewRoutinesRunAndStoppedOnesAreSkipped) {
    ActionManager::Action victim;
    manager.DoTimedAction(0, nullptr, [&] {
        victim.Stop();
        manager.DoTimedAction(4, Progress("action"));
        manager.DoRoutine(Progress("routine"));
    });
    victim = manager.DoTimedAction(9, Progress("victim"), Finish("victim"));
    // Routines run after actions, so one started by an action joins the same tick. A new action
    // waits for the next one, and the stopped victim gets no progress call.
    EXPECT_EQ(Tick(manager, 1), "victim:stopped routine:1 ");
    EXPECT_EQ(Tick(manager, 1), "action:0.25 routine:2 ");
}

TEST_F(Actions, StopAllDropsWhatFinishCallbacksStart) {
    ActionManager::Action late;
    // Stopping also runs this callback, which starts another action in the middle of the stop.
    // That action is dropped without a finish call.
    manager.DoTimedAction(1, nullptr, [&] { late = manager.DoTimedAction(1, nullptr, Finish("late")); });
    manager.DoTimedAction(1, nullptr, Finish("second"));
    ActionManager::Routine routine;
    routine.EnsureRunning(manager, Progress("routine"));
    // The handle is already running, so this second callback is ignored.
    routine.EnsureRunning(manager, Progress("twice"));
    EXPECT_EQ(Tick(manager, 0.5f), "routine:0.5 ");

    manager.StopAllActions();
    EXPECT_TRUE(late.IsFinished() && routine.IsFinished());
    EXPECT_EQ(manager.TotalCount(), 0);
    // The log comes from the stop itself; the tick adds nothing.
    EXPECT_EQ(Tick(manager, 1), "second:stopped ");
}

TEST(TimedFlowControl, SpendsItsBankNoFasterThanTheCooldown) {
    TimedFlowControl flow;
    flow.minCooldown = 0.5f;
    flow.increaseCooldown = 1;
    flow.maxStack = 2;
    flow.Initialize();
    // Two grants are banked at first, spent at 0 and 0.5. A new one is ready at 1 and another at
    // 2, so the request at 1.5 finds the bank empty although the cooldown has passed.
    for (auto [time, granted] :
         {std::pair{0.f, true}, {0.5f, true}, {0.6f, false}, {1, true}, {1.5f, false}, {2, true}}) {
        EXPECT_EQ(flow.TryGetOne(time), granted) << time;
    }
}

TEST(InterpolationCalculator, GivesTheShareOfThePhysicsStep) {
    TestEngine engine;
    engine.frameSeconds = 0.016f;
    InterpolationCalculator calculator;
    // A frame of 0.016 is 0.8 of a 0.02 step. After two frames one step is used up and 0.012
    // remains, which is 0.6.
    for (float rate : {0.8f, 0.6f}) {
        engine.RunFrame();
        EXPECT_NEAR(calculator.Update(), rate, 1e-5);
    }
}

TEST(SimpleStopwatch, ReportsHundredths) {
    SimpleStopwatch stopwatch;
    stopwatch.Reset();
    stopwatch.timeSpan = std::chrono::milliseconds(65'237);
    // The 237 milliseconds are cut to 23 hundredths, not rounded to 24.
    EXPECT_EQ(stopwatch.ReportMeasurement(), "00:01:05.23");
}

}  // namespace
}  // namespace Varkel
