/*
 * Keeps one node of a bent path up to date: its place, its distance from the start, its handles
 * and a table of the curve to the next node. `updateNode` does this in path order, since each
 * distance builds on the one before. The table lets `ParameterAt` turn a share of the segment's
 * length into the curve's parameter, so that a mesh can be spread evenly.
 */
#include "game/scene_behaviours/meshes/bending/mesh_bend_path.h"

#include "game/scene_behaviours/meshes/bending/mesh_bender.h"

namespace orvenfold {

REGISTER(MeshBendPath)

namespace {

// A handle's length, as a share of the way to the neighbour
constexpr float handleShare = 0.333f, forwardHandleShare = 0.4f;
/// An end node's free handle, as a share of its other one.
constexpr float mirrorShare = 0.99f;

constexpr int stepCount = MeshBendPath::sampleCount - 1;

// On a straight segment, handles of a third from both ends make the curve run at an almost even
// speed. A missing neighbour stays missing, which the callers use to recognise an end node.
std::optional<Vector3> HandleToward(std::optional<Vector3> way) {
    return way ? std::optional(*way * handleShare) : std::nullopt;
}

}  // namespace

void MeshBendPath::updateNode(const Ref<MeshBender>& owner, int place) {
    bender = owner;
    index = place;
    up = transform()->up();
    position = PositionIn(*bender);

    const List<Ref<MeshBendPath>>& nodes = bender->nodes;
    std::optional<Vector3> toPrevious, toNext;
    if (index > 0) {
        const MeshBendPath& previous = *nodes[index - 1];
        distance = previous.distance + MeshBender::segmentLength(previous, *this);
        toPrevious = previous.position - position;
    } else {
        distance = 0;
    }
    if (const bool isLast = index == nodes.size() - 1; !isLast || bender->closed) {
        // On a closed path the last entry is the first node again, so the one after it is at 1.
        // That shared node is updated twice, and the later pass leaves it with the distance of the
        // path's end.
        const MeshBendPath& next = *nodes[isLast ? 1 : index + 1];
        SampleSegment(next);
        // Worked out afresh, because the next node has not yet been updated in this pass and its
        // stored `position` may be old.
        toNext = next.PositionIn(*bender) - position;
    }
    PlaceHandles(toPrevious, toNext);
}

Vector3 MeshBendPath::PositionIn(const MeshBender& owner) const {
    return owner.transform()->InverseTransformPoint(transform()->position());
}

void MeshBendPath::SampleSegment(const MeshBendPath& next) {
    float length = 0;
    for (int k = 0; k < sampleCount; ++k) {
        sampleParameters[k] = static_cast<float>(k) / stepCount;
        samples[k] = MeshBender::pointOnCurve(*this, next, sampleParameters[k], 0, 0);
        if (k > 0) length += Vector3::Distance(samples[k - 1], samples[k]);
        sampleDistances[k] = length;
    }
    // Turns running lengths into shares. Entry k was already divided in the step before, and entry
    // 0 is 0, so both ends of the slope are shares by the time it is taken.
    for (int k = 0; k < stepCount; ++k) {
        // A segment of no length (a node on the next one's spot with no handles) would give a table of NaNs.
        if (length == 0) {
            sampleDistances[k + 1] = sampleParameters[k + 1];
            sampleSlopes[k] = 1;
        } else {
            sampleDistances[k + 1] /= length;
            sampleSlopes[k] = QuotientOrZero(1.0f / stepCount, sampleDistances[k + 1] - sampleDistances[k]);
        }
    }
}

float MeshBendPath::ParameterAt(float share) const {
    int k = 0;
    while (k < stepCount && sampleDistances[k + 1] < share) ++k;
    if (k == stepCount) k = 0;
    // Straight interpolation within the step found. If step 2 covers the shares 0.2 to 0.4, its
    // slope is (1/9) / 0.2 = 0.556, and a share of 0.3 gives 0.1 * 0.556 + 0.222 = 0.278.
    return (share - sampleDistances[k]) * sampleSlopes[k] + sampleParameters[k];
}

void MeshBendPath::PlaceHandles(std::optional<Vector3> toPrevious, std::optional<Vector3> toNext) {
    if (handleMode == smoothHandles) {
        PlaceSmoothHandles(HandleToward(toPrevious), HandleToward(toNext));
    } else if (handleMode == straightHandles) {
        inHandle = HandleToward(toPrevious).value_or(Vector3::zero);
        outHandle = HandleToward(toNext).value_or(Vector3::zero);
    } else if (handleMode == forwardHandles) {
        // The node's z scale stretches both handles: at scale 2, with the next node 10 away, the
        // outgoing one is 10 * 0.4 * 2 = 8 long.
        const Vector3 forward = transform()->forward() * transform()->localScale().z;
        if (toPrevious) inHandle = -forward * toPrevious->magnitude() * forwardHandleShare;
        if (toNext) outHandle = forward * toNext->magnitude() * forwardHandleShare;
    }
    // Without any handle the curve would have no direction here.
    if ((outHandle - inHandle).sqrMagnitude() < 0.01f) outHandle.x += 0.001f;
}

void MeshBendPath::PlaceSmoothHandles(std::optional<Vector3> in, std::optional<Vector3> out) {
    if (in && out) {
        // Halfway between the two directions, and the same turned round for the other handle. The
        // two end up opposite and equally long, so the curve passes the node without a kink.
        outHandle = Vector3::Slerp(-*in, *out, 0.5f);
        inHandle = Vector3::Slerp(*in, -*out, 0.5f);
    } else if (out) {
        outHandle = *out;
        inHandle = -*out * mirrorShare;
    } else if (in) {
        inHandle = *in;
        outHandle = -*in * mirrorShare;
    }
}

}  // namespace orvenfold
