#pragma once

#include "engine/ui/canvas/rect_transform.h"

namespace orvenfold {

/// The root of a tree of elements drawn over the cameras' picture. Its transform stands at the screen's bottom left
/// corner, and a world position below it is a pixel of the screen. Later children are drawn over earlier ones.
class Canvas final : public Behaviour {
public:
    using Required = Classes<RectTransform>;

    int sortingOrder = 0;  // a higher one is in front
    /// The screen that the elements were laid out for: they are scaled so that it fits. Zero makes a unit a pixel.
    Vector2 referenceResolution;

    /// Scales the transform to the screen, and gives the screen's rectangle in canvas units.
    Rect FitToScreen();

    REFLECT(Canvas, Behaviour, sortingOrder, referenceResolution)

private:
    void OnEnable();
    void OnDisable();
};

}  // namespace orvenfold
