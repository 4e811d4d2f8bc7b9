/*
 * Turns touches into press, release and cancel messages and swaps the texture while a finger holds
 * the button. In each frame with touches, Update clears `touching` and passes every touch through
 * ExamineCurrentTouch, which sets it again if a finger presses or still holds the button. If none
 * does, Update puts the button back to its normal state.
 */
#include "game/flow/old_front_end/touch_gui_texture_button.h"

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/overlay/gui_texture.h"

namespace orvenfold {

REGISTER(TouchGuiTextureButton)

void TouchGuiTextureButton::Start() {
    guiTexture = GetComponent<GUITexture>();
    normalTexture = guiTexture->texture;
}

void TouchGuiTextureButton::Update() {
    if (Input::touchCount() > 0) {
        touching = idle = false;
        for (const Touch& touch : Input::touches()) {
            currentTouch = touch;
            ExamineCurrentTouch();
        }
        if (touching) return;
    }
    if (idle) return;
    Release();
    idle = true;
}

void TouchGuiTextureButton::ExamineCurrentTouch() {
    touchPosition = currentTouch.position;
    hit = guiTexture->HitTest(touchPosition);
    // Only a touch that begins on a free button presses it, so a finger sliding on does nothing
    // and a second one is ignored.
    if (hit && currentTouch.phase == TouchPhase::Began && fingerId == noFinger) return Press(currentTouch.fingerId);
    if (currentTouch.fingerId != fingerId) return;

    if (hit && !currentTouch.lifted()) {
        touching = true;
    } else if (currentTouch.phase != TouchPhase::Began) {
        // Released before the message goes out, so the target is told when the button is already
        // free.
        Release();
        idle = true;
        Send(hit ? releaseMessage : cancelMessage);
    }
}

void TouchGuiTextureButton::Press(int finger) {
    fingerId = finger;
    touching = true;
    Send(pressMessage);
    if (!pressedTexture) return;
    guiTexture->texture = pressedTexture;
    pressed = true;
}

void TouchGuiTextureButton::Release() {
    fingerId = noFinger;
    if (normalTexture) guiTexture->texture = normalTexture;
    pressed = false;
}

void TouchGuiTextureButton::Send(const std::string& message) {
    if (!message.empty()) target->SendMessage(message);
}

}  // namespace orvenfold
