/*
 * Puts the element beyond one edge, then leaves a tween of 0.3 seconds to bring it to 0 on that
 * axis, in real time.
 */
#include "game/flow/hud/screen_space_tween_mover.h"

#include "engine/platform/screen.h"
#include "kits/tween/tween_component.h"

namespace orvenfold {

REGISTER(ScreenSpaceTweenMover)

void ScreenSpaceTweenMover::SlideIn() {
    const Vector2 screen = Screen::size();
    TweenOptions slide;
    slide.time = 0.3f;
    slide.delay = delay;
    slide.ease = EaseCurveNamed(easeName);
    slide.realTime = true;

    Vector3 start = element->transform()->position();
    if (fromRight || fromLeft) {
        start.x = fromRight ? screen.x : -screen.x;
        // Only the moving axis gets a target; the start position keeps the element's other
        // coordinates.
        slide.x = 0;
    } else {
        start.y = fromTop ? screen.x : -screen.y;  // the top is a screen's width away
        slide.y = 0;
    }
    element->transform()->SetPosition(start);
    TweenComponent::TweenPositionTo(element, slide);
}

}  // namespace orvenfold
