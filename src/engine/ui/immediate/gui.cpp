/*
 * Implements the immediate-mode controls as functions that run again for each event pass and keep
 * nothing themselves. A control takes its number and input state from GuiContext::NextControl,
 * paints if the pass has a painter, and returns the caller's value as this event leaves it. What
 * must outlast a call, such as the focus, the text editor and the finger's hold, lives in the
 * shared context. Since a control is known by its number, a component has to issue the same
 * controls in the same order in each pass of a frame.
 */
#include "engine/ui/immediate/gui.h"

#include "engine/core/global.h"
#include "engine/render/texture.h"
#include "engine/ui/immediate/gui_context.h"
#include "engine/ui/paint/widgets.h"

namespace orvenfold {
namespace {

using Control = GuiContext::Control;

constexpr float tickBoxSide = 15;
constexpr float sliderKnob = 14;
constexpr float gridGap = 2;

const GUIStyleState& StateOf(const GUIStyle& style, bool active, bool hovered) {
    if (active) return style.active;
    return hovered ? style.hover : style.normal;
}

void Paint(const GuiContext& gui, Rect rect, const GUIContent& content, const GUIStyle& style,
           const GUIStyleState& state) {
    const std::optional<Painter> painter = gui.painter();
    // There is a painter just in a visible repaint, so controls can call this in any pass.
    if (!painter || rect == Rect()) return;
    style.PaintBackground(*painter, rect, state);
    style.PaintContent(*painter, rect, content, state);
}

bool LitButton(Rect rect, const GUIContent& content, bool lit) {
    GuiContext& gui = GuiContext::InPass();
    // Called in every pass, painted or not, because the count of calls is what identifies a
    // control between press and release.
    const Control control = gui.NextControl(rect, content.text);
    const GUIStyle& style = gui.skin->button;
    // The pressed look needs the finger to be over the button: it goes out when the finger slides
    // off, where lifting would not click.
    Paint(gui, rect, content, style, StateOf(style, lit || (control.held && control.hovered), control.hovered));
    return control.clicked;
}

/// Keys that end the editing stay visible to the caller.
void Edit(GuiContext& gui, std::string& text, int maxLength) {
    const GUIEvent event = gui.event();
    if (event.type != EventType::KeyDown) return;
    if (TextEditor::EndsEditing(event.keyCode)) return gui.focus.reset();
    if (event.character != 0) gui.editor.Type(text, event.character, maxLength);
    gui.editor.Press(text, event.keyCode);
    gui.SetEventUsed(true);
}

void MultiplyAround(Vector3 pivot, Quaternion rotation, Vector3 scale) {
    // The rightmost factor acts first: a point goes through the present matrix, then the pivot is
    // moved to the origin, the change applied and the pivot moved back. Scaling by 2 around (100,
    // 50) takes (110, 50) to (10, 0), (20, 0) and finally (120, 50).
    GUI::SetMatrix(Matrix4x4::TRS(pivot, rotation, scale) * Matrix4x4::Translate(-pivot) * GUI::matrix());
}

Vector3 OutsideGroups(Vector2 point) {
    // The GUI matrix acts after the group's shift, so a pivot of (10, 10) in a group with its
    // corner at (100, 50) has to become (110, 60).
    point += Global<GuiContext>().groupCorner();
    return {point.x, point.y, 0};
}

}  // namespace

GUIEvent GUIEvent::current() { return Global<GuiContext>().event(); }

Color GUI::color() { return Global<GuiContext>().color; }
void GUI::SetColor(Color color) { Global<GuiContext>().color = color; }
Matrix4x4 GUI::matrix() { return Global<GuiContext>().matrix; }
void GUI::SetMatrix(const Matrix4x4& matrix) { Global<GuiContext>().matrix = matrix; }
Ref<GUISkin> GUI::skin() { return Global<GuiContext>().skin; }
void GUI::SetDepth(int depth) { Global<GuiContext>().SetDepth(depth); }

void GUI::SetSkin(const Ref<GUISkin>& skin) {
    GuiContext& gui = Global<GuiContext>();
    gui.skin = skin ? skin : gui.defaultSkin();
}

void GUI::Label(Rect rect, const GUIContent& content) { Label(rect, content, skin()->label); }

void GUI::Label(Rect rect, const GUIContent& content, const GUIStyle& style) {
    GuiContext& gui = GuiContext::InPass();
    gui.NoteLabel(rect, content.text);
    Paint(gui, rect, content, style, style.normal);
}

void GUI::Box(Rect rect, const GUIContent& content) { Label(rect, content, skin()->box); }

void GUI::DrawTexture(Rect rect, const Ref<Texture>& texture) {
    const std::optional<Painter> painter = GuiContext::InPass().painter();
    if (!texture) return Debug::LogWarning("GUI::DrawTexture was given no texture");
    if (painter) painter->DrawTexture(rect, texture);
}

bool GUI::Button(Rect rect, const GUIContent& content) { return LitButton(rect, content, false); }

bool GUI::Toggle(Rect rect, bool value, const GUIContent& content) {
    GuiContext& gui = GuiContext::InPass();
    const Control control = gui.NextControl(rect, content.text);
    if (const std::optional<Painter> painter = gui.painter(); painter && rect != Rect()) {
        const GUIStyle& style = gui.skin->toggle;
        const GUIStyleState& state = StateOf(style, false, control.hovered);
        const Rect box(rect.x, rect.center().y - tickBoxSide / 2, tickBoxSide, tickBoxSide);
        PaintTickBox(*painter, box, style, state.fill, style.active.fill, value);
        style.PaintContent(*painter, rect, content, state);
    }
    // An exclusive or: a click turns true into false and false into true, and without one the
    // value comes back unchanged.
    return value != control.clicked;
}

float GUI::HorizontalSlider(Rect rect, float value, float leftValue, float rightValue) {
    GuiContext& gui = GuiContext::InPass();
    const Control control = gui.NextControl(rect, {});
    const SliderTrack track{rect, Mathf::Min(sliderKnob, rect.height)};
    if (const std::optional<Painter> painter = gui.painter()) {
        const GUIStyle& style = gui.skin->horizontalSlider;
        const GUIStyleState& state = StateOf(style, false, control.hovered || control.held);
        track.Paint(*painter, Mathf::InverseLerp(leftValue, rightValue, value), state.fill, style.active.fill,
                    state.textColor);
    }
    // NextControl has already used the event up, but that hides just its type. The position can
    // still be read, so the landing itself already moves the knob.
    return control.dragged ? Mathf::Lerp(leftValue, rightValue, track.FractionAt(gui.event().mousePosition)) : value;
}

int GUI::SelectionGrid(Rect rect, int selected, const List<std::string>& captions, int columns) {
    if (columns < 1) throw ArgumentError("a selection grid needs at least one column");
    // Rounds up: 7 captions in 3 columns give 6 / 3 + 1 = 3 rows.
    const int rows = (captions.size() - 1) / columns + 1;
    // The extra gap makes up for the one missing after the last cell. With a width of 100 and 3
    // columns the step is 102 / 3 = 34 and a cell is 32 wide, so the last one spans 68 to 100.
    const Vector2 step((rect.width + gridGap) / columns, (rect.height + gridGap) / rows);
    int chosen = selected;
    for (int i = 0; i < captions.size(); ++i) {
        const int row = i / columns, column = i % columns;
        const Rect cell(rect.position() + Vector2::Scale(step, Vector2(column, row)), step - Vector2::one * gridGap);
        // No early exit on a click: the remaining cells still have to be counted and painted.
        if (LitButton(cell, captions[i], i == selected)) chosen = i;
    }
    return chosen;
}

std::string GUI::TextField(Rect rect, std::string text, int maxLength) {
    GuiContext& gui = GuiContext::InPass();
    const Control control = gui.NextControl(rect, text);
    const GUIStyle& style = gui.skin->textField;
    const Rect box = style.padding.Remove(rect);
    if (control.pressed) {
        gui.focus = control.id;
        // All text fields share one editor, so a newly pressed field clears what the previous one
        // left in it before the caret is placed.
        gui.editor = {};
        gui.editor.PlaceCaret(text, style, box, gui.event().mousePosition.x);
        gui.SetEventUsed(gui.event().clickCount != 2);  // a double click is left for the caller to see
    }
    const bool focused = gui.focus == control.id;
    // Edits before painting and returning, so the caller gets the new text in the same pass. The
    // caller must keep it and hand it back in the next pass, or the typing is lost.
    if (focused) Edit(gui, text, maxLength);

    if (const std::optional<Painter> painter = gui.painter()) {
        const GUIStyleState& state = StateOf(style, false, control.hovered);
        style.PaintBackground(*painter, rect, state);
        if (focused) painter->DrawPanel(rect, {style.cornerRadius, 1, style.active.fill}, Color::clear);
        gui.editor.Paint(*painter, text, style, box, state.textColor, focused);
    }
    return text;
}

void GUI::BeginGroup(Rect rect) { GuiContext::InPass().BeginGroup(rect); }

void GUI::EndGroup() { GuiContext::InPass().EndGroup(); }

void GUIUtility::RotateAroundPivot(float angle, Vector2 pivot) {
    MultiplyAround(OutsideGroups(pivot), Quaternion::Euler({0, 0, angle}), Vector3::one);
}

void GUIUtility::ScaleAroundPivot(Vector2 scale, Vector2 pivot) {
    // The matrix is applied to the pivot because MultiplyAround works on points that have already
    // been through it. If the matrix doubles everything, a pivot of (10, 0) appears at (20, 0),
    // and that is the point that stays still.
    MultiplyAround(GUI::matrix().MultiplyPoint3x4(OutsideGroups(pivot)), Quaternion::identity, {scale.x, scale.y, 1});
}

}  // namespace orvenfold
