/*
 * Levels written as JSON are loaded, played and ended here, and the tests check start order,
 * failure handling, asset loading, extras, links, nested pieces and loader messages. A small
 * component kind writes its starts and ends into a journal that the engine holds, and tests drain
 * that journal to compare the order of events. Playing a level only prepares it: components start
 * in a later frame, so a test can still add listeners after PlayLevel and before the first frame.
 * Where a TestLevel is built directly, its components can be read at once.
 */
#include "level/runtime/auto_id.h"
#include "level/runtime/piece_types.h"
#include "platform/reflect/describe.h"
#include "support/test_level.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Journal {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeJournal() {
    // The exchange leaves an empty list behind, so each call returns just the lines written since
    // the previous one.
    return std::exchange(Engine::Get<Journal>().lines, {});
}

/// Writes down its start and its end.
class WitnessComponent : public ComponentKind<WitnessComponent> {
    VARKEL_TYPE(WitnessComponent, ComponentDefinition);

public:
    class Data : public BaseComponent, public IChild, public IResourceOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        void Start(const InitArgs& startArgs) override {
            // The arguments are stored before anything can throw, and the throw comes before the
            // journal line. A failed start therefore leaves no "start" entry.
            args = startArgs;
            if (fails) throw InvalidOperationError("no start");
            // Ends the level from inside a component's own start, while the player is still
            // working through its list.
            if (name == "quitter") Player().DestroyLevel();
            Engine::Get<Journal>().lines.push_back("start " + name);
        }
        void End() override {
            // Written before the throw, the reverse of Start, so an end that fails still shows up
            // in the journal.
            Engine::Get<Journal>().lines.push_back("end " + name);
            if (fails) throw InvalidOperationError("no end");
        }
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }
        // The bool becomes 0 or 1: a witness without a valid key reports no resources, so
        // GetResource can ignore its index.
        int ResourceCount() const override { return resource.KeyIsValid(); }
        AssetReference& GetResource(int) override { return resource; }

        std::string name;
        bool fails = false;
        AssetReference resource;
        // The loader is expected to refuse a value for this field with "cannot store"; one of the
        // LevelFile cases relies on that.
        LayerMask unstorable;
        InitArgs args;

    private:
        ElementReference _parent;
    };
};

// These are the fields that a level's JSON can reach. args is left out because Start fills it.
VARKEL_COMPONENT(WitnessComponent, _parent, name, fails, resource, unstorable);

using Witness = WitnessComponent::Data;

// The parent "base" is written last, yet its transform must already exist when "a" starts, because
// "a" receives it in parentTr. The id and componentId of "a" differ here (1 and 0), so the two
// must not be mixed up.
TEST(LevelPlayer, StartsParentsFirstAndEndsInThatOrder) {
    TestLevel level(R"({ "a": { "kind": "Witness", "name": "a", "parent": "base", "position": [1, 0, 0] },
                         "b": { "kind": "Witness", "name": "b" },
                         "base": { "template": {}, "position": [0, 5, 0] } })");
    const auto& child = level.Get<Witness>("a");
    EXPECT_EQ(child.args.id, 1);
    EXPECT_EQ(child.args.componentId, 0);
    EXPECT_EQ(child.args.parentTr.Get(), &level.Get<Transform>("base"));
    // The stored position stays relative to the parent: (1, 0, 0), not (1, 5, 0).
    EXPECT_EQ(child.position, kRight);
    // Both witnesses count as owners by their type alone, although neither has a resource set.
    EXPECT_EQ(level.Player().AllComponentsOfType<IResourceOwner>().size(), 2);

    const Ref<Transform> spawned = level.Get<Transform>("base");
    level.Player().DestroyLevel();
    EXPECT_THAT(TakeJournal(), ElementsAre("start a", "start b", "end a", "end b"));
    // A Ref turns false once its object is destroyed. child is a plain C++ reference and cannot do
    // so, hence the question to IsDestroyed.
    EXPECT_FALSE(spawned);
    EXPECT_TRUE(child.IsDestroyed());
}

