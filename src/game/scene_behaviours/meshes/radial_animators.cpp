/*
 * Drives the settings of a fan or a ring over time; neither component touches a mesh, since the
 * shape's own `Update` notices the new values and rebuilds.
 */
#include "game/scene_behaviours/meshes/radial_animators.h"

#include "game/scene_behaviours/meshes/radial_fan_mesh.h"
#include "game/scene_behaviours/meshes/sector_mesh_builder.h"

namespace orvenfold {

REGISTER(SinePulseWriter, AngleSweepWriter)

void SinePulseWriter::Start() {
    baseRadius = fan->radius;
    baseSegments = fan->segments;
}

void SinePulseWriter::Update() {
    const float pulse = Mathf::Abs(Mathf::Sin(Time::time() * 0.5f));
    if (pulseSegments) {
        fan->segments = Mathf::Max(ToInt(static_cast<float>(baseSegments) * pulse), RadialFanMesh::fewestSegments);
    } else {
        fan->radius = baseRadius * pulse;
    }
}

void AngleSweepWriter::Update() {
    constexpr float degreesPerSecond = 30;
    constexpr float sweepEnd = 380;  // past a full turn, so the ring holds its last shape for a moment

    angle += Time::deltaTime() * degreesPerSecond;
    if (angle > sweepEnd) angle = 0;

    if (sweepStart) {
        ring->startAngle = angle;
    } else if (mirror) {
        // Past 180 the angle runs down again: 270 gives a start of 90 and an arc end of 270. Past
        // 360 the start turns negative, which the ring counts as 0.
        const float folded = angle > 180 ? 360 - angle : angle;
        ring->startAngle = folded;
        ring->arcAngle = 360 - folded;
    } else {
        ring->arcAngle = angle;
    }
}

}  // namespace orvenfold
