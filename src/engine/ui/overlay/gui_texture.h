#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/ui/overlay/gui_element.h"
#include "engine/ui/paint/panel.h"

namespace orvenfold {

class Texture;

/// A picture centred on its position, as large a part of the screen as its scale says, plus a pixel inset.
class GUITexture final : public GUIElement {
public:
    Ref<Texture> texture;
    std::optional<Panel> panel;           // drawn when there is no texture
    Color color{0.5f, 0.5f, 0.5f, 0.5f};  // 0.5 is neutral, in alpha too
    Rect pixelInset;                      // added to the rectangle's corner and size

    Rect GetScreenRect() const override;
    void Paint(Painter& painter, Rect area) const override;

    REFLECT(GUITexture, GUIElement, texture, panel, color, pixelInset)
};

}  // namespace orvenfold
