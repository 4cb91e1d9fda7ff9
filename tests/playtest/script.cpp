/*
 * Plays a text script against one session, a command to a line. Text after a '#' is dropped, the
 * rest is split at whitespace, and Run matches the words to a session call. An error gains the
 * file and line number, and ends the script.
 */
#include <sstream>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/ui/pointer/pointer_router.h"
#include "playtest/commands.h"

namespace Varkel::Playtest {
namespace {

float Number(const std::string& word) {
    const std::optional<float> number = TryParseFloat(word);
    if (!number || !std::isfinite(*number)) throw FormatError("\"" + word + "\" is not a number");
    return *number;
}

/// The front-most button whose path ends in `name`.
Vector2 Locate(const std::string& name) {
    // The list is walked from its end to meet the front-most first. The added slash makes whole
    // path parts match: "Play" finds "Menu/Play" and "Play", but not "Menu/Replay".
    const std::vector<Pressable> buttons = Engine::Get<PointerRouter>().Pressables();
    for (const Pressable& button : buttons | std::views::reverse) {
        if (("/" + button.object->Path()).ends_with("/" + name)) return button.position;
    }
    throw InvalidOperationError("no button \"" + name + "\" can be pressed now");
}

void PrintButtons(const Session& session) {
    for (const Pressable& button : Engine::Get<PointerRouter>().Pressables()) {
        // Fractions of the screen, as `tap`, `press` and `move` take them: 270 of 540 pixels
        // prints 0.500.
        const Vector2 place = button.position / session.ScreenSize();
        fmt::print("{} {:.3f} {:.3f}\n", button.object->Path(), place.x, place.y);
    }
}

void Run(Session& session, const std::vector<std::string>& words) {
    // The argument count is part of the match: it tells the two forms of `tap` apart, and makes
    // words[1] and words[2] exist wherever they are read. `words` must not be empty.
    const auto is = [&](std::string_view command, size_t arguments) {
        return words[0] == command && words.size() == arguments + 1;
    };
    const auto point = [&] { return Vector2(Number(words[1]), Number(words[2])) * session.ScreenSize(); };

    if (is("wait", 1)) return session.RunSeconds(Number(words[1]));
    if (is("tap", 1)) return session.Tap(Locate(words[1]));
    if (is("tap", 2)) return session.Tap(point());
    if (is("shot", 1)) return session.SavePicture(words[1]);
    if (is("buttons", 0)) return PrintButtons(session);

    if (is("press", 2)) {
        session.Press(point());
    } else if (is("move", 2)) {
        session.Move(point());
    } else if (is("release", 0)) {
        session.Release();
    } else {
        throw FormatError("this is no command; see --help");
    }
    // These three commands merely hand over input, so one frame runs for the game to see it. The
    // commands above return before this.
    session.RunFrame();
}

}  // namespace

bool RunScript(const Options& options, const std::filesystem::path& file) {
    std::istringstream lines(Files::Read(file));
    Session session(options);
    std::string line;
    // Blank lines count too, so the number agrees with an editor's.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream stream(line.substr(0, line.find('#')));
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        try {
            if (!words.empty()) Run(session, words);
        } catch (const Error& error) {
            throw Error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
    // An error that the game logged fails the script even if all its commands ran.
    return session.TakeErrors().empty();
}

}  // namespace Varkel::Playtest
