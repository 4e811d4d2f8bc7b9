/*
 * Lays out a text about its anchor and brings it to the screen with one matrix. Painting and the
 * screen rectangle share both steps, so hit tests agree with what is drawn.
 */
#include "engine/ui/overlay/gui_text.h"

#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/scene/register.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/text_layout.h"

namespace orvenfold {

REGISTER(GUIText)

Ref<Material> GUIText::material() {
    if (!material_) {
        material_ = Material::Create(textShaderName);
        // From here on `color()` reads the material, and `color_` was only its first value.
        material_->SetColor(color_);
    }
    return material_;
}

Color GUIText::color() const { return material_ ? material_->color() : color_; }

Rect GUIText::GetScreenRect() const { return FlipOnScreen(TransformedBounds(ToScreen(), LayOut().bounds())); }

void GUIText::Paint() const { Painter(ToScreen()).DrawText(LayOut(), *this, color()); }

TextLayout GUIText::LayOut() const {
    TextFormat format = TextFormat::Of(*this, anchor);
    format.alignment = alignment;
    return {text, format, Rect()};
}

Matrix4x4 GUIText::ToScreen() const {
    // With a reference of 720, a screen 1440 high doubles both the letters and the pixel offset.
    const float scale = referenceHeight > 0 ? Screen::height() / referenceHeight : 1;
    const Vector2 point = FlipOnScreen(screenPosition() + pixelOffset * scale);
    return Matrix4x4::TRS({point.x, point.y, 0}, Quaternion::identity, Vector3::one * scale);
}

}  // namespace orvenfold
