/*
 * Calls the components' OnGUI several times a frame: once for layout, once for each touch or key
 * event, and once to repaint. Each pass sets the shared event, and the controls drawn in it ask
 * NextControl what that event means to them. The first to claim an event hides it from those that
 * follow, in the same component and in the ones behind. Focus and the finger's grip last between
 * frames, while the clients with their depths and layout plans are rebuilt in each.
 */
#include "engine/ui/immediate/gui_context.h"

#include "engine/core/global.h"
#include "engine/core/stage.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text_layout.h"

namespace orvenfold {
namespace {

GUIEvent AtMouse(EventType type) { return {type, FlipOnScreen(Input::mousePosition().xy())}; }

}  // namespace

START_WITH_RUNTIME(GuiContext)

GuiContext::GuiContext() : defaultSkin_(New<GUISkin>()) {
    ResetDrawing();
    Global<Stages>().Schedule(Stage::Gui, [this] { RunFrame(); });
}

GuiContext& GuiContext::InPass() {
    GuiContext& context = Global<GuiContext>();
    if (!context.client_) throw ScriptError("GUI controls can only be used inside OnGUI");
    return context;
}

GUIEvent GuiContext::event() const {
    if (!client_) return {};
    GUIEvent seen = event_;
    if (used_) seen.type = EventType::Used;
    // The stored position stays on the screen. Controls compare it with rectangles inside the
    // groups and the matrix, so it is taken back through both.
    seen.mousePosition = ToScreen().inverse().MultiplyPoint3x4({seen.mousePosition.x, seen.mousePosition.y, 0}).xy();
    return seen;
}

void GuiContext::SetDepth(int depth) {
    if (client_) client_->depth = depth;
}

GuiContext::Control GuiContext::NextControl(Rect rect, std::string_view caption) {
    NoteCaption(rect, caption, true);
    const GUIEvent now = event();
    Control control{.id = {client_->component.id(), controlCount_++}};
    // Two spaces meet here: the rectangle is tested in the group's own coordinates, the clip in
    // screen pixels.
    control.hovered =
        rect.Contains(now.mousePosition) && (groups_.empty() || groups_.back().clip.Contains(event_.mousePosition));
    control.pressed = now.type == EventType::MouseDown && control.hovered;
    // There is one grip for all fingers, so a second finger that lands on a control takes it over
    // from the first.
    if (control.pressed) grip_ = {control.id, fingerId_};

    control.held = grip_ && grip_->control == control.id;
    // Another finger's events also reach a held control. They must neither drag nor click it.
    const bool ownFinger = control.held && grip_->fingerId == fingerId_;
    const bool released = ownFinger && now.type == EventType::MouseUp;
    control.dragged = control.pressed || (ownFinger && now.type == EventType::MouseDrag);
    control.clicked = released && control.hovered;
    // A release uses the event up even outside the control, where it is no click.
    used_ |= control.dragged || released;
    return control;
}

std::optional<Painter> GuiContext::painter() const {
    if (event_.type != EventType::Repaint || !Picture::isDrawn()) return {};
    return Painter(ToScreen(), color, groups_.empty() ? std::nullopt : std::optional(groups_.back().clip));
}

void GuiContext::BeginGroup(Rect rect) {
    // Measured before the push, while ToScreen still describes the enclosing group in which the
    // rectangle was given.
    const Rect pixels = TransformedBounds(ToScreen(), rect);
    groups_.push_back(
        {groupCorner() + rect.position(), groups_.empty() ? pixels : Intersection(groups_.back().clip, pixels)});
}

void GuiContext::EndGroup() {
    if (groups_.empty()) throw ArgumentError("a GUI group is ended that was not begun");
    groups_.pop_back();
}

void GuiContext::RunFrame() {
    captions_.clear();
    std::vector<Client> clients;
    Global<Scene>().phases().gui.ForEach([&](Component& component) { clients.push_back({&component}); });

    // The layout pass tells the depths. Input goes to the front first, and the front is drawn last.
    RunPass(clients, AtMouse(EventType::Layout));
    // Equal depths keep their scene order when drawn, and the later one gets input first. Depths A
    // 0, B 5, C 0 sort to B, A, C for drawing, and reversed to C, A, B for input.
    std::ranges::stable_sort(clients, std::greater(), &Client::depth);
    std::ranges::reverse(clients);
    SendTouches(clients);
    SendKeys(clients);
    std::ranges::reverse(clients);
    RunPass(clients, AtMouse(EventType::Repaint));
}

void GuiContext::SendTouches(std::vector<Client>& clients) {
    for (const Touch& touch : Input::touches()) {
        fingerId_ = touch.fingerId;
        const auto send = [&](EventType type) {
            RunPass(clients,
                    {.type = type, .mousePosition = FlipOnScreen(touch.position), .clickCount = touch.tapCount});
        };
        if (touch.phase == TouchPhase::Began) {
            // Cleared before the pass, so a text field under the finger can take the focus back,
            // and a tap elsewhere ends the editing.
            focus.reset();
            send(EventType::MouseDown);
        } else if (touch.deltaPosition != Vector2::zero) {
            send(EventType::MouseDrag);
        }
        if (touch.phase == TouchPhase::Ended) send(EventType::MouseUp);
        // Dropped after the MouseUp pass, because the control needs the grip to recognise its
        // click. It goes even if no control took the event.
        if (touch.lifted() && grip_ && grip_->fingerId == touch.fingerId) grip_.reset();
    }
}

void GuiContext::SendKeys(std::vector<Client>& clients) {
    const Vector2 mouse = AtMouse(EventType::KeyDown).mousePosition;
    for (const char32_t character : DecodeUtf8(Input::inputString())) {
        RunPass(clients, {.type = EventType::KeyDown, .mousePosition = mouse, .character = character});
    }
    for (const KeyCode key : Input::keysDown()) {
        RunPass(clients, {.type = EventType::KeyDown, .mousePosition = mouse, .keyCode = key});
    }
}

void GuiContext::RunPass(std::vector<Client>& clients, const GUIEvent& event) {
    event_ = event;
    // Reset for each pass and not for each client, which is how a component in front keeps an
    // event from those behind it.
    used_ = false;
    for (Client& client : clients) {
        // An OnGUI that ran earlier in the frame may have destroyed this component.
        if (!client.component) continue;
        client_ = &client;
        controlCount_ = 0;
        client.component->Notify(&Messages::OnGUI, Audience::Running);
        client_ = nullptr;
        // Also discards groups that were left open, so they cannot shift the next component's
        // controls.
        ResetDrawing();
        if (event.type != EventType::Repaint) client.layout.FinishPass();
    }
}

void GuiContext::ResetDrawing() {
    color = Color::white;
    matrix = Matrix4x4::identity;
    skin = defaultSkin_;
    groups_.clear();
}

Matrix4x4 GuiContext::ToScreen() const { return matrix * Matrix4x4::Translate({groupCorner().x, groupCorner().y, 0}); }

void GuiContext::NoteCaption(Rect rect, std::string_view text, bool isControl) {
    // Text drawn fully transparent is left out, as the player cannot see it.
    if (event_.type != EventType::Repaint || text.empty() || !(color.a > 0)) return;
    captions_.push_back({std::string(text), FlipOnScreen(TransformedBounds(ToScreen(), rect).center()), isControl});
}

}  // namespace orvenfold
