#pragma once

#include "engine/engine.h"

namespace orvenfold {

class MeshBender;

/// A node of a `MeshBender`'s path, and the curve from it to the next node. Points are in the bender's space.
class MeshBendPath : public MonoBehaviour {
public:
    static constexpr int sampleCount = 10;
    // Any other handle mode leaves the handles as they were set.
    static constexpr int smoothHandles = 0, forwardHandles = 1, straightHandles = 4;

    // Set by every update
    Ref<MeshBender> bender;
    int index = 0;

    int handleMode = smoothHandles;
    Vector3 position;
    Vector3 up;                                  // in world space, unlike the rest, so a tilted bender rolls its mesh
    Vector3 inHandle, outHandle;                 // control points, from `position`
    float distance = 0, normalizedDistance = 0;  // from the path's start

    // The segment at even steps of its curve's parameter
    List<Vector3> samples = List<Vector3>(sampleCount);
    List<float> sampleDistances = List<float>(sampleCount);  // shares of its length
    List<float> sampleSlopes = List<float>(sampleCount);     // parameter gained for each share of length
    List<float> sampleParameters = List<float>(sampleCount);

    bool scaleCrossSection = false;  // the nodes' scales widen the segments on both sides of this one

    /// Nodes are updated in order, so it sees the one before as it is now and the one after as it was last time.
    void updateNode(const Ref<MeshBender>& owner, int place);
    /// The curve's parameter at that share of the segment's length.
    float ParameterAt(float share) const;

    REFLECT(MeshBendPath, MonoBehaviour, bender, index, handleMode, position, up, inHandle, outHandle, distance,
            normalizedDistance, samples, sampleDistances, sampleSlopes, sampleParameters, scaleCrossSection)

private:
    Vector3 PositionIn(const MeshBender& owner) const;
    void SampleSegment(const MeshBendPath& next);
    void PlaceHandles(std::optional<Vector3> toPrevious, std::optional<Vector3> toNext);
    void PlaceSmoothHandles(std::optional<Vector3> in, std::optional<Vector3> out);
};

/// Nodes may stand on one spot, and the lengths between them are then no divisors.
constexpr float QuotientOrZero(float dividend, float divisor) { return divisor == 0 ? 0 : dividend / divisor; }

}  // namespace orvenfold
