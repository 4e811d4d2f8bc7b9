/*
 * Samples smooth curves through a path's points, by total count or by spacing, and single Bézier
 * curves. Each stretch between two points becomes a cubic whose coefficients are worked out once
 * and then evaluated step by step. Sampling by count carries the overshoot from one segment into
 * the next, while sampling by distance starts each segment afresh. One global flag flattens points
 * and distances as they are read, so it must not change in the middle of a path.
 */
#include "game/lightning/emitters/lightning_spline.h"

#include "engine/core/global.h"

namespace orvenfold {
namespace {

constexpr int mostPoints = 1024;
constexpr float smallestStep = 1.0f / 256;
constexpr float shortestChord = 0.0001f;

struct SplineMode {
    bool flat = false;
};

Vector3 InPlane(Vector3 point) { return LightningSpline::flat() ? point.WithZ(0) : point; }

int SegmentCount(const List<Vector3>& points, bool closed) { return closed ? points.size() : points.size() - 1; }

float ChordOr(float fallback, Vector3 from, Vector3 to) {
    const float chord = LightningSpline::Distance(from, to);
    return chord < shortestChord ? fallback : chord;
}

/// The cubic between two neighbouring points of a path.
class SplineSegment {
public:
    /// Segment `index` of a path. The first one is shaped by the path's last point, even in an open path.
    static SplineSegment Of(const List<Vector3>& points, int index, bool closed) {
        const int count = points.size();
        // In an open path of 5 points, segment 0 takes points 4, 0, 1, 2, and segment 3 takes 2,
        // 3, 4, 4. Closed, segment 4 wraps round to 3, 4, 0, 1.
        return {points[(index + count - 1) % count], points[index], points[(index + 1) % count],
                points[closed ? (index + 2) % count : Mathf::Min(index + 2, count - 1)]};
    }

    /// From `p1` to `p2`; `p0` and `p3` set the slopes at its ends.
    SplineSegment(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
        p0 = InPlane(p0);
        p1 = InPlane(p1);
        p2 = InPlane(p2);
        p3 = InPlane(p3);
        const float d1 = ChordOr(1, p1, p2), d0 = ChordOr(d1, p0, p1), d2 = ChordOr(d1, p2, p3);
        // The last factor turns a slope per unit of length into one per unit of t, as t runs from
        // 0 to 1 whatever the chord.
        const Vector3 startSlope = ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1) * d1;
        const Vector3 endSlope = ((p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2) * d1;

        chord_ = LightningSpline::Distance(p1, p2);
        constant_ = p1;
        linear_ = startSlope;
        // These coefficients make the cubic give p1 at 0 and p2 at 1 with the two slopes there, so
        // neighbouring segments meet.
        square_ = 3 * p2 - 3 * p1 - 2 * startSlope - endSlope;
        cube_ = 2 * p1 - 2 * p2 + startSlope + endSlope;
    }

    float chord() const { return chord_; }
    Vector3 operator()(float t) const { return constant_ + linear_ * t + square_ * (t * t) + cube_ * (t * t * t); }

private:
    float chord_;
    Vector3 constant_, linear_, square_, cube_;
};

/// Walks a curve from `t` to its end, and gives how far the next step would overshoot.
float Sample(List<Vector3>& output, const auto& curve, float t, float step) {
    for (; t <= 1; t += step) output.Add(curve(t));
    return t - 1;
}

}  // namespace

bool LightningSpline::flat() { return Global<SplineMode>().flat; }

void LightningSpline::SetFlat(bool flat) { Global<SplineMode>().flat = flat; }

Vector3 LightningSpline::Interpolate(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return SplineSegment(p0, p1, p2, p3)(t);
}

float LightningSpline::Distance(Vector3 from, Vector3 to) { return Vector3::Distance(InPlane(from), InPlane(to)); }

bool LightningSpline::SplineByCount(List<Vector3>& output, const List<Vector3>& points, int pointCount, bool closed) {
    if (points.size() < fewestPoints) return false;
    const int segments = SegmentCount(points, closed);
    const float step =
        static_cast<float>(segments) / static_cast<float>(Mathf::Clamp(pointCount, fewestPoints, mostPoints));
    float t = 0;
    // With 5 open points and a count of 10 the step is 0.4: the first segment samples 0, 0.4 and
    // 0.8, and the next starts at 0.2. With a step above 1, a segment whose start lies beyond 1
    // adds nothing and passes the rest on.
    for (int i = 0; i < segments; ++i) t = Sample(output, SplineSegment::Of(points, i, closed), t, step);
    return true;
}

bool LightningSpline::SplineByDistance(List<Vector3>& output, const List<Vector3>& points, bool closed,
                                       float distance) {
    if (distance <= 0 || points.size() < fewestPoints) return false;
    for (int i = 0; i < SegmentCount(points, closed); ++i) {
        const SplineSegment segment = SplineSegment::Of(points, i, closed);
        // A distance of 2 on a chord of 10 gives steps of 0.2. A segment shorter than the distance
        // gets a step of 1, which gives its two ends.
        Sample(output, segment, 0, Mathf::Clamp(distance / segment.chord(), smallestStep, 1));
    }
    return true;
}

float LightningSpline::SampleBezier(List<Vector3>& output, int pointCount, Vector3 start, Vector3 end, Vector3 control1,
                                    Vector3 control2, float tStart) {
    const auto curve = [&](float t) {
        const float u = 1 - t;
        return InPlane(u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end);
    };
    return Sample(output, curve, tStart,
                  1 / static_cast<float>(Mathf::Clamp(pointCount, fewestPoints, mostPoints) + 1));
}

}  // namespace orvenfold
