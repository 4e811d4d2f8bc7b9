/*
 * Places points along a chain of cubic Bézier segments, one between each two neighbouring nodes,
 * and edits that chain. MeasurePath has to run first: it tidies the node list and turns each
 * node's distance into a share of the whole length, from which PointOnPath picks a segment and a
 * place within it. A closed path lists its first node again at the end, so both entries are one
 * object with one set of fields.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/scene_behaviours/meshes/bending/mesh_bend_path.h"
#include "game/scene_behaviours/meshes/bending/mesh_bender.h"

namespace orvenfold {

Vector3 MeshBender::evaluateBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float rest = 1 - t;
    return p0 * (rest * rest * rest) + p1 * (3 * t * rest * rest) + p2 * (3 * t * t * rest) + p3 * (t * t * t);
}

float MeshBender::curveLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    float length = 0;
    Vector3 previous = p0;
    // Ten straight chords stand in for the curve. Added tenths may not land exactly on 1, so the
    // limit lies a little past it to keep the end point in.
    for (float t = 0; t < 1.01f; t += 0.1f) {
        const Vector3 point = evaluateBezier(p0, p1, p2, p3, t);
        length += Vector3::Distance(previous, point);
        previous = point;
    }
    return length;
}

float MeshBender::segmentLength(const MeshBendPath& a, const MeshBendPath& b) {
    return curveLength(a.position, a.position + a.outHandle, b.position + b.inHandle, b.position);
}

Vector3 MeshBender::pointOnCurve(const MeshBendPath& a, const MeshBendPath& b, float t, float x, float y) {
    constexpr float tangentReach = 0.01f;
    const auto curve = [&](float at) {
        return evaluateBezier(a.position, a.position + a.outHandle, b.position + b.inHandle, b.position, at);
    };
    // The points on either side of t give the direction; at t = 0 the clamp compares 0 with 0.01.
    // Earlier minus later makes it point backwards, and the order of both cross products depends
    // on that.
    const Vector3 back = curve(Mathf::Max(0, t - tangentReach)) - curve(Mathf::Min(1, t + tangentReach));
    const Vector3 right = Vector3::Cross(back, Vector3::Slerp(a.up, b.up, t)).normalized();
    const Vector3 up = Vector3::Cross(right, back).normalized();

    Vector3 scale = Vector3::one;
    if (a.scaleCrossSection || b.scaleCrossSection) {
        // Levels off at both nodes, so the scale has no kink there: a quarter of the way along, b
        // counts for 0.15625 instead of 0.25.
        const float eased = 3 * t * t - 2 * t * t * t;
        scale = a.transform()->localScale() * (1 - eased) + b.transform()->localScale() * eased;
    }
    return curve(t) + right * x * scale.x + up * y * scale.y;
}

Vector3 MeshBender::PointOnPath(float share, float x, float y) const {
    const int segmentCount = nodes.size() - 1;
    int segment = 0;
    while (segment < segmentCount && nodes[segment + 1]->normalizedDistance < share) ++segment;
    // A share past the last node's falls back to the first segment, as the node after `segment`
    // would lie outside the list.
    if (segment == segmentCount) segment = 0;

    const MeshBendPath &from = *nodes[segment], &to = *nodes[segment + 1];
    // The first node of a closed path is also the last, and carries the distance of the end.
    const float start = closed && share < nodes[1]->normalizedDistance ? 0 : from.normalizedDistance;
    // With shares of 0, 0.25 and 1 at the nodes, a share of 0.4 lies in segment 1, at (0.4 - 0.25)
    // / 0.75 = 0.2 of its length.
    const float along = QuotientOrZero(share - start, to.normalizedDistance - start);
    return pointOnCurve(from, to, uniformSpacing ? from.ParameterAt(along) : along, x, y);
}

void MeshBender::MeasurePath() {
    removeDeadNodes();
    if (nodes.size() < 2) createNodes(2);
    for (int i = 0; i < nodes.size(); ++i) nodes[i]->updateNode(this, i);

    if (closed) {
        const MeshBendPath& beforeEnd = *nodes[nodes.size() - 2];
        // Written to the first node, which is also the last. If the node before the end is at 6
        // and the closing segment is 2 long, this becomes 8, and a node at 2 gets the share 0.25.
        nodes[0]->distance = beforeEnd.distance + segmentLength(beforeEnd, *nodes[0]);
    }
    const float length = (closed ? nodes[0] : nodes.Last())->distance;
    for (const Ref<MeshBendPath>& node : nodes) node->normalizedDistance = QuotientOrZero(node->distance, length);
}

void MeshBender::FollowClosedSetting() {
    // Acts only when the setting has flipped since the last call. Checking the last entry keeps a
    // loop that closeLoop or openLoop has already changed from being changed twice.
    if (closed && !wasClosed && !EndsWithFirstNode()) AppendFirstNode();
    if (!closed && wasClosed && EndsWithFirstNode()) DropLastNode();
    wasClosed = closed;
}

void MeshBender::closeLoop() {
    if (closed || EndsWithFirstNode()) return;
    AppendFirstNode();
    closed = true;
}

void MeshBender::openLoop() {
    if (!closed || !EndsWithFirstNode()) return;
    DropLastNode();
    closed = false;
}

void MeshBender::AppendFirstNode() {
    nodes.Add(nodes[0]);
    refresh();
}

void MeshBender::DropLastNode() {
    nodes.RemoveAt(nodes.size() - 1);
    refresh();
}

Bounds MeshBender::SourceBounds() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    const Ref<MeshCollider> collider = GetComponent<MeshCollider>();
    if (sourceMesh) return sourceMesh->bounds();
    if (sourceCollisionMesh) return sourceCollisionMesh->bounds();
    if (filter && filter->sharedMesh()) return filter->sharedMesh()->bounds();
    if (collider && collider->sharedMesh()) return collider->sharedMesh()->bounds();
    return {Vector3::zero, Vector3::one};
}

Ref<GameObject> MeshBender::NewNodeObject(int number) const {
    Ref<GameObject> object = GameObject::Create(Format("Node {}", number));
    object->transform()->SetParent(transform());
    return object;
}

void MeshBender::createNodes(int count) {
    const Bounds bounds = SourceBounds();
    // A single node takes no spacing; dividing by no gap would put it at NaN.
    const float spacing = QuotientOrZero(bounds.size().z, static_cast<float>(count) - 1);
    nodes = List<Ref<MeshBendPath>>(count);
    for (int i = 0; i < count; ++i) {
        const Ref<GameObject> object = NewNodeObject(i);
        // Three nodes over a depth of 4 that begins at z = -2 have a spacing of 2 and stand at -2,
        // 0 and 2.
        object->transform()->SetLocalPosition({0, 0, bounds.min().z + spacing * static_cast<float>(i)});
        nodes[i] = object->AddComponent<MeshBendPath>();
    }
}

Ref<MeshBendPath> MeshBender::insertNode(int index, Vector3 position) {
    CheckIndex(index, nodes.size());
    const Ref<GameObject> object = NewNodeObject(index + 1);
    object->transform()->SetPosition(position);
    nodes.Insert(index + 1, object->AddComponent<MeshBendPath>());
    return nodes[index + 1];
}

void MeshBender::addNodeNearPoint(Vector3 point) {
    // Compared where the nodes' positions are, in the bender's space: a world point would pick the wrong node.
    const Vector3 local = transform()->InverseTransformPoint(point);
    const auto gap = [local](const Ref<MeshBendPath>& node) { return (node->position - local).sqrMagnitude(); };
    const auto nearest = std::ranges::min_element(nodes.items(), {}, gap);
    insertNode(static_cast<int>(nearest - nodes.items().begin()), point);
}

void MeshBender::addNodeNearRay(const Ray& ray) {
    int nearest = 0;
    float smallestGap = Mathf::Infinity, reach = 0;
    for (int i = 0; i < nodes.size(); ++i) {
        for (const Vector3 sample : nodes[i]->samples) {
            // Samples are in the bender's space, the ray in world space. Taking out the part of
            // the offset along the ray leaves the sample's distance from the ray's line.
            const Vector3 toSample = transform()->TransformPoint(sample) - ray.origin;
            const float gap = Vector3::ProjectOnPlane(toSample, ray.direction).magnitude();
            if (gap >= smallestGap) continue;
            smallestGap = gap;
            nearest = i;
            reach = toSample.magnitude();
        }
    }
    // If no node has samples, this is the ray's origin, and the new node follows the first.
    insertNode(nearest, ray.GetPoint(reach));
    refresh();
    refresh();  // only now do the neighbours' samples see the new node
}

void MeshBender::removeNode(int index) {
    DestroyImmediate(nodes[index]->gameObject());
    nodes.RemoveAt(index);
}

void MeshBender::removeDeadNodes() {
    nodes.RemoveAll([](const Ref<MeshBendPath>& node) { return !node; });
}

}  // namespace orvenfold
