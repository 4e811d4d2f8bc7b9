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
    /// The point at `t` (0 to 1) of the segment from `p1` to `p2`, shaped by their neighbours `p0` and `p3`.
    static Vector3 Interpolate(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    /// The distance between two points; in the plane, over x and y only.
    static float Distance(Vector3 from, Vector3 to);

    /// A cubic Bézier curve from `tStart` on. Gives the overshoot, at which a following curve should start.
    static float SampleBezier(List<Vector3>& output, int pointCount, Vector3 start, Vector3 end, Vector3 control1,
                              Vector3 control2, float tStart);
};

}  // namespace orvenfold
