#pragma once

#include "game/lightning/bolts/bolt_segment_group.h"

namespace orvenfold {

class BoltInstance;

/// Shapes a bolt by halving its segments again and again at displaced midpoints, from some of which forks grow.
/// The order of its draws is what a seed reproduces. Records share `Global<BoltSubdivider>()`.
class BoltSubdivider {
public:
    BoltInstance* currentBolt = nullptr;  // receives the groups

    virtual ~BoltSubdivider() = default;

    virtual void Generate(BoltParameters& record);
    /// Empties a group and keeps it for a later bolt.
    static void ReturnGroup(const Shared<BoltSegmentGroup>& group);

    /// Some unit vector at right angles to the direction.
    static Vector3 Perpendicular(Vector3 direction);
    static Vector2 RandomDirection2D(SeededRandom& random);
    static Vector3 RandomDirection3D(SeededRandom& random);

protected:
    /// Builds a group in `generation` passes. An offset of 0 means the record's chaos times the length.
    void Subdivide(int generation, int totalGenerations, const BoltParameters& record, Vector3 start, Vector3 end,
                   float offset);
    BoltSegmentGroup& CreateGroup() const;
    static bool ShouldFork(const BoltParameters& record, int generation, int totalGenerations);
    /// A step to the side of the segment. Under an orthographic camera it also moves `start` into the plane of `end`.
    Vector3 Displace(Vector3& start, Vector3 end, SeededRandom& random, float offset) const;

private:
    void Fork(const BoltParameters& record, int generation, int totalGenerations, Vector3 start, Vector3 midpoint);
};

/// Shapes a bolt whose trunk runs through the points of a `PathBoltParameters`.
class PathBoltBuilder : public BoltSubdivider {
public:
    void Generate(BoltParameters& record) override;

private:
    Vector3 RandomDirection(SeededRandom& random) const;
};

}  // namespace orvenfold