TEST(LevelPlayer, StartsInALaterFrameWhereThePlayerStoodAndPlaysOnlyOnce) {
    TestEngine engine;
    Level& level = TestLevel::LoadLevel(R"({ "a": { "kind": "Witness", "position": [1, 2, 0] } })");
    auto& player = engine.Add<LevelPlayer>();
    // The player must be moved before the level starts, since its place is added to that of the
    // components: (5, 0, 0) + (1, 2, 0) = (6, 2, 0). After the start the player itself is back at
    // the origin.
    player.GetTransform().SetPosition({5, 0, 0});
    int starts = 0;
    player.OnGameStart.Add([&](LevelPlayer&) { ++starts; });
    ASSERT_TRUE(player.PlayLevel(level));
    EXPECT_EQ(player.Session(), 1);
    EXPECT_FALSE(player.IsLevelStarted());

    engine.RunFrame();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(player.RootComponents()[0].position, Vector3(6, 2, 0));
    EXPECT_EQ(player.GetTransform().Position(), kZero);
    EXPECT_THROW(player.StartGame(), InvalidOperationError);
    EXPECT_FALSE(player.PlayLevel(level));
    // Session numbers need not be consecutive: the first play got 1, and after a refused call this
    // one gets 3.
    EXPECT_EQ(level.PlayLevel().Session(), 3);
}

TEST(LevelPlayer, ReportsAFailedStartStartsNothingAfterItAndStillCloses) {
    // "a" throws in both Start and End. "b" must stay untouched, which the journal shows by
    // holding neither "start b" nor "end b".
    TestLevel level(R"({ "a": { "kind": "Witness", "name": "a", "fails": true, "position": [1, 2, 3] },
                         "b": { "kind": "Witness", "name": "b" } })");
    EXPECT_EQ(
        level.TakeErrors("Exception on component start (Varkel.WitnessComponent.Data id: 0 pos:(1.00, 2.00, 3.00))"),
        1);
    EXPECT_EQ(level.TakeErrors("no start"), 2) << "once by the player, once by the frame that it left";
    level.Player().DestroyLevel();
    // End is called even though Start threw, so an End must cope with a component that is only
    // partly set up.
    EXPECT_THAT(TakeJournal(), ElementsAre("end a"));
    EXPECT_EQ(level.TakeErrors("no end"), 1);
    // The exception from End is reported and does not keep the player from being removed.
    EXPECT_THAT(Scene::FindAll<LevelPlayer>(), IsEmpty());
}

TEST(LevelPlayer, AnnouncesNoStartForALevelThatEndedWhileStarting) {
    TestEngine engine;
    LevelPlayer& player = TestLevel::LoadLevel(R"({ "a": { "kind": "Witness", "name": "quitter" } })").PlayLevel();
    // PlayLevel has returned before any component starts, so the listener is in place in time;
    // being called at all fails the test.
    player.OnGameStart.Add([](LevelPlayer&) { ADD_FAILURE(); });
    engine.RunFrame();
    EXPECT_TRUE(player.IsDestroyed());
}

