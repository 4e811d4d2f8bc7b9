/*
 * Turns a bolt's record into groups of line segments, which are added to `currentBolt`; that must
 * be set before `Generate` runs. Each trunk or fork gets its own group, and `Subdivide` and `Fork`
 * call each other with a falling generation until it reaches 0. Chance comes from the record's own
 * `Random`, so adding, dropping or reordering a draw changes the shape that a seed gives.
 */
#include "game/lightning/bolts/bolt_generators.h"

#include "game/lightning/bolts/bolt_instance.h"
#include "game/lightning/bolts/spares.h"
#include "game/lightning/emitters/lightning_emitter_base.h"

namespace orvenfold {
namespace {

using BoltGroupCache = Spares<Shared<BoltSegmentGroup>>;

}  // namespace

void BoltSubdivider::Generate(BoltParameters& record) {
    Subdivide(record.Generations(), record.Generations(), record, record.Start, record.End, 0);
}

void BoltSubdivider::Subdivide(int generation, int totalGenerations, const BoltParameters& record, Vector3 start,
                               Vector3 end, float offset) {
    if (generation < 1) return;

    // Later forks are thinner and fainter: one that starts at generation 3 of 6 has a quarter of
    // the trunk's width and an alpha of 0.25.
    const float share = static_cast<float>(generation) / static_cast<float>(totalGenerations);
    const float strength = share * share;
    BoltSegmentGroup& group = CreateGroup();
    group.Segments.Add({start, end});
    group.LineWidth = strength * record.TrunkWidth;
    group.Generation = generation;
    group.GroupColor = Color::white.WithAlpha(strength);
    group.EndWidthMultiplier = record.EndWidthMultiplier * record.ForkEndWidthMultiplier;

    if (offset <= 0) offset = Vector3::Distance(start, end) * record.ChaosFactor;
    for (; generation >= 1; --generation, offset *= 0.5f) {
        const int levelEnd = group.Segments.size();
        // Each pass reads only the segments of the pass before and leaves them in the list ahead
        // of `StartIndex`. After three passes there are 1 + 2 + 4 + 8 = 15 segments and
        // `StartIndex` is 7, so the last 8 are the finished shape.
        for (int i = std::exchange(group.StartIndex, levelEnd); i < levelEnd; ++i) {
            // A copy, because `Displace` may change its start, and the list grows while the loop
            // runs.
            BoltSegment segment = group.Segments[i];
            Vector3 midpoint = segment.midpoint();  // on purpose before the start is flattened
            midpoint += Displace(segment.Start, segment.End, *record.Random, offset);
            group.Segments.Add({segment.Start, midpoint});
            group.Segments.Add({midpoint, segment.End});
            Fork(record, generation - 1, totalGenerations, segment.Start, midpoint);
        }
    }
}

BoltSegmentGroup& BoltSubdivider::CreateGroup() const {
    const Shared<BoltSegmentGroup> spare = TakeSpare(Global<BoltGroupCache>().idle);
    return *currentBolt->groups.Add(spare ? spare : MakeShared<BoltSegmentGroup>());
}

void BoltSubdivider::ReturnGroup(const Shared<BoltSegmentGroup>& group) {
    // Width, colour and timing are left as they are, because the builders and `TimeGroups`
    // overwrite them on the next use.
    group->LightParameters = nullptr;
    group->Segments.Clear();
    group->Lights.Clear();
    group->StartIndex = 0;
    Global<BoltGroupCache>().idle.Add(group);
}

bool BoltSubdivider::ShouldFork(const BoltParameters& record, int generation, int totalGenerations) {
    // With 6 generations, 4 of them forkable and a forkedness of 0.5, the floor is 2 and the span
    // 3, so generations 3 to 5 may fork. The draw comes last and is skipped when a limit fails.
    return generation > record.forkGenerationFloor && totalGenerations - generation <= record.forkGenerationSpan &&
           record.Random->Next() < record.Forkedness;
}

void BoltSubdivider::Fork(const BoltParameters& record, int generation, int totalGenerations, Vector3 start,
                          Vector3 midpoint) {
    if (!ShouldFork(record, generation, totalGenerations)) return;
    const Vector3 end = midpoint + (midpoint - start) * record.ForkMultiplier();
    Subdivide(generation, totalGenerations, record, midpoint, end, 0);
}

Vector3 BoltSubdivider::Displace(Vector3& start, Vector3 end, SeededRandom& random, float offset) const {
    if (currentBolt->IsFlat()) {
        const bool upright = currentBolt->Script->AllowOrthographic;
        start = upright ? start.WithZ(end.z) : start.WithY(end.y);
        const Vector3 along = (end - start).normalized();
        const Vector3 side = upright ? Vector3(-along.y, along.x, 0) : Vector3(-along.z, 0, along.x);
        return side * (2 * random.Next() - 1) * offset;
    }
    const Vector3 along = (end - start).normalized();
    // The 0.1 keeps the step from shrinking to nothing: an offset of 2 gives 0.2 to 2.2.
    const float length = (random.Next() + 0.1f) * offset;
    const float angle = random.Next() * 360;
    return Quaternion::AngleAxis(angle, along) * Perpendicular(along) * length;
}

Vector3 BoltSubdivider::Perpendicular(Vector3 direction) {
    if (direction == Vector3::zero) return Vector3::right;
    const auto [x, y, z] = direction;
    const Vector3 size = Vector3::Abs(direction);
    // Each branch solves for one component so that the dot product is 0, and divides by one that
    // its tests show is not 0: (0, 0, 2) gives (1, 1, 0) before normalizing.
    if (size.x >= size.y && size.y >= size.z) return Vector3(-(y + z) / x, 1, 1).normalized();
    if (size.y < size.z) return Vector3(1, 1, -(x + y) / z).normalized();
    return Vector3(1, -(x + z) / y, 1).normalized();
}

Vector2 BoltSubdivider::RandomDirection2D(SeededRandom& random) {
    const float radians = random.Next() * 2 * Mathf::PI;
    return {Mathf::Cos(radians), Mathf::Sin(radians)};
}

Vector3 BoltSubdivider::RandomDirection3D(SeededRandom& random) {
    const float z = 2 * random.Next() - 1;
    return {RandomDirection2D(random) * Mathf::Sqrt(1 - z * z), z};
}

void PathBoltBuilder::Generate(BoltParameters& record) {
    const PathBoltParameters& path = PathBoltParameters::From(record);
    const List<Vector3>& points = *path.Points;
    // No group is added then, and `BuildRecord` skips the timing.
    if (points.size() < 2) return Debug::LogError("a lightning path needs at least two points");

    const int generations = record.Generations();
    // `TimeGroups` places the particle bursts at these two points.
    record.Start = points[0];
    record.End = points.Last();

    BoltSegmentGroup& trunk = CreateGroup();
    trunk.LineWidth = record.TrunkWidth;
    trunk.Generation = generations;
    trunk.EndWidthMultiplier = record.EndWidthMultiplier;
    trunk.GroupColor = Color::white;

    // A fork reaches further the more points lie between it and the next control point.
    const int longestReach = Mathf::Max(path.pointsPerControlSegment, 2) - 1;
    Vector3 previous = points[0];
    for (int i = 1; i < points.size(); ++i) {
        Vector3 point = points[i];
        const float offset = Vector3::Distance(point, previous) * record.ChaosFactor;
        if (record.ChaosFactor > 0) point += RandomDirection(*record.Random) * offset;
        const Vector3 step = point - previous;
        // Added before `Displace`, which may move `previous` under an orthographic camera.
        trunk.Segments.Add({previous, point});

        const Vector3 aside = Displace(previous, point, *record.Random, offset);  // drawn even without a fork
        if (ShouldFork(record, generations - 1, generations)) {
            // With 5 points per control segment the reach runs 4, 3, 2, 1 and starts again at 4.
            const auto reach = static_cast<float>(longestReach - (i - 1) % longestReach);
            const Vector3 forkEnd = point + step * record.ForkMultiplier() * reach * 0.5f + aside;
            Subdivide(generations - 1, generations, record, previous, forkEnd, 0);
        }
        previous = point;
    }
}

Vector3 PathBoltBuilder::RandomDirection(SeededRandom& random) const {
    return currentBolt->IsFlat() ? Vector3(RandomDirection2D(random)) : RandomDirection3D(random);
}

}  // namespace orvenfold
