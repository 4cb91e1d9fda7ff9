/*
 * Checks how spawners place, start, activate and wire the objects they create. A small joining
 * behaviour is spawned in each test; it keeps the arguments of its start, notes where it was
 * enabled and can fire outputs on demand. Levels are given as JSON text, and the multiple spawner
 * also needs a prefab file, which its fixture writes to a temporary folder first. Results are read
 * from the joiners themselves, from the log or from a probe that lists the inputs it received.
 */
#include "level/components/spawners/multiple_prefab_spawner_component.h"
#include "platform/reflect/describe.h"
#include "support/near.h"
#include "support/test_level.h"

namespace Varkel {
namespace {

using testing::ElementsAre;

/// A spawned behaviour that takes part in the level.
class Joiner : public Behaviour, public IComponentExtension, public ILogicComponent {
    VARKEL_TYPE(Joiner, Behaviour);

public:
    void Start(const BaseComponent::InitArgs& startArgs) override {
        args = startArgs;
        // The counter belongs to the engine and is shared by the joiners. It is raised after being
        // read, so the first to start logs 0 and the log shows the order of starting.
        Log::Info("{} joined after {} others", GetSceneObject().Name(), Engine::Get<int>()++);
    }
    Value HandleInput(ILogicComponent*, int, const Value&) override { return {}; }
    LogicConnections* Connections() override { return &_connections; }
    // Looks up its targets in the components handed over by Start, so it works only after the
    // joiner has been started.
    void Fire(int output) { _connections.InvokeSimple(this, output, {}, args.components); }

    BaseComponent::InitArgs args;
    Vector3 enabledAt;

private:
    // Taking the position at this moment shows whether the spawner had placed the object before
    // activating it; a later reading could not tell.
    void OnEnable() override { enabledAt = GetTransform().Position(); }

    LogicConnections _connections;
};

VARKEL_FIELDS(Joiner, _connections);

TEST(Spawner, PlacesItsCopyRegardlessOfTheParentsScaleAndWiresIt) {
    TestLevel level(R"({ "base": { "template": {}, "scale": 2 }, "probe": { "kind": "Probe" },
        "thing": { "template": { "active": false }, "parent": "base", "position": [4, 0, 0],
                   "components": { "Joiner": { "connections": ["0 -> @probe:6"] } } } })");
    auto& joiner = level.Get<Joiner>("thing");
    EXPECT_THAT(joiner.enabledAt, IsNear({4, 0, 0}));
    // Under a parent of scale 2 a local scale of 0.5 gives a world scale of 1.
    EXPECT_THAT(joiner.GetTransform().LocalScale(), IsNear({0.5f, 0.5f, 0.5f}));
    // The thing stands third in the level, after base and probe, and ids count from 0.
    EXPECT_EQ(joiner.args.componentId, 2);
    joiner.Fire(0);
    EXPECT_THAT(level.Probe().inputs, ElementsAre(6));

    // Input 77 is answered with the spawned object's transform and 1 with nothing, while 3 below
    // switches the object off.
    EXPECT_EQ(level.Send("thing", 77), Value(joiner.GetTransform()));
    EXPECT_TRUE(level.Send("thing", 1).IsNone());
    level.Send("thing", 3);
    EXPECT_FALSE(joiner.IsActiveAndEnabled());
}

TEST(Spawner, AGroupStartsItsExtensionsInTheListedOrder) {
    TestLevel level;
    // The children are declared as A, B and listed as B, A, so B logging 0 shows that the list
    // decides.
    level.Spawn(R"({ "components": { "ComponentExtensionGroup": { "componentExtensions": ["B", "A"] } },
        "children": { "A": { "components": { "Joiner": {} } }, "B": { "components": { "Joiner": {} } } } })");
    EXPECT_EQ(level.Count("B joined after 0 others"), 1);
    EXPECT_EQ(level.Count("A joined after 1 others"), 1);
}

/// A level with a spawner of three joiners, which has `fields` besides.
class ThreeJoiners : TemporaryFolder, public TestLevel {
public:
    // TemporaryFolder must stay the first base: it is built before TestLevel, whose arguments
    // already write into the folder and use its path.
    explicit ThreeJoiners(std::string_view fields) : TestLevel(WriteFiles(*this, fields), {.assetFolder = path}) {}

    Joiner& operator[](int index) {
        // The instances exist before they are activated, so a joiner can be reached here while
        // Active still shows '-' for it.
        return *Get<MultiplePrefabSpawnerComponent::Data>("many").objects.at(index).instance.As<Joiner>();
    }

    std::string Active() {
        std::string flags;
        for (int i = 0; i < 3; ++i) flags += (*this)[i].IsActiveAndEnabled() ? 'x' : '-';
        return flags;
    }

private:
    static std::string WriteFiles(const TemporaryFolder& folder, std::string_view fields) {
        folder.Write("things/joiner.json", R"({ "components": { "Joiner": {} } })");
        // The fixed text ends with a comma, so `fields` has to supply at least one JSON member.
        return R"({ "probe": { "kind": "Probe" }, "many": { "kind": "MultiplePrefabSpawner", "prefabReferences": ["things/joiner:Joiner"],
            "objects": [{}, { "index": -1 }, { "position": [0, 0, 1] }], )" +
               std::string(fields) + "} }";
    }
};

TEST(MultipleSpawner, ActivatesOneObjectForEachCooldown) {
    ThreeJoiners level(R"("spawnModule": { "spawnCooldown": 0.11 }, "position": [5, 0, 0], "rotation": [0, 90, 0])");
    EXPECT_EQ(level.Active(), "---");
    // With a cooldown of 0.11 the second object must come with the sixth step and not yet with the
    // fifth.
    level.RunSteps(5);
    EXPECT_EQ(level.Active(), "x--");
    level.RunSteps(1);
    EXPECT_EQ(level.Active(), "xx-");
    level.RunSteps(6);
    // The third object lies at (0, 0, 1) within the spawner. A turn of 90 degrees about y makes
    // that (1, 0, 0), and the spawner's own x of 5 brings it to 6.
    EXPECT_THAT(level[2].enabledAt, IsNear({6, 0, 0}));
}

TEST(MultipleSpawner, WaitsForItsInputs) {
    ThreeJoiners level(R"("autoSpawn": false)");
    // An index of 2.7 is cut down to 2 and activates the third object. Both 3 and -1 lie outside
    // the list of three and must change nothing.
    for (const float index : {2.7f, 3.f, -1.f}) level.Send("many", 1, index);
    level.RunSteps(2);
    EXPECT_EQ(level.Active(), "--x");
    // Input 0 brings on the remaining objects together, within a single step.
    level.Send("many", 0);
    level.RunSteps(1);
    EXPECT_EQ(level.Active(), "xxx");
}

TEST(MultipleSpawner, RelaysEachOutputOrOnlyTheLastOfAll) {
    ThreeJoiners level(R"("links": ["1024 -> probe:1", "1025 -> probe:2"], "componentConnections": [
        { "componentOutputId": 5, "slotId": 1024 }, { "componentOutputId": 5, "slotId": 1025, "all": true }])");
    // Slot 1024 passes on each firing as a 1. Slot 1025 waits until all three joiners have fired,
    // so its 2 follows the third 1, and joiner 0 firing again adds a 1 but no second 2.
    for (const int index : {0, 1, 2, 0}) level[index].Fire(5);
    EXPECT_THAT(level.Probe().inputs, ElementsAre(1, 1, 1, 2, 1));
}

}  // namespace
}  // namespace Varkel
