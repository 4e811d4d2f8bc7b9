#pragma once

#include <string>

#include "engine/ui/overlay/gui_element.h"
#include "engine/ui/text/text_style.h"

namespace orvenfold {

class Material;
class TextLayout;
struct Matrix4x4;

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
    void Paint() const override;

    REFLECT(GUIText, (GUIElement, Lettering), text, color_, anchor, alignment, pixelOffset, referenceHeight)

private:
    /// About an anchor at (0, 0).
    TextLayout LayOut() const;
    /// From the layout to pixels from the screen's top left.
    Matrix4x4 ToScreen() const;

    Color color_ = Color::white;  // until there is a material
    Ref<Material> material_;
};

}  // namespace orvenfold
