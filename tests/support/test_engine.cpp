/*
 * Runs an engine frame by frame under a test's control, with a calendar that moves by the same
 * frame length, while a log listener gathers errors. The log is a base class of the engine's
 * owner, so it outlives the engine and also hears errors logged while that shuts down.
 */
#include "support/test_engine.h"

namespace Varkel {
namespace {

constexpr int64_t kStartOfTests = 1'781'524'800;  // Noon on 15 June 2026.

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

TestLog::TestLog()
    : _listener([this](Log::Level level, const std::string& line) {
          _lines.push_back(line);
          if (level == Log::Level::Error) _errors.push_back(line);
      }) {}

TestLog::~TestLog() {
    // Only neighbouring repeats are merged, so an error logged on every frame is shown once, but
    // A, A, B, A still gives three.
    _errors.erase(std::unique(_errors.begin(), _errors.end()), _errors.end());
    constexpr size_t kMostShown = 10;
    for (const std::string& error : _errors | std::views::take(kMostShown))
        ADD_FAILURE() << "Unexpected error: " << error;
}

int TestLog::TakeErrors(std::string_view text) {
    // Claimed errors leave only the error list; `Count` still finds their lines.
    return static_cast<int>(std::erase_if(_errors, Containing(text)));
}

int TestLog::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_lines, Containing(text)));
}

TestEngine::TestEngine(EngineSettings settings)
    : now(DateTime::FromUnixSeconds(kStartOfTests)), _settings(std::move(settings)) {
    if (_settings.dataFolder.empty()) _settings.dataFolder = _dataFolder.path;
    // Reads `now` at each call, so a date that a test sets later takes effect at once.
    if (!_settings.calendar) _settings.calendar = [this] { return now; };
    _engine.emplace(_settings);
}

void TestEngine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The date moves first, so the frame already sees its new time.
        now = now + TimeSpan::FromSeconds(frameSeconds);
        _engine->RunFrame(frameSeconds);
    }
}

void TestEngine::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / frameSeconds));
}

bool TestEngine::RunUntil(const std::function<bool()>& done, float timeoutSeconds) {
    // The condition is checked before the first frame and again after the last: 10 s at 60 frames
    // a second allows 600 frames.
    for (int left = RoundToInt(timeoutSeconds / frameSeconds); !done(); --left) {
        if (left <= 0) return false;
        RunFrame();
    }
    return true;
}

void TestEngine::Restart() {
    // emplace destroys the old engine before it builds the new one, so the two never share the
    // data folder.
    _engine.emplace(_settings);
}

SceneObject& TestEngine::SpawnObject(std::string_view pathOrJson, std::optional<Vector3> position) {
    const auto& original =
        dynamic_cast<SceneObject&>(pathOrJson.starts_with('{') ? Assets::LoadInline(Json::Parse(pathOrJson, "test"))
                                                               : Assets::LoadObject(pathOrJson));
    // A given position replaces the template's, but its rotation is kept.
    return position ? Instantiate(original, *position, original.GetTransform().Rotation()) : Instantiate(original);
}

}  // namespace Varkel
