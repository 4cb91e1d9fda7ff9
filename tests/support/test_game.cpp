/*
 * Boots a scene and plays it through its menus, mostly by running frames until a condition holds
 * and throwing when it does not. Actions end in `Settle`, so a test can go straight on to the next
 * one. Analytics are checked by reading back the event file that the engine writes.
 */
#include "support/test_game.h"

#include <fstream>

#include "platform/base/text.h"
#include "platform/services/event_sink.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {
namespace {

EngineSettings SettingsOf(const TestGame::Options& options) {
    EngineSettings settings = options.settings;
    settings.scenes = {options.scene};
    return settings;
}

std::vector<Json> ReadEvents(std::string_view key, std::string_view value) {
    std::vector<Json> events;
    // Read afresh at each call, so the result includes what has been written since the last one.
    std::ifstream file(Engine::Get<EventSink>().Path());
    for (std::string line; std::getline(file, line);) {
        Json event = Json::Parse(line);
        if (event.At(key).AsString() == value) events.push_back(std::move(event));
    }
    return events;
}

}  // namespace

TestGame::TestGame(Options options) : TestEngine(SettingsOf(options)), _beforeBoot(std::move(options.beforeBoot)) {
    Boot();
}

void TestGame::Restart() {
    TestEngine::Restart();
    Boot();
}

void TestGame::Boot() {
    // Must come after the engine exists and before the scene loads, so that what it sets is there
    // when the scene's objects start.
    if (_beforeBoot) _beforeBoot();
    Scene::Load(0);
    // Looked up on every boot, for a restart ends the engine that held the earlier context.
    _context = Scene::FindFirst<AGameContext>();
    Await([this] { return Context().GetMenuManager() != nullptr; }, "the flow controller");
    Settle();
}

void TestGame::Await(const std::function<bool()>& done, std::string_view what, float timeoutSeconds) {
    if (RunUntil(done, timeoutSeconds)) return;
    // Lists what can be tapped at the time, which often shows which screen the game is stuck on.
    throw InvalidOperationError(
        fmt::format("Waited in vain for {}. Can be tapped: {}", what, Join(TestPointer::PressablePaths(), ", ")));
}

void TestGame::Settle() {
    int framesAtRest = 0;
    // Needs three checks in a row with the top menu ready, thus two frames between them; one check
    // that fails sets the count back to 0.
    Await([&] { return (framesAtRest = Flow().IsTopAndReady(Flow().TopMenu()) ? framesAtRest + 1 : 0) > 2; },
          "the flow to settle");
}

void TestGame::Tap(std::string_view pathEnd) {
    // Waits first, since a button may still be blocked or not yet shown.
    Await([&] { return TestPointer::CanTap(pathEnd); }, pathEnd);
    finger.Tap(pathEnd);
    Settle();
}

void TestGame::OpenLevel(LevelId id) {
    Settle();
    Flow().TryOpenLevel(id);
    Settle();
}

void TestGame::Win(float score, int challenge) {
    Player().SetScore(score);
    Player().SetLevelChallenge(challenge);
    Player().FinishGame(true, 0);
    // Without this wait, `Settle` could find the flow still at rest on the level and return before
    // its end has begun.
    Await([this] { return Flow().IsBusy(); }, "the level to end");
    Settle();
}

std::string TestGame::TextOf(std::string_view pathEnd) {
    for (const Label* label : Scene::FindAll<Label>()) {
        // The slash put before both sides makes whole names match: "Button" finds "Menu/Button"
        // but not "Menu/BigButton".
        if (("/" + label->GetSceneObject().Path()).ends_with(fmt::format("/{}", pathEnd))) return label->Text();
    }
    throw ArgumentError(fmt::format("No label \"{}\" is shown.", pathEnd));
}

std::vector<Json> TestGame::Events(std::string_view name) {
    return ReadEvents("event", name);
}

std::vector<std::string> TestGame::EventNames(std::string_view service) {
    std::vector<std::string> names;
    for (const Json& event : ReadEvents("service", service)) names.push_back(event.At("event").AsString());
    return names;
}

}  // namespace Varkel