TEST(LevelPlayer, WaitsForItsAssetsAndReportsOneThatFails) {
    TemporaryFolder assets;
    assets.Write("things/good.json", "{}");
    assets.Write("things/bad.json", "{ broken");
    // "doomed" extends this level and so has both witnesses, one with a readable resource and one
    // with broken JSON.
    assets.Write("levels/fine.json",
                 R"({ "$type": "Level", "components": { "a": { "kind": "Witness", "resource": "things/good" } } })");
    assets.Write(
        "levels/doomed.json",
        R"({ "extends": "levels/fine", "components": { "b": { "kind": "Witness", "resource": "things/bad" } } })");
    TestLevel level("levels/fine", {.assetFolder = assets.path});
    // This reference is read again after DestroyLevel, where the asset must have been released and
    // the pointer be null.
    const AssetReference& loaded = level.Get<Witness>("a").resource;
    EXPECT_NE(loaded.GetAsset(), nullptr);
    level.Player().DestroyLevel();
    EXPECT_EQ(loaded.GetAsset(), nullptr);
    // Drops the lines of the first level, so that the empty journal at the end speaks for the
    // second one alone.
    TakeJournal();

    LevelPlayer& player = Assets::Load<Level>("levels/doomed").PlayLevel();
    int failures = 0;
    player.OnLoadFailed.Add([&](LevelPlayer&) { ++failures; });
    level.RunFrames(10);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(level.TakeErrors("Level \"doomed\" cannot start"), 1);
    // Takes the messages about the broken file without fixing how many there are.
    level.TakeErrors("things/bad");
    EXPECT_EQ(static_cast<Witness&>(player.RootComponents()[0]).resource.GetAsset(), nullptr);
    player.DestroyLevel();
    // Components that were not started are not ended either.
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

// The routine is added first and the action second, yet one frame must give "ar": the order comes
// from the managers, not from the order of adding.
TEST(LevelPlayer, TicksActionsBeforeRoutinesAndMayBeDestroyedFromItsOwnTick) {
    TestLevel level;
    LevelPlayer& player = level.Player();
    std::string calls;
    player.GetRoutineManager().DoRoutine([&] { calls += 'r'; });
    player.GetActionManager().DoRoutine([&] { calls += 'a'; });
    level.RunFrame();
    // The player is destroyed within its own action manager's tick and a collection is requested
    // at once. The tick must survive that, and two more frames must add no letter.
    player.GetActionManager().DoTimedAction(0, nullptr, [&] {
        player.DestroyLevel();
        Engine::Current().RequestCollection();
    });
    level.RunFrames(2);
    EXPECT_EQ(calls, "ar");
}

TEST(LevelPlayer, FindsExtrasByKeyAndType) {
    TestEngine engine;
    auto& player = engine.Add<LevelPlayer>();
    // Extras can be handed over with PlayLevel or set later, under a string or a type as key.
    player.PlayLevel(TestLevel::LoadLevel("{}"), {{"first", player.GetTransform()}});
    player.SetExtra(TypeOf<LevelPlayer>(), player);
    player.GetOrCreateExtra<Journal>("journal").lines.push_back("kept");

    EXPECT_EQ(player.GetOrCreateExtra<Journal>("journal").lines.size(), 1);
    // The lookup succeeds through a base class, while the next one finds the key but gets null
    // because a Transform is no Journal.
    EXPECT_EQ(player.TryGetExtra<Behaviour>(TypeOf<LevelPlayer>()), &player);
    EXPECT_EQ(player.TryGetExtra<Journal>("first"), nullptr);
    // Both the transform and the player are Components. The transform is found first, and the
    // player only once "first" has been removed.
    EXPECT_EQ(player.TryGetExtraByType<Component>(), &player.GetTransform());
    EXPECT_EQ(ExtraAs<Journal>(player.RemoveExtra("first")), nullptr);
    EXPECT_EQ(player.TryGetExtraByType<Component>(), &player);
}

TEST(LevelPlayer, FindsTheOwnerOfARegisteredObjectByItsName) {
    TestLevel level(R"({ "a": { "kind": "Witness" }, "probe": { "kind": "Probe" } })");
    // Registering names the object "1.12", and the owner is found again through that name. The 1
    // stands for "probe", the second component, as ids count from 0.
    LevelStateManager& states = *level.Player().StateManager();
    SceneObject& object = SceneObject::Create();
    states.RegisterObject(1, 12, object);
    EXPECT_EQ(object.Name(), "1.12");
    EXPECT_EQ(states.GetObject({1, 12}), &object);
    EXPECT_EQ(level.Player().GetOwner<BaseComponent>(&object), &level.Probe());
    EXPECT_THROW(states.RegisterObject(1, 12, object), DuplicateKeyError);
    // Renaming a registered object cuts it off from its key. Names with a missing part, a letter,
    // a third part, a sign or a number too large for an int all give the invalid key (-1,-1).
    for (const char* name : {"12.", ".7", "12", "a.1", "", "1.2.3", "+1.2", "99999999999.1"}) {
        object.SetName(name);
        EXPECT_EQ(states.GetKey(&object).ToString(), "Key(-1,-1)") << name;
    }
}

TEST(LogicLinks, CallTargetsInOrderAndStopAtAMissingOne) {
    TestLevel level(R"({ "a": { "kind": "Probe" }, "b": { "kind": "Probe" } })");
    const ComponentMap& components = level.Player().RootComponents();
    LogicConnections links;
    links.AddConnection({.input = 4, .output = 3, .target = 0});
    links.AddConnection({.input = 5, .output = 1, .target = 0});
    links.AddConnection({.input = 6, .output = 3, .target = 1});
    // An exact duplicate is refused, so "b" is not called twice by one signal.
    EXPECT_FALSE(links.AddConnection(links.List()[0]));

    // InvokeSimple returns the answer of the last target called. Output 3 calls "a" and then "b",
    // so the answer is "b"; an output without links gives none.
    EXPECT_EQ(links.InvokeSimple(nullptr, 3, {}, components), Value(level.Probe("b")));
    EXPECT_TRUE(links.InvokeSimple(nullptr, 2, {}, components).IsNone());
    // Invoke calls a target only when the loop asks for the next answer. Removing the link to "b"
    // after "a" has answered thus keeps "b" from being called, and its inputs stay at a single 6.
    for (const Value& answer : links.Invoke(nullptr, 3, {}, components)) {
        if (answer == Value(level.Probe("a"))) links.RemoveConnection({.input = 6, .output = 3, .target = 1});
    }
    // The new link comes after the one from output 1 to "a", so "a" still receives its 5 before
    // the missing target throws.
    links.AddConnection({.output = 1, .target = 9});
    EXPECT_THROW(links.InvokeSimple(nullptr, 1, {}, components), KeyNotFoundError);
    EXPECT_THAT(level.Probe("a").inputs, ElementsAre(4, 4, 5));
    EXPECT_THAT(level.Probe("b").inputs, ElementsAre(6));
}

// The room's turn of 90 degrees about y swings z onto x, so inner lies at 10 + 2 = 12 and thing at
// 12 + 1 = 13. The two turns add up to 180 degrees, which makes thing face back.
TEST(PlacedPiece, ComposesPlacementsAndForwardsLogicBothWays) {
    TestLevel level(R"({ "probe": { "kind": "Probe" },
        "room": { "kind": "Piece", "position": [10, 0, 0], "rotation": [0, 90, 0], "links": ["8 -> probe:9"], "piece": {
            "links": ["1 -> inner:2"],
            "components": { "inner": { "kind": "Piece", "position": [0, 0, 2], "links": ["7 -> outside:8"], "piece": {
                "links": ["2 -> count:11"],
                "components": { "count": { "kind": "Number", "value": 1, "links": ["0 -> outside:7"] },
                                "thing": { "template": {}, "position": [0, 0, 1], "rotation": [0, 90, 0] } } } } } } } })");
    const Transform& thing = *level.Player().AllComponentsOfType<IParent>().at(0)->GetTransform();
    EXPECT_LT(Distance(thing.Position(), {13, 0, 0}), 1e-4);
    EXPECT_LT(Distance(thing.Forward(), kBack), 1e-4);

    // The 4 goes into the room at 1, into inner at 2 and is added to count: 1 + 4 = 5. The result
    // leaves inner by output 7 and the room by output 8, and reaches the probe at 9.
    level.Send("room", 1, 4.f);
    EXPECT_THAT(level.Probe().inputs, ElementsAre(9));
    EXPECT_THAT(level.Probe().values, ElementsAre(5.f));
    // The probe, the room, inner, count and thing: nested components are included.
    EXPECT_EQ(level.Player().AllComponents().size(), 5);
}

