#pragma once

#include <vector>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/roster.h"

namespace orvenfold {

/// Moves the agents once a frame, and keeps them out of each other's way.
class Crowd {
public:
    Roster<NavMeshAgent> agents;

    Crowd();

private:
    /// An agent as the frame found it.
    struct Body {
        NavMeshAgent* agent;
        Vector3 position;
        float radius;
        int cellX = 0, cellZ = 0;
        int nextInBucket = -1;
    };

    /// What an agent's neighbours do to it.
    struct Jostle {
        Vector3 push;      // metres that would end the overlaps
        float swerve = 0;  // to the right, as a share of its way forward
    };

    void Step();
    void FillBuckets();
    int& BucketOf(int cellX, int cellZ);
    template <class Visit>
    void VisitNeighbours(const Body& body, Visit visit);
    Jostle JostleOf(const Body& body, Vector3 direction, float remaining);

    std::vector<Body> bodies_;
    std::vector<int> buckets_;  // a hashed grid: the first body in each
};

}  // namespace orvenfold
