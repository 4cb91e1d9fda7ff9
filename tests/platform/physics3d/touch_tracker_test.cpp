#include "platform/physics3d/touch_tracker.h"

#include <gtest/gtest.h>

#include <string>

namespace Varkel {
namespace {

/// The changes of a step, written as "phase:data", in the order given.
std::string Written(const std::vector<TouchTracker<int>::Change>& changes) {
    std::string text;
    for (const auto& [phase, data] : changes) {
        text += (phase == TouchPhase::Enter ? " enter:" : phase == TouchPhase::Stay ? " stay:" : " exit:");
        text += std::to_string(data);
    }
    return text;
}

TEST(TouchTracker, TellsEntersStaysAndExitsOfInterleavedPairsExitsFirst) {
    TouchTracker<int> tracker;
    // Each step lists the pairs that touch, with data to tell them apart: their ids' product, plus the step.
    const std::vector<std::vector<std::pair<int, int>>> steps = {
        {{1, 2}, {3, 4}, {5, 6}},
        {{4, 3}, {2, 7}, {6, 5}, {8, 9}},
        {{1, 2}, {5, 6}},
        {},
    };
    std::vector<std::string> written;
    for (size_t step = 0; step < steps.size(); ++step) {
        for (const auto& [a, b] : steps[step]) tracker.Touch(a, b) = a * b + int(step) * 100;
        written.push_back(Written(tracker.Finish()));
    }
    EXPECT_EQ(written[0], " enter:2 enter:12 enter:30");
    EXPECT_EQ(written[1], " exit:2 enter:114 stay:112 stay:130 enter:172");
    EXPECT_EQ(written[2], " exit:114 exit:112 exit:172 enter:202 stay:230");
    EXPECT_EQ(written[3], " exit:202 exit:230");
    EXPECT_FALSE(tracker.IsTouching(1, 2));
}

TEST(TouchTracker, AForgottenPairEntersAnewWithoutAnExit) {
    TouchTracker<int> tracker;
    tracker.Touch(1, 2) = 1;
    tracker.Touch(2, 3) = 2;
    tracker.Finish();
    tracker.Forget(2);
    tracker.Touch(3, 2) = 3;
    EXPECT_EQ(Written(tracker.Finish()), " enter:3");
    EXPECT_TRUE(tracker.IsTouching(2, 3));
}

TEST(TouchTracker, KeepsEachPairOnceAndInOrderPastManyPairsInAStep) {
    // Enough pairs to outgrow the lookup table several times, each touched three times in a scrambled order. A pair's
    // data counts its touches in the low two bits and names its pair above them.
    constexpr int kPairs = 1000;
    TouchTracker<int> tracker;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kPairs; ++i) {
            const int a = (i * 7919) % kPairs;
            int& data = tracker.Touch(2 * kPairs - a, a + 1);
            data = a * 4 + data % 4 + 1;
        }
    }
    std::vector<int> entered;
    for (const auto& [phase, data] : tracker.Finish()) {
        EXPECT_EQ(phase, TouchPhase::Enter);
        entered.push_back(data);
    }
    std::vector<int> expected;
    for (int a = 0; a < kPairs; ++a) expected.push_back(a * 4 + 3);
    EXPECT_EQ(entered, expected);
    EXPECT_TRUE(tracker.IsTouching(1, 2 * kPairs));
    EXPECT_FALSE(tracker.IsTouching(1, 2));

    // The next step starts empty: half the pairs stay, and the others leave first, in their order, with their data.
    for (int a = kPairs - 2; a >= 0; a -= 2) tracker.Touch(a + 1, 2 * kPairs - a) = -a;
    std::vector<std::pair<TouchPhase, int>> changes, expectedChanges;
    for (const auto& [phase, data] : tracker.Finish()) changes.emplace_back(phase, data);
    for (int a = 1; a < kPairs; a += 2) expectedChanges.emplace_back(TouchPhase::Exit, a * 4 + 3);
    for (int a = 0; a < kPairs; a += 2) expectedChanges.emplace_back(TouchPhase::Stay, -a);
    EXPECT_EQ(changes, expectedChanges);
}

}  // namespace
}  // namespace Varkel
