/*
 * Translates SDL window events into calls on `Input`. Mouse and finger positions, which SDL
 * measures from the top left in different units, both become pixels from the bottom left. The
 * calls only queue changes, so nothing here alters what the current frame reads.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace Varkel {
namespace {

Key KeyOf(SDL_Keycode code) {
    // SDL's letter and digit codes run in sequence, as `Key` does: `SDLK_c` is `SDLK_a` + 2 and
    // gives `Key::C`.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + code - SDLK_0);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        default: return Key::None;
    }
}

void SubmitKey(Input& input, const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // SDL sends no text event for these two, so they are typed here, before the keyboard check
    // below can return. Key repeats pass too, so holding backspace goes on deleting.
    if (down && event.keysym.sym == SDLK_BACKSPACE) input.Type("\b");
    if (down && event.keysym.sym == SDLK_RETURN) input.Type("\n");

    const Key key = KeyOf(event.keysym.sym);
    if (key == Key::None || !input.KeyboardEnabled()) return;
    down ? input.PressKey(key) : input.ReleaseKey(key);
}

void SubmitFinger(Input& input, const SDL_TouchFingerEvent& event, Vector2 pixelSize) {
    // A touch pad reports fingers too, but they steer the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. Keeping the low 31 makes the id non-negative, so it never
    // equals `kMouse`.
    const int id = int(event.fingerId & 0x7FFFFFFF);
    // Finger coordinates run from 0 to 1: (0.25, 0.25) on 1000 x 800 pixels becomes (250, 600).
    const Vector2 position = Vector2(event.x, 1 - event.y) * pixelSize;
    if (event.type == SDL_FINGERDOWN) input.PressPointer(position, id);
    if (event.type == SDL_FINGERMOTION) input.MovePointer(position, id);
    if (event.type == SDL_FINGERUP) input.ReleasePointer(position, id);
}

}  // namespace

void SubmitSdlEvent(const SDL_Event& event, Vector2 windowSize, Vector2 pixelSize) {
    Input& input = Engine::Get<Input>();
    // In a window of 400 x 300 points and 800 x 600 pixels, (100, 50) flips to (100, 250) and
    // scales to (200, 500).
    const auto toPixels = [&](int x, int y) { return Vector2(x, windowSize.y - float(y)) * pixelSize / windowSize; };

    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL can also report touches as mouse events under this id; taking them would count
            // one finger twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) input.MovePointer(toPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            const Vector2 position = toPixels(event.button.x, event.button.y);
            event.button.state == SDL_PRESSED ? input.PressPointer(position) : input.ReleasePointer(position);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: SubmitFinger(input, event.tfinger, pixelSize); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: SubmitKey(input, event.key); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_WINDOWEVENT:
            // Without focus the window may not get the releases, and whatever was down would stay
            // held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseEverything();
            break;
        default: break;
    }
}

}  // namespace Varkel
