#include "engine/navigation/route.h"

#include "engine/core/global.h"

namespace orvenfold {
namespace {

// All in metres.
constexpr float footReach = 8;        // from a walker to the mesh that it can step onto
constexpr float longestNudge = 1.5f;  // a walker that was moved further has been put somewhere else
constexpr float negligible = 0.02f;
constexpr float replanDistance = 1;  // that a goal off the mesh or out of reach moves before another search
constexpr float longestTrail = 8;    // that any goal does
constexpr float cutSpacing = 2;      // walked between two looks for a short cut

float LevelDistance(Vector3 a, Vector3 b) { return Vector2::Distance(a.xz(), b.xz()); }

}  // namespace

Route::Route() : mesh_(Global<TiledMesh>()) {
    if (!corridor_.init(Way::mostPolygons + 1)) throw std::bad_alloc();
    corridor_.reset(0, Floats(Vector3::zero));
}

bool Route::StandAt(Vector3 feet) {
    const bool meshChanged = std::exchange(generation_, mesh_.generation()) != mesh_.generation();
    const bool stillValid = !meshChanged || (status_ == NavMeshPathStatus::PathComplete &&
                                             corridor_.isValid(Way::mostPolygons, &mesh_.query(), mesh_.filter()));
    if (onMesh() && stillValid && Vector3::Distance(feet, position_) < longestNudge) {
        if (LevelDistance(feet, position_) > negligible / 10) MoveBy(feet - position_);
        return true;
    }
    const MeshPoint ground = mesh_.GroundFor(feet, footReach).value_or(MeshPoint());
    corridor_.reset(ground.polygon, Floats(ground.position));
    position_ = ground.position;
    Plan();
    return onMesh();
}

bool Route::SetGoal(Vector3 goal) {
    if (!goal_ || Vector3::Distance(*goal_, goal) > negligible) {
        const bool isFirst = !std::exchange(goal_, goal);
        const float drift = isFirst ? Mathf::Infinity : Vector3::Distance(goal, plannedFor_);
        if (drift > longestTrail || (!TrailGoal() && drift > replanDistance)) Plan();
    }
    return status_ != NavMeshPathStatus::PathInvalid;
}

Route::Heading Route::NextHeading() {
    if (status_ == NavMeshPathStatus::PathInvalid) return {};
    if (LevelDistance(position_, lastCut_) > cutSpacing) CutCorners();
    const Corners corners = FindCorners();
    if (corners.count == 0) {
        // A search that gave up may get further from here.
        if (status_ == NavMeshPathStatus::PathPartial && LevelDistance(position_, plannedFrom_) > replanDistance)
            Plan();
        return {};
    }
    Heading heading{(corners.points[0] - position_).WithY(0).normalized(), Mathf::Infinity};
    if (!corners.reachEnd) return heading;
    heading.remaining = LevelDistance(position_, corners.points[0]);
    for (int i = 1; i < corners.count; ++i)
        heading.remaining += LevelDistance(corners.points[i - 1], corners.points[i]);
    return heading;
}

void Route::MoveBy(Vector3 offset) {
    corridor_.movePosition(Floats(position_ + offset), &mesh_.query(), mesh_.filter());
    position_ = mesh_.ClosestPoint(corridor_.getFirstPoly(), ToVector(corridor_.getPos()));
}

NavMeshPath Route::Path() const {
    if (status_ == NavMeshPathStatus::PathInvalid) return {};
    const std::span polygons(corridor_.getPath(), corridor_.getPathCount());
    return {Global<PathFinder>().Corners(position_, ToVector(corridor_.getTarget()), polygons), status_};
}

void Route::Plan() {
    status_ = NavMeshPathStatus::PathInvalid;
    if (!goal_ || !onMesh()) return;
    plannedFrom_ = position_;
    plannedFor_ = *goal_;
    const std::optional<Way> way = Global<PathFinder>().Find(place(), *goal_);
    if (!way) return;
    status_ = way->status();
    corridor_.setCorridor(Floats(way->end), way->polygons.data(), static_cast<int>(way->polygons.size()));
    CutCorners();
}

/// Draws the way's end after a goal that has moved a little. False when it cannot follow there.
bool Route::TrailGoal() {
    if (status_ != NavMeshPathStatus::PathComplete) return false;
    corridor_.moveTargetPosition(Floats(*goal_), &mesh_.query(), mesh_.filter());
    return LevelDistance(ToVector(corridor_.getTarget()), *goal_) < negligible;
}

Route::Corners Route::FindCorners() {
    Corners corners;
    std::array<unsigned char, cornersAhead> flags;
    std::array<dtPolyRef, cornersAhead> polygons;
    corners.count = corridor_.findCorners(Floats(corners.points[0]), flags.data(), polygons.data(), cornersAhead,
                                          &mesh_.query(), mesh_.filter());
    corners.reachEnd = corners.count > 0 && (flags[corners.count - 1] & DT_STRAIGHTPATH_END);
    return corners;
}

/// Heads straight for the later corners that are in plain view.
void Route::CutCorners() {
    lastCut_ = position_;
    const Corners corners = FindCorners();
    for (int i = 1; i < corners.count; ++i) {
        const float distance = LevelDistance(lastCut_, corners.points[i]);
        corridor_.optimizePathVisibility(Floats(corners.points[i]), distance, &mesh_.query(), mesh_.filter());
    }
}

}  // namespace orvenfold
