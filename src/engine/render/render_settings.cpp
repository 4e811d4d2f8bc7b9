/*
 * Registers Atmosphere as settings that belong to a scene.
 */
#include "engine/render/render_settings.h"

#include "engine/scene/register.h"

namespace orvenfold {

SCENE_SETTINGS(Atmosphere)

}  // namespace orvenfold
