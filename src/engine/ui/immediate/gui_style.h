#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/ui/paint/panel.h"
#include "engine/ui/text/text_style.h"

namespace orvenfold {

class Painter;
class Texture;

/// What an immediate-mode control shows: a text or a picture. Either converts to it.
struct GUIContent {
    std::string text;
    Ref<Texture> image;

    GUIContent() = default;
    GUIContent(const char* words) : text(words) {}
    GUIContent(std::string_view words) : text(words) {}
    GUIContent(std::string words) : text(std::move(words)) {}
    template <class T>
    GUIContent(const Ref<T>& picture) : image(picture) {}
};

/// A style's look in one state of a control.
struct GUIStyleState {
    Ref<Texture> background;    // stretched over the control, in place of the panel
    Color fill = Color::clear;  // of the panel
    Color textColor = Color::white;

    RECORD(GUIStyleState, background, fill, textColor)
};

/// The look and measures of an immediate-mode control, in pixels. A new one is bare white text.
struct GUIStyle : Lettering, Panel {
    GUIStyleState normal, hover, active;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool shrinkToFit = false;  // makes the letters smaller where the caption is too large
    RectOffset padding;        // round the content
    RectOffset margin;         // round the control, in a layout

    /// The size of a control that just holds the content, unwrapped.
    Vector2 CalcSize(const GUIContent& content) const;
    float CalcHeight(const GUIContent& content, float width) const;

    /// For `GUI`: the background of a state, and the content over it.
    void PaintBackground(const Painter& painter, Rect rect, const GUIStyleState& state) const;
    void PaintContent(const Painter& painter, Rect rect, const GUIContent& content, const GUIStyleState& state) const;

    REFLECT(GUIStyle, (Lettering, Panel), normal, hover, active, alignment, wordWrap, shrinkToFit, padding, margin)
};

}  // namespace orvenfold
