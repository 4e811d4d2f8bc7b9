#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace orvenfold {

/// A picture or a text at viewport coordinates: its world x and y run from 0 to 1 across the screen. One with a higher
/// z is in front, and all lie behind the canvases.
class GUIElement : public Behaviour {
public:
    /// In pixels from the screen's bottom left.
    virtual Rect GetScreenRect() const = 0;
    bool HitTest(Vector2 screenPoint) const { return GetScreenRect().Contains(screenPoint); }
    template <std::same_as<Vector3> Point>
    bool HitTest(Point screenPoint) const {
        return HitTest(screenPoint.xy());
    }

    /// For the engine.
    virtual void Paint() const = 0;

    REFLECT(GUIElement, Behaviour)

protected:
    Vector2 screenPosition() const;

    void OnEnable();
    void OnDisable();
};

}  // namespace orvenfold
