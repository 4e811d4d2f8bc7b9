#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace orvenfold {

/// Adds whichever of a mesh filter and a mesh renderer the object lacks.
inline void MakeDrawable(GameObject& object) {
    if (!object.GetComponent<MeshFilter>()) object.AddComponent<MeshFilter>();
    if (!object.GetComponent<MeshRenderer>()) object.AddComponent<MeshRenderer>();
}

}  // namespace orvenfold
