/*
 * Plays the intro as a chain of coroutines, each of which waits and then starts the next, until
 * `FinishIntro` loads the menu scene. `IntroFadeTick` runs beside the chain in every frame and
 * does nothing until the chain sets `fading`. The chain's timer, and not `fadeAlpha`, decides when
 * the scene changes.
 */
#include "game/flow/front_end/intro_sequence.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "game/common/scene_names.h"

namespace orvenfold {

REGISTER(IntroSequence)

namespace {

constexpr float openingPause = 1, revealInterval = 0.2f, holdTime = 2, fadeTime = 0.8f;  // seconds
constexpr float fadeStep = 0.01f;  // a frame: the scene changes before the logo is gone

}  // namespace

Routine IntroSequence::IntroStart() {
    co_await WaitForSeconds(openingPause);
    StartCoroutine(RevealFirst());
}

Routine IntroSequence::RevealFirst() {
    introObject1->SetActive(true);
    co_await WaitForSeconds(revealInterval);
    StartCoroutine(RevealSecond());
}

Routine IntroSequence::RevealSecond() {
    introObject2->SetActive(true);
    co_await WaitForSeconds(revealInterval);
    StartCoroutine(RevealThird());
}

Routine IntroSequence::RevealThird() {
    introObject1->SetActive(true);  // the first again: the third is active all along
    introObject3->GetComponent<Renderer>()->SetEnabled(true);
    introSound->Play();
    co_await WaitForSeconds(holdTime);
    fading = true;
    co_await WaitForSeconds(fadeTime);
    FinishIntro();
}

void IntroSequence::IntroFadeTick() {
    if (!fading) return;
    // The fade counts frames, not time: at 60 frames a second `fadeTime` holds about 48 steps,
    // which leaves the alpha near 0.52.
    if (fadeAlpha > 0) fadeAlpha -= fadeStep;
    for (const Ref<GameObject>& object : {introObject1, introObject2, introObject3}) {
        const Ref<Material> material = object->GetComponent<Renderer>()->material();
        // The color is read back first so that each material keeps its own red, green and blue.
        Color color = material->color();
        color.a = fadeAlpha;
        material->SetColor(color);
    }
}

void IntroSequence::FinishIntro() {
    for (const Ref<GameObject>& object : {introObject1, introObject2, introObject3}) object->SetActive(true);
    Application::LoadLevel(menuSceneName);
}

}  // namespace orvenfold
