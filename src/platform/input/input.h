#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "platform/input/key.h"
#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace Varkel {

/// The pointers and keys as they stand this frame. Positions are screen pixels from the bottom left.
class Input : public System {
public:
    /// The id of the mouse; fingers count from 0.
    static constexpr int kMouse = -1;

    struct PointerChange {
        /// `Cancel` ends a press without a position, and so without a click.
        enum class Kind { Down, Move, Up, Cancel };
        Kind kind = Kind::Move;
        int id = kMouse;
        Vector2 position;
    };

    /// The primary pointer is the mouse, or the first finger down.
    Vector2 PointerPosition() const { return _position; }
    bool PointerHeld() const { return _primary.has_value(); }
    bool PointerWentDown() const { return _pointerWentDown; }
    bool PointerWentUp() const { return _pointerWentUp; }
    /// What every pointer did since the last frame, in order.
    const std::vector<PointerChange>& PointerChanges() const { return _changes; }

    bool KeyHeld(Key key) const { return _keysHeld[size_t(key)]; }
    bool KeyWentDown(Key key) const { return _keysDown[size_t(key)]; }
    bool KeyWentUp(Key key) const { return _keysUp[size_t(key)]; }
    /// UTF-8 typed since the last frame; backspace is '\b' and enter '\n'.
    const std::string& TypedText() const { return _typed; }

    /// Whether the real keyboard's keys reach the game, as they do in development. Typed text always does.
    bool KeyboardEnabled() const { return _keyboardEnabled; }
    void SetKeyboardEnabled(bool enabled) { _keyboardEnabled = enabled; }

    // The window and the tests feed input through these. It shows at the start of the next frame.
    void PressPointer(Vector2 position, int id = kMouse);
    void MovePointer(Vector2 position, int id = kMouse);
    void ReleasePointer(Vector2 position, int id = kMouse);
    void PressKey(Key key) { _queuedKeys.emplace_back(key, true); }
    void ReleaseKey(Key key) { _queuedKeys.emplace_back(key, false); }
    void Type(std::string_view text) { _queuedText += text; }
    /// Lets go of all that is held, without clicking anything.
    void ReleaseEverything();

    void Run(Phase phase) override;

private:
    using KeySet = std::bitset<size_t(Key::DownArrow) + 1>;

    void TakePointers();
    void TakeKeys();

    std::vector<PointerChange> _queuedChanges;
    std::vector<std::pair<Key, bool>> _queuedKeys;
    std::string _queuedText;
    std::vector<int> _pressed;  // Counting the queued changes.

    std::vector<PointerChange> _changes;
    std::optional<int> _primary;
    Vector2 _position;
    bool _pointerWentDown = false;
    bool _pointerWentUp = false;
    KeySet _keysHeld;
    KeySet _keysDown;
    KeySet _keysUp;
    std::string _typed;
    bool _keyboardEnabled = Engine::Settings().development;
};

}  // namespace Varkel
