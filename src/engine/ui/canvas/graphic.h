#pragma once

#include "engine/math/color.h"
#include "engine/ui/canvas/rect_transform.h"

namespace orvenfold {

class Painter;

/// Between a transform's own space, where y runs up, and the space that its graphic is painted in.
constexpr Rect FlipY(Rect rect) { return {rect.x, -rect.yMax(), rect.width, rect.height}; }

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Behaviour {
public:
    using Required = Classes<RectTransform>;

    Color color = Color::white;
    bool raycastTarget = true;  // otherwise pointers go through it

    Ref<RectTransform> rectTransform() const;

    /// Fades a tint, at first white, that multiplies all of its colours. `color` itself stays.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    Color tint() const;

    /// For the canvas. The area's y runs down.
    virtual void Paint(const Painter& painter, Rect area) const = 0;
    /// The words that it shows, if any.
    virtual std::string_view caption() const { return {}; }

    REFLECT(Graphic, Behaviour, color, raycastTarget)

private:
    struct Fade {
        Color from = Color::white, to = Color::white;
        float start = 0, duration = 0;
        bool unscaled = false;

        float now() const;
    };

    Fade fade_;
};

}  // namespace orvenfold
