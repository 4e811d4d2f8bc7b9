#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas/pointer_handlers.h"
#include "game/common/input_names.h"

namespace orvenfold {

// Canvas controls that feed the virtual input. Nobody reads them while the device is the active source.

class Graphic;
class VirtualAxisState;

enum class StickAxes { BothAxes, HorizontalOnly, VerticalOnly };

/// The base of those that drive a pair of axes of their own, from enable to disable.
class AxisPairControl : public MonoBehaviour {
public:
    StickAxes activeAxes = StickAxes::BothAxes;
    std::string horizontalName{horizontalAxisName}, verticalName{verticalAxisName};

    bool horizontalInUse = false, verticalInUse = false;
    Shared<VirtualAxisState> horizontalAxis, verticalAxis;

    // Each control lists these itself, among its own settings.
    REFLECT(AxisPairControl, MonoBehaviour)

protected:
    AxisPairControl() = default;

    void CreateAxes();
    void SetAxes(Vector2 values) const;
};

/// A knob that is dragged within a square about its rest.
class OnScreenStick : public AxisPairControl, public IDragHandler, public IPointerUpHandler {
public:
    int knobRange = 100;  // pixels each way; 0 is not guarded against, and gives axes that are not numbers
    Vector3 startPosition;

    REFLECT(OnScreenStick, AxisPairControl, knobRange, activeAxes, horizontalName, verticalName, startPosition,
            horizontalInUse, verticalInUse, horizontalAxis, verticalAxis)

private:
    void OnEnable();
    void OnDisable();
    void OnDrag(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData&) override;
    /// Gives each axis in use the knob's offset from its rest, over the range.
    void UpdateAxes(Vector3 knobPosition) const;
};

enum class DragStyle { FromPadCentre, FromPressPoint, FromLastFrame };

/// A pad that gives the direction of a drag, always at full length.
class TouchDragPad : public AxisPairControl, public IPointerDownHandler, public IPointerUpHandler {
public:
    DragStyle dragStyle = DragStyle::FromPadCentre;
    float horizontalGain = 1, verticalGain = 1;

    bool dragging = false;
    int pointerId = -1;
    Vector2 previousTouch;
    Vector3 center;
    Ref<Graphic> image;  // the pad's own, for its position

    REFLECT(TouchDragPad, AxisPairControl, activeAxes, dragStyle, horizontalName, verticalName, horizontalGain,
            verticalGain, horizontalInUse, verticalInUse, horizontalAxis, verticalAxis, dragging, pointerId,
            previousTouch, center, image)

private:
    void OnEnable();
    /// Removes both names, also one that it does not use.
    void OnDisable();
    void Update();
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData&) override;
};

/// Moves an axis by one frame's step at each press, and back at each release. Buttons of one name share the axis.
class TouchAxisButton : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string drivenAxisName{horizontalAxisName};
    float targetValue = 1;
    float moveSpeed = 3;  // a second

    Shared<VirtualAxisState> axis;

    REFLECT(TouchAxisButton, MonoBehaviour, drivenAxisName, targetValue, moveSpeed, axis)

private:
    void OnEnable();
    void OnDisable();
    void OnPointerDown(const PointerEventData&) override { StepToward(targetValue); }
    void OnPointerUp(const PointerEventData&) override { StepToward(0); }
    void StepToward(float value) const;
};

/// Handlers for a scene's pointer events that write a named button or axis. The device source refuses them.
class PointerButtonForwarder : public MonoBehaviour {
public:
    std::string name;

    void OnButtonDown();
    void OnButtonUp();
    void OnAxisPositive();
    void OnAxisNeutral();
    void OnAxisNegative();

    REFLECT(PointerButtonForwarder, MonoBehaviour, name, OnButtonDown, OnButtonUp, OnAxisPositive, OnAxisNeutral,
            OnAxisNegative)
};

/// Turns a scrollbar's 0 to 1 into an axis's -1 to 1. The device source refuses it.
class ScrollbarAxisFeeder : public MonoBehaviour {
public:
    std::string drivenAxisName;

    void OnScrollbarValue(float value);

    REFLECT(ScrollbarAxisFeeder, MonoBehaviour, drivenAxisName, OnScrollbarValue)
};

/// Hides the touch controls below it, always.
class TouchControlsSwitch : public MonoBehaviour {
public:
    void RefreshControls();

    REFLECT(TouchControlsSwitch, MonoBehaviour, RefreshControls)

private:
    void OnEnable() { RefreshControls(); }
};

enum class TiltTarget { VirtualAxis, PointerX, PointerY, PointerZ };
enum class TiltMeasure { Roll, Pitch };

struct TiltAxisMapping {
    TiltTarget kind = TiltTarget::VirtualAxis;
    std::string drivenAxisName;

    RECORD(TiltAxisMapping, kind, drivenAxisName)
};

/// Turns the device's tilt into an axis, or into a coordinate of the virtual pointer.
class TiltAxisInput : public MonoBehaviour {
public:
    TiltAxisMapping mapping;
    TiltMeasure tiltMeasure = TiltMeasure::Roll;
    float maxTiltAngle = 25;  // degrees for a full value
    float angleOffset = 0;    // degrees

    Shared<VirtualAxisState> tiltAxis;

    REFLECT(TiltAxisInput, MonoBehaviour, mapping, tiltMeasure, maxTiltAngle, angleOffset, tiltAxis)

private:
    void OnEnable();
    void OnDisable();
    void Update();
    float TiltAngle() const;
};

/// Loads the scene again when the virtual reset button is pressed.
class LevelResetButton : public MonoBehaviour {
    void Update();

    REFLECT(LevelResetButton, MonoBehaviour)
};

}  // namespace orvenfold
