#pragma once

#include "engine/ui/canvas/graphic.h"
#include "engine/ui/canvas/sprite.h"
#include "engine/ui/paint/panel.h"

namespace orvenfold {

/// A sprite on a canvas or, without one, a panel filled with its colour.
class Image : public Graphic, public Panel {
public:
    Ref<Sprite> sprite;

    void Paint(Painter& painter, Rect area) const override;

    REFLECT(Image, (Graphic, Panel), sprite)
};

}  // namespace orvenfold
