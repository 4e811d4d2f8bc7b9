/*
 * Moves the agents through a frame in two passes. Step first has each route settle where its agent
 * stands and copies the places into bodies_, which FillBuckets files in a hashed grid. The second
 * pass takes each body's heading, has JostleOf weigh its neighbours, then lets the agent steer and
 * walk. Neighbours are read from the copies, so agents that have already walked don't change what
 * later ones see.
 */
#include "engine/navigation/crowd.h"

#include <bit>

#include "engine/core/stage.h"
#include "engine/core/time.h"
#include "engine/navigation/route.h"

namespace orvenfold {
namespace {

constexpr float lookAhead = 2;  // times the distance at which two agents touch
constexpr float pushRate = 12;  // the share of an overlap that goes in a second

}  // namespace

Crowd::Crowd() {
    Global<Stages>().Schedule(Stage::Navigation, [this] { Step(); });
}

void Crowd::Step() {
    const float seconds = Time::deltaTime();
    // Steer and Walk divide by the seconds, so a frame without any must not get past here.
    if (agents.empty() || seconds <= 0) return;
    Global<TiledMesh>().FollowScenery();
    bodies_.clear();
    agents.ForEach([this](NavMeshAgent& agent) {
        if (agent.route_ && agent.route_->StandAt(agent.feet())) {
            bodies_.push_back({&agent, agent.route_->place().position, agent.radius > 0 ? agent.radius : 0});
        } else {
            agent.velocity_ = Vector3::zero;
        }
    });
    FillBuckets();
    for (const Body& body : bodies_) {
        const auto [direction, remaining] = body.agent->route_->NextHeading();
        body.agent->WatchProgress(remaining, seconds);
        // A squeezing agent ignores its neighbours but stays in bodies_, so they still make way
        // for it.
        const Jostle jostle = body.agent->squeezing_ ? Jostle() : JostleOf(body, direction, remaining);
        const Vector3 swerving = direction + Vector3::Cross(Vector3::up, direction) * jostle.swerve;
        body.agent->Steer(swerving.normalized(), remaining, seconds);
        // A frame of 1/60 s takes a fifth of the push; the cap at 1 keeps a slow frame from
        // overshooting.
        body.agent->Walk(jostle.push * Mathf::Min(pushRate * seconds, 1), seconds);
    }
}

void Crowd::FillBuckets() {
    float cellSize = 0.1f;
    // The largest radius sets the cell: at 0.5 m, range and cell are both 2 m, so the nine cells
    // around a body hold whatever is in range.
    for (const Body& body : bodies_) cellSize = Mathf::Max(cellSize, 2 * body.radius * lookAhead);
    // A power of two, since BucketOf masks the hash: 3 bodies get 32 buckets.
    buckets_.assign(std::bit_ceil(8 * bodies_.size()), -1);
    for (int i = 0; Body & body : bodies_) {
        body.cellX = Mathf::FloorToInt(body.position.x / cellSize);
        body.cellZ = Mathf::FloorToInt(body.position.z / cellSize);
        body.nextInBucket = std::exchange(BucketOf(body.cellX, body.cellZ), i++);
    }
}

int& Crowd::BucketOf(int cellX, int cellZ) {
    const unsigned hash = static_cast<unsigned>(cellX) + static_cast<unsigned>(cellZ) * 19'349'663u;
    return buckets_[hash & (buckets_.size() - 1)];
}

template <class Visit>
void Crowd::VisitNeighbours(const Body& body, Visit visit) {
    for (int z = body.cellZ - 1; z <= body.cellZ + 1; ++z) {
        for (int x = body.cellX - 1; x <= body.cellX + 1; ++x) {
            for (int i = BucketOf(x, z); i >= 0; i = bodies_[i].nextInBucket) {
                const Body& other = bodies_[i];
                // Different cells can share a bucket, so without comparing cells a body could be
                // visited twice.
                if (other.cellX == x && other.cellZ == z && &other != &body) visit(other);
            }
        }
    }
}

Crowd::Jostle Crowd::JostleOf(const Body& body, Vector3 direction, float remaining) {
    const Vector3 right = Vector3::Cross(Vector3::up, direction);
    Jostle jostle;
    VisitNeighbours(body, [&](const Body& other) {
        const float touching = body.radius + other.radius, range = touching * lookAhead;
        if ((other.position - body.position).sqrMagnitude() >= range * range) return;
        const Vector3 toOther = (other.position - body.position).WithY(0);
        const float distance = toOther.magnitude();
        if (distance < touching) {
            const Vector3 apart = &other < &body ? Vector3::left : Vector3::right;  // for two on the very same spot
            // Each of the two takes half of the overlap: touching at 1 m but 0.8 m apart, both get
            // 0.1 m.
            jostle.push -= (distance > 1e-3f ? toOther / distance : apart) * ((touching - distance) / 2);
        }
        const float ahead = Vector3::Dot(toOther, direction), aside = Vector3::Dot(toOther, right);
        if (ahead > 0 && ahead < remaining - touching && Mathf::Abs(aside) < touching) {
            // Two that meet head on both keep right.
            jostle.swerve += (aside > 0.05f * touching ? -2.0f : 2.0f) * (1 - Mathf::Abs(aside) / touching);
        }
    });
    // Keeps the turn within 45 degrees of the heading, however many neighbours add up.
    jostle.swerve = Mathf::Clamp(jostle.swerve, -1, 1);
    return jostle;
}

}  // namespace orvenfold
