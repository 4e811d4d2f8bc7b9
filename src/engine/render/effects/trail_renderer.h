#pragma once

#include <deque>

#include "engine/render/effects/effect_renderer.h"

namespace orvenfold {

/// Draws a ribbon from its object back along the way it came. Switching it off forgets the way.
class TrailRenderer : public EffectRenderer, public Ribbon {
public:
    float time = 5;                  // seconds that the trail reaches back
    float minVertexDistance = 0.1f;  // metres

    TrailRenderer() { endColor.a = 0; }

    Bounds bounds() const override { return BoundsAlong(Points()); }

    REFLECT(TrailRenderer, (EffectRenderer, Ribbon), time, minVertexDistance)

private:
    struct Mark {
        Vector3 position;
        float time;
    };

    void LateUpdate();
    void OnDisable();

    void Build(EffectMesh& mesh, const View& view) override { mesh.AddRibbon(*this, Points(), view); }

    void ShortenTail(float oldestTime);
    std::vector<Vector3> Points() const;

    std::deque<Mark> marks_;  // the newest first
};

}  // namespace orvenfold
