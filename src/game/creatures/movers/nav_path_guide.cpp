/*
 * Sends the agent to the target once, then copies the corners of its path into the line.
 */
#include "game/creatures/movers/nav_path_guide.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/effects/line_renderer.h"

namespace orvenfold {

REGISTER(NavPathGuide)

void NavPathGuide::Start() {
    line = GetComponent<LineRenderer>();
    agent = GetComponent<NavMeshAgent>();
    StartCoroutine(findPath());
}

Routine NavPathGuide::findPath() {
    line->SetPosition(0, transform()->position());
    agent->SetDestination(target->position());
    // Gives the agent the rest of the frame to work out its path before that is read.
    co_await WaitForEndOfFrame();
    drawPath(agent->path());
}

void NavPathGuide::drawPath(const NavMeshPath& path) {
    if (path.corners.size() < 2) return;
    line->SetVertexCount(path.corners.size());
    // Point 0 was set in findPath, so a path of 3 corners has points 1 and 2 set here.
    for (int i = 1; i < path.corners.size(); ++i) {
        Debug::Log(Format("{}", i), this);
        line->SetPosition(i, path.corners[i]);
    }
}

}  // namespace orvenfold
