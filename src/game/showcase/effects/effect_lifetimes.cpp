/*
 * Times how effects begin, fade and end. The stop timer and the light fader count down in Update,
 * while the particle components hand their waiting to coroutines started by name. What OnEnable
 * sets up is set up again on each enabling; what Start reads is read once.
 */
#include "game/showcase/effects/effect_lifetimes.h"

#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "game/showcase/effects/effect_motion.h"

namespace orvenfold {
namespace {

constexpr std::string_view checkName = "removeWhenSpent";

}  // namespace

REGISTER(ParticleStopTimer, ParticleAutoDestruct, DestroyWhenChildless, LightIntensityFader, ParticleEmissionRestart)

void ParticleStopTimer::Update() {
    if (timeLeft <= 0) return;
    timeLeft -= Time::deltaTime();
    // Only the frame that crosses zero gets past this line; later ones leave at the top, so the
    // stop happens once.
    if (timeLeft > 0) return;

    GetComponent<ParticleSystem>()->Stop();
    if (const Ref<RandomTiltMover> mover = GetComponent<RandomTiltMover>()) mover->SetEnabled(false);
}

void ParticleAutoDestruct::OnEnable() {
    // Ends a check left from an earlier enabling, so that two never run side by side.
    StopCoroutine(checkName);
    StartCoroutine(checkName);
}

void DestroyWhenChildless::Update() {
    if (transform()->childCount() == 0) Destroy(gameObject());
}

void LightIntensityFader::OnEnable() {
    elapsed = 0;
    delayLeft = startDelay;
    if (startDelay > 0) GetComponent<Light>()->SetEnabled(false);
}

// Taken once and not in OnEnable, so a repeated fade starts from the light's first intensity and
// not from where the last fade left it.
void LightIntensityFader::Start() { startIntensity = GetComponent<Light>()->intensity; }

void LightIntensityFader::Update() {
    if (delayLeft > 0) {
        delayLeft -= Time::deltaTime();
        if (delayLeft <= 0) GetComponent<Light>()->SetEnabled(true);
    } else if (const float progress = elapsed / fadeDuration; progress < 1) {
        // From 2 to 0 over 4 seconds, an elapsed time of 1 gives progress 0.25 and intensity 1.5.
        GetComponent<Light>()->intensity = Mathf::Lerp(startIntensity, targetIntensity, progress);
        elapsed += Time::deltaTime();
    } else if (destroyWhenDone) {
        Destroy(gameObject());
    }
}

void ParticleEmissionRestart::Start() {
    systems = GetComponentsInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem>& system : systems) system->enableEmission = false;
    StartCoroutine("restartEmission");
}

Routine ParticleEmissionRestart::restartEmission() {
    co_await NextFrame();
    for (const Ref<ParticleSystem>& system : systems) {
        system->enableEmission = true;
        system->Play();
    }
}

}  // namespace orvenfold
