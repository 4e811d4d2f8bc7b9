#pragma once

#include <string_view>

#include "engine/engine.h"

// Every body that can be hurt, the avatar too, has a ring: a child with a `SectorMeshBuilder`, whose arc is the body's
// health, and a `HitsToKill`. Whoever strikes the body shortens the arc, and carries out the death when it runs out.
namespace orvenfold {

inline constexpr std::string_view ringChildName = "Ring";
inline constexpr float fullRing = 360;  // degrees

/// How many full hits empty the ring on its object.
class HitsToKill : public MonoBehaviour {
public:
    float hits = 3;

    REFLECT(HitsToKill, MonoBehaviour, hits)
};

/// The body's ring, shown or not; unset when it has none.
Ref<GameObject> FindRing(const Ref<Transform>& body);
/// The ring's arc in degrees. Nothing clamps it.
float& RingArc(const Ref<GameObject>& ring);
void SetRingColour(const Ref<GameObject>& ring, Color colour);

/// The degrees that one full hit takes from that ring.
float FullHit(const Ref<GameObject>& ring);
/// The degrees of a hit by a striker that has its own count: whole ones, rounded down. A count of 0 takes nothing.
float CountedHit(int hits);

/// Takes degrees from the arc and colours the ring by what is left. True when the ring has emptied.
bool ringHit(const Ref<GameObject>& ring, float decrement);
/// Colours the ring by the arc that a hit has left it, as `ringHit` does. True when the ring has emptied.
bool ColourAfterHit(const Ref<GameObject>& ring);
/// Full and green again.
void RefillRing(const Ref<GameObject>& ring);
/// Sets the arc and the colour that goes with it, green included.
void ShowOnRing(const Ref<GameObject>& ring, float arc);

}  // namespace orvenfold
