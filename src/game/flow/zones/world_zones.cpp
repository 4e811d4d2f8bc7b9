/*
 * Changes the fog, the weather or the saved player position when a zone is entered; on leaving,
 * the fog strength is restored and the weather's stop flag cleared.
 */
#include "game/flow/zones/world_zones.h"

#include "game/environment/environment_settings_panel.h"
#include "game/environment/weather_controller.h"
#include "game/flow/options/main_menu_options.h"
#include "kits/global_fog.h"

namespace orvenfold {

REGISTER(TagFlag2, TagActiveCheck, TagFlag, TagPositionTrigger)

void TagFlag2::Entered() {
    // Read before the strength is set to 0, since `Left` puts back whatever is stored here.
    savedFogStrength = environmentPanel->globalFog->heightFogDensity;
    environmentPanel->setFogEffectStrength(0);
}

void TagFlag2::Left() { environmentPanel->setFogEffectStrength(savedFogStrength); }

void TagActiveCheck::Entered() {
    if (!weather->gameObject()->activeInHierarchy()) return;
    weather->clearWeather();
    weather->cycleStop = true;
}

void TagActiveCheck::Left() {
    if (weather->gameObject()->activeInHierarchy()) weather->cycleStop = false;
}

void TagFlag::Entered() { menu->suspendPositionSave = value; }

void TagPositionTrigger::Entered() {
    const Vector3 position = marker->transform()->position();
    // Whole numbers only, so the marker's fractions are lost.
    menu->savedPositionCopy = {ToInt(position.x), ToInt(position.y), ToInt(position.z)};
    menu->RewriteSavedPosition();
}

}  // namespace orvenfold
