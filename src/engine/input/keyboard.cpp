/*
 * Queues changes of keys as they are reported and lets at most one for each key through in a
 * frame; the others wait their turn in order.
 */
#include "engine/input/keyboard.h"

#include <algorithm>
#include <utility>

namespace orvenfold {

void Keyboard::Report(KeyCode key, bool down) {
    // These two type again when a held key repeats.
    if (down && key == KeyCode::Backspace) Type("\b");
    if (down && (key == KeyCode::Return || key == KeyCode::KeypadEnter)) Type("\n");

    // Dropping repeats makes a key's queued changes alternate, so an entry needs no direction.
    if (!IsKey(key) || Has(reported_, key) == down) return;
    reported_.flip(static_cast<size_t>(key));
    changes_.push_back(key);
}

void Keyboard::BeginFrame(bool touched) {
    wasDown_ = down_;
    pressed_.clear();
    typed_ = std::exchange(typing_, {});
    for (const KeyCode key : std::exchange(changes_, {})) {
        // This key has already changed in this frame.
        if (IsDown(key) != WasDown(key)) {
            changes_.push_back(key);
            continue;
        }
        down_.flip(static_cast<size_t>(key));
        if (IsDown(key) && key < KeyCode::Mouse0) pressed_.push_back(key);
    }
    down_[static_cast<size_t>(KeyCode::Mouse0)] = touched || Has(reported_, KeyCode::Mouse0);
}

// Several waiting changes count as one, because a frame takes only the first: for a key that is
// up, a queued press and release still read as down.
bool Keyboard::WillBeDown(KeyCode key) const { return IsDown(key) != (std::ranges::count(changes_, key) > 0); }

}  // namespace orvenfold
