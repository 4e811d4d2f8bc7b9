#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/immediate/layout_plan.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/text_editor.h"

namespace orvenfold {

/// Runs the frame's `OnGUI` passes, and keeps what `GUI` and `GUILayout` share during and between them.
class GuiContext {
public:
    /// A control is known by its component and by how many controls that has drawn before it in the pass.
    struct ControlId {
        int64_t owner = 0;
        int index = 0;

        bool operator==(const ControlId&) const = default;
    };

    /// What the present event means to a control.
    struct Control {
        ControlId id;
        bool hovered = false;
        bool held = false;     // a finger that landed on it is still down
        bool pressed = false;  // by this event
        bool dragged = false;  // this event lands or moves its finger
        bool clicked = false;
    };

    /// A text of the last repaint.
    struct Caption {
        std::string text;
        Vector2 center;  // pixels from the screen's bottom left
        bool isControl;
    };

    GuiContext();
    /// The runtime's context. Raises a script error outside `OnGUI`.
    static GuiContext& InPass();

    Color color = Color::white;
    Matrix4x4 matrix;
    Ref<GUISkin> skin;
    std::optional<ControlId> focus;  // the text field that has the keyboard
    TextEditor editor;

    const Ref<GUISkin>& defaultSkin() const { return defaultSkin_; }
    GUIEvent event() const;
    /// Hides the event from the controls that follow, or shows it to them again.
    void SetEventUsed(bool used) { used_ = used; }
    void SetDepth(int depth);
    LayoutPlan& layout() { return client_->layout; }

    /// Uses the event up when it is the control's.
    Control NextControl(Rect rect, std::string_view caption);
    void NoteLabel(Rect rect, std::string_view text) { NoteCaption(rect, text, false); }
    const std::vector<Caption>& captions() const { return captions_; }
    /// Unset unless this is a repaint that can be seen.
    std::optional<Painter> painter() const;

    void BeginGroup(Rect rect);
    void EndGroup();
    /// The corner of the innermost group, before the matrix.
    Vector2 groupCorner() const { return groups_.empty() ? Vector2::zero : groups_.back().corner; }

private:
    /// A component with an `OnGUI`, for the length of a frame.
    struct Client {
        Ref<Component> component;
        int depth = 0;
        LayoutPlan layout;
    };

    struct Group {
        Vector2 corner;
        Rect clip;  // on the screen
    };

    struct Grip {
        ControlId control;
        int fingerId;
    };

    void RunFrame();
    void SendTouches(std::vector<Client>& clients);
    void SendKeys(std::vector<Client>& clients);
    void RunPass(std::vector<Client>& clients, const GUIEvent& event);
    void ResetDrawing();
    Matrix4x4 ToScreen() const;
    void NoteCaption(Rect rect, std::string_view text, bool isControl);

    Ref<GUISkin> defaultSkin_;
    Client* client_ = nullptr;
    GUIEvent event_;  // its position is on the screen
    int fingerId_ = 0;
    bool used_ = false;
    int controlCount_ = 0;
    std::vector<Group> groups_;
    std::optional<Grip> grip_;
    std::vector<Caption> captions_;
};

}  // namespace orvenfold
