#include "playtest/session.h"

#include <chrono>

#include "flow/menus/base_menu.h"
#include "flow/menus/menu_manager.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "platform/services/event_sink.h"

namespace Varkel::Playtest {
namespace {

constexpr float kTapSeconds = 0.1f;

}  // namespace

Session::Session(const Options& options)
    : _options(options),
      _listener([this](Log::Level level, const std::string& line) {
          if (level != Log::Level::Error) return;
          if (!std::ranges::count(_errors, line)) Log::Print(level, line);
          _errors.push_back(line);
      }),
      _engine(MakeSettings()) {
    Engine::Get<Screen>().SetSize(options.size);
    Engine::Get<EventSink>().recorded.Add([this](std::string_view service, std::string_view event) {
        if (service == "grindle") _events.emplace_back(event);
    });
    Scene::Load(0);
}

void Session::RunFrame() {
    const auto start = std::chrono::steady_clock::now();
    _engine.RunFrame(FrameSeconds());
    _lastFrameMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!_options.shotFolder.empty()) TakeDueShots();
    afterFrame();
}

void Session::RunSeconds(float seconds) {
    for (int frames = std::max(1, RoundToInt(seconds * _options.fps)); frames > 0; --frames) RunFrame();
}

void Session::Press(Vector2 position) {
    Release();
    _isPressed = true;
    Engine::Get<Input>().PressPointer(_pointer = position);
}

void Session::Move(Vector2 position) {
    Engine::Get<Input>().MovePointer(_pointer = position);
}

void Session::Release() {
    if (std::exchange(_isPressed, false)) Engine::Get<Input>().ReleasePointer(_pointer);
}

void Session::Tap(Vector2 position) {
    Press(position);
    RunSeconds(kTapSeconds);
    Release();
    RunFrame();
}

MenuManager* Session::Flow() {
    if (!_flow) _flow = Scene::FindFirst<MenuManager>();
    return _flow.Get();
}

BaseLevelPlayer* Session::Player() {
    BaseLevelPlayer* player = Flow() ? Flow()->CurrentPlayer() : nullptr;
    return player && player->IsLevelStarted() ? player : nullptr;
}

void Session::SavePicture(const std::filesystem::path& file) {
    Graphics& graphics = Engine::Get<Graphics>();
    if (!graphics.HasWindow()) graphics.OpenWindow({.size = _options.size, .isShown = false});
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    graphics.Capture().SavePng(file);
    _drawCalls.push_back(graphics.GetStatistics().drawCalls);
}

EngineSettings Session::MakeSettings() const {
    // Midwinter, so that the seasonal event is on.
    const auto calendar = [] { return DateTime::From(2027, 1, 15, 12).AddSeconds(Time::RealNow()); };
    return {.dataFolder = _options.dataFolder, .seed = _options.seed, .calendar = calendar};
}

void Session::TakeDueShots() {
    const auto save = [&](std::string_view what) {
        const std::string level = Flow() ? Flow()->LastOpenedLevelName() : "";
        SavePicture(_options.shotFolder / fmt::format("{:07.2f}_{}{}.png", Now(), level, what));
    };
    if (Time::FrameCount() % _options.fps == 0) save("");

    BaseMenu* top = Flow() ? Flow()->TopMenu() : nullptr;
    if (!top || _pictured == top || !Flow()->IsTopAndReady(top)) return;
    _pictured = top;
    save("_" + top->GetSceneObject().Name());
    _menuDrawCalls.push_back(Engine::Get<Graphics>().GetStatistics().canvasDrawCalls);
}

}  // namespace Varkel::Playtest
