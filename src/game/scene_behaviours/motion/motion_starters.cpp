/*
 * Sets off effects that other components carry out: `triggerShake` passes a call on, while the two
 * `Start` methods request a looping tween once and leave it running.
 */
#include "game/scene_behaviours/motion/motion_starters.h"

#include "kits/camera_shake.h"
#include "kits/tween/tween_component.h"

namespace orvenfold {

REGISTER(CameraShakeTrigger, TweenSlideStarter, TweenSpinStarter)

void CameraShakeTrigger::triggerShake() { CameraShake::ShakeAll(); }

void TweenSlideStarter::Start() {
    TweenComponent::TweenPositionBy(
        gameObject(), {.x = 2, .delay = 0.1f, .ease = EaseCurve::EaseInOutCubic, .loop = TweenLoop::PingPong});
}

void TweenSpinStarter::Start() {
    // `x` is in turns: 0.25 is 90 degrees.
    TweenComponent::TweenRotationBy(
        gameObject(), {.x = 0.25f, .delay = 0.4f, .ease = EaseCurve::EaseInOutSine, .loop = TweenLoop::PingPong});
}

}  // namespace orvenfold
