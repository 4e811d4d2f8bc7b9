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
        for (const Touch& touch : Input::touches()) Examine(touch);
        if (touching) return;
    }
    if (idle) return;
    Release();
    idle = true;
}

void TouchGuiTextureButton::Examine(const Touch& touch) {
    hit = guiTexture->HitTest(touch.position);
    if (hit && touch.phase == TouchPhase::Began && fingerId == noFinger) return Press(touch.fingerId);
    if (touch.fingerId != fingerId) return;

    if (hit && !touch.lifted()) {
        touching = true;
    } else if (touch.phase != TouchPhase::Began) {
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
