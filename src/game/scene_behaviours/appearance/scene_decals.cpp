/*
 * Registers the scene's decal classes and lets the plain and the skinned group each attach its own
 * renderer type to an object, returned as the kit's base type.
 */
#include "game/scene_behaviours/appearance/scene_decals.h"

namespace orvenfold {

REGISTER(SceneDecalProjector, SceneDecalsComponent, SceneDecals, SceneDecalsMeshRenderer, SceneSkinnedDecalProjector,
         SceneSkinnedDecalsComponent, SceneSkinnedDecals, SceneSkinnedDecalsMeshRenderer)

Ref<DecalRenderer> SceneDecals::addRendererComponent(const Ref<GameObject>& object) {
    return object->AddComponent<SceneDecalsMeshRenderer>();
}

Ref<SkinnedDecalRenderer> SceneSkinnedDecals::addRendererComponent(const Ref<GameObject>& object) {
    return object->AddComponent<SceneSkinnedDecalsMeshRenderer>();
}

}  // namespace orvenfold
