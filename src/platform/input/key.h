#pragma once

namespace Varkel {

/// The keyboard keys that development shortcuts can use.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
};
// clang-format on

}  // namespace Varkel
