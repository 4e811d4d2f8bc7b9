#pragma once

#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/scene/game_object.h"
#include "engine/terrain/terrain.h"

namespace orvenfold {

/// One terrain as one camera sees it. Places and boxes are in metres from the terrain's corner.
struct TerrainView {
    const Terrain& terrain;
    const TerrainData& data;
    View& view;
    Vector3 origin;
    Vector3 eye;

    float DistanceTo(const Bounds& box) const { return Mathf::Sqrt(box.SqrDistance(eye)); }
    bool Sees(const Bounds& box) const { return view.Sees(InWorld(box)); }
    bool SeesWhole(const Bounds& box) const { return view.SeesWhole(InWorld(box)); }
    bool SeesShadowOf(const Bounds& box) const { return view.SeesShadowOf(InWorld(box)); }
    bool IsInNearShadow(const Bounds& box) const { return view.IsInNearShadow(InWorld(box)); }
    /// Whether any point light that is drawn in the view reaches into the box.
    bool IsPointLit(const Bounds& box) const {
        return view.pointLights().Reach(InWorld(box), terrain.gameObject()->layer());
    }

    /// Hands the camera a mesh of the terrain's, unless it is empty. `draw` gives how it is drawn; the rest is filled
    /// in.
    void Add(const Mesh& mesh, const Material& material, Draw draw) const {
        if (mesh.vertexCount() == 0) return;
        draw.mesh = &mesh;
        draw.material = &material;
        draw.localToWorld = Matrix4x4::Translate(origin);
        draw.bounds = InWorld(mesh.bounds());
        draw.layer = terrain.gameObject()->layer();
        draw.owner = &terrain;
        view.Add(draw);
    }

    Bounds InWorld(const Bounds& box) const { return {box.center + origin, box.size()}; }
};

}  // namespace orvenfold
