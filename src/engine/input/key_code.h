#pragma once

#include <string_view>

#include "engine/core/enum_names.h"

namespace orvenfold {

// clang-format off
/// A key or a mouse button. A key that prints a character has that character's code.
enum class KeyCode {
    None = 0,
    Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Quote = 39, Plus = 43, Comma, Minus, Period, Slash,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    KeypadMinus = 269, KeypadPlus, KeypadEnter,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    Mouse0 = 323, Mouse1, Mouse2,
};
// clang-format on

template <>
inline constexpr int enumLimit<KeyCode> = static_cast<int>(KeyCode::Mouse2) + 1;

/// The key with a name such as "w", "1", "[", "space", "up", "left shift", "PageDown", "[+]" or "mouse 0", whatever its
/// case and spaces. An unknown name is a script error.
KeyCode KeyNamed(std::string_view name);

}  // namespace orvenfold
