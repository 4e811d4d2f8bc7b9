/*
 * Draws the sprite's texture if there is one, and otherwise the panel, with the fill that the
 * caller chose.
 */
#include "engine/ui/canvas/image.h"

#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/ui/paint/painter.h"

namespace orvenfold {

REGISTER(Image)

void Image::PaintFace(const Painter& painter, Rect area, Color fill) const {
    if (sprite) {
        painter.DrawTexture(area, sprite->texture, fill);
    } else {
        painter.DrawPanel(area, *this, fill);
    }
}

}  // namespace orvenfold
