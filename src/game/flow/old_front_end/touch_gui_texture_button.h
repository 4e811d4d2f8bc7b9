#pragma once

#include "engine/engine.h"
#include "engine/input/touch.h"

namespace orvenfold {

class GUITexture;
class Texture;

/// Makes the `GUITexture` on its object a button for one finger at a time.
class TouchGuiTextureButton : public MonoBehaviour {
public:
    Ref<Component> target;
    // Sent to the target's object; an empty one is not sent. A press is cancelled when the finger slides off.
    std::string pressMessage, releaseMessage, cancelMessage;
    Ref<Texture> normalTexture;   // taken from the `GUITexture` at start
    Ref<Texture> pressedTexture;  // optional, but `pressed` is never set without it

    bool pressed = false;
    int fingerId = noFinger;
    Ref<GUITexture> guiTexture;
    Touch currentTouch;     // the one that was last examined
    Vector2 touchPosition;  // where it is, in pixels
    bool hit = false;       // it is on the button
    bool touching = false;  // its finger is on it in this frame
    bool idle = true;

    void Release();

    REFLECT(TouchGuiTextureButton, MonoBehaviour, target, pressMessage, releaseMessage, cancelMessage, normalTexture,
            pressedTexture, pressed, fingerId, guiTexture, currentTouch, touchPosition, hit, touching, idle, Release)

private:
    static constexpr int noFinger = -1;

    void Start();
    void Update();

    void ExamineCurrentTouch();
    void Press(int finger);
    void Send(const std::string& message);
};

}  // namespace orvenfold
