#pragma once

#include "engine/ui/paint/painter.h"

namespace orvenfold {

/// The colours that canvas controls and the default skin share.
namespace theme {
inline constexpr Color control{0.13f, 0.17f, 0.24f, 0.88f};
inline constexpr Color well{0.05f, 0.07f, 0.11f, 0.85f};
inline constexpr Color border{1, 1, 1, 0.28f};
inline constexpr Color text{0.97f, 0.96f, 0.92f};
inline constexpr Color accent{0.98f, 0.74f, 0.31f};
inline constexpr Color textOnAccent{0.14f, 0.11f, 0.07f};
}  // namespace theme

/// A control's fill under the pointer, and under a finger.
Color Hovered(Color fill);
Color Pressed(Color fill);

/// A square box that is filled with the accent and ticked while it is on.
void PaintTickBox(const Painter& painter, Rect box, Panel panel, Color fill, Color accent, bool on);

/// Where a slider's handle can go in its area. A vertical one starts at the bottom.
struct SliderTrack {
    Rect area;
    float handleLength;
    bool vertical = false;

    Rect HandleAt(float fraction) const;
    /// Clamped to [0, 1].
    float FractionAt(Vector2 point) const;

    /// A groove, filled with the accent up to a round handle.
    void Paint(const Painter& painter, float fraction, Color groove, Color accent, Color handle) const;
};

}  // namespace orvenfold
