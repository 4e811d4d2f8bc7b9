#pragma once

#include <DetourPathCorridor.h>

#include <array>

#include "engine/navigation/path_finder.h"

namespace orvenfold {

/// A walker's place on the mesh and its way to a goal. It stays right while the walker, the goal and the mesh change,
/// and searches anew only when it must.
class Route {
public:
    /// Which way to go now.
    struct Heading {
        Vector3 direction;    // level, of unit length; zero when there is nowhere to go
        float remaining = 0;  // metres to the end; infinite while that is several corners away
    };

    Route();

    bool onMesh() const { return corridor_.getFirstPoly() != 0; }
    MeshPoint place() const { return {corridor_.getFirstPoly(), position_}; }

    /// Catches up with changes of the mesh, and with a walker that something else has moved. False when there is no
    /// mesh near its feet.
    bool StandAt(Vector3 feet);
    /// False when there is no way to set out on. The goal is kept all the same, for when the mesh appears.
    bool SetGoal(Vector3 goal);

    Heading NextHeading();
    /// Moves over the ground, sliding along the mesh's edges.
    void MoveBy(Vector3 offset);
    NavMeshPath Path() const;

private:
    static constexpr int cornersAhead = 4;

    struct Corners {
        std::array<Vector3, cornersAhead> points;
        int count = 0;
        bool reachEnd = false;
    };

    void Plan();
    bool TrailGoal();
    Corners FindCorners();
    void CutCorners();

    TiledMesh& mesh_;
    dtPathCorridor corridor_;
    Vector3 position_;  // the corridor's own loses its height along an edge
    std::optional<Vector3> goal_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    Vector3 plannedFrom_, plannedFor_, lastCut_;
    int generation_ = 0;
};

}  // namespace orvenfold
