/*
 * Boots the real game on a temporary asset folder that links to the real assets and adds a test's
 * own level, catalogue and scene. The folder is filled first, then the game boots from it, and
 * before each boot a hook sets ads, remote values and, the first time only, saved progress. The
 * remaining methods play past the start menu and watch for hints, using the finger and the frame
 * loop of the base classes.
 */
#include "support/test_kolvark.h"

#include "control/camera/camera_controller.h"
#include "control/context/hand_progress.h"
#include "fatalities/station_hint.h"
#include "flow/menus/level_start_menu.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/services/local_ads.h"
#include "platform/services/remote_values.h"
#include "platform/ui/canvas_group.h"

namespace Varkel::Kolvark {
namespace {

// How many entries the test catalogue gets, each naming the same level, so that later level
// numbers exist too.
constexpr int kLevelCount = 40;

std::string LevelFile(std::string_view components) {
    Json file = Json::Parse(R"({ "extends": "levels/base", "components": {
        "floor": { "template": "templates/world/ground", "position": [0, 0, 25], "scale": [60, 1, 80] } } })");
    Json all = file.At("components");
    // The test's components are merged over the default floor, so a test can change the floor by
    // naming it.
    all.Merge(Json::Parse(components, "test"));
    file.Set("components", all);
    return file.Dump();
}

// Goes from general to particular: defaults, then the test's remote values, then its progress and
// last its own hook, so that each can override what came before.
void PrepareEngine(const TestKolvark::Options& options, bool isFirstBoot) {
    Engine::Get<LocalAds>().defaultOutcome = LocalAds::Outcome::Finish;
    // The first free weapon offer points at itself and covers the rest of the start menu, and an offer holds
    // tap-to-play back for a moment: neither unless a test asks.
    Engine::Get<RemoteValues>().Set("free_weapon", 0);
    Engine::Get<RemoteValues>().Set("taptoplay_delay", 0);
    const Json remote = Json::Parse(options.remote, "remote");
    for (const auto& [key, value] : remote.Members()) Engine::Get<RemoteValues>().Set(key, value);
    // Written on the first boot only, so that a restart finds what the game itself saved. A plain
    // start at level 1 writes no file, and the game begins as for a new player.
    if (isFirstBoot && (options.levelNumber != 1 || options.progress)) {
        HandProgressData file("Progress/data");
        auto& progress = dynamic_cast<AGameProgress&>(file.ValueUnsafe());
        // Level numbers count from 1 and indices from 0, so number 3 gives index 2.
        progress.SetNextLevelToPlay(LevelId::New(0, options.levelNumber - 1, 0));
        // Runs after the next level is set, so the callback may choose another one.
        if (options.progress) options.progress(progress);
        file.SaveValue();
    }
    if (options.beforeBoot) options.beforeBoot();
}

TestGame::Options GameOptions(const TestKolvark::Options& options, const std::filesystem::path& assets) {
    // An empty level selects the game's own main scene; any other selects the scene that swaps in
    // the test catalogue.
    TestGame::Options game{.scene = options.level.empty() ? "scenes/main" : "test/main", .settings = options.settings};
    game.settings.assetFolder = assets;
    // The options are copied into the hook because it runs again on each restart, when the
    // caller's may be gone. The flag lives in the hook too, and the exchange hands out true just
    // once.
    game.beforeBoot = [options, isFirstBoot = true]() mutable {
        PrepareEngine(options, std::exchange(isFirstBoot, false));
    };
    return game;
}

}  // namespace

TestAssetFolder::TestAssetFolder(std::string_view level, const Files& files) {
    // A short-lived engine with default settings tells where the real assets are; it has ended
    // before the game's own engine starts.
    for (const auto& entry : std::filesystem::directory_iterator(Engine(EngineSettings()).Settings().assetFolder)) {
        // Links the top-level entries instead of copying them. Writing below a linked folder would
        // reach the real assets, so a test's own files belong in a folder of their own, such as
        // "test".
        std::filesystem::create_symlink(entry.path(), assetFolder.path / entry.path().filename());
    }
    const bool isInline = level.starts_with('{');
    if (isInline) assetFolder.Write("test/level.json", LevelFile(level));
    // A path is used as it is, while inline components are reached through the level file just
    // written.
    const Json levels = Json::Array(std::vector<Json>(kLevelCount, std::string(isInline ? "test/level" : level)));
    assetFolder.Write("test/levels.json", R"({ "extends": "catalogues/levels", "worlds": [)" + levels.Dump() + "] }");
    for (const auto& [path, text] : files) assetFolder.Write(path, text);
    assetFolder.Write("test/main.json", R"({ "extends": "scenes/main", "children": {
        "Context": { "components": { "KolvarkGameContext": { "levelData": "test/levels" } } } } })");
}

TestKolvark::TestKolvark(const Options& options)
    : TestAssetFolder(options.level, options.files),
      TestGame(GameOptions(options, assetFolder.path)),
      LevelTools(static_cast<TestEngine&>(*this)) {}

void TestKolvark::TapToPlay() {
    AwaitMenu<LevelStartMenu>();
    Press();
    finger.Up();
    Settle();
    // A start menu still on top after settling means that the tap did not start the level, so the
    // test stops here and not at some later, less clear point.
    if (Top<LevelStartMenu>()) throw InvalidOperationError("Something on the start menu took the tap.");
}

void TestKolvark::Press() {
    finger.Down(Vector2(Engine::Get<Screen>().Size()) / 2.f);
}

bool TestKolvark::ShowsAHint() const {
    // A hint without a group has nothing to fade and counts as fully shown as soon as its sign is
    // active.
    return std::ranges::any_of(Scene::FindAll<StationHint>(), [](const StationHint* hint) {
        return hint->sign->ActiveInHierarchy() && (!hint->group || hint->group->alpha >= 1);
    });
}

bool TestKolvark::HasAHintUp() const {
    // Leaves the alpha out, so it holds from the moment the sign is active.
    return std::ranges::any_of(Scene::FindAll<StationHint>(),
                               [](const StationHint* hint) { return hint->sign->ActiveInHierarchy(); });
}

testing::AssertionResult TestKolvark::AwaitAHint(float seconds) {
    // Movement counts against a hint only before this time; a view that still moves later is taken
    // to be following the scene.
    constexpr float kFollowingSeconds = 1.4f;
    const Transform& view = Camera::Main()->GetComponentInParent<CameraController>()->GetTransform();
    Pose last = view.GetPose();
    float waited = 0;
    std::optional<float> upWhileMoving;
    const bool shown = RunUntil(
        [&] {
            waited += frameSeconds;
            // Keeps the pose of the previous check and stores the current one, so the movement
            // measured is that of a single frame.
            const Pose before = std::exchange(last, view.GetPose());
            const bool moves =
                Distance(before.position, last.position) > 0.01f || Angle(before.rotation, last.rotation) > 0.1f;
            // A hint fully shown at 0.9 s while the view shifts by 0.05 in that frame is recorded
            // and fails the check; the same at 1.5 s passes. The wait ends on this very check,
            // since the hint is shown.
            if (moves && waited < kFollowingSeconds && ShowsAHint() && !upWhileMoving) upWhileMoving = waited;
            return ShowsAHint();
        },
        seconds);
    // The timeout is reported first, as there is no hint then whose timing could be judged.
    if (!shown) return testing::AssertionFailure() << "no hint in " << seconds << " s";
    if (upWhileMoving)
        return testing::AssertionFailure() << "the hint was up " << *upWhileMoving << " s in, with the view moving";
    return testing::AssertionSuccess();
}

}  // namespace Varkel::Kolvark
