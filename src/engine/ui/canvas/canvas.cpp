/*
 * Keeps a canvas's transform matched to the screen, and enters the canvas in the global `Canvases`
 * while it is enabled.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/platform/screen.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvases.h"

namespace orvenfold {

REGISTER(Canvas, CanvasGroup)

Rect Canvas::FitToScreen() {
    const Vector2 screen = Screen::size(), reference = referenceResolution;
    // The tighter side decides. A reference of 800 x 600 on a 1600 x 900 screen gives min(2, 1.5)
    // = 1.5, and a rectangle about 1067 x 600 units in size.
    const float scale =
        reference.x > 0 && reference.y > 0 ? Mathf::Min(screen.x / reference.x, screen.y / reference.y) : 1;

    Transform& root = *transform();
    const Vector3 inherited = root.parent() ? root.parent()->lossyScale() : Vector3::one;
    // Divides out the parent's scale, so that the canvas ends up at `scale` in the world wherever
    // it hangs.
    const Vector3 localScale(scale / inherited.x, scale / inherited.y, 1);
    if (root.localScale() != localScale) root.SetLocalScale(localScale);
    if (root.position() != Vector3::zero) root.SetPosition(Vector3::zero);
    if (root.right() != Vector3::right || root.up() != Vector3::up) root.SetRotation(Quaternion::identity);
    return {Vector2::zero, screen / scale};
}

void Canvas::OnEnable() { Global<Canvases>().Add(*this); }

void Canvas::OnDisable() { Global<Canvases>().Remove(*this); }

}  // namespace orvenfold
