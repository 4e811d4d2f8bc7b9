#pragma once

#include "engine/core/list.h"
#include "engine/math/vector3.h"

namespace orvenfold {

/// Smooth curves through points: chordal Catmull-Rom splines. Each operation appends to its `output`.
class LightningSpline {
public:
    static constexpr int fewestPoints = 4;

    /// While it is set, all curves and distances lie in the plane z = 0.
    static bool flat();
    static void SetFlat(bool flat);

    /// About `pointCount` points (4 to 1024), as many to each segment; the path's last point may be missed.
    /// False, and no output, for too short a path.
    static bool SplineByCount(List<Vector3>& output, const List<Vector3>& points, int pointCount, bool closed);
    /// Points about `distance` apart, at most 257 to a segment. False also for a distance that is not positive.
    static bool SplineByDistance(List<Vector3>& output, const List<Vector3>& points, bool closed, float distance);
    /// A cubic Bézier curve from `tStart` on. Gives the overshoot, at which a following curve should start.
    static float SampleBezier(List<Vector3>& output, int pointCount, Vector3 start, Vector3 end, Vector3 control1,
                              Vector3 control2, float tStart);
};

}  // namespace orvenfold
