#pragma once

#include "engine/engine.h"

namespace orvenfold {

class MeshFilter;

/// Runs a wave along x over the top of a mesh. The vertices that move are chosen once, at the start.
class TopSurfaceAnimator : public MonoBehaviour {
public:
    Ref<MeshFilter> meshFilter;  // unset, the first on or below its object
    AnimationCurve curve;        // height, at the time plus a place that runs from -1 to 1 across `curveSpan`
    float curveSpan = 0;         // metres; the copy measures it at the start
    float tolerance = 0.01f;     // metres below the top that still count as the top
    bool recalculateNormals = true;
    bool animating = true;

    List<int> topVertices;
    float topHeight = 0, minX = 0, maxX = 0;  // the top and the right edge are never below 0

    REFLECT(TopSurfaceAnimator, MonoBehaviour, meshFilter, curve, curveSpan, tolerance, recalculateNormals, animating,
            topVertices, topHeight, minX, maxX)

protected:
    TopSurfaceAnimator() = default;

    void PickTopVertices();
    void Update();
};

/// Its scene must give it a `curveSpan`.
class CurveVertexAnimator : public TopSurfaceAnimator {
public:
    float speed = 5;  // only stored: the wave keeps to the game's time

    REFLECT(CurveVertexAnimator, TopSurfaceAnimator, speed)

private:
    void Start() { PickTopVertices(); }
};

/// Spans the curve over the mesh's width.
class CurveVertexAnimatorCopy : public TopSurfaceAnimator {
    REFLECT(CurveVertexAnimatorCopy, TopSurfaceAnimator)

private:
    void Start();
};

}  // namespace orvenfold
