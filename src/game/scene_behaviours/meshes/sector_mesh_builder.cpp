/*
 * Builds a ring, or part of one, from spokes at fixed steps round a full turn. `Start` forces a
 * first build and `Update` asks for more when a setting moves or an edge pulses; both go through
 * `buildMesh`, which counts the spokes in the arc, shows or hides the renderer and calls `Reshape`
 * only when needed. `LaySpokes` and `JoinSpokes` must agree on `spokeCount`, since the triangles
 * refer to the vertices by index.
 */
#include "game/scene_behaviours/meshes/sector_mesh_builder.h"

#include "engine/render/gizmos.h"
#include "engine/render/mesh_renderer.h"
#include "game/scene_behaviours/meshes/radial_mesh.h"

namespace orvenfold {

REGISTER(SectorMeshBuilder)

namespace {

constexpr float fullTurn = 360;
constexpr float pulseDepth = 0.4f;

/// How far a pulse has swung that length by now.
float Pulse(float length, float speed) { return length * pulseDepth * Mathf::Sin(Time::time() * speed); }

}  // namespace

Routine SectorMeshBuilder::buildWhenIdle() {
    while (building) co_await NextFrame();
    buildMesh(true, innerUv, outerUv);
}

void SectorMeshBuilder::Update() {
    const bool changed =
        startAngle != appliedStartAngle || arcAngle != appliedArcAngle || innerRadius != appliedInnerRadius;
    if (changed || innerPulseSpeed > 0 || outerPulseSpeed > 0) rebuild();
}

void SectorMeshBuilder::buildMesh(bool force, Vector2 innerTexCoord, Vector2 outerTexCoord) {
    if (building) return;
    building = true;  // stays set after an error, so that an object without a renderer reports it once

    appliedStartAngle = startAngle < 0 ? 0 : startAngle;
    appliedArcAngle = arcAngle > fullTurn ? fullTurn : arcAngle;
    // Exact comparison works because the clamps above store exactly 0 and 360: an arc of 380 from
    // a start of -5 is closed.
    closed = appliedStartAngle == 0 && appliedArcAngle == fullTurn;
    spokeCount = CountSpokes();

    const bool visible = spokeCount >= 2;
    GetComponent<Renderer>()->SetEnabled(visible);
    if (visible && (force || !MeshIsCurrent())) Reshape(innerTexCoord, outerTexCoord);
    building = false;
}

// Tries the steps from 0 up to, but not including, 360. With 60 segments, an arc from 0 to 90
// holds 16 spokes and a full ring 60.
int SectorMeshBuilder::CountSpokes() const {
    int count = 0;
    float angle = 0;
    for (int i = 0; i < segments; ++i, angle += step()) {
        if (angle >= appliedStartAngle && angle <= appliedArcAngle) ++count;
    }
    return count;
}

bool SectorMeshBuilder::MeshIsCurrent() const {
    return spokeCount == appliedSpokeCount && closed == appliedClosed && innerRadius == appliedInnerRadius &&
           innerPulseSpeed == 0 && outerPulseSpeed == 0;
}

void SectorMeshBuilder::Reshape(Vector2 innerTexCoord, Vector2 outerTexCoord) {
    appliedSpokeCount = spokeCount;
    appliedClosed = closed;
    appliedInnerRadius = innerRadius;

    const float inner = innerRadius + Pulse(innerRadius, innerPulseSpeed);
    const float outer = innerRadius + ringWidth + Pulse(ringWidth, outerPulseSpeed);
    LaySpokes(inner, outer, innerTexCoord, outerTexCoord);
    JoinSpokes();

    PrepareOwnMesh(*gameObject(), mesh);
    mesh->SetVertices(vertices);
    mesh->SetUv(uvs);
    mesh->SetTriangles(triangles);
    // A pulse can push the inner edge past the outer one: a radius of 50 swings up to 70, while a
    // still outer edge at width 10 stays at 60.
    mesh->SetBounds(DiscBounds(Mathf::Max(inner, outer)));
}

void SectorMeshBuilder::LaySpokes(float inner, float outer, Vector2 innerTexCoord, Vector2 outerTexCoord) {
    vertices.Clear();
    uvs.Clear();
    // Steps from 0 as `CountSpokes` does, so that the first spoke laid is the first one counted:
    // at steps of 6, a start of 10 gives 12.
    float angle = 0;
    while (angle < appliedStartAngle) angle += step();
    for (int i = 0; i < spokeCount; ++i, angle += step()) {
        vertices.Add(SpokePoint(angle, inner));
        vertices.Add(SpokePoint(angle, outer));
        uvs.Add(innerTexCoord);
        uvs.Add(outerTexCoord);
    }
}

void SectorMeshBuilder::JoinSpokes() {
    triangles.Clear();
    const int quads = closed ? spokeCount : spokeCount - 1;
    for (int i = 0; i < quads; ++i) {
        const int here = 2 * i;
        // The last quad of a closed ring returns to the first spoke; with 60 spokes it joins
        // vertices 118 and 119 to 0 and 1.
        const int next = i + 1 < spokeCount ? here + 2 : 0;
        for (const int index : {here, here + 1, next + 1, here, next + 1, next}) triangles.Add(index);
    }
}

void SectorMeshBuilder::OnDrawGizmos() const {
    Gizmos::SetColor(Color::yellow);
    Gizmos::DrawWireSphere(transform()->position(), innerRadius);
    Gizmos::DrawWireSphere(transform()->position(), innerRadius + ringWidth);
}

}  // namespace orvenfold
