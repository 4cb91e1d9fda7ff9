#include "platform/input/input.h"

#include <algorithm>

namespace Varkel {

void Input::PressPointer(Vector2 position, int id) {
    if (std::ranges::find(_pressed, id) != _pressed.end()) return;
    _pressed.push_back(id);
    _queuedChanges.push_back({PointerChange::Kind::Down, id, position});
}

void Input::MovePointer(Vector2 position, int id) {
    _queuedChanges.push_back({PointerChange::Kind::Move, id, position});
}

void Input::ReleasePointer(Vector2 position, int id) {
    if (std::erase(_pressed, id) > 0) _queuedChanges.push_back({PointerChange::Kind::Up, id, position});
}

void Input::ReleaseEverything() {
    for (const int id : std::exchange(_pressed, {})) _queuedChanges.push_back({PointerChange::Kind::Cancel, id});
    for (size_t key = 0; key < _keysHeld.size(); ++key) ReleaseKey(Key(key));
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    TakePointers();
    TakeKeys();
}

void Input::TakePointers() {
    using enum PointerChange::Kind;
    _changes = std::exchange(_queuedChanges, {});
    _pointerWentDown = _pointerWentUp = false;
    for (const PointerChange& change : _changes) {
        if (_primary && *_primary != change.id) continue;
        if (change.kind != Cancel) _position = change.position;
        if (change.kind == Down) {
            _primary = change.id;
            _pointerWentDown = true;
        } else if (change.kind != Move && _primary) {
            _primary.reset();
            _pointerWentUp = true;
        }
    }
}

void Input::TakeKeys() {
    _keysDown.reset();
    _keysUp.reset();
    for (const auto& [key, down] : std::exchange(_queuedKeys, {})) {
        if (KeyHeld(key) == down) continue;
        _keysHeld[size_t(key)] = down;
        (down ? _keysDown : _keysUp).set(size_t(key));
    }
    _typed = std::exchange(_queuedText, {});
}

}  // namespace Varkel
