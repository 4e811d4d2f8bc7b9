#pragma once

#include "engine/engine.h"

namespace orvenfold {

class LineRenderer;
class NavMeshAgent;
struct NavMeshPath;

/// Sends its agent to a target, and draws the way there as it was at the start.
class NavPathGuide : public MonoBehaviour {
public:
    Ref<Transform> target;

    // Taken at start
    Ref<LineRenderer> line;
    Ref<NavMeshAgent> agent;

    Routine findPath();
    /// Leaves the line's first point as it is. It logs the index of each corner it draws; the chatter
    /// is kept on purpose.
    void drawPath(const NavMeshPath& path);

    REFLECT(NavPathGuide, MonoBehaviour, target, findPath)

private:
    void Start();
};

}  // namespace orvenfold