TEST(LevelFile, ExplainsItsMistakes) {
    // Each pair holds the components of a level and a part of the expected complaint. In a link, a
    // target is a name and not an index, so "0 -> 1" looks for a component called "1".
    const std::pair<const char*, const char*> cases[] = {
        {R"("a": { "kind": "Teapot" })", "there is no component kind \"Teapot\""},
        {R"("a": { "position": [0, 0, 0] })", "needs a \"kind\" or a \"template\""},
        {R"("a": { "kind": "Timer", "speed": 1 })", "no such field"},
        {R"("a": { "kind": "Timer", "links": ["0 -> b"] })", "there is no component \"b\""},
        {R"("a": { "kind": "Timer", "links": ["0 -> 1"] })", "there is no component \"1\""},
        {R"("a": { "kind": "Timer", "links": ["a:1"] })", "is not of the form"},
        {R"("a": { "kind": "Debug", "links": ["0 -> a"] })", "has no outputs"},
        {R"("a": { "kind": "Comparator", "links": ["2 -> b"] }, "b": { "kind": "Debug" })", "there is no output 2"},
        {R"("a": { "kind": "Timer", "links": ["0 -> b:42"] }, "b": { "template": {} })", "\"b\" has no input 42"},
        {R"("a": { "kind": "Timer", "links": ["0 -> b:5"] }, "b": { "template": {} })", "\"b\" has no input 5"},
        // A number outside the plain ones is a channel that only some kinds have.
        {R"("a": { "kind": "Collider3D", "links": ["64 -> b"] }, "b": { "kind": "Timer" })", "there is no output 64"},
        {R"("a": { "kind": "Timer", "links": ["-1 -> b"] }, "b": { "kind": "Timer" })", "there is no output -1"},
        {R"("a": { "kind": "Timer", "links": ["0 -> b:-10"] }, "b": { "kind": "Timer" })", "\"b\" has no input -10"},
        {R"("a": { "kind": "Timer", "links": ["0 -> b:1024"] }, "b": { "kind": "NumberList" })",
         "\"b\" has no input 1024"},
        {R"("a": { "kind": "MultiplePrefabSpawner", "componentConnections": [{ "slotId": 1024 }], "links": ["1025 -> b"] },
"b": { "kind": "Timer" })",
         "there is no output 1025"},
        {R"("a": { "kind": "Piece", "piece": { "components": { "c": { "kind": "Timer", "links": ["0 -> outside:64"] } } } })",
         "a piece has no output 64"},
        {R"("a": { "template": {}, "parent": "b" }, "b": { "template": {}, "parent": "a" })", "cycle: a -> b -> a"},
        {R"("a": { "template": {}, "parent": "b" }, "b": { "kind": "Timer" })", "\"b\" cannot be a parent"},
        {R"("a": { "kind": "Witness", "unstorable": 3 })", "cannot store"},
        {R"("a": { "kind": "Piece", "piece": "levels/wrong" })", "would contain itself"},
    };
    for (const auto& [components, complaint] : cases) {
        TemporaryFolder assets;
        assets.Write("levels/wrong.json",
                     fmt::format("{{ \"$type\": \"Level\", \"components\": {{\n{} }} }}", components));
        TestEngine engine({.assetFolder = assets.path});
        EXPECT_THAT(
            [] { Assets::Load<Level>("levels/wrong"); },
            ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("levels/wrong.json:2"), HasSubstr(complaint))));
    }
}

