#pragma once

#include "engine/render/effects/effect_renderer.h"

namespace orvenfold {

/// Draws a ribbon through a list of points.
class LineRenderer : public EffectRenderer, public Ribbon {
public:
    List<Vector3> positions{Vector3::zero, Vector3::forward};
    bool useWorldSpace = true;  // else the points are in the object's space

    /// Keeps the points that it has; new ones are at the origin.
    void SetVertexCount(int count) { positions.Resize(count); }
    void SetPosition(int index, Vector3 position) { positions[index] = position; }

    Bounds bounds() const override { return BoundsAlong(WorldPoints()); }

    REFLECT(LineRenderer, (EffectRenderer, Ribbon), positions, useWorldSpace)

private:
    void Build(EffectMesh& mesh, const View& view) override { mesh.AddRibbon(*this, WorldPoints(), view); }

    std::vector<Vector3> WorldPoints() const;
};

}  // namespace orvenfold
