#pragma once

#include "engine/ui/controls/selectable.h"

namespace orvenfold {

struct SliderTrack;

/// A handle on a track. It runs from left to right, or upwards when it is taller than wide.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return Constrain(value_); }
    /// Tells the listeners inside the call, and only of a change.
    void SetValue(float value);
    /// The screen pixel at which a finger sets this fraction of the range.
    Vector2 ScreenPointAt(float fraction) const;

    REFLECT(Slider, Selectable, minValue, maxValue, wholeNumbers, value_, onValueChanged, SetValue)

private:
    SliderTrack Track(Rect area) const;
    float fraction() const { return Mathf::InverseLerp(minValue, maxValue, value()); }
    float HandleLength(float thickness) const;
    float Constrain(float value) const;
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void PaintControl(const Painter& painter, Rect area, Color fill) const override;

    float value_ = 0;
};

}  // namespace orvenfold
