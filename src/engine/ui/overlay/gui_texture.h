#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/ui/overlay/gui_element.h"
#include "engine/ui/paint/panel.h"

namespace orvenfold {

class Texture;

/// What a `GUITexture` can show in place of a texture.
struct GUIPanel : Panel {
    Color fill = Color::white;
    bool square = false;  // keeps a disc round on a screen of any shape

    REFLECT(GUIPanel, Panel, fill, square)
};

/// A picture centred on its position, as large a part of the screen as its scale says, plus a pixel inset.
class GUITexture final : public GUIElement {
public:
    Ref<Texture> texture;
    std::optional<GUIPanel> panel;        // drawn when there is no texture
    Color color{0.5f, 0.5f, 0.5f, 0.5f};  // 0.5 is neutral, in alpha too
    Rect pixelInset;                      // added to the rectangle's corner and size

    Rect GetScreenRect() const override;
    void Paint() const override;

    REFLECT(GUITexture, GUIElement, texture, panel, color, pixelInset)
};

}  // namespace orvenfold
