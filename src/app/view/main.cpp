/*
 * Draws one template, mesh or material into a PNG without showing a window. The command line fills
 * a `Shoot`, `Photograph` stages and draws it, and the resulting bitmap is saved and followed by a
 * line of drawing statistics. Options write to their targets by reference, so the targets are
 * declared before the parser and outlive the parse.
 */
#include "app/size_option.h"
#include "app/view/studio.h"
#include "platform/base/log.h"
#include "platform/render/graphics.h"

namespace Varkel {
namespace {

void AddPointOption(CLI::App& app, const std::string& name, std::optional<Vector3>& point, const std::string& help) {
    // The optional stays empty unless the option is given, which is how the studio tells a chosen
    // point from its own framing.
    const auto store = [&point](const std::array<float, 3>& xyz) { point = Vector3(xyz[0], xyz[1], xyz[2]); };
    app.add_option_function<std::array<float, 3>>(name, store, help)->delimiter(',')->type_name("X,Y,Z");
}

void AddOptions(CLI::App& app, Shoot& shoot) {
    app.add_option("subject", shoot.subject, "A template, mesh or material by path, or a template as JSON")->required();
    AddSizeOption(app, shoot.size);
    app.add_option("--seconds", shoot.seconds, "Let the scene run for this long first")->check(CLI::Range(0.0, 600.0));
    app.add_option("--play", shoot.states, "Animator states to play");
    app.add_option("--show", shoot.shown, "Children to switch on, by name or path");
    app.add_option("--hide", shoot.hidden, "Children to switch off");
    app.add_flag("--scripts", shoot.keepScripts, "Keep the game's behaviours, most of which need a level");
    app.add_flag("--particles", shoot.playParticles, "Play every particle system");
    app.add_flag("--no-floor", shoot.noFloor, "Leave out the floor");
    app.add_option("--yaw", shoot.yaw, "0 looks along +z, as the player does; 180 into a figure's face (25)");
    app.add_option("--pitch", shoot.pitch, "Degrees to look down (25)");
    app.add_option("--zoom", shoot.zoom, "Above 1 comes closer")->check(CLI::PositiveNumber);
    app.add_option("--focus", shoot.focus, "Frame only this child");
    AddPointOption(app, "--camera", shoot.camera, "Stand here, with a 60 degree lens");
    AddPointOption(app, "--target", shoot.target, "Look at this point");
    app.add_option("--turns", shoot.turns, "Take pictures from so many sides")->check(CLI::Range(1, 8));
    // With both options at their limits the sheet holds 12 * 8 = 96 pictures.
    app.add_option("--frames", shoot.frames, "Take so many pictures, spread over --seconds")->check(CLI::Range(1, 12));
}

}  // namespace
}  // namespace Varkel

int main(int argc, char** argv) {
    using namespace Varkel;
    Shoot shoot;
    // A folder apart from the game's usual one, so that scripts kept with `--scripts` do not write
    // into a player's saved games.
    EngineSettings settings{.dataFolder = std::filesystem::temp_directory_path() / "kolvark-view"};
    std::filesystem::path out = "view.png";

    CLI::App app("Draws a piece of content into a PNG, with sun, sky and floor supplied.", "kolvark-view");
    AddOptions(app, shoot);
    app.add_option("-o,--out", out, "The file to write (view.png)");
    app.add_option("--assets", settings.assetFolder, "Another asset folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    int errors = 0;
    // An error that is logged without being thrown also makes the program fail. The listener
    // outlives the `try`, so the message logged in the handler is counted too and needs no return
    // of its own.
    const Log::Listener counter([&](Log::Level level, const std::string& message) {
        errors += level == Log::Level::Error;
        Log::Print(level, message);
    });
    try {
        const Engine engine(settings);
        Graphics& graphics = Engine::Get<Graphics>();
        // The window and the cells of the sheet share `shoot.size`, which `Paste` relies on to
        // place each capture.
        graphics.OpenWindow({.size = shoot.size, .isShown = false});
        Photograph(shoot).SavePng(out);
        const Graphics::Statistics& statistics = graphics.GetStatistics();
        fmt::print("{}: {} draw calls, {} triangles\n", out.string(), statistics.drawCalls, statistics.triangles);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
