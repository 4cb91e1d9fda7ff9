#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class BaseLevelPlayer;
class BaseMenu;
class MenuManager;
}  // namespace Varkel

namespace Varkel::Playtest {

/// The errors and warnings logged from the start of a run, kept until a report takes them: also those of a boot that
/// only prepares a save, and those logged before any game runs. A line is printed unless it is already waiting.
class RunLog {
public:
    RunLog();

    /// Since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

private:
    void Keep(Log::Level level, const std::string& line);

    std::vector<std::string> _errors, _warnings;
    Log::Listener _listener;
};

/// What a run's next frame throws once a signal has asked it to stop, so that it ends as it would otherwise: its
/// temporary folder goes with it. No error of the game's, so that nothing on the way takes it for one.
struct Interruption : std::runtime_error {
    explicit Interruption(int signal);

    /// From now on an interrupt, a hang-up or a request to terminate stops the run at its next frame, and a write to a
    /// reader that has gone fails instead of killing the run.
    static void Arm();

    int signal;
};

struct Options {
    /// Where the sessions' lines go; it outlives them.
    RunLog* log = nullptr;
    int seed = 1;
    int fps = 60;
    Vector2Int size{540, 960};
    std::filesystem::path dataFolder;
    /// Where pictures go; empty for none.
    std::filesystem::path shotFolder;
};

/// One run of the real game on an injected clock. Its one pointer is the only way to act on the game.
class Session {
public:
    explicit Session(const Options& options);

    void RunFrame();
    void RunSeconds(float seconds);
    float FrameSeconds() const { return 1.f / _options.fps; }
    /// Seconds of play so far, whatever the game's time scale.
    double Now() const { return Time::RealNow(); }
    /// What the last frame cost, without drawing.
    double LastFrameMilliseconds() const { return _lastFrameMilliseconds; }

    /// Positions are pixels from the bottom left. The game sees each of these in the next frame.
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    /// Takes a tenth of a second.
    void Tap(Vector2 position);
    bool IsPressed() const { return _isPressed; }
    Vector2 Pointer() const { return _pointer; }
    Vector2 ScreenSize() const { return _options.size; }

    /// Null until the game has booted.
    MenuManager* Flow();
    /// Null unless a level is running.
    BaseLevelPlayer* Player();

    void SavePicture(const std::filesystem::path& file);
    /// The errors and warnings logged, and the analytics events sent, since the last call.
    std::vector<std::string> TakeErrors() { return _options.log->TakeErrors(); }
    std::vector<std::string> TakeWarnings() { return _options.log->TakeWarnings(); }
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }
    /// The draw calls of each picture saved since the last call.
    std::vector<int> TakeDrawCalls() { return std::exchange(_drawCalls, {}); }
    /// The draw calls of the menu and HUD layer in each picture of a menu since the last call.
    std::vector<int> TakeMenuDrawCalls() { return std::exchange(_menuDrawCalls, {}); }

    Event<> afterFrame;

private:
    EngineSettings MakeSettings() const;
    void TakeDueShots();

    Options _options;
    std::vector<std::string> _events;
    std::vector<int> _drawCalls, _menuDrawCalls;
    Engine _engine;

    Ref<MenuManager> _flow;
    Vector2 _pointer;
    bool _isPressed = false;
    double _lastFrameMilliseconds = 0;
    Ref<BaseMenu> _pictured;
};

}  // namespace Varkel::Playtest
