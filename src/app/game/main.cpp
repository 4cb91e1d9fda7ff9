/*
 * Runs the game: the command line fills the engine's and the window's settings, then the window,
 * the sound device and the first scene are opened and frames run until the window closes or the
 * game asks to quit. The frame loop measures real time for the engine and sleeps to hold its
 * target rate.
 */
#include <chrono>
#include <random>
#include <thread>

#include "app/size_option.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/rumble.h"
#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"

namespace Varkel {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// The display's refresh may hold a frame for longer than the target rate does.
void RunFrames(Engine& engine, Graphics& graphics) {
    Clock::time_point last = Clock::now(), due = last;
    while (graphics.PumpWindow() && !engine.QuitRequested()) {
        const Clock::time_point now = Clock::now();
        // Passes the time since the last frame began and stores this one's start in the same step;
        // the first frame gets almost zero.
        engine.RunFrame(Seconds(now - std::exchange(last, now)).count());
        if (engine.targetFrameRate <= 0) continue;
        // Oversleeping is made up for in the next frame; a slow frame is not.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / engine.targetFrameRate, Clock::now());
        // At 50 frames a second, waking 2 ms late leaves the next wait 2 ms shorter, whereas a 30
        // ms frame moves `due` up to now and does not wait.
        std::this_thread::sleep_until(due);
    }
}

void Play(EngineSettings settings, const WindowOptions& window) {
    if (settings.dataFolder.empty()) settings.dataFolder = UserDataFolder("kolvark");
    settings.seed = static_cast<int>(std::random_device()());
    Engine engine(settings);
    Graphics& graphics = Engine::Get<Graphics>();
    graphics.OpenWindow(window);
    Engine::Get<AudioSystem>().OpenDevice();
    Engine::Get<Rumble>();

    Scene::Load(0);
    RunFrames(engine, graphics);
    Scene::NotifyPause(true);  // A phone pauses a game before it ends it.
}

}  // namespace
}  // namespace Varkel

int main(int argc, char** argv) {
    Varkel::EngineSettings settings;
    Varkel::WindowOptions window{.title = "Kolvark"};

    CLI::App app("Steer a giant flying hand. The mouse is your finger.", "kolvark");
    app.set_version_flag("--version", "kolvark " KOLVARK_VERSION);
    app.add_option("--data", settings.dataFolder, "Where saved games are kept (your data folder)")->type_name("DIR");
    Varkel::AddSizeOption(app, window.size);
    app.add_flag("--dev", settings.development, "Turn on the development shortcuts");
    CLI11_PARSE(app, argc, argv);

    // An exception leaves `Play` first, so the engine is already destroyed when the message is
    // logged.
    try {
        Varkel::Play(settings, window);
    } catch (const std::exception& error) {
        Varkel::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
