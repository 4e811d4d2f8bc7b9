/*
 * Works out each axis once a frame, from the mouse's movement or from the state of its keys, and
 * looks axes up by name. The keyboard must have begun its frame first, since both its current and
 * its previous state are read.
 */
#include "engine/input/axes.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/keyboard.h"
#include "engine/scene/register.h"

namespace orvenfold {

PROJECT_SETTINGS(Axes)

void Axis::BeginFrame(const Keyboard& keyboard, Vector3 mouse) {
    if (source != AxisSource::Keys) {
        const float movement = source == AxisSource::MouseX   ? mouse.x
                               : source == AxisSource::MouseY ? mouse.y
                                                              : mouse.z;
        // Not scaled by time, since the movement is already a whole frame's.
        value = raw = movement * sensitivity;
        return;
    }

    const auto anyOf = [&](const List<KeyCode>& keys, auto state) {
        return std::ranges::any_of(keys.items(), [&](KeyCode key) { return (keyboard.*state)(key); });
    };
    const bool up = anyOf(positive, &Keyboard::IsDown), down = anyOf(negative, &Keyboard::IsDown);
    held = up || down;
    // Asked of the keyboard rather than taken from `held`, so that a key held through a `Reset` is
    // no new press.
    wasHeld = anyOf(positive, &Keyboard::WasDown) || anyOf(negative, &Keyboard::WasDown);
    raw = static_cast<float>(up - down);
    if (raw * value < 0) value = 0;  // turning round does not wait for the old direction to die away
    // Keys held on both sides cancel to 0 and fall back by `gravity`. From 0 with a sensitivity of
    // 3, a frame of 0.1 s reaches 0.3.
    value = Mathf::MoveTowards(value, raw, (raw == 0 ? gravity : sensitivity) * Time::unscaledDeltaTime());
}

void Axis::Reset() {
    raw = value = 0;
    held = wasHeld = false;
}

const Axis& Axes::Named(std::string_view name) const {
    if (const auto found = axes.find(name); found != axes.end()) return found->second;
    std::vector<std::string_view> known;
    for (const auto& entry : axes) known.push_back(entry.first);
    throw ArgumentError(UnknownName("input axis", name, known));
}

}  // namespace orvenfold
