/*
 * Builds the default look of the controls and finds styles by name. The styles start from
 * TextStyle, and all but the label's add a panel through PanelStyle. The constructor then sets
 * what differs for single controls.
 */
#include "engine/ui/immediate/gui_skin.h"

#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/ui/paint/widgets.h"

namespace orvenfold {
namespace {

GUIStyle TextStyle() {
    GUIStyle style;
    style.fontSize = 13;
    style.normal.textColor = style.hover.textColor = style.active.textColor = theme::text;
    style.shrinkToFit = true;
    style.padding = {0, 0, 3, 3};
    style.margin = {2, 2, 2, 2};
    return style;
}

GUIStyle PanelStyle(Color fill, TextAnchor alignment) {
    GUIStyle style = TextStyle();
    style.cornerRadius = 5;
    style.borderWidth = 1;
    style.borderColor = theme::border;
    style.normal.fill = fill;
    style.hover.fill = Hovered(fill);
    // The active fill is more than a pressed look: GUI also uses it for the tick box, the slider
    // and the outline of a focused text field.
    style.active.fill = theme::accent;
    style.alignment = alignment;
    style.padding = {5, 5, 3, 3};
    return style;
}

}  // namespace

REGISTER(GUISkin)

GUISkin::GUISkin()
    : label(TextStyle()),
      box(PanelStyle(theme::well.WithAlpha(0.7f), TextAnchor::UpperCenter)),
      button(PanelStyle(theme::control, TextAnchor::MiddleCenter)),
      toggle(PanelStyle(theme::control, TextAnchor::MiddleLeft)),
      textField(PanelStyle(theme::well, TextAnchor::MiddleLeft)),
      horizontalSlider(PanelStyle(theme::control, TextAnchor::MiddleCenter)) {
    label.wordWrap = true;
    label.textShadow = toggle.textShadow = 1;
    label.textShadowColor = toggle.textShadowColor = Color::black;
    // A lit button is filled with the accent colour, so its text needs the colour meant for that
    // ground.
    button.active.textColor = theme::textOnAccent;
    // The wide left padding keeps the caption clear of the tick box, which GUI::Toggle paints at
    // the rectangle's left edge: 20 less the box's 15 leaves a gap of 5.
    toggle.padding = {20, 0, 1, 1};
}

GUIStyle& GUISkin::GetStyle(std::string_view styleName) {
    const std::pair<std::string_view, GUIStyle&> styles[] = {
        {"label", label},         {"box", box},
        {"button", button},       {"toggle", toggle},
        {"textfield", textField}, {"horizontalslider", horizontalSlider},
    };
    // The pairs hold references to the skin's own fields, so the result outlives this array, and
    // changing it changes the skin.
    for (const auto& [known, style] : styles) {
        if (known == ToLower(styleName)) return style;
    }
    Debug::LogWarning(Format("the skin has no style '{}'", styleName), this);
    return label;
}

}  // namespace orvenfold
