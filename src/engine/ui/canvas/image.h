#pragma once

#include "engine/ui/canvas/graphic.h"
#include "engine/ui/canvas/sprite.h"
#include "engine/ui/paint/panel.h"

namespace orvenfold {

/// A sprite on a canvas or, without one, a panel filled with its colour.
class Image : public Graphic, public Panel {
public:
    Ref<Sprite> sprite;

    void Paint(const Painter& painter, Rect area) const override { PaintFace(painter, area, color); }

    REFLECT(Image, (Graphic, Panel), sprite)

protected:
    void PaintFace(const Painter& painter, Rect area, Color fill) const;
};

}  // namespace orvenfold
