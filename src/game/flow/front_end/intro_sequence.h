#pragma once

#include "engine/engine.h"

namespace orvenfold {

class AudioSource;

/// The opening logo: three objects appear one after another and fade, and the carousel is loaded.
class IntroSequence : public MonoBehaviour {
public:
    Ref<GameObject> introObject1, introObject2;  // inactive at first
    Ref<GameObject> introObject3;                // its renderer is disabled at first
    Ref<AudioSource> introSound;

    bool fading = false;
    float fadeAlpha = 1;

    Routine IntroStart();
    void IntroFadeTick();
    Routine RevealFirst();
    Routine RevealSecond();
    Routine RevealThird();
    void FinishIntro();

    REFLECT(IntroSequence, MonoBehaviour, introObject1, introObject2, introObject3, introSound, fading, fadeAlpha,
            IntroStart, IntroFadeTick, RevealFirst, RevealSecond, RevealThird, FinishIntro)

private:
    Routine Start() { return IntroStart(); }
    void Update() { IntroFadeTick(); }
};

}  // namespace orvenfold
