#pragma once

// Small components that work on any terrain, generated or not.

#include "engine/engine.h"
#include "engine/render/geometry_utility.h"

namespace orvenfold {

class Terrain;
class TerrainData;

/// Finds which of several terrains lies under a point, and logs the ground's height under its target every frame.
class TerrainHeightSampler : public MonoBehaviour {
public:
    Ref<GameObject> root;  // the terrains are on it and its active descendants
    List<Ref<Transform>> terrains;
    List<Rect> areas;       // of each, in the world's x and z
    Ref<Transform> target;  // optional

    /// The first that covers the point; unset when none does.
    Ref<Terrain> findTerrain(Vector3 point) const;
    /// Metres above that terrain's own position; -1 off all of them.
    float sampleHeight(Vector3 point) const;

    REFLECT(TerrainHeightSampler, MonoBehaviour, root, terrains, areas, target, findTerrain, sampleHeight)

private:
    void Start();
    void Update();
};

/// On a camera: switches whole terrains off as they leave its view, and on as they come back.
class TerrainFrustumCuller : public MonoBehaviour {
public:
    Ref<Camera> viewCamera;
    List<bool> enabledStates;  // as the culler left them; what others switch, it does not notice
    List<Ref<Terrain>> terrains;
    List<Bounds> bounds;
    FrustumPlanes planes;
    int boundsIndex = 0, current = 0;  // where `computeBounds` and the frame's test have got to

    void computeBounds();
    void refreshPlanes();
    bool isVisible(const Bounds& box) const { return GeometryUtility::TestPlanesAABB(planes, box); }

    REFLECT(TerrainFrustumCuller, MonoBehaviour, viewCamera, enabledStates, terrains, bounds, planes, boundsIndex,
            current, computeBounds, refreshPlanes)

private:
    void Start();
    void Update();
};

/// Shows splat layer 1 as layer 2 while space is held. On release the two stay merged in layer 1 and layer 2 is left
/// empty: that loss is kept on purpose.
class AlphamapKeyToggler : public MonoBehaviour {
public:
    Ref<Terrain> terrain;

    /// In every cell, `to` keeps the larger of the two weights and `from` gets none.
    static void moveLayer(TerrainData& data, int from, int to);

    REFLECT(AlphamapKeyToggler, MonoBehaviour, terrain)

private:
    void Update();
};

/// Walks on a terrain with W, A, S, D and the mouse, at ground level. E shows the next of some objects.
class TerrainWalkerCamera : public MonoBehaviour {
public:
    float moveSpeed = 0;  // metres a second along each axis, so diagonals are faster
    float turnSpeed = 0;  // degrees a second for each unit of a look axis
    Ref<Terrain> terrain;
    Ref<Transform> pitchPivot;  // a child that tilts up and down
    List<Ref<GameObject>> switchables;
    int currentSwitchable = 0;

    REFLECT(TerrainWalkerCamera, MonoBehaviour, moveSpeed, turnSpeed, terrain, pitchPivot, switchables,
            currentSwitchable)

private:
    void Update();
    void showNextSwitchable();
    void look();
    void walk();
};

}  // namespace orvenfold
