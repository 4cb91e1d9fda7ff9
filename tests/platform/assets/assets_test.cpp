/*
 * Writes templates, assets and scenes as JSON into a temporary folder and loads them through an
 * engine that reads from it. The template tests follow one object from file to loaded original to
 * live copy to copy of the copy, watching where references point at each stage. The others cover
 * error messages, assets that refer to each other, loads that finish in a later frame, and the
 * change from one scene to the next. Files must be written before the load that names them.
 */
#include "platform/scene/probe.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Content : testing::Test {
    TemporaryFolder folder;
    // Must stay below the folder: members are built in order, so the path exists when the engine
    // takes it, and destroyed in reverse, so the engine goes before the folder. The order of the
    // scenes gives the numbers used for loading: 0 is s/first, 1 is s/second.
    TestEngine engine{{.assetFolder = folder.path, .scenes = {"s/first", "s/second"}}};
};
using Templates = Content;

TEST_F(Templates, ExtendNestAndCloneWithTheirReferencesRemapped) {
    folder.Write("t/wheel.json", R"({ "components": { "Probe": { "count": 1 } },
        "children": { "Cap": { "components": { "Probe": { "other": "/", "enabled": false } } } } })");
    folder.Write("t/cart.json", R"({ "tag": "cart", "children": { "Seat": { "position": [0, 1, 0] }, "Flag": {} },
        "components": { "Probe": { "mood": ["Angry", "Huge"], "module": { "target": "Seat", "speed": 2 } } } })");
    // The wagon changes what it inherits in four ways: null removes the child Flag, a text as a
    // child nests another template, the key "Wheel/Cap" reaches into that nested template, and a
    // module that gives just its speed keeps the target Seat from the cart.
    folder.Write("t/wagon.json", R"({ "extends": "t/cart", "rotation": [0, 90, 0],
        "components": { "Probe": { "color": "#FF0000", "curve": [[0, 0], [2, 4]], "other": "**/Cap",
            "module": { "speed": 3 }, "modules": [{ "target": "Wheel" }], "asset": { "numbers": [5] },
            "pressed": [{ "target": "Wheel", "method": "SetCount", "argument": 8 }] } },
        "children": { "Flag": null, "Wheel": "t/wheel", "Wheel/Cap": { "scale": 2 } } })");

    Probe& original = Assets::Load<Probe>("t/wagon");
    // Loading alone must not run the callbacks of the components; they belong to live copies.
    EXPECT_THAT(Probe::Take(), testing::IsEmpty());
    Probe& wagon = Instantiate(original);
    // Parents come before children, and Cap is created but not enabled because its Probe says so
    // in t/wheel.
    EXPECT_THAT(Probe::Take(),
                ElementsAre("wagon.Create", "wagon.Enable", "Wheel.Create", "Wheel.Enable", "Cap.Create"));
    EXPECT_EQ(wagon.GetSceneObject().Tag(), "cart");
    // Seat and Wheel, since Flag was removed.
    EXPECT_EQ(wagon.GetTransform().ChildCount(), 2);
    EXPECT_EQ(static_cast<int>(wagon.mood), 1028);
    EXPECT_EQ(wagon.color, kRed);
    EXPECT_FLOAT_EQ(wagon.curve.Evaluate(1), 2);
    EXPECT_EQ(wagon.module.speed, 3);
    // An asset written inline belongs to the template and is shared by its copies.
    EXPECT_EQ(wagon.asset, original.asset);

    // A copy of the live, inactive wagon, changed since it was made.
    wagon.module.speed = wagon.module.runTimeOnly = 4;
    wagon.pressed.Add([] { FAIL() << "Listeners are not copied."; });
    wagon.GetSceneObject().SetActive(false);
    // Copies Cap without its parent. Its reference "/" led to the Wheel, the root of the nested
    // template, which lies outside what is copied here, so it still leads to the wagon's Wheel.
    Probe& cap = Instantiate(*wagon.other).GetSceneObject().GetOrAddComponent<Probe>();
    EXPECT_EQ(cap.other, wagon.other->other) << "References that leave the copied tree stay as they are.";

    Probe& twin = Instantiate(wagon);
    Transform* wheel = twin.GetTransform().Find("Wheel");
    EXPECT_EQ(twin.module.speed, 4);
    // The value 4 was set on the wagon together with the speed, yet a copy starts this field
    // afresh.
    EXPECT_EQ(twin.module.runTimeOnly, 0);
    EXPECT_EQ(twin.module.target.Get(), twin.GetTransform().Find("Seat"));
    EXPECT_EQ(twin.modules[0]->target.Get(), wheel);
    // From the twin to its Cap and from there to its Wheel: both steps must land in the new tree,
    // not in the wagon.
    EXPECT_EQ(&twin.other->other->GetTransform(), wheel);
    EXPECT_THAT(twin.other->GetTransform().LossyScale(), IsNear({2, 2, 2}));
    // Calls SetCount(8) as written in the template. The target was remapped, so the twin's Wheel
    // changes from 1 to 8 and the wagon's stays at 1; the listener added at run time would fail
    // the test if it had been copied.
    twin.pressed();
    EXPECT_EQ(twin.other->other->count, 8);
    EXPECT_EQ(wagon.other->other->count, 1);
}

