#include "kits/global_fog.h"

#include "engine/scene/register.h"

namespace orvenfold {
namespace {

/// At a setting of 0.01, the view ten metres below the top reaches some 500 metres.
constexpr float densityScale = 0.02f;

}  // namespace

REGISTER(GlobalFog)

void GlobalFog::OnPreCull() { GetComponent<Camera>()->heightFog = HeightFog{height, heightFogDensity * densityScale}; }

void GlobalFog::OnDisable() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->heightFog.reset();
}

}  // namespace orvenfold
