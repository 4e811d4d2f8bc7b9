/*
 * Holds what the members of a flock share: a parent object, random points, a clock that spreads
 * updates over several frames, and the random differences between members. `AdvanceClock` moves
 * the turn from group to group, and `JoinUpdateGroup` deals each member its group.
 */
#include "game/creatures/flocks/flock.h"

#include "engine/animation/animation.h"
#include "engine/render/gizmos.h"

namespace orvenfold {
namespace {

constexpr std::string_view containerSuffix = " Members";

}  // namespace

REGISTER(Flock, FlockMember)

void Flock::ensureContainer() {
    if (container) return;
    const std::string title = containerName.empty() ? name() + std::string(containerSuffix) : containerName;
    container = GameObject::Create(title)->transform();
    container->SetPosition(transform()->position());
}

// Being parented to the spawner wins over the container. For the container to be used,
// `ensureContainer` has to have run first.
void Flock::attachMember(const Ref<Transform>& member) const {
    if (parentToSpawner) {
        member->SetParent(transform());
    } else if (useContainer) {
        member->SetParent(container);
    }
}

Vector3 Flock::RandomPointNear(Vector3 centre, Vector3 reach) {
    centre.x += Random::Range(-reach.x, reach.x);
    centre.z += Random::Range(-reach.z, reach.z);
    centre.y += Random::Range(-reach.y, reach.y);
    return centre;
}

void Flock::AdvanceClock() {
    stepTime = Time::deltaTime();
    if (updateGroups < 2) return;
    currentGroup = (currentGroup + 1) % updateGroups;
    // A group's turn comes once in `updateGroups` frames, so its step covers them all: with 3
    // groups and frames of 0.02 seconds it is 0.06.
    stepTime *= static_cast<float>(updateGroups);
}

void Flock::OnDrawGizmos() const {
    const Vector3 targetBox{targetBoxX, targetBoxY, targetBoxZ};
    Gizmos::SetColor(Color::blue);
    // The box fields are reaches to either side of the centre, and the cube takes full widths,
    // hence the doubling.
    Gizmos::DrawWireCube(waypoint, targetBox * 2);
    Gizmos::SetColor(Color::cyan);
    Gizmos::DrawWireCube(transform()->position(), (Vector3(roamX, roamY, roamZ) + targetBox) * 2);
}

void FlockMember::RandomisePhases(Animation& animation) {
    for (AnimationState& state : animation.states()) state.time = Random::value() * state.length();
}

void FlockMember::RandomiseScale(const Flock& flock) {
    transform()->SetLocalScale(Vector3::one * Random::Range(flock.minScale, flock.maxScale));
}

void FlockMember::JoinUpdateGroup(const Flock& flock, int& nextUpdateGroup) {
    if (flock.updateGroups < 2) return;
    // Group 0 is not dealt. With 4 groups members get 1, 2, 3, 1 and so on, and a dealer left at 5
    // by a larger flock gives 5 % 3 + 1 = 3.
    const int dealtGroups = flock.updateGroups - 1;
    // Kept on purpose: the dealer is shared by every flock, and one left past this flock's groups by a flock with more
    // would otherwise deal a group that never runs, and its member would never move.
    updateGroup = nextUpdateGroup % dealtGroups + 1;
    nextUpdateGroup = updateGroup % dealtGroups;
}

}  // namespace orvenfold
