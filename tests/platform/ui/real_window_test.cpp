/*
 * Sends real mouse and keyboard input to the engine's window, on an X server started for each
 * test. Send has xdotool act on the window with the expected title, so a test opens that first.
 * Eventually then runs frames until the effect shows, as input from another process arrives at no
 * fixed moment.
 */
#include <gmock/gmock.h>

#include <signal.h>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "support/test_menu.h"

namespace Varkel {
namespace {

/// An X server of its own, which the window system uses for as long as this lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // The shell prints its own process id and then becomes Xvfb by exec, so the id is the
        // server's. Xvfb adds its display number once it is ready, and the read below waits for
        // that.
        _server = popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1024x1024x24 -nolisten tcp 2>/dev/null", "r");
        int number = 0;
        if (std::fscanf(_server, "%d %d", &_process, &number) != 2) throw IoError("Cannot start Xvfb.");
        Replace("DISPLAY", fmt::format(":{}", number));
        Replace("SDL_VIDEODRIVER", "x11");
    }

    ~VirtualDisplay() {
        for (const auto& [name, value] : _replaced) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        // pclose waits for the process to end, so the server has to be told to stop first.
        kill(_process, SIGTERM);
        pclose(_server);
    }

private:
    void Replace(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        // Copied before setenv can invalidate the pointer; nullopt marks a variable to unset
        // again.
        _replaced.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

    FILE* _server = nullptr;
    int _process = 0;
    std::vector<std::pair<const char*, std::optional<std::string>>> _replaced;
};

/// The display comes first among the bases, so that it outlives the engine's window.
class RealWindow : private VirtualDisplay, public MenuTest {
protected:
    /// Runs xdotool commands, in which %1 is the game's window.
    static void Send(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool search --sync --name '^Pointer test$' " + commands).c_str()), 0);
    }

    static std::string MoveTo(Vector2 position) {
        // xdotool counts y from the top, the engine from the bottom: at a height of 480, y 455
        // becomes 25.
        const int fromTop = Engine::Get<Screen>().Height() - RoundToInt(position.y);
        return fmt::format("mousemove --window %1 {} {} ", RoundToInt(position.x), fromTop);
    }

    bool Eventually(const std::function<bool()>& done) {
        // Gives up after ten seconds or more. The condition is asked once more at the end, so it
        // must not change anything.
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Engine::Get<Graphics>().PumpWindow();
            engine.RunFrame();
        }
        return done();
    }
};

TEST_F(RealWindow, TheMouseClicksAndDragsAlsoAfterAResize) {
    Engine::Get<Graphics>().OpenWindow({.title = "Pointer test", .size = {270, 480}, .samples = 1});
    Show(R"("B": { "extends": "templates/ui/icon_button", "rect": { "anchor": "TopRight", "position": [-100, -100] } },
            "List": { "extends": "templates/ui/scroll_view", "children": { "Content/Row": { "rect": { "size": [0, 5000] } } } })");
    int clicks = 0;
    Get<Button>("B").onClick.Add([&] { ++clicks; });

    for (const Vector2Int& size : {Vector2Int(270, 480), Vector2Int(480, 640)}) {
        Send(fmt::format("windowmove %1 0 0 windowsize %1 {} {}", size.x, size.y));
        // MoveTo flips by the screen's height, so the new size has to have arrived first.
        ASSERT_TRUE(Eventually([&] { return Engine::Get<Screen>().Size() == Vector2(size); }));
        const float pixelsPerUnit = float(size.y) / 1920;

        clicks = 0;
        Send(MoveTo(Vector2(size) - 100 * pixelsPerUnit) + "click 1");
        EXPECT_TRUE(Eventually([&] { return clicks == 1; }));

        Get<ScrollView>("List").SetNormalizedPosition({0, 1});
        const Vector2 middle = Vector2(size) / 2.f;
        // 240 units are 60 pixels in the first round and 80 in the second, both whole, so rounding
        // does not upset the comparison.
        Send(MoveTo(middle) + "mousedown 1 " + MoveTo(middle + Vector2(0, 240 * pixelsPerUnit)));
        EXPECT_TRUE(Eventually([&] { return std::abs(Get<RectTransform>("Content").AnchoredPosition().y - 240) < 1; }));
        Send("mouseup 1");
        EXPECT_TRUE(Eventually([] { return !Engine::Get<Input>().PointerHeld(); }));
    }
}

TEST_F(RealWindow, KeysReachTheGameOnlyInDevelopment) {
    Engine::Get<Graphics>().OpenWindow({.title = "Pointer test", .size = {270, 480}, .samples = 1});
    Input& input = Engine::Get<Input>();
    for (const bool development : {false, true}) {
        input.SetKeyboardEnabled(development);
        // Window 0 has xdotool press the key as a keyboard would, for whichever window has the
        // focus.
        Send("windowfocus --sync %1 keydown --window 0 k");
        // Typed text comes through either way and proves that the key press arrived, so that
        // KeyHeld is not judged too early.
        ASSERT_TRUE(Eventually([&] { return !input.TypedText().empty(); }));
        EXPECT_EQ(input.KeyHeld(Key::K), development);
        Send("keyup --window 0 k");
        Engine::Get<Graphics>().PumpWindow();
        engine.RunFrames(2);
    }
}

}  // namespace
}  // namespace Varkel
