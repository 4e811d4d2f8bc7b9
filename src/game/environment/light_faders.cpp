/*
 * Fades a flare through a coroutine that sets the starting state and then opens the `started` gate
 * for Update. The lights go through one shared step, Advance, to which each setter gives its own
 * stopping test and signed change. A light's progress lives in `current`, which is written out in
 * every frame, even after the stepping has ended.
 */
#include "game/environment/light_faders.h"

#include "engine/render/effects/lens_flare.h"
#include "engine/render/light.h"

namespace orvenfold {

REGISTER(LensFlareFader, LightStepper, LightIntensitySetter, LightIntensitySetter2, LightIntensitySetter3)

Routine LensFlareFader::Start() {
    flare->gameObject()->SetActive(true);
    flare->brightness = brightness = startBrightness;
    if (anchor) flare->transform()->SetPosition(anchor->position());
    flare->transform()->SetParent(detach ? nullptr : anchor->parent());
    direction = startBrightness < targetBrightness ? 1 : -1;
    // The flare already shows at its start brightness during this wait; Update does nothing until
    // `started` is set.
    co_await WaitForSeconds(startDelay);
    started = true;
}

void LensFlareFader::Update() {
    if (!started) return;
    const bool rising = direction > 0;
    // The test comes before the step: from 0 to 0.25 in steps of 0.1 the flare goes through 0.1,
    // 0.2 and 0.3, then counts as arrived.
    if (rising ? brightness < targetBrightness : brightness > targetBrightness) {
        brightness += rising ? step : -step;
    } else if (returnOnce && !returned) {
        // The way back uses the branch above with target and sign turned round, and `returned`
        // keeps it to one trip.
        returned = true;
        targetBrightness = startBrightness;
        direction = -direction;
    } else {
        hideFlare();
    }
    flare->brightness = brightness;
}

void LensFlareFader::hideFlare() { flare->gameObject()->SetActive(false); }

void LightStepper::Advance(bool moving, float change) {
    if (moving) current += change;
    light->intensity = current;
}

void LightIntensitySetter::Start() { light->intensity = fromIntensity; }

void LightIntensitySetter::Update() {
    if (fromIntensity > toIntensity) {
        Advance(current > toIntensity, -step);
    } else {
        Advance(current < toIntensity, step);
    }
}

void LightIntensitySetter3::Start() { light->intensity = current; }

}  // namespace orvenfold
