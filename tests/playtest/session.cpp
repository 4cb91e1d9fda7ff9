/*
 * Drives the engine frame by frame for a scripted or automated run. Taps and waits all come down
 * to RunFrame, which checks for a stop signal, times the engine's frame, takes the pictures that
 * are due and then calls afterFrame. What the log, the event sink and the captures report piles up
 * in vectors until a caller takes it.
 */
#include "playtest/session.h"

#include <chrono>
#include <csignal>

#include "flow/menus/base_menu.h"
#include "flow/menus/menu_manager.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "platform/services/event_sink.h"

namespace Varkel::Playtest {
namespace {

constexpr float kTapSeconds = 0.1f;

// Written by the signal handler, hence the type, and read by RunFrame. Nothing resets it, so once
// it is set any later frame throws as well.
volatile std::sig_atomic_t stopSignal = 0;

}  // namespace

Interruption::Interruption(int signal)
    : std::runtime_error(fmt::format("Stopped by signal {}.", signal)), signal(signal) {}

void Interruption::Arm() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int caught) { stopSignal = caught; });
    std::signal(SIGPIPE, SIG_IGN);
}

RunLog::RunLog() : _listener([this](Log::Level level, const std::string& line) { Keep(level, line); }) {}

void RunLog::Keep(Log::Level level, const std::string& line) {
    if (level == Log::Level::Info) return;
    std::vector<std::string>& lines = level == Log::Level::Error ? _errors : _warnings;
    // Looked up before the line is added, so a repeat is stored but not printed. Once the lines
    // have been taken, the same text prints again.
    if (!std::ranges::count(lines, line)) Log::Print(level, line);
    lines.push_back(line);
}

// Members are built in the order of their declaration: `_options` has to precede `_engine`,
// because MakeSettings reads it.
Session::Session(const Options& options) : _options(options), _engine(MakeSettings()) {
    if (!_options.log) throw ArgumentError("A session needs the run's log.");
    Engine::Get<Screen>().SetSize(options.size);
    // Added before the scene loads, so that events sent while it loads are caught too.
    Engine::Get<EventSink>().recorded.Add([this](std::string_view service, std::string_view event) {
        if (service == "grindle") _events.emplace_back(event);
    });
    Scene::Load(0);
}

void Session::RunFrame() {
    if (stopSignal) throw Interruption(stopSignal);
    const auto start = std::chrono::steady_clock::now();
    _engine.RunFrame(FrameSeconds());
    // Taken before any picture is saved, so the cost of pictures stays out of it.
    _lastFrameMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!_options.shotFolder.empty()) TakeDueShots();
    afterFrame();
}

void Session::RunSeconds(float seconds) {
    // At 60 fps, 0.5 seconds is 30 frames. 0.004 seconds rounds to 0 and still runs one.
    for (int frames = std::max(1, RoundToInt(seconds * _options.fps)); frames > 0; --frames) RunFrame();
}

void Session::Press(Vector2 position) {
    // A second press without a release first lets go at the old position.
    Release();
    _isPressed = true;
    Engine::Get<Input>().PressPointer(_pointer = position);
}

void Session::Move(Vector2 position) {
    Engine::Get<Input>().MovePointer(_pointer = position);
}

void Session::Release() {
    // Does nothing unless the pointer is down, so a spare call is harmless.
    if (std::exchange(_isPressed, false)) Engine::Get<Input>().ReleasePointer(_pointer);
}

void Session::Tap(Vector2 position) {
    Press(position);
    // At 60 fps the pointer stays down for 6 frames, and a seventh shows the game the release.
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
    // The window opens, hidden, with the first picture, so a run without pictures opens none here.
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
    // At 7.5 seconds in a level named "A", the file is "0007.50_A.png". The padding keeps names in
    // order of time up to 9999.99 seconds.
    const auto save = [&](std::string_view what) {
        const std::string level = Flow() ? Flow()->LastOpenedLevelName() : "";
        SavePicture(_options.shotFolder / fmt::format("{:07.2f}_{}{}.png", Now(), level, what));
    };
    // Once per second of frames: at 60 fps, on frames 60, 120 and so on.
    if (Time::FrameCount() % _options.fps == 0) save("");

    BaseMenu* top = Flow() ? Flow()->TopMenu() : nullptr;
    // A menu that stays on top is pictured once, when it is ready. Closing and reopening the same
    // one gives no second picture unless another menu was pictured in between.
    if (!top || _pictured == top || !Flow()->IsTopAndReady(top)) return;
    _pictured = top;
    save("_" + top->GetSceneObject().Name());
    _menuDrawCalls.push_back(Engine::Get<Graphics>().GetStatistics().canvasDrawCalls);
}

}  // namespace Varkel::Playtest
