#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Mesh;
class MeshBendPath;

/// Stretches its object's mesh and collision mesh along a path of Bézier curves through its nodes, afresh in every
/// frame. It bends clones; the object gets its own meshes back when the bender is switched off.
class MeshBender : public MonoBehaviour {
public:
    static constexpr int axisX = 0, axisY = 1, axisZ = 2;

    List<Ref<MeshBendPath>> nodes;  // a closed path ends with its first node again

    // What is bent, and its bent clone; unset, the source is the filter's or the collider's own
    Ref<Mesh> sourceMesh, bentMesh;
    Ref<Mesh> sourceCollisionMesh, bentCollisionMesh;
    int copies = 1;         // laid end to end; more than one needs texture coordinates and tangents
    float copyLength = -1;  // below 0 it becomes the source's z size, whatever the axis

    // Dropping the result onto the ground
    bool conformToGround = false;
    float groundRayLength = 1000;  // metres, half of them above the object
    int groundLayer = 0;
    float groundOffset = 0;  // metres

    bool uniformSpacing = true;  // spreads the mesh by length, not by the curves' parameter
    bool closed = false;
    bool wasClosed = false;  // at the last rebuild
    int bendAxis = axisZ;
    Vector3 copyDirection;  // the bend axis, as a unit vector

    void rebuild(bool refreshCollider);
    void refresh() { rebuild(true); }
    /// Leaves straight copies in the bent meshes until the next rebuild.
    void rebuildCopies();

    /// The copies lie on top of one another until they are bent.
    static void buildCopies(Mesh& target, const Mesh& source, int count);
    void bendVertices(Mesh& target, const Mesh& source) const;
    void conformVerticesToGround(Mesh& target, const Mesh& source, int layer, float rayLength, float offset) const;

    /// Replaces the list by new nodes along the source's z extent. The old nodes' objects stay in the scene.
    void createNodes(int count);
    void resetNodes() { createNodes(nodes.size()); }
    // These put a new node after the given or nearest one. Places are in world space.
    Ref<MeshBendPath> insertNode(int index, Vector3 position);
    void addNodeNearPoint(Vector3 point);
    void addNodeNearRay(const Ray& ray);
    void removeNode(int index);
    void removeDeadNodes();
    void closeLoop();
    void openLoop();

    static Vector3 evaluateBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    /// Measured along ten chords.
    static float curveLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
    static float segmentLength(const MeshBendPath& a, const MeshBendPath& b);
    /// The point at parameter `t` between two nodes, moved `x` across the path and `y` above it.
    static Vector3 pointOnCurve(const MeshBendPath& a, const MeshBendPath& b, float t, float x, float y);

    REFLECT(MeshBender, MonoBehaviour, nodes, sourceMesh, bentMesh, sourceCollisionMesh, bentCollisionMesh, copies,
            copyLength, conformToGround, groundRayLength, groundLayer, groundOffset, uniformSpacing, closed, wasClosed,
            bendAxis, copyDirection, rebuild, refresh, rebuildCopies, createNodes, resetNodes, addNodeNearPoint,
            removeNode, removeDeadNodes, closeLoop, openLoop)

private:
    void OnEnable();
    void OnDisable();
    void Update() { refresh(); }

    // The meshes (mesh_bender.cpp)
    void LimitCopies();
    /// `holder` is the filter or the collider.
    template <class Holder>
    void CloneSource(Holder& holder, Ref<Mesh>& source, Ref<Mesh>& bent);
    void Bend(Mesh& target, const Mesh& source) const;
    void Show(const Ref<Mesh>& drawn, const Ref<Mesh>& solid) const;
    /// Turns a source point so that z runs along the path, x across it and y up.
    Vector3 ToPathAxes(Vector3 point) const;

    // The path (mesh_bender_path.cpp)
    void MeasurePath();
    void FollowClosedSetting();
    bool EndsWithFirstNode() const { return nodes[0] == nodes.Last(); }
    void AppendFirstNode();
    void DropLastNode();
    Bounds SourceBounds() const;
    Ref<GameObject> NewNodeObject(int number) const;
    Vector3 PointOnPath(float share, float x, float y) const;
};

}  // namespace orvenfold
