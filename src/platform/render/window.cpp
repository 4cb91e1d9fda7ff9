/*
 * Opens an SDL window with its OpenGL ES context, shown or hidden, passes its events on and finds
 * the user's folder. The constructor puts the steps that must succeed through `require`, which
 * closes what was opened and throws. The order matters: hints come before video starts, and
 * context attributes before the window is created. Each event that concerns the window goes to the
 * scene first and then, like the rest, to the input.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/input/sdl_input.h"
#include "platform/scene/scene.h"

namespace Varkel {
namespace {

constexpr int kSmallestSide = 160;

/// SDL falls back on these when it finds no display, and the player would wait for a window that never comes.
bool HasNoDisplay() {
    // Call only once video has started: before that SDL returns null, from which a `string_view`
    // cannot be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment variable was asked for, so it does not count as a missing
    // display.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

void NotifyScene(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Scene::NotifyFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Scene::NotifyFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return Scene::NotifyPause(true);
        case SDL_WINDOWEVENT_RESTORED: return Scene::NotifyPause(false);
    }
}

}  // namespace

Window::Window(const WindowOptions& options) : _isShown(options.isShown) {
    const auto require = [&](bool succeeded) {
        if (succeeded) return;
        // Copied before `Close`, whose SDL calls could replace the message. `Close` is called by
        // hand because a constructor that throws never gets its destructor run.
        const std::string reason = SDL_GetError();
        Close();
        throw NotSupportedError(fmt::format("Cannot open a window with OpenGL ES 3.1: {}", reason));
    };

    // Where GLX finds no driver it ends the process; EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Asks the window manager to leave its compositor running.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!_isShown) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // SDL then leaves the interrupt and terminate signals alone instead of turning them into
        // quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    // `SDL_SetError` always returns -1, so this comparison is false and `require` throws with the
    // text just set.
    if (_isShown && HasNoDisplay()) require(SDL_SetError("there is no display") == 0);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene has a target of its own.

    const Uint32 flags =
        SDL_WINDOW_OPENGL | (_isShown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, flags);
    require(_window);
    _context = SDL_GL_CreateContext(_window);
    require(_context);
    if (!_isShown) return;
    SDL_SetWindowMinimumSize(_window, kSmallestSide, kSmallestSide);
    // Makes `Swap` wait for the display's refresh, where the driver supports it.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Close();
}

void Window::Close() {
    // The context goes before its window, and both before the video system they came from. Either
    // may be null when the constructor gave up early.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

bool Window::PumpEvents() {
    bool isOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Once false it stays false, while the events after the quit are still handed on.
        isOpen &= event.type != SDL_QUIT;
        if (event.type == SDL_WINDOWEVENT) NotifyScene(event.window);
        Vector2Int points;
        SDL_GetWindowSize(_window, &points.x, &points.y);
        // Both sizes go along because mouse positions come in points and drawing is in pixels: 540
        // points may be 1080 pixels.
        SubmitSdlEvent(event, points, PixelSize());
    }
    return isOpen;
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

std::filesystem::path UserDataFolder(const std::string& name) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, name.c_str()), SDL_free);
    if (!folder) throw IoError(fmt::format("Cannot make a folder for saved games: {}", SDL_GetError()));
    // The path copies the characters before `folder` frees them.
    return folder.get();
}

}  // namespace Varkel

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded: once it is unloaded, the leak checker takes all that it held for leaks of ours.
extern "C" int dlclose(void*) noexcept {
    // Reports success without unloading, for whichever library was to be closed.
    return 0;
}
#endif
