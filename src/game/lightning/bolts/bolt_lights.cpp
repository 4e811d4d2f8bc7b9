/*
 * Lends out point lights and takes them back: a returned light waits inactive in an idle list and
 * is reused before a new object is made. The count rises with each loan and falls with each
 * return, so a borrower that forgets to return a light keeps its place taken.
 */
#include "game/lightning/bolts/bolt_lights.h"

#include "game/lightning/bolts/spares.h"

namespace orvenfold {
namespace {

constexpr std::string_view lightObjectName = "Bolt Light";

}  // namespace

Ref<Light> BoltLights::GetOrCreateLight(const BoltLightParameters& settings, const GameObject& parent) {
    Ref<Light> light = TakeSpare(idle_);
    if (!light) light = GameObject::Create(lightObjectName)->AddComponent<Light>();
    light->type = LightType::Point;
    light->bounceIntensity = settings.BounceIntensity;
    light->shadowNormalBias = settings.ShadowNormalBias;
    light->color = settings.LightColor;
    light->renderMode = settings.RenderMode;
    light->range = settings.LightRange;
    light->shadowStrength = settings.ShadowStrength;
    light->shadowBias = settings.ShadowBias;
    light->cullingMask = settings.LightCullingMask;
    light->intensity = 0;
    light->transform()->SetParent(parent.transform());
    light->gameObject()->SetActive(true);
    ++lightCount_;
    return light;
}

void BoltLights::ReturnLight(const Ref<Light>& light) {
    // An unset handle fails both tests and leaves the count alone; a destroyed light lowers it but
    // cannot be reused.
    if (light || light.wasDestroyed()) --lightCount_;
    if (light) idle_.Add(light)->gameObject()->SetActive(false);
}

}  // namespace orvenfold
