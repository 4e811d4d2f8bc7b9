/*
 * Finds a rectangle for each control in the component's layout plan and passes it to the matching
 * GUI function. The plan belongs to the client in GuiContext and is kept through all passes of a
 * frame. Each Begin call therefore needs its End call, and the controls must come in the same
 * order in each pass.
 */
#include "engine/ui/immediate/gui_layout.h"

#include "engine/ui/immediate/gui_context.h"

namespace orvenfold {
namespace {

using Kind = LayoutPlan::Kind;

LayoutPlan& Plan() { return GuiContext::InPass().layout(); }

Rect PlaceFor(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
    return Plan().Add({.options = options, .content = content, .style = style});
}

}  // namespace

void GUILayout::Label(const GUIContent& content, GUILayoutOptions options) {
    GUI::Label(PlaceFor(content, GUI::skin()->label, options), content);
}

bool GUILayout::Button(const GUIContent& content, GUILayoutOptions options) {
    return GUI::Button(PlaceFor(content, GUI::skin()->button, options), content);
}

bool GUILayout::Toggle(bool value, const GUIContent& content, GUILayoutOptions options) {
    return GUI::Toggle(PlaceFor(content, GUI::skin()->toggle, options), value, content);
}

std::string GUILayout::TextField(std::string text, int maxLength, GUILayoutOptions options) {
    // Placed in a statement of its own: within one call the arguments have no fixed order, and the
    // text might be moved away before it was measured.
    const Rect rect = PlaceFor(text, GUI::skin()->textField, options);
    return GUI::TextField(rect, std::move(text), maxLength);
}

void GUILayout::Space(float pixels) { Plan().Add({.kind = Kind::Space, .pixels = pixels}); }

void GUILayout::FlexibleSpace() { Plan().Add({.kind = Kind::FlexibleSpace}); }

void GUILayout::BeginHorizontal() { Plan().Add({.kind = Kind::Row}); }

void GUILayout::EndHorizontal() { Plan().Close(Kind::Row); }

void GUILayout::BeginArea(Rect rect) {
    Plan().Add({.kind = Kind::Area, .area = rect});
    // The plan and the clipping group are opened together and must be closed together, as EndArea
    // does.
    GUI::BeginGroup(rect);
}

void GUILayout::EndArea() {
    Plan().Close(Kind::Area);
    GUI::EndGroup();
}

}  // namespace orvenfold
