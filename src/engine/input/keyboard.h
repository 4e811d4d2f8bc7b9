#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/input/key_code.h"

namespace orvenfold {

/// Turns reports of keys and mouse buttons into each frame's state. A key changes at most once in a frame.
class Keyboard {
public:
    void Report(KeyCode key, bool down);
    void Type(std::string_view text) { typing_ += text; }
    /// `touched` holds down the first mouse button.
    void BeginFrame(bool touched);

    bool IsDown(KeyCode key) const { return Has(down_, key); }
    bool WasDown(KeyCode key) const { return Has(wasDown_, key); }
    bool WillBeDown(KeyCode key) const;
    const std::vector<KeyCode>& pressed() const { return pressed_; }
    const std::string& typed() const { return typed_; }

private:
    using Keys = std::bitset<enumLimit<KeyCode>>;

    static bool IsKey(KeyCode key) { return key > KeyCode::None && static_cast<int>(key) < enumLimit<KeyCode>; }
    static bool Has(const Keys& keys, KeyCode key) { return IsKey(key) && keys[static_cast<size_t>(key)]; }

    std::vector<KeyCode> changes_;  // each turns its key over
    Keys reported_, down_, wasDown_;
    std::vector<KeyCode> pressed_;
    std::string typing_, typed_;
};

}  // namespace orvenfold
