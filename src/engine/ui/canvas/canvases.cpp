/*
 * Turns the enabled canvases into one flat list of graphics, ordered from back to front, and
 * paints it in the canvas stage. `LayOut` sorts the canvases, fits each to the screen and has
 * `Collect` walk down its tree, passing rectangles, fading and pointer blocking from parent to
 * child. `Draw` then paints the list in order, and `ShownGraphic::Contains` tests a screen point
 * against an entry's rectangle.
 */
#include "engine/ui/canvas/canvases.h"

#include "engine/core/global.h"
#include "engine/core/stage.h"
#include "engine/platform/screen.h"
#include "engine/render/picture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/overlay/gui_elements.h"
#include "engine/ui/paint/painter.h"

namespace orvenfold {
namespace {

/// What an object hands down to its children.
struct Surroundings {
    Rect rect;
    float alpha = 1;
    bool blocksRaycasts = true;
};

// `around` is a copy, so a group affects its own object and those below but not its siblings.
// Nested fades multiply: 0.5 within 0.5 shows at 0.25.
void Collect(const Transform& place, Surroundings around, std::vector<ShownGraphic>& shown) {
    if (const Ref<CanvasGroup> group = place.GetComponent<CanvasGroup>()) {
        around.alpha *= Mathf::Clamp01(group->alpha);
        around.blocksRaycasts &= group->blocksRaycasts;
    }
    for (const Ref<Graphic>& graphic : place.GetComponents<Graphic>()) {
        if (!graphic->enabled() || !(around.alpha > 0)) continue;
        shown.push_back({graphic, around.rect, around.alpha, around.blocksRaycasts && graphic->raycastTarget});
    }
    for (const Transform* child = place.firstChild(); child; child = child->nextSibling()) {
        // A nested canvas gets its own turn in `LayOut`; walking into it here would list its
        // graphics twice.
        if (!child->gameObject()->activeSelf() || child->GetComponent<Canvas>()) continue;
        const Ref<RectTransform> element = child->GetComponent<RectTransform>();
        // An object without a `RectTransform` passes its parent's rectangle on unchanged.
        Collect(*child, {element ? element->PlaceIn(around.rect) : around.rect, around.alpha, around.blocksRaycasts},
                shown);
    }
}

}  // namespace

bool ShownGraphic::Contains(Vector2 screenPoint) const {
    const Transform& place = *graphic->transform();
    const Vector3 scale = place.lossyScale();
    // A scale of zero cannot be inverted, so a flattened element contains no point.
    return scale.x * scale.y != 0 && rect.Contains(place.InverseTransformPoint({screenPoint.x, screenPoint.y, 0}));
}

Canvases::Canvases() {
    Global<GuiElements>();  // scheduled first, they are drawn underneath
    Global<Stages>().Schedule(Stage::Canvas, [this] { Draw(); });
}

void Canvases::Add(Canvas& canvas) {
    canvases_.Add(canvas);
    // Inactive elements too: components read and write their positions before they show them.
    for (const Ref<RectTransform>& element : canvas.GetComponentsInChildren<RectTransform>(true)) element->rect();
}

std::vector<ShownGraphic> Canvases::LayOut() {
    std::vector<Canvas*> sorted;
    canvases_.ForEach([&](Canvas& canvas) { sorted.push_back(&canvas); });
    // Stable, so canvases of equal order keep their order in the roster.
    std::ranges::stable_sort(sorted, {}, &Canvas::sortingOrder);

    std::vector<ShownGraphic> shown;
    for (Canvas* const canvas : sorted) Collect(*canvas->transform(), {canvas->FitToScreen()}, shown);
    return shown;
}

void Canvases::Draw() {
    // Comes before the test for a picture, so canvases are fitted to the screen even when nothing
    // is painted.
    const std::vector<ShownGraphic> graphics = LayOut();
    if (graphics.empty() || !Picture::isDrawn()) return;

    // The painter's y runs down while the canvas's runs up. The inner flip takes painter
    // coordinates into the element's own, and the outer one turns world into screen: on a screen
    // 600 high, a world y of 100 becomes 500. The rectangle is flipped to match.
    const Matrix4x4 flip = Matrix4x4::Scale({1, -1, 1});
    const Matrix4x4 worldToScreen = Matrix4x4::Translate({0, Screen::size().y, 0}) * flip;
    for (const ShownGraphic& shown : graphics) {
        const Graphic& graphic = *shown.graphic;
        const Painter painter(worldToScreen * graphic.transform()->localToWorldMatrix() * flip,
                              graphic.tint() * Color::white.WithAlpha(shown.alpha));
        Guard(&graphic, [&] { graphic.Paint(painter, FlipY(shown.rect)); });
    }
}

}  // namespace orvenfold
