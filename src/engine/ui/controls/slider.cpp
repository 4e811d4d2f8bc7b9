/*
 * Turns a finger's place on the track into a value and paints the handle at that value's fraction.
 * Pointer positions pass through Track to a fraction and on to SetValue, which constrains and
 * stores the value before it calls the listeners. Painting goes the other way, from value to
 * fraction.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/register.h"
#include "engine/ui/paint/widgets.h"

namespace orvenfold {
namespace {

constexpr float largestKnob = 24;

}  // namespace

REGISTER(Slider)

void Slider::SetValue(float value) {
    value = Constrain(value);
    // NaN compares unequal even to itself, so the first test alone would let it through to the
    // listeners.
    if (value == this->value() || std::isnan(value)) return;
    value_ = value;
    onValueChanged.Invoke(value);
}

Vector2 Slider::ScreenPointAt(float fraction) const {
    const Vector2 point = Track(area()).HandleAt(Mathf::Clamp01(fraction)).center();
    return transform()->TransformPoint({point.x, -point.y, 0}).xy();
}

SliderTrack Slider::Track(Rect area) const {
    return {area, HandleLength(Mathf::Min(area.width, area.height)), area.height > area.width};
}

float Slider::HandleLength(float thickness) const { return Mathf::Min(thickness, largestKnob); }

float Slider::Constrain(float value) const {
    // The bounds may be given in reverse: with minValue 10 and maxValue 0, a value of 12 still
    // clamps to 10.
    value = Mathf::Clamp(value, Mathf::Min(minValue, maxValue), Mathf::Max(minValue, maxValue));
    return wholeNumbers ? Mathf::Round(value) : value;
}

void Slider::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEventData& pointer) {
    if (IsInteractable())
        SetValue(Mathf::Lerp(minValue, maxValue, Track(area()).FractionAt(ToAreaSpace(pointer.position))));
}

void Slider::PaintControl(const Painter& painter, Rect area, Color fill) const {
    Track(area).Paint(painter, fraction(), fill, accentColor, textColor);
}

}  // namespace orvenfold
