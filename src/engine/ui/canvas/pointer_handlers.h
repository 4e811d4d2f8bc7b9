#pragma once

#include "engine/math/vector2.h"

namespace orvenfold {

/// What a finger did.
struct PointerEventData {
    int pointerId = 0;  // the finger id
    Vector2 position;   // pixels from the screen's bottom left
};

// A component on a canvas element hears of fingers by implementing these. A finger that lands on a graphic goes to the
// nearest object, from that graphic's upwards, with an enabled handler of any kind, and stays with it until it lifts.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Called in each frame in which the finger has moved.
class IDragHandler {
public:
    virtual void OnDrag(const PointerEventData& pointer) = 0;

protected:
    ~IDragHandler() = default;
};

/// Called wherever the finger lifts, and when it is cancelled.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& pointer) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// Called after `OnPointerUp` when the finger lifted over the element that it landed on.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;

protected:
    ~IPointerClickHandler() = default;
};

}  // namespace orvenfold
