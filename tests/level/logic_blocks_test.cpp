/*
 * Single logic blocks are fed signals here, and a probe records what they send, in which order and
 * in which physics step. Most tests have Probed write a level in which the block's outputs lead to
 * probe inputs of the same number, so an input number heard by the probe names the output that
 * fired. Other tests use the value that Send returns, which is the block's direct answer. The last
 * two play the logic sample as a whole.
 */
#include "level/components/events/score_component.h"
#include "level/runtime/component_definition.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/near.h"
#include "support/test_level.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Those of the outputs 0, 1, 2 and -10 that the block's kind has go to the same inputs of a probe.
std::string Probed(std::string_view block) {
    // The kind is cut out of the text, so a block must contain this key with exactly this spacing.
    const std::string_view kindKey = R"("kind": ")";
    const std::size_t start = block.find(kindKey) + kindKey.size();
    std::string links;
    // Kinds are looked up under an engine of their own, which is gone before the caller builds its
    // level.
    const TestEngine kinds;
    const ComponentDefinition& kind = *ComponentDefinition::Find(block.substr(start, block.find('"', start) - start));
    // HasOutput wants a record to judge by. This one has default fields, so the block's own fields
    // have no say in which outputs are linked.
    const auto& record = static_cast<const BaseComponent&>(NewObjectOf(kind.DataType()));
    for (const int output : {0, 1, 2, -10}) {
        // Linking an output that the kind lacks would make the level fail to load.
        if (kind.HasOutput(record, output))
            links += fmt::format(R"({}"{} -> probe:{}")", links.empty() ? "" : ", ", output, output);
    }
    return fmt::format(R"({{ "probe": {{ "kind": "Probe" }}, "block": {{ {}, "links": [{}] }} }})", block, links);
}

TEST(LogicBlocks, SendWhatTheirInputsCallFor) {
    using Signals = std::vector<std::pair<int, Value>>;
    // In the first case 2 + 3 = 5, 5 - 1 = 4, then one up, one down, and 20 only answers without
    // sending; 10 sets the value to 9. The Layer case sends nothing until input 13, since it is
    // triggered manually.
    const struct {
        const char* block;
        // Divide computes on every input: 6 / 0 gives infinity, then 6 / 4 gives 1.5. ForEveryPair
        // waits for both sides and sends 2 once. NaN differs from every number, so NotEqual holds
        // for it. ConnectionControl loses "b" after input 102, goes on with output 1 for "c", and
        // sends "d" to all three outputs once 103 has brought a negative number.
        Signals in, out;
    } cases[] = {
        {R"("kind": "Number", "value": 2)",
         {{11, 3.f}, {12, 1.f}, {14, {}}, {15, {}}, {20, {}}, {10, 9.f}},
         {{0, 5.f}, {0, 4.f}, {0, 5.f}, {0, 4.f}, {0, 9.f}}},
        {R"("kind": "Layer", "triggerOnAwake": "TriggerManually")", {{10, 8.f}, {14, {}}, {13, {}}}, {{0, 9.f}}},
        {R"("kind": "Vector3", "value": [1, 0, 0], "triggerOnAwake": true)",
         {{11, kUp}, {12, kRight}, {13, {}}},
         {{0, kRight}, {0, kUp}}},
        {R"("kind": "Vector3", "autoTrigger": true)", {{10, kOne}}, {{0, kOne}}},
        {R"("kind": "NumberList", "keyArray": [4, 5, 6])", {{-10, 1.9f}, {2, {}}, {-11, {}}}, {{-10, 5.f}, {-10, 6.f}}},
        {R"("kind": "ColorList", "keyArray": ["#000", "#F00"], "outputMode": "Multiple")", {{1, {}}}, {{1, kRed}}},
        {R"("kind": "Vector3List", "keyArray": [[0, 1, 0]])", {{0, {}}}, {{-10, kUp}}},
        {R"("kind": "Operator", "mode": "Divide")", {{0, 6.f}, {1, 4.f}}, {{0, kInfinity}, {0, 1.5f}}},
        {R"("kind": "Operator", "mode": "Subtract", "triggerMode": "ForEveryPair")",
         {{0, 6.f}, {1, 4.f}, {2, {}}},
         {{0, 2.f}}},
        {R"("kind": "Comparator", "value": 5, "triggerMode": "OnComparisonResultChanged")",
         {{1, 3.f}, {1, 6.f}, {1, 7.f}, {0, 9.f}, {1, 7.f}},
         {{0, {}}, {1, {}}}},
        {R"("kind": "Comparator", "comparisonMode": "NotEqual", "triggerMode": "Manual")",
         {{1, 0.f}, {1, kNaN}, {2, {}}},
         {{0, {}}}},
        {R"("kind": "ConnectionControl", "defaultIndex": 2)",
         {{100, "a"}, {102, {}}, {100, "b"}, {1, {}}, {100, "c"}, {103, -1.5f}, {100, "d"}},
         {{2, "a"}, {1, "c"}, {0, "d"}, {1, "d"}, {2, "d"}}},
    };
    for (const auto& [block, in, out] : cases) {
        TestLevel level(Probed(block));
        for (const auto& [input, value] : in) level.Send("block", input, value);
        Signals heard;
        // The probe keeps inputs and values in two parallel lists; the size of heard before the
        // insertion is the index of the matching value.
        for (const int input : level.Probe().inputs) heard.emplace_back(input, level.Probe().values[heard.size()]);
        EXPECT_TRUE(heard == out) << block;
    }
}

TEST(LogicBlocks, RefuseAValueOfTheWrongKindAndAnElementOutOfRange) {
    TestLevel level(
        R"({ "number": { "kind": "LayerMask", "value": 2 }, "list": { "kind": "StringList", "keyArray": ["a"] } })");
    // Numbers travel as floats even for a LayerMask, so an int is refused, and so is a missing
    // value. The 2 read afterwards shows that neither attempt changed anything.
    EXPECT_THROW(level.Send("number", 11, 1), InvalidCastError);
    EXPECT_THROW(level.Send("number", 11), NullReferenceError);
    EXPECT_EQ(level.Send("number", 20), 2.f);
    // With one element only index 0 is valid. Fractions are cut off, as 1.9 picks element 1 in the
    // table above, but NaN is refused.
    for (const float index : {1.f, -1.f, kNaN}) EXPECT_THROW(level.Send("list", -10, index), IndexOutOfRangeError);
    EXPECT_EQ(level.Send("list", -11), 1.f);
}

TEST(LogicBlocks, FireInTheRightPhysicsStep) {
    // The numbers are the steps in which a signal arrives. Timer times count from the start and
    // not from the previous entry: 0.15 comes at step 8, too early for a sum of 0.25. Two equal
    // times still fire in separate steps.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"("kind": "Number", "triggerOnAwake": ["TriggerOnAwake", "TriggerManually"])", {1}},
        {R"("kind": "MapEvent")", {2}},
        {R"("kind": "Timer", "startOnAwake": true, "times": [0.05, 0.05, 0.15])", {3, 4, 8}},
        {R"("kind": "Timer", "startOnAwake": true, "times": [])", {}},
    };
    for (const auto& [block, expected] : cases) {
        TestLevel level(Probed(block));
        std::vector<int> steps;
        for (int step = 1; step <= 12; ++step) {
            level.RunSteps(1);
            // Each signal that is new in this step adds one entry with the step's number; without
            // a new signal the list keeps its size.
            steps.resize(level.Probe().inputs.size(), step);
        }
        EXPECT_THAT(steps, ElementsAreArray(expected)) << block;
    }
}

