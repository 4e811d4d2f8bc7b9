/*
 * Holds what the controls share: whether they respond, which fill they get, and how a screen pixel
 * maps into their painted area. `Paint` checks for locked, pressed and hovered in that order, and
 * hands the outcome to the derived class's `PaintControl`.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/paint/widgets.h"
#include "engine/ui/text/text_layout.h"

namespace orvenfold {
namespace {

constexpr Color lockedTint{0.8f, 0.8f, 0.8f, 0.5f};
constexpr RectOffset labelPadding{6, 6, 0, 0};

}  // namespace

REGISTER(Selectable)

Selectable::Selectable() : textColor(theme::text), accentColor(theme::accent) {
    color = theme::control;
    cornerRadius = 10;
    borderWidth = 1;
    borderColor = theme::border;
    fontSize = 18;
}

bool Selectable::IsInteractable() const {
    for (Ref<Transform> place = transform(); place; place = place->parent()) {
        const Ref<CanvasGroup> group = place->GetComponent<CanvasGroup>();
        // One such group on the object or any ancestor is enough, whatever the groups nearer to it
        // say.
        if (group && !group->interactable) return false;
    }
    return interactable;
}

void Selectable::Paint(const Painter& painter, Rect area) const {
    if (!IsInteractable()) {
        // The tint goes on the painter and not into the fill, so it is there for all that the
        // control draws.
        PaintControl(painter.Tinted(lockedTint), area, color);
    } else if (pressed_) {
        PaintControl(painter, area, Pressed(color));
    } else {
        PaintControl(painter, area, area.Contains(ToAreaSpace(Input::mousePosition().xy())) ? Hovered(color) : color);
    }
}

Vector2 Selectable::ToAreaSpace(Vector2 screenPoint) const {
    const Vector3 local = transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    // Local y runs up and painted y runs down, so a point 5 above the pivot gets y = -5.
    return {local.x, -local.y};
}

void Selectable::PaintLabel(const Painter& painter, Rect area, std::string_view label, Color labelColor,
                            TextAnchor anchor) const {
    TextFormat format = TextFormat::Of(*this, anchor);
    format.shrinkToFit = true;
    painter.DrawText(TextLayout(label, format, labelPadding.Remove(area)), *this, labelColor);
}

void Selectable::OnPointerDown(const PointerEventData&) { pressed_ = IsInteractable(); }

// Arrives even when the finger lifts elsewhere, since a finger keeps the receiver it landed on.
void Selectable::OnPointerUp(const PointerEventData&) { pressed_ = false; }

}  // namespace orvenfold