TEST_F(Templates, ThatAreBrokenGiveOneErrorWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("tag": })", "bad JSON"},
        {R"("tag": "a", "tag": "b")", "\"tag\" is given twice"},
        {R"("colour": 1)", "\"colour\": an object has no such key"},
        {R"("components": { "Nope": {} })", "there is no type \"Nope\""},
        {R"("components": { "ProbeAsset": {} })", "not a kind of Component"},
        {R"("components": { "Probe": { "cont": 1 } })", "\"cont\": Probe has no such field"},
        {R"("components": { "Probe": { "count": "1" } })", "\"count\": expected a number, found a text"},
        {R"("components": { "Probe": { "count": 1e30 } })", "expected a whole number"},
        {R"("components": { "Probe": { "module": { "speed": "NaN" } } })", "\"NaN\" is not a number"},
        {R"("components": { "Probe": { "mood": "Sad" } })", "not one of Calm, Angry, Huge"},
        {R"("components": { "Probe": { "other": "../Up" } })", "\"../Up\" is neither"},
        {R"("components": { "Probe": { "other": "A" } }, "children": { "A": {} })", "is no Probe"},
        {R"("components": { "Probe": { "later": "t/none" } })", "there is no \"t/none\""},
        {R"("components": { "Probe": { "pressed": [{ "target": ".", "method": "Fly" }] } })", "no method \"Fly\""},
        {R"("children": { "Inner": "t/SELF" })", "would contain itself"},
        {R"("extends": "t/SELF")", "extends itself"},
        {R"("extends": "t/../../outside")", "not a path inside the asset folder"},
        {R"("layer": 40)", "from 0 to 31"},
    };
    int number = 0;
    for (auto [body, message] : cases) {
        const std::string name = "broken" + std::to_string(++number);
        std::string text = "{\n" + std::string(body) + "\n}";
        // Lets a template name itself: the fifteenth case is written to t/broken15.json and nests
        // "t/broken15".
        if (const size_t self = text.find("SELF"); self != text.npos) text.replace(self, 4, name);
        folder.Write("t/" + name + ".json", text);
        // The second attempt must fail just like the first, so a failed load may not leave a
        // half-built object behind to be found.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT([&] { Assets::LoadObject("t/" + name); },
                        ThrowsMessage<ContentError>(
                            testing::AllOf(testing::StartsWith("t/" + name + ".json:2: "), HasSubstr(message))));
        }
    }
    EXPECT_THROW(Assets::LoadObject("/etc/passwd"), ContentError);
}

TEST_F(Content, AssetsExtendReferInCirclesAndClone) {
    folder.Write("a/one.json",
                 R"({ "$type": "ProbeAsset", "numbers": [1, 2], "names": { "7": "x" }, "next": "a/two" })");
    // The type comes from a/one as well. A list replaces the inherited one, giving 3 alone, while
    // a map is merged into it, giving 7 and then 2.
    folder.Write("a/two.json", R"({ "extends": "a/one", "numbers": [3], "names": { "2": "y" }, "next": "a/one" })");
    ProbeAsset& one = Assets::Load<ProbeAsset>("a/one");
    // Loading must end although the two assets refer to each other, and lead back to the same
    // object.
    EXPECT_EQ(one.next->next.Get(), &one);

    const ProbeAsset& copy = Clone(*one.next);
    EXPECT_EQ(copy.Name(), "two");
    EXPECT_EQ(copy.enables, 1);
    EXPECT_THAT(copy.numbers, ElementsAre(3));
    EXPECT_THAT(std::vector(copy.names.begin(), copy.names.end()), ElementsAre(std::pair(7, "x"), std::pair(2, "y")));
}

TEST_F(Content, AsynchronousLoadsReportInALaterFrame) {
    folder.Write("a/one.json", R"({ "$type": "ProbeAsset" })");
    AssetReference good("a/one"), missing("a/none"), dropped("a/one");
    std::vector<LoadStatus> reports;
    const auto report = [&](const AssetLoad& load) { reports.push_back(load.Status()); };
    for (AssetReference* reference : {&good, &missing, &dropped}) reference->LoadAsync().OnCompleted(report);
    // Released before any frame has run, so its listener stays silent; a report from it would make
    // four in the list below.
    dropped.ReleaseAsset();
    EXPECT_EQ(good.GetAsset(), nullptr);

    engine.RunFrame();
    // A listener added to a load that has already finished is still told, which gives the third
    // report.
    good.Handle().OnCompleted(report);
    engine.RunFrame();
    EXPECT_THAT(reports, ElementsAre(LoadStatus::Succeeded, LoadStatus::Failed, LoadStatus::Succeeded));
    EXPECT_NE(good.GetAsset<ProbeAsset>(), nullptr);
    EXPECT_EQ(engine.TakeErrors("a/none"), 1);
}

TEST_F(Content, ASceneLoadWaitsForActivationAndSparesKeptObjects) {
    folder.Write("s/first.json", R"({ "children": { "Old": {}, "Kept": {} } })");
    folder.Write("s/second.json", R"({ "children": { "A": { "components": { "Probe": { "other": "../B" } } },
        "B": { "components": { "Probe": {} } } } })");
    Scene::Load(0);
    Scene::FindByName("Kept")->KeepAcrossScenes();
    const auto load = Scene::LoadAsync(1);
    // Holds the finished load back: the old scene stays through three frames until activation is
    // allowed.
    load->allowActivation = false;
    engine.RunFrames(3);
    EXPECT_NE(Scene::FindByName("Old"), nullptr);

    load->allowActivation = true;
    engine.RunFrame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scene::FindByName("Old"), nullptr);
    // Kept from the first scene, and A and B from the second.
    EXPECT_EQ(Scene::Roots().size(), 3u);
    EXPECT_EQ(&Scene::FindFirst<Probe>()->other->GetSceneObject(), Scene::FindByName("B"));
}

}  // namespace
}  // namespace Varkel
