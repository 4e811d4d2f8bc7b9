#pragma once

#include "engine/engine.h"
#include "engine/input/touch.h"

namespace orvenfold {

class GUITexture;

/// The box within which a joystick's lower left corner may move, in pixels.
struct JoystickBoundary {
    Vector2 min, max;

    RECORD(JoystickBoundary, min, max)
};

/// An on-screen joystick or touch pad that also counts taps. It is the `GUITexture` on its object, sized by its pixel
/// inset. One finger drives one of the scene's joysticks at a time.
class GuiTextureJoystick : public MonoBehaviour {
public:
    static constexpr float tapTimeDelta = 0.3f;  // seconds in which a further touch is a further tap

    bool touchPad = false;  // measures from where the finger landed, and the picture stays put
    Rect touchZone;         // pixels; a pad with a picture takes the picture's rectangle
    Vector2 deadZone;
    bool normalize = false;  // stretches what lies beyond the dead zone to the full range

    // Outputs
    Vector2 position;  // -1 to 1 on each axis
    int tapCount = 0;

    Ref<Transform> quaternionTarget;  // needed by `normalize`

    // Tracking
    int lastFingerId = noFinger;
    float tapTimeWindow = 0;  // seconds left
    Vector2 fingerDownPos;

    // Found at start, in pixels
    Ref<GUITexture> gui;
    Rect defaultRect;
    JoystickBoundary guiBoundary;
    Vector2 guiTouchOffset, guiCenter;

    /// Deactivates its object.
    void Disable();
    void ResetJoystick();
    bool IsFingerDown() const { return lastFingerId != noFinger; }
    /// Lets go of that finger, which another joystick has taken.
    void LatchedFinger(int fingerId);

    REFLECT(GuiTextureJoystick, MonoBehaviour, touchPad, touchZone, deadZone, normalize, position, tapCount,
            quaternionTarget, lastFingerId, tapTimeWindow, fingerDownPos, gui, defaultRect, guiBoundary, guiTouchOffset,
            guiCenter, Disable, ResetJoystick, LatchedFinger)

private:
    static constexpr int noFinger = -1;

    void Start();
    void Update();

    bool IsHit(Vector2 point) const;
    void Latch(const Touch& touch);
    void Follow(const Touch& touch);
    void ApplyDeadZone();
    void TipQuaternionTarget();
};

}  // namespace orvenfold