TEST(LevelFile, LinksTheChannelsThatItsKindsHave) {
    TestLevel level(R"({ "probe": { "kind": "Probe" },
        "list": { "kind": "NumberList", "keyArray": [7], "links": ["-10 -> probe:3"] },
        "switch": { "kind": "ConnectionControl", "links": ["0 -> list:-11", "1 -> list:-10"] },
        "path": { "kind": "MovementModule" },
        "many": { "kind": "MultiplePrefabSpawner", "componentConnections": [{ "slotId": 1030 }],
                  "links": ["0 -> path:1024", "1030 -> switch:100"] } })");
    // The switch starts on output 0, which asks the list for its length and sends nothing on.
    // Input 101 moves it to output 1, so the second signal picks element 0 and the probe hears 7
    // once.
    level.Send("switch", 100, 0.f);
    level.Send("switch", 101);
    level.Send("switch", 100, 0.f);
    EXPECT_THAT(level.Probe().inputs, ElementsAre(3));
    EXPECT_THAT(level.Probe().values, ElementsAre(7.f));
}

TEST(LevelFile, ExtendsAnotherAndVariesATemplate) {
    TemporaryFolder assets;
    assets.Write("things/box.json", R"({ "tag": "plain", "children": { "Lid": { "position": [0, 1, 0] } } })");
    assets.Write("levels/base.json", R"({ "$type": "Level", "components": {
        "gone": { "kind": "Probe" }, "box": { "template": "things/box", "position": [1, 0, 0] } } })");
    // null removes an inherited component, and an object is merged into it. "box" keeps its
    // template and position and gains a scale, so its lid lies at (1, 0, 0) + 2 * (0, 1, 0) = (1,
    // 2, 0).
    TestLevel level(R"({ "extends": "levels/base", "components": { "gone": null, "box": { "scale": [2, 2, 2] },
        "odd": { "template": "things/box", "tag": "odd", "children": { "Lid": { "position": [0, 3, 0] } } } } })",
                    {.assetFolder = assets.path});
    EXPECT_EQ(level.Player().RootComponents().Count(), 2);
    EXPECT_EQ(level.Get<Transform>("box").Find("Lid")->Position(), Vector3(1, 2, 0));
    EXPECT_EQ(level.Get<Transform>("odd").Find("Lid")->Position(), Vector3(0, 3, 0));
    EXPECT_EQ(level.Get<SceneObject>("box").Tag(), "plain");
    EXPECT_EQ(level.Get<SceneObject>("odd").Tag(), "odd");
    EXPECT_EQ(level.Spawn<Transform>("things/box", {0, 0, 7}).Position(), Vector3(0, 0, 7));
}

TEST(PieceRect, KeepsTheOppositeEdgeEvenWithANegativeWidth) {
    // The width of -3 runs left from 2, so the edges are -1 and 2. Moving the left edge to -4
    // keeps 2 and gives a width of 6.
    Piece::RectInt rect(2, 0, -3, 1);
    EXPECT_EQ(rect.XMin(), -1);
    rect.SetXMin(-4);
    EXPECT_EQ(rect.XMax(), 2);
    EXPECT_EQ(rect.Size(), Vector2Int(6, 1));
}

TEST(AutoID, ReusesReturnedIdsBeforeFreshOnes) {
    AutoID ids;
    // Two ids are drawn and one is given back, after which 2 and then 3 are expected.
    ids.Next();
    ids.Next();
    ids.Dispose();
    EXPECT_EQ(ids.Next(), 2);
    EXPECT_EQ(ids.Next(), 3);
}

}  // namespace
}  // namespace Varkel