TEST(Timer, RestartsStopsAndTakesANewTime) {
    TestLevel level(Probed(R"("kind": "Timer", "startOnAwake": true, "times": [0.09, 5])"));
    level.RunSteps(4);
    // Input 0 starts the time afresh. The eight steps together would have passed 0.09, but neither
    // half does, and input 1 then stops the timer for good until it is started again.
    level.Send("block", 0);
    level.RunSteps(4);
    level.Send("block", 1);
    level.RunSteps(10);
    EXPECT_THAT(level.Probe().inputs, IsEmpty());

    level.Send("block", 0);
    // The new time applies to the running timer, so 0.01 is reached within one step.
    level.Send("block", 2, 0.01f);
    level.RunSteps(1);
    EXPECT_THAT(level.Probe().inputs, ElementsAre(0));
}

TEST(RandomBlock, ASeedAlwaysGivesOneNumberAndLeavesTheSharedSequenceAlone) {
    TestLevel level(
        R"({ "seeded": { "kind": "Random", "seed": 4, "minValue": 5, "maxValue": 6, "triggerAtStart": true, "links": ["0 -> probe"] },
                         "free": { "kind": "Random" }, "probe": { "kind": "Probe" } })");
    // The copy must be taken before the frame runs. If the seeded block drew from the shared
    // sequence, "free" would no longer match the copy's next number.
    RandomGenerator shared = Random();
    level.RunFrame();
    EXPECT_THAT(level.Probe().values, ElementsAre(level.Send("seeded", 0)));
    EXPECT_NEAR(level.Send("seeded", 0).AsFloat(), 5.5, 0.5);
    EXPECT_EQ(level.Send("free", 0), shared.Range(0.f, 1.f));
}

TEST(GetAndFire, PassesOnTheLastAnswerHereAPositionThatIgnoresItsParentsTurn) {
    TestLevel level(R"({ "base": { "template": {}, "position": [10, 0, 0], "rotation": [0, 0, 90] },
        "point": { "kind": "Position", "parent": "base", "position": [1, 0, 0] }, "probe": { "kind": "Probe" },
        "relay": { "kind": "GetAndFire", "triggerAtStart": true, "links": ["0 -> base", "0 -> point", "1 -> probe"] } })");
    level.RunFrame();
    EXPECT_THAT(level.Probe().values, ElementsAre(Vector3(11, 0, 0)));
}

TEST(LogicSample, CountsToThreeAndScoresOnTheWay) {
    TestLevel level(R"({ "extends": "samples/level/logic", "components": { "bonus": { "kind": "Score" } } })");
    level.RunSeconds(1);
    EXPECT_EQ(level.Count("Counting is done"), 1);
    // The answer of the added block and the score data kept with the player must agree.
    EXPECT_EQ(level.Send("bonus", 0), 61.f);
    EXPECT_EQ(ScoreComponent::TryGetScoreData(level.Player())->Get("Score").totalValue, 61);
}

TEST(LogicSample, ThePaddleFollowsThePointerWhileItIsDown) {
    TestLevel level("samples/level/logic");
    // The input works in screen points, so world points go through the main camera, which exists
    // only once the level is loaded.
    const auto screenPoint = [](Vector3 point) { return ToVector2(Camera::Main()->WorldToScreenPoint(point)); };
    Input& input = Engine::Get<Input>();
    input.PressPointer(screenPoint({2, 3, 0}));
    level.RunSteps(5);
    input.ReleasePointer(screenPoint({2, 3, 0}));
    // The pointer moves after its release, and the paddle must stay where it was.
    input.MovePointer(screenPoint(kZero));
    level.RunSteps(5);
    EXPECT_THAT(level.Get<Transform>("paddle").Position(), IsNear({2, 3, 0}, 0.01f));
}

}  // namespace
}  // namespace Varkel
