/*
 * Works out a graphic's tint from a stored fade whenever it is asked for, so a running fade needs
 * no update each frame.
 */
#include "engine/ui/canvas/graphic.h"

#include "engine/core/time.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(Graphic)

Ref<RectTransform> Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // The tint of this moment, so a fade that interrupts another goes on from there without a
    // jump.
    const Color from = tint();
    fade_ = {.from = from,
             .to = useAlpha ? target : target.WithAlpha(from.a),
             .duration = duration,
             .unscaled = ignoreTimeScale};
    // Read last, because `now` picks its clock by the `unscaled` just set.
    fade_.start = fade_.now();
}

Color Graphic::tint() const {
    return fade_.duration > 0 ? Color::Lerp(fade_.from, fade_.to, (fade_.now() - fade_.start) / fade_.duration)
                              : fade_.to;
}

float Graphic::Fade::now() const { return unscaled ? Time::unscaledTime() : Time::time(); }

}  // namespace orvenfold
