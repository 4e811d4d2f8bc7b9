#pragma once

#include "engine/scene/mono_behaviour.h"

// The bases of the decal components, for rigid and for skinned surfaces. They let a scene that has decals load; nothing
// is projected.
namespace orvenfold {

/// The place from which one decal is cast.
class DecalProjector : public MonoBehaviour {
    REFLECT(DecalProjector, MonoBehaviour)

protected:
    DecalProjector() = default;
};

/// Any other part of a group of decals.
class DecalPart : public MonoBehaviour {
    REFLECT(DecalPart, MonoBehaviour)

protected:
    DecalPart() = default;
};

/// Collects the projectors below it.
class DecalGroup : public MonoBehaviour {
    REFLECT(DecalGroup, MonoBehaviour)

protected:
    DecalGroup() = default;
};

/// Stands for a group's finished mesh.
class DecalRenderer : public MonoBehaviour {
    REFLECT(DecalRenderer, MonoBehaviour)

protected:
    DecalRenderer() = default;
};

// The same four for skinned surfaces.

class SkinnedDecalProjector : public MonoBehaviour {
    REFLECT(SkinnedDecalProjector, MonoBehaviour)

protected:
    SkinnedDecalProjector() = default;
};

class SkinnedDecalPart : public MonoBehaviour {
    REFLECT(SkinnedDecalPart, MonoBehaviour)

protected:
    SkinnedDecalPart() = default;
};

class SkinnedDecalGroup : public MonoBehaviour {
    REFLECT(SkinnedDecalGroup, MonoBehaviour)

protected:
    SkinnedDecalGroup() = default;
};

class SkinnedDecalRenderer : public MonoBehaviour {
    REFLECT(SkinnedDecalRenderer, MonoBehaviour)

protected:
    SkinnedDecalRenderer() = default;
};

}  // namespace orvenfold
