#pragma once

#include <filesystem>
#include <string>

#include "platform/math/vector.h"

struct SDL_Window;
union SDL_Event;

namespace Varkel {

struct WindowOptions {
    std::string title;
    /// In the desktop's points, of which a fine display shows each as several pixels.
    Vector2Int size{540, 960};
    /// A window that is not shown only provides the GL context, for drawing off screen.
    bool isShown = true;
    /// For multisampling; 1 turns it off.
    int samples = 4;
};

/// The operating system's window and its OpenGL ES 3.1 context, which is current for as long as it lives.
class Window {
public:
    /// Throws `NotSupportedError`, saying what is missing.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool IsShown() const { return _isShown; }
    Vector2Int PixelSize() const;

    /// Hands the waiting events to the game's input. False once the player has closed the window.
    bool PumpEvents();
    /// Shows what has been drawn.
    void Swap();

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _isShown;
};

/// Where the system keeps this user's files for the program `name`; made if need be. Throws `IoError`.
std::filesystem::path UserDataFolder(const std::string& name);

}  // namespace Varkel
