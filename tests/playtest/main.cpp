/*
 * Reads the command line, runs one of three subcommands against the game and turns its verdict
 * into the exit code. Parsing comes first, so a wrong option or a call for help ends the program
 * before a folder is made. The save folder is settled next, as all three subcommands get it
 * through the same options.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "app/size_option.h"
#include "playtest/commands.h"
#include "support/temporary_folder.h"

int main(int argc, char** argv) {
    using namespace Varkel::Playtest;
    // Without overwriting, a driver chosen in the environment wins, for instance to watch the run
    // in a window.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);

    RunLog log;
    Options options{.log = &log};
    CLI::App app("Plays Kolvark by pointer alone, as fast as it can go.", "kolvark-playtest");
    // Subcommands inherit fallthrough when they are added, so it is set before them; it lets
    // shared options such as --seed follow the subcommand's name.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", options.seed, "Seed of the game and of the player (1)");
    app.add_option("--fps", options.fps, "Frames in a second of play (60)")->check(CLI::Range(10, 1000));
    Varkel::AddSizeOption(app, options.size);
    app.add_option("--data", options.dataFolder, "The save folder (a fresh temporary one)")->type_name("DIR");
    app.add_option("--shots", options.shotFolder, "Save a picture of each second and each menu here")->type_name("DIR");

    std::vector<int> levels{1, 12};
    CLI::App* play = app.add_subcommand("play", "Win a range of levels and report on each");
    // "3-7" is split into 3 and 7, while a lone "3" leaves one element that is both front and
    // back, and so plays just that level.
    play->add_option("--levels", levels, "First and last level (1-12)")
        ->type_name("A-B")
        ->delimiter('-')
        ->expected(1, 2)
        ->check(CLI::PositiveNumber);

    float seconds = 60;
    CLI::App* monkey = app.add_subcommand("monkey", "Tap, hold and drag at random");
    monkey->add_option("--seconds", seconds, "For how long (60)")->check(CLI::NonNegativeNumber);

    std::filesystem::path file;
    CLI::App* script =
        app.add_subcommand("script",
                           "Run a file of: wait SECONDS, press X Y, move X Y, release, tap X Y, tap BUTTON_NAME, shot "
                           "FILE, buttons; X and Y run from 0 to 1, from the bottom left");
    script->add_option("file", file)->required();
    CLI11_PARSE(app, argc, argv);

    Interruption::Arm();
    try {
        // Made only when it is needed: a run that is killed cannot remove it.
        std::optional<Varkel::TemporaryFolder> temporary;
        // Stays empty when a folder was given, so that only a folder made here is removed at the
        // end.
        if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().path;
        // A folder that cannot be made is the game's to cope with, and to report.
        std::error_code error;
        std::filesystem::create_directories(options.dataFolder, error);
        if (error) Varkel::Log::Warning("Cannot make {}: {}", options.dataFolder.string(), error.message());
        if (play->parsed()) return Play(options, levels.front(), levels.back()) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (monkey->parsed()) return Monkey(options, seconds) ? EXIT_SUCCESS : EXIT_FAILURE;
        return RunScript(options, file) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const Interruption& interruption) {
        // Ends by the signal, now that the temporary folder is gone.
        std::signal(interruption.signal, SIG_DFL);
        // Raised again with its default action, so that the parent process sees a death by signal
        // and not an ordinary exit code.
        std::raise(interruption.signal);
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        Varkel::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
