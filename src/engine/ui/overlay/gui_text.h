#pragma once

#include <string>

#include "engine/ui/overlay/gui_element.h"
#include "engine/ui/text/text_style.h"

namespace orvenfold {

class Material;
struct TextFormat;

/// Lines of text whose anchor is at its position plus a pixel offset.
class GUIText final : public GUIElement, public Lettering {
public:
    GUIText() { textShadow = 1; }

    std::string text;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Vector2 pixelOffset;
    /// The screen height that the letters were sized for: they grow with the screen. 0 keeps them in pixels.
    float referenceHeight = 0;

    /// Its own material, whose main colour is the text's.
    Ref<Material> material();
    Color color() const;

    Rect GetScreenRect() const override;
    void Paint(Painter& painter, Rect area) const override;

    REFLECT(GUIText, (GUIElement, Lettering), text, color_, anchor, alignment, pixelOffset, referenceHeight)

private:
    TextFormat Format() const;

    Color color_ = Color::white;  // until there is a material
    Ref<Material> material_;
};

}  // namespace orvenfold
