#pragma once

#include "engine/engine.h"

namespace orvenfold {

class LineRenderer;
class NavMeshAgent;
struct NavMeshPath;

/// Sends its agent to a target, and draws the way there as it was at the start.
class NavPathGuide : public MonoBehaviour {
public:
    Ref<LineRenderer> line;  // its own, taken at start
    Ref<Transform> target;
    Ref<NavMeshAgent> agent;  // its own, taken at start

    Routine findPath();
    /// Leaves the line's first point as it is. It logs the index of each corner it draws; the chatter
    /// is kept on purpose.
    void drawPath(const NavMeshPath& path);

    REFLECT(NavPathGuide, MonoBehaviour, line, target, agent, findPath)

private:
    void Start();
};

}  // namespace orvenfold
