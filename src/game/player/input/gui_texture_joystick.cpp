#include "game/player/input/gui_texture_joystick.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/overlay/gui_texture.h"

namespace orvenfold {
namespace {

constexpr float restingPadAlpha = 0.005f, touchedPadAlpha = 0.15f;

struct JoystickRoster {
    List<Ref<GuiTextureJoystick>> allJoysticks;
    bool joysticksCollected = false;
};

Vector2 Clamp(Vector2 point, Vector2 min, Vector2 max) {
    return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y)};
}

Vector2 InUnitsOf(Vector2 unit, Vector2 offset) { return {offset.x / unit.x, offset.y / unit.y}; }

float StretchedBeyond(float deadZone, float value) {
    return Mathf::Sign(value) * (Mathf::Abs(value) - deadZone) / (1 - deadZone);
}

}  // namespace

void GuiTextureJoystick::Start() {
    // The list outlives scenes: without this, the joysticks of a scene loaded later would never find each other, and
    // one finger would drive two of them.
    Global<JoystickRoster>().joysticksCollected = false;

    // From here on the pixel inset alone places the picture.
    gui = GetComponent<GUITexture>();
    defaultRect = gui->pixelInset;
    defaultRect.SetPosition(defaultRect.position() + Vector2::Scale(transform()->position().xy(), Screen::size()));
    transform()->SetPosition({0, 0, transform()->position().z});

    if (touchPad) {
        if (gui->texture || gui->panel) touchZone = defaultRect;
    } else {
        guiTouchOffset = defaultRect.size() / 2;
        guiCenter = defaultRect.center();
        guiBoundary = {defaultRect.position() - guiTouchOffset, defaultRect.position() + guiTouchOffset};
    }
    // Moved to its resting place at once: a finger already down elsewhere would otherwise leave the picture in the
    // corner, and read it as a push far beyond the box, until every finger has lifted.
    gui->pixelInset = defaultRect;
}

void GuiTextureJoystick::Disable() {
    gameObject()->SetActive(false);
    Global<JoystickRoster>().joysticksCollected = false;
}

void GuiTextureJoystick::ResetJoystick() {
    gui->pixelInset = defaultRect;
    lastFingerId = noFinger;
    position = fingerDownPos = Vector2::zero;
    if (touchPad) gui->color.a = restingPadAlpha;
}

void GuiTextureJoystick::LatchedFinger(int fingerId) {
    if (lastFingerId == fingerId) ResetJoystick();
}

void GuiTextureJoystick::Update() {
    if (JoystickRoster& roster = Global<JoystickRoster>(); !roster.joysticksCollected) {
        roster = {FindObjectsOfType<GuiTextureJoystick>(), true};
    }

    if (tapTimeWindow > 0) {
        tapTimeWindow -= Time::deltaTime();
    } else {
        tapCount = 0;
    }

    if (Input::touchCount() == 0) ResetJoystick();
    for (const Touch& touch : Input::touches()) {
        if (IsHit(touch.position) && touch.fingerId != lastFingerId) Latch(touch);
        if (touch.fingerId == lastFingerId) Follow(touch);
    }

    if (!touchPad) position = InUnitsOf(guiTouchOffset, gui->pixelInset.position() + guiTouchOffset - guiCenter);
    ApplyDeadZone();
}

bool GuiTextureJoystick::IsHit(Vector2 point) const {
    return touchPad ? touchZone.Contains(point) : gui->HitTest(point);
}

void GuiTextureJoystick::Latch(const Touch& touch) {
    if (touchPad) {
        gui->color.a = touchedPadAlpha;
        fingerDownPos = touch.position;
    }
    lastFingerId = touch.fingerId;

    if (tapTimeWindow > 0) {
        ++tapCount;
    } else {
        tapCount = 1;
        tapTimeWindow = tapTimeDelta;
    }

    for (const Ref<GuiTextureJoystick>& other : Global<JoystickRoster>().allJoysticks) {
        if (other && other != this) other->LatchedFinger(touch.fingerId);  // one destroyed since is passed over
    }
}

void GuiTextureJoystick::Follow(const Touch& touch) {
    tapCount = Mathf::Max(tapCount, touch.tapCount);
    if (touchPad) {
        position =
            Clamp(InUnitsOf(touchZone.size() * 0.5f, touch.position - fingerDownPos), -Vector2::one, Vector2::one);
    } else {
        const Vector2 guiTouchPos = touch.position - guiTouchOffset;
        gui->pixelInset.SetPosition(Clamp(guiTouchPos, guiBoundary.min, guiBoundary.max));
    }
    if (touch.lifted()) ResetJoystick();
}

void GuiTextureJoystick::ApplyDeadZone() {
    if (Mathf::Abs(position.x) < deadZone.x) {
        position.x = 0;
    } else if (normalize) {
        position.x = StretchedBeyond(deadZone.x, position.x);
        TipQuaternionTarget();
    }

    if (Mathf::Abs(position.y) < deadZone.y) {
        position.y = 0;
    } else if (normalize) {
        position.y = StretchedBeyond(deadZone.y, position.y);
    }
}

// Writes raw quaternion components, on purpose. Each write is normalised before the next.
void GuiTextureJoystick::TipQuaternionTarget() {
    Quaternion rotation = quaternionTarget->rotation();
    rotation.x = position.y;
    rotation = rotation.normalized();
    rotation.z = 0;
    quaternionTarget->SetRotation(rotation);
}

REGISTER(GuiTextureJoystick)

}  // namespace orvenfold
