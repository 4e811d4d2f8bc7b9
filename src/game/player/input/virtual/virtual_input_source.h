#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace orvenfold {

/// A named axis that an on-screen control writes.
class VirtualAxisState {
public:
    VirtualAxisState() = default;
    explicit VirtualAxisState(std::string_view axisName) : name(axisName) {}

    float value = 0;
    std::string name;  // the key it is registered under

    RECORD(VirtualAxisState, value, name)

    void SetValue(float newValue) { value = newValue; }
    float ReadValue() const { return value; }
    float ReadValueRaw() const { return value; }
    /// Removes whichever axis the active source has under this name.
    void Unregister() const;
};

/// A named button that an on-screen control presses. A press or a release is reported in the frame after it.
class VirtualButtonState {
public:
    VirtualButtonState() = default;
    explicit VirtualButtonState(std::string_view buttonName) : name(buttonName) {}

    int pressedFrame = -5, releasedFrame = -5;  // long before the first frame
    bool held = false;
    std::string name;  // the key it is registered under

    RECORD(VirtualButtonState, pressedFrame, releasedFrame, held, name)

    void Press();
    void Release();
    bool IsHeld() const { return held; }
    bool WasPressed() const { return Time::frameCount() == pressedFrame + 1; }
    bool WasReleased() const { return Time::frameCount() == releasedFrame + 1; }
    /// Removes whichever button the active source has under this name.
    void Unregister() const;
};

/// Where the virtual input manager gets its answers. The axes and buttons are shared with the controls that made them.
class VirtualInputSource {
public:
    virtual ~VirtualInputSource() = default;

    std::map<std::string, Shared<VirtualAxisState>, std::less<>> axes;
    std::map<std::string, Shared<VirtualButtonState>, std::less<>> buttons;
    Vector3 pointerPosition;

    RECORD(VirtualInputSource, axes, buttons, pointerPosition)

    bool HasAxis(std::string_view name) const { return axes.contains(name); }
    bool HasButton(std::string_view name) const { return buttons.contains(name); }
    /// A name that is taken is a logged error, and the first stays.
    void AddAxis(const Shared<VirtualAxisState>& axis);
    void AddButton(const Shared<VirtualButtonState>& button);
    void RemoveAxis(std::string_view name) { axes.erase(std::string(name)); }
    void RemoveButton(std::string_view name) { buttons.erase(std::string(name)); }
    /// Unset when there is none.
    Shared<VirtualAxisState> FindAxis(std::string_view name) const;
    void SetPointerX(float x) { pointerPosition.x = x; }
    void SetPointerY(float y) { pointerPosition.y = y; }
    void SetPointerZ(float z) { pointerPosition.z = z; }

    virtual float GetAxis(std::string_view name, bool raw) = 0;
    virtual bool GetButton(std::string_view name) = 0;
    /// Whether it has just been pressed.
    virtual bool GetButtonState(std::string_view name) = 0;
    virtual bool GetButtonUp(std::string_view name) = 0;
    virtual void PressButton(std::string_view name) = 0;
    virtual void ReleaseButton(std::string_view name) = 0;
    void SetAxisToPositive(std::string_view name) { SetAxisValue(name, 1); }
    void SetAxisToNegative(std::string_view name) { SetAxisValue(name, -1); }
    void SetAxisToZero(std::string_view name) { SetAxisValue(name, 0); }
    virtual void SetAxisValue(std::string_view name, float value) = 0;
    virtual Vector3 GetPointerPosition() const = 0;
};

/// Answers from its own axes and buttons, and makes any that it is asked about.
class TouchVirtualInput final : public VirtualInputSource {
public:
    float GetAxis(std::string_view name, bool) override { return Axis(name).ReadValue(); }
    bool GetButton(std::string_view name) override { return Button(name).IsHeld(); }
    bool GetButtonState(std::string_view name) override { return Button(name).WasPressed(); }
    bool GetButtonUp(std::string_view name) override { return Button(name).WasReleased(); }
    void PressButton(std::string_view name) override { Button(name).Press(); }
    void ReleaseButton(std::string_view name) override { Button(name).Release(); }
    void SetAxisValue(std::string_view name, float value) override { Axis(name).SetValue(value); }
    Vector3 GetPointerPosition() const override { return pointerPosition; }

private:
    VirtualAxisState& Axis(std::string_view name);
    VirtualButtonState& Button(std::string_view name);
};

/// Answers from the engine's input, whatever is registered with it. Every write is a script error.
class DeviceVirtualInput final : public VirtualInputSource {
public:
    float GetAxis(std::string_view name, bool raw) override;
    bool GetButton(std::string_view name) override;
    bool GetButtonState(std::string_view name) override;
    bool GetButtonUp(std::string_view name) override;
    void PressButton(std::string_view) override { RefuseWrite(); }
    void ReleaseButton(std::string_view) override { RefuseWrite(); }
    void SetAxisValue(std::string_view, float) override { RefuseWrite(); }
    Vector3 GetPointerPosition() const override;

private:
    [[noreturn]] static void RefuseWrite();
};

}  // namespace orvenfold
