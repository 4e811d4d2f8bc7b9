/*
 * A body's health is kept as the arc of its ring, in degrees, and the colour follows from the arc.
 * Strikers work out the size of a hit, take it from the arc and learn from the result whether the
 * ring has emptied.
 */
#include "game/creatures/health_ring.h"

#include "engine/render/renderer.h"
#include "game/scene_behaviours/meshes/sector_mesh_builder.h"

namespace orvenfold {

REGISTER(HitsToKill)

namespace {

// Degrees of arc.
constexpr float woundedBelow = 250;
constexpr float criticalAt = 130;
// Above 0 to absorb rounding: a count of 7 takes 51 degrees a hit, and the 3 left after seven hits
// still count as empty.
constexpr float emptyAt = 10;

/// A healthy ring and an empty one keep the colour that they have.
void ColourWounds(const Ref<GameObject>& ring, float arc) {
    if (arc > emptyAt && arc < woundedBelow) SetRingColour(ring, arc > criticalAt ? Color::yellow : Color::red);
}

}  // namespace

Ref<GameObject> FindRing(const Ref<Transform>& body) {
    const Ref<Transform> ring = body->Find(ringChildName);
    return ring ? ring->gameObject() : nullptr;
}

float& RingArc(const Ref<GameObject>& ring) { return ring->GetComponent<SectorMeshBuilder>()->arcAngle; }

void SetRingColour(const Ref<GameObject>& ring, Color colour) {
    ring->GetComponent<Renderer>()->material()->SetColor(colour);
}

// With 3 hits this is 120, so a full ring goes to 240 (yellow), 120 (red) and 0 (empty).
float FullHit(const Ref<GameObject>& ring) { return fullRing / ring->GetComponent<HitsToKill>()->hits; }

float CountedHit(int hits) {
    if (hits == 0) return 0;
    const int degrees = ToInt(fullRing) / hits;
    return static_cast<float>(degrees);
}

bool ringHit(const Ref<GameObject>& ring, float decrement) {
    RingArc(ring) -= decrement;
    return ColourAfterHit(ring);
}

bool ColourAfterHit(const Ref<GameObject>& ring) {
    const float arc = RingArc(ring);
    ColourWounds(ring, arc);
    return arc <= emptyAt;
}

void RefillRing(const Ref<GameObject>& ring) { ShowOnRing(ring, fullRing); }

void ShowOnRing(const Ref<GameObject>& ring, float arc) {
    RingArc(ring) = arc;
    ColourWounds(ring, arc);
    // ColourWounds leaves a healthy ring alone, so without this a ring refilled from red would
    // stay red.
    if (arc > woundedBelow) SetRingColour(ring, Color::green);
}

}  // namespace orvenfold
