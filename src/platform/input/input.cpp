/*
 * Collects pointer, key and text events in queues as they arrive, and turns them into per-frame
 * state once a frame, in the input phase. Press and release calls leave the readable state alone;
 * `Run` moves the queues into it, so readers see one steady picture until the next `Run`.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace Varkel {

void Input::PressPointer(Vector2 position, int id) {
    // A second press of a held pointer is dropped, so downs and ends of one id alternate in the
    // queue.
    if (std::ranges::find(_pressed, id) != _pressed.end()) return;
    _pressed.push_back(id);
    _queuedChanges.push_back({PointerChange::Kind::Down, id, position});
}

void Input::MovePointer(Vector2 position, int id) {
    _queuedChanges.push_back({PointerChange::Kind::Move, id, position});
}

void Input::ReleasePointer(Vector2 position, int id) {
    // After `ReleaseEverything` the late release finds no id here and queues nothing, so the
    // cancelled press cannot turn into a click.
    if (std::erase(_pressed, id) > 0) _queuedChanges.push_back({PointerChange::Kind::Up, id, position});
}

void Input::ReleaseEverything() {
    for (const int id : std::exchange(_pressed, {})) _queuedChanges.push_back({PointerChange::Kind::Cancel, id});
    // Releases for keys that are not held are dropped in `TakeKeys`.
    for (size_t key = 0; key < _keysHeld.size(); ++key) ReleaseKey(Key(key));
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    TakePointers();
    TakeKeys();
}

void Input::TakePointers() {
    using enum PointerChange::Kind;
    // A pointer that lifts and presses again between two frames is seen up for one frame before the new press, so
    // that every reader gets the lift and the press as two edges; the new press waits in the queue.
    std::vector<int> lifted;
    const auto pressAgain = std::ranges::find_if(_queuedChanges, [&](const PointerChange& change) {
        if (change.kind == Up || change.kind == Cancel) lifted.push_back(change.id);
        return change.kind == Down && std::ranges::find(lifted, change.id) != lifted.end();
    });
    // Down, Up, Down of one finger gives Down, Up now; the second Down and everything queued
    // behind it wait, which keeps the order.
    _changes.assign(_queuedChanges.begin(), pressAgain);
    _queuedChanges.erase(_queuedChanges.begin(), pressAgain);
    _pointerWentDown = _pointerWentUp = false;
    for (const PointerChange& change : _changes) {
        // Other fingers are passed over while one is primary. With none, a plain move still
        // updates the position.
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
        // Drops repeated presses. A press and release within one frame sets both edges and leaves
        // the key up.
        if (KeyHeld(key) == down) continue;
        _keysHeld[size_t(key)] = down;
        (down ? _keysDown : _keysUp).set(size_t(key));
    }
    _typed = std::exchange(_queuedText, {});
}

}  // namespace Varkel
