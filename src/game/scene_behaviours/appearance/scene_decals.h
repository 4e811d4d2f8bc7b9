/*
 * Derives a scene class from each of the decal kit's types used here. Most add only their
 * reflection entry and inherit the rest; the two groups also supply a function that attaches the
 * matching mesh renderer, plain or skinned.
 */
#pragma once

#include "engine/engine.h"
#include "kits/decals.h"

namespace orvenfold {

// The decal kit's classes, as scenes place them.

// clang-format off
class SceneDecalProjector            : public DecalProjector        { REFLECT(SceneDecalProjector,            DecalProjector) };
class SceneDecalsComponent           : public DecalPart             { REFLECT(SceneDecalsComponent,           DecalPart) };
class SceneDecalsMeshRenderer        : public DecalRenderer         { REFLECT(SceneDecalsMeshRenderer,        DecalRenderer) };
class SceneSkinnedDecalProjector     : public SkinnedDecalProjector { REFLECT(SceneSkinnedDecalProjector,     SkinnedDecalProjector) };
class SceneSkinnedDecalsComponent    : public SkinnedDecalPart      { REFLECT(SceneSkinnedDecalsComponent,    SkinnedDecalPart) };
class SceneSkinnedDecalsMeshRenderer : public SkinnedDecalRenderer  { REFLECT(SceneSkinnedDecalsMeshRenderer, SkinnedDecalRenderer) };
// clang-format on

class SceneDecals : public DecalGroup {
public:
    // Being static, it is chosen by the type named in the call, not by the object at hand: naming
    // this class gives a `SceneDecalsMeshRenderer`.
    static Ref<DecalRenderer> addRendererComponent(const Ref<GameObject>& object);

    REFLECT(SceneDecals, DecalGroup)
};

class SceneSkinnedDecals : public SkinnedDecalGroup {
public:
    static Ref<SkinnedDecalRenderer> addRendererComponent(const Ref<GameObject>& object);

    REFLECT(SceneSkinnedDecals, SkinnedDecalGroup)
};

}  // namespace orvenfold
