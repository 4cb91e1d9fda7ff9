/*
 * Checks the thread helpers through a running TestEngine: work queued for the main thread, for the
 * one secondary thread and for new threads. Restarting the engine is the point by which background
 * work must be over, so results are read after it without a lock.
 */
#include "core/threading/thread_system.h"

#include <future>

#include "support/test_engine.h"

namespace Varkel {
namespace {

using namespace Threading::ThreadSystem;

TEST(ThreadSystem, MainThreadFunctionsRunEachFrameUntilDoneOrBroken) {
    TestEngine engine;
    std::string calls;
    const auto untilCall = [&](char name, int last) {
        return [&calls, name, last]() mutable {
            calls += name;
            return --last == 0;
        };
    };
    DoOnMainThread(untilCall('a', 1));
    DoOnMainThread([]() -> bool { throw std::runtime_error("broken"); });
    DoOnMainThread(untilCall('b', 2));
    DoOnMainThread(untilCall('c', 3));
    engine.RunFrames(5);
    // The calls fall into frames as "acb", "cb" and "c". When a finishes, c runs next in its
    // place, which fits a queue that moves its last entry into a freed slot.
    EXPECT_EQ(calls, "acbcbc");
    EXPECT_EQ(engine.TakeErrors("removing function from queue") + engine.TakeErrors("broken"), 2);
}

TEST(ThreadSystem, OtherThreadsNeedTheMainHandlerToExist) {
    TestEngine engine;
    bool ran = false;
    const auto queueFromAnotherThread = [&] {
        // get() waits for the other thread and rethrows its exception here, where EXPECT_THROW can
        // see it.
        std::async(std::launch::async, [&] { DoOnMainThread([&] { return ran = true; }); }).get();
    };
    EXPECT_THROW(queueFromAnotherThread(), InvalidOperationError);
    EXPECT_EQ(engine.TakeErrors("main thread"), 2);

    InitializeMainThreadHandler();
    queueFromAnotherThread();
    engine.RunFrame();
    EXPECT_TRUE(ran);
}

TEST(ThreadSystem, SecondaryActionsFinishInOrderBeforeTheEngineEnds) {
    TestEngine engine;
    std::vector<int> done, expected;
    DoOnSecondaryThread([] { throw std::runtime_error("broken"); });
    for (int i = 0; i < 300; ++i) {
        // Released at 0, 50 and so on up to 250, the thread must still run the actions in the
        // order they were queued.
        if (i % 50 == 0) SecondaryThreadEventQueueHandler::Instance().ReleaseThread();
        DoOnSecondaryThread([&done, i] { done.push_back(i); });
        expected.push_back(i);
    }
    engine.Restart();
    EXPECT_EQ(done, expected);
    EXPECT_EQ(engine.TakeErrors("SecondaryThreadEventQueueHandler Error!") + engine.TakeErrors("broken"), 2);
}

TEST(ThreadSystem, WorkersRunSideBySide) {
    TestEngine engine;
    std::promise<void> second;
    bool firstSawSecond = false;
    // Run one after the other, the first worker would wait out its 30 seconds and record false;
    // the limit keeps a failure from hanging the test.
    DoOnNewThread(
        [&] { firstSawSecond = second.get_future().wait_for(std::chrono::seconds(30)) == std::future_status::ready; });
    DoOnNewThread([&] { second.set_value(); });
    engine.Restart();
    EXPECT_TRUE(firstSawSecond);
}

TEST(ThreadSystem, RefusesHandlersAddedByHand) {
    TestEngine engine;
    // Asked for first, so that the handler added below is the second one.
    auto& shared = SecondaryThreadEventQueueHandler::Instance();
    const Ref duplicate = engine.Add<SecondaryThreadEventQueueHandler>();
    engine.Add<MainThreadEventQueueHandler>();
    engine.RunFrame();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(&SecondaryThreadEventQueueHandler::Instance(), &shared);
    EXPECT_EQ(engine.TakeErrors("Multiple instances") + engine.TakeErrors("should not be used directly"), 2);
}

}  // namespace
}  // namespace Varkel
