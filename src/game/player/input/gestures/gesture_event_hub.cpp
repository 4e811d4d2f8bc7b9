/*
 * Builds the record of a finished swipe and measures the angle of its direction.
 */
#include "game/player/input/gestures/gesture_event_hub.h"

namespace orvenfold {

REGISTER(GestureEventHub)

SwipeInfo::SwipeInfo(Vector2 start, Vector2 end, Vector2 way, float startTime)
    : startPosition(start),
      endPosition(end),
      direction(way),
      angle(GestureEventHub::VectorAngle(way.x, way.y)),
      duration(Time::time() - startTime),
      speed(way.magnitude() / duration) {}

float GestureEventHub::VectorAngle(float x, float y) {
    float angle = Mathf::Asin(y / Mathf::Sqrt(x * x + y * y)) * Mathf::Rad2Deg;
    // For (1, -1) the arcsine gives -45, made 315 here; (-1, -1) turns into 180 + 45 = 225.
    if (y <= 0 && x > 0) angle += 360;
    return x < 0 ? 180 - angle : angle;
}

}  // namespace orvenfold
