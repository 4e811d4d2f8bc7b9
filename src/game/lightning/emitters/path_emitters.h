#pragma once

#include "game/lightning/emitters/lightning_spawner.h"
#include "game/lightning/list_wrappers.h"

namespace orvenfold {

/// An emitter whose bolts follow a row of objects.
class LightningPathEmitterBase : public LightningSpawner {
public:
    static constexpr ListFieldAttribute followedObjectsField{"The game objects to follow for the lightning path"};

    KitGameObjectList FollowedObjects;  // entries may be unset

    REFLECT(LightningPathEmitterBase, LightningSpawner, FollowedObjects)

protected:
    LightningPathEmitterBase() = default;
};

/// Each bolt jumps from one object to the next, and the bolts walk along the row.
class PathWalkLightningEmitter : public LightningPathEmitterBase {
public:
    static constexpr ClampedInlineFieldAttribute staggerRangeField{
        {"When each new point is moved to, this can provide a random value to make the movement to the next point "
         "appear more staggered or random. Leave as 1 and 1 to have constant speed. Use a higher maximum to create "
         "more randomness."},
        1,
        500};

    float Speed = 1;                // hops for each bolt: at 0.1 a hop is drawn ten times
    FloatRange StaggerRange{1, 1};  // multiplies the number of bolts that a hop lasts
    bool Repeat = true;

    void SpawnBolt(const Shared<BoltParameters>& record) override;
    /// Back to the first object.
    void ResetPath();

    REFLECT(PathWalkLightningEmitter, LightningPathEmitterBase, Speed, StaggerRange, Repeat, countdown, nextIndex,
            lastPoint, ResetPath)

private:
    void StartOver(const List<Ref<GameObject>>& objects);

    float countdown = 1;
    int nextIndex = 0;                 // of the object that the next bolt ends at
    std::optional<Vector3> lastPoint;  // where it starts
};

/// Each bolt runs along a smooth curve through all the objects, of which it needs four.
class PathLightningEmitter : public LightningPathEmitterBase {
public:
    static constexpr int mostPathGenerations = 5;

    /// Metres between the curve's points, before it is divided by the generations. At 0 they alone decide.
    float DistancePerSegment = 0;

    void SpawnBolt(const Shared<BoltParameters>& record) override;
    /// Fires one bolt through any points, at once.
    void TriggerPath(const List<Vector3>& points, bool spline);

    /// Replaces `output` with the curve through the points; it is flat under an orthographic camera.
    static void PopulateSpline(List<Vector3>& output, const List<Vector3>& points, int generations,
                               const Ref<Camera>& camera, float distanceHint);
    /// Gives a record the points, as a curve if that is wanted and they are enough for one.
    static void LayPath(PathBoltParameters& record, const List<Vector3>& points, bool spline,
                        const LightningSpawner& emitter, float distanceHint);

    REFLECT(PathLightningEmitter, LightningPathEmitterBase, DistancePerSegment, previousPositions, currentPositions,
            cachedSplinePoints, cachedGenerations, cachedDistance)

private:
    Shared<BoltParameters> CreateParameters() const override { return MakeShared<PathBoltParameters>(); }
    void ReadPositions();
    void RefreshSpline();

    // What the last curve was built from, and the curve itself, which records share
    List<Vector3> previousPositions{Vector3::zero};
    List<Vector3> currentPositions;
    Shared<List<Vector3>> cachedSplinePoints;
    int cachedGenerations = -1;
    float cachedDistance = -1;
};

}  // namespace orvenfold
