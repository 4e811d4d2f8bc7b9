#pragma once

#include "engine/scene/event.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/pointer_handlers.h"
#include "engine/ui/text/text_style.h"

namespace orvenfold {

/// The base of the canvas controls. Each draws the whole of itself, and brightens or dims with its state.
class Selectable : public Image, public Lettering, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Color textColor;
    Color accentColor;  // of a tick, a filled track or a focused field

    /// False also below a canvas group that is not interactable.
    bool IsInteractable() const;

    void Paint(const Painter& painter, Rect area) const final;

    REFLECT(Selectable, (Image, Lettering), interactable, textColor, accentColor)

protected:
    Selectable();

    /// Draws the control with `fill` in place of its own colour.
    virtual void PaintControl(const Painter& painter, Rect area, Color fill) const = 0;
    /// A screen pixel in the space of the area that it is painted in.
    Vector2 ToAreaSpace(Vector2 screenPoint) const;
    Rect area() const { return FlipY(rectTransform()->rect()); }
    /// Shrunk where it would not fit.
    void PaintLabel(const Painter& painter, Rect area, std::string_view label, Color labelColor,
                    TextAnchor anchor = TextAnchor::MiddleCenter) const;

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnDisable() { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace orvenfold
