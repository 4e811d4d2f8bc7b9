/*
 * Builds bolts along a row of followed objects, either one hop at a time or as one curve through
 * all of them. The walk keeps its place between calls: a start point, the index of the end object,
 * and a countdown that decides when to move on. The curve is rebuilt only when positions or
 * settings have changed, and until then the records of successive bolts share it.
 */
#include "game/lightning/emitters/path_emitters.h"

#include "engine/render/camera.h"
#include "game/lightning/emitters/lightning_spline.h"

namespace orvenfold {
namespace {

/// Unset for an unset entry, and for an index past the end (which a row of unset entries before its last reaches):
/// raising there would break off the batch and leave the bolts already queued in it unbuilt.
std::optional<Vector3> PositionOf(const List<Ref<GameObject>>& objects, int index) {
    if (index >= objects.size() || !objects[index]) return std::nullopt;
    return objects[index]->transform()->position();
}

void SetCurve(PathBoltParameters& record, const Shared<List<Vector3>>& curve, int controlPoints) {
    record.Points = curve;
    // Integer division: 41 curve points over 4 control points give 10. Without control points the
    // result is 0, not a division by zero.
    record.pointsPerControlSegment = controlPoints > 0 ? (curve->size() - 1) / controlPoints : 0;
}

}  // namespace

REGISTER(LightningPathEmitterBase, PathWalkLightningEmitter, PathLightningEmitter)

void PathWalkLightningEmitter::SpawnBolt(const Shared<BoltParameters>& record) {
    if (!FollowedObjects.Items || FollowedObjects.Items->size() < 2) return;
    const List<Ref<GameObject>>& objects = *FollowedObjects.Items;
    if (nextIndex >= objects.size()) {
        if (!Repeat) return;
        StartOver(objects);
    }

    // Without a start, the entry at `nextIndex` becomes the start and the one after it the end:
    // after a reset, objects 0 and 1.
    if (!lastPoint) lastPoint = PositionOf(objects, nextIndex++);
    const std::optional<Vector3> end = PositionOf(objects, nextIndex);
    if (!lastPoint || !end) return;
    QueueBetween(record, *lastPoint, *end);

    // At a speed of 0.25 the countdown falls from 1 to 0 on the fourth bolt, and a stagger of 2
    // then makes the next hop last eight. Adding the stagger, rather than assigning it, carries
    // over whatever went below zero.
    countdown -= Speed;
    if (countdown <= 0) {
        countdown += StaggerRange.Draw();
        lastPoint = end;
        ++nextIndex;
    }
}

void PathWalkLightningEmitter::StartOver(const List<Ref<GameObject>>& objects) {
    // In a loop the walk already stands at the first object, so it keeps its start and heads for
    // object 1. An open row drops the start, so that no bolt leaps from the last object back to
    // the first.
    const bool isLoop = objects.Last() == objects[0];
    nextIndex = isLoop ? 1 : 0;
    if (!isLoop) lastPoint.reset();
}

void PathWalkLightningEmitter::ResetPath() {
    lastPoint.reset();
    countdown = 1;
    nextIndex = 0;
}

void PathLightningEmitter::SpawnBolt(const Shared<BoltParameters>& record) {
    if (!FollowedObjects.Items) return;
    PathBoltParameters& path = PathBoltParameters::From(*record);
    ReadPositions();
    if (currentPositions.size() < LightningSpline::fewestPoints) {
        Debug::LogError(Format("a spline needs at least {} objects to follow", LightningSpline::fewestPoints), this);
    }

    // Has to come before `RefreshSpline`, which compares this value with the cached one and may
    // divide by it. The cache starts at -1, which the clamp can't yield, so the first call always
    // builds a curve.
    Generations = Mathf::Clamp(Generations, 1, mostPathGenerations);
    path.SetGenerations(Generations);
    RefreshSpline();
    SetCurve(path, cachedSplinePoints, currentPositions.size());
    LightningSpawner::SpawnBolt(record);
}

void PathLightningEmitter::ReadPositions() {
    currentPositions.Clear();
    for (const Ref<GameObject>& object : *FollowedObjects.Items) {
        if (object) currentPositions.Add(object->transform()->position());
    }
}

void PathLightningEmitter::RefreshSpline() {
    const bool sameSettings = Generations == cachedGenerations && DistancePerSegment == cachedDistance;
    if (sameSettings && currentPositions == previousPositions) return;
    cachedGenerations = Generations;
    cachedDistance = DistancePerSegment;
    previousPositions = currentPositions;
    // A new list rather than a refill, since earlier records may still hold the old one.
    cachedSplinePoints = MakeShared<List<Vector3>>();
    PopulateSpline(*cachedSplinePoints, currentPositions, Generations, TargetCamera, DistancePerSegment);
}

void PathLightningEmitter::TriggerPath(const List<Vector3>& points, bool spline) {
    if (points.size() < 2) return;
    Generations = Mathf::Clamp(Generations, 1, mostPathGenerations);
    const Shared<BoltParameters> record = NewRecord();
    LayPath(PathBoltParameters::From(*record), points, spline, *this, DistancePerSegment);
    // The base version, because this class's own would replace the points with the followed
    // objects' positions.
    LightningSpawner::SpawnBolt(record);
    SpawnBatch();
}

void PathLightningEmitter::LayPath(PathBoltParameters& record, const List<Vector3>& points, bool spline,
                                   const LightningSpawner& emitter, float distanceHint) {
    if (spline && points.size() >= LightningSpline::fewestPoints) {
        const auto curve = MakeShared<List<Vector3>>();
        PopulateSpline(*curve, points, emitter.Generations, emitter.TargetCamera, distanceHint);
        SetCurve(record, curve, points.size());
    } else {
        record.Points = MakeShared<List<Vector3>>(points);
        record.pointsPerControlSegment = 1;
    }
}

void PathLightningEmitter::PopulateSpline(List<Vector3>& output, const List<Vector3>& points, int generations,
                                          const Ref<Camera>& camera, float distanceHint) {
    output.Clear();
    LightningSpline::SetFlat(camera && camera->orthographic);
    if (distanceHint > 0) {
        // A hint of 2 metres at 4 generations asks for a point every 0.5 metres.
        LightningSpline::SplineByDistance(output, points, false, distanceHint / static_cast<float>(generations));
    } else {
        // 3 generations and 5 points ask for 3 * 3 * 5 = 45.
        LightningSpline::SplineByCount(output, points, generations * generations * points.size(), false);
    }
}

}  // namespace orvenfold
