/*
 * Works out a rectangle from an element's position, scale and inset, and paints its texture there,
 * or else its panel.
 */
#include "engine/ui/overlay/gui_texture.h"

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/ui/paint/painter.h"

namespace orvenfold {
namespace {

Rect LargestSquareIn(Rect area) {
    const Vector2 size = Vector2::one * Mathf::Min(area.width, area.height);
    return {area.center() - size / 2, size};
}

}  // namespace

REGISTER(GUITexture)

Rect GUITexture::GetScreenRect() const {
    const Vector2 size = Vector2::Scale(transform()->lossyScale().xy(), Screen::size());
    // With a scale of 0 the size comes from the inset alone, in pixels.
    return {screenPosition() - size / 2 + pixelInset.position(), size + pixelInset.size()};
}

void GUITexture::Paint() const {
    // Written as a negation so that a NaN alpha is turned away too.
    if (!(color.a > 0)) return;
    // The neutral 0.5 doubles to 1, which leaves the picture as it is. Alpha is capped at 1, so
    // values above 0.5 make it no more opaque.
    const Painter painter(Matrix4x4::identity, (color * 2).WithAlpha(Mathf::Min(color.a * 2, 1)));
    Rect area = FlipOnScreen(GetScreenRect());
    if (texture) {
        painter.DrawTexture(area, texture);
    } else if (panel) {
        if (panel->square) area = LargestSquareIn(area);
        painter.DrawPanel(area, *panel, panel->fill);
    }
}

}  // namespace orvenfold
