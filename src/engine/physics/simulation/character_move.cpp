#include "engine/physics/simulation/character_move.h"

#include <algorithm>
#include <cmath>

namespace orvenfold {
namespace {

// Metres.
constexpr double skin = 0.01;         // kept between the capsule and every solid
constexpr double give = 0.001;        // how far the skin may be dented, so that seams and rounding do not catch it
constexpr double groundReach = 0.02;  // ground this near under the skin counts as stood on
constexpr double ledgeProbe = 0.02;   // how far in from an edge its top is looked at
constexpr double negligible = 1e-7;

constexpr double sheerNormalY = 0.25;  // about 75 degrees: it can stand on anything less steep, and slips down the rest
constexpr int maxSlides = 8;
constexpr int maxEscapes = 12;

const btVector3 up(0, 1, 0);

btVector3 Level(const btVector3& v) { return {v.x(), 0, v.z()}; }
btVector3 AlongPlane(const btVector3& v, const btVector3& normal) { return v - normal * v.dot(normal); }

}  // namespace

CharacterMove::CharacterMove(const CharacterController& controller, const ColliderProxy& self, const Capsule& capsule)
    : world_(Global<PhysicsWorld>()),
      controller_(controller),
      self_(self),
      capsule_{capsule.a, capsule.b, capsule.radius + skin},
      // A hair's allowance lets it up a ramp that is built at exactly the limit.
      walkableNormalY_(std::cos(btRadians(Mathf::Clamp(controller.slopeLimit, 0.0f, 89.0f))) - 1e-5) {}

void CharacterMove::Run(const btVector3& motion) {
    GetFree();
    escape_ = offset_;
    const bool rises = motion.y() > 0;
    if (rises) MoveVertically(motion.y());
    MoveSideways(Level(motion), /*mayStep=*/!rises || controller_.isGrounded());
    if (rises) return;
    MoveVertically(motion.y());
    if (!(flags_ & CollisionFlags::Below)) FindGround();
}

bool CharacterMove::IsObstacle(const ColliderProxy& other) const {
    return !other.collider().isTrigger() && !self_.Ignores(other) &&
           !other.collider().transform()->IsChildOf(controller_.transform());
}

std::optional<Hit> CharacterMove::Cast(const btVector3& from, const btVector3& direction, double distance) const {
    Capsule dented = CapsuleAt(from);
    dented.radius -= give;
    std::optional<Hit> hit =
        world_.Sweep(dented, direction, distance, [this](const ColliderProxy& other) { return IsObstacle(other); });
    if (hit) hit->distance = std::max(0.0, hit->distance - give / -hit->normal.dot(direction));
    return hit;
}

std::optional<Hit> CharacterMove::Advance(const btVector3& direction, double distance) {
    std::optional<Hit> hit = Cast(offset_, direction, distance);
    offset_ += direction * (hit ? hit->distance : distance);
    return hit;
}

void CharacterMove::Report(const Hit& hit, const btVector3& direction, CollisionFlags flag) {
    flags_ = flags_ | flag;
    hits_.push_back({&hit.proxy->collider(), FromBullet(hit.point), FromBullet(hit.normal), FromBullet(direction)});
}

// The round foot meets the edge of a step at a steep angle though the tread is level, so the tread itself is looked at.
std::optional<btVector3> CharacterMove::WalkableNormal(const Hit& hit) const {
    if (IsWalkable(hit.normal)) return hit.normal;
    if (hit.normal.y() < negligible) return std::nullopt;
    const btVector3 overTread = hit.point - Level(hit.normal).safeNormalize() * ledgeProbe + up * (2 * ledgeProbe);
    const std::optional<Impact> tread = hit.proxy->placed().Raycast({overTread, -up, 0, 4 * ledgeProbe});
    if (tread && IsWalkable(tread->normal)) return tread->normal;
    return std::nullopt;
}

/// Whether the hit ends a move up (`sign` 1) or down (-1). On an edge, the hit is given the tread's normal.
bool CharacterMove::Halts(Hit& hit, double sign) const {
    const std::optional<btVector3> ground = sign < 0 ? WalkableNormal(hit) : std::nullopt;
    if (ground) hit.normal = *ground;
    return ground || -sign * hit.normal.y() >= sheerNormalY;
}

void CharacterMove::GetFree() {
    for (int escape = 0; escape < maxEscapes; ++escape) {
        const std::optional<Penetration> overlap = DeepestOverlap();
        if (!overlap) return;
        offset_ += overlap->direction * overlap->depth;
    }
}

// Other characters and loose bodies bar the way but do not push: they could press it into a wall.
std::optional<Penetration> CharacterMove::DeepestOverlap() const {
    const Capsule capsule = CapsuleAt(offset_);
    std::optional<Penetration> deepest;
    world_.ForEachNear(capsule.extent(), [&](const ColliderProxy& other) {
        if (other.isCharacter() || other.isCarried() || !IsObstacle(other)) return;
        const std::optional<Penetration> overlap = other.placed().PenetrationOf(capsule);
        if (overlap && overlap->depth > (deepest ? deepest->depth : 2 * give)) deepest = overlap;
    });
    return deepest;
}

void CharacterMove::MoveVertically(double height) {
    const double sign = height > 0 ? 1 : -1;
    const CollisionFlags end = sign > 0 ? CollisionFlags::Above : CollisionFlags::Below;
    btVector3 remaining = up * height;
    btVector3 firstWall(0, 0, 0);
    for (int walls = 0; remaining.y() * sign > negligible; ++walls) {
        const btVector3 direction = remaining.normalized();
        std::optional<Hit> hit = Advance(direction, remaining.length());
        if (!hit) return;
        // After one sheer wall and the crease of two, a third leaves nowhere to slip to.
        if (Halts(*hit, sign) || walls == 2) return Report(*hit, up * sign, end);

        Report(*hit, up * sign, CollisionFlags::Sides);
        remaining -= direction * hit->distance;
        if (walls == 0) firstWall = hit->normal;
        remaining = AlongPlane(remaining, hit->normal);
        if (remaining.dot(firstWall) < -negligible) {
            const btVector3 crease = firstWall.cross(hit->normal).safeNormalize();
            remaining = crease * remaining.dot(crease);
            if (Level(crease).length() > std::abs(crease.y()) * sheerNormalY) return Report(*hit, up * sign, end);
        }
    }
}

// `remaining` stays level, so slopes cost no speed; anything too steep to walk on is a plumb wall.
void CharacterMove::MoveSideways(btVector3 remaining, bool mayStep) {
    const btVector3 wish = remaining;
    const double startHeight = offset_.y();
    btVector3 slope = up;
    btVector3 lastWall(0, 0, 0);
    for (int slide = 0; slide < maxSlides && remaining.length() > negligible && remaining.dot(wish) > 0; ++slide) {
        const btVector3 path = remaining + up * std::max(0.0, -slope.dot(remaining) / slope.y());
        const btVector3 direction = path.normalized();
        const std::optional<Hit> hit = Advance(direction, path.length());
        if (!hit) break;
        remaining *= 1 - hit->distance / path.length();

        if (IsWalkable(hit->normal)) {
            slope = hit->normal;
            Report(*hit, wish.normalized(), CollisionFlags::None);
        } else if (!mayStep || !StepOnto(*hit, remaining)) {
            Report(*hit, wish.normalized(), CollisionFlags::Sides);
            const btVector3 wall = Level(hit->normal).safeNormalize();
            if (remaining.dot(wall) >= 0) break;  // it was the climb that met a ceiling
            remaining = AlongPlane(remaining, wall);
            if (remaining.dot(lastWall) < -negligible) break;  // a corner
            lastWall = wall;
        }
    }
    // It is not thrown into the air at the top of a slope.
    if (const double climb = offset_.y() - startHeight; climb > negligible) Advance(-up, climb);
}

/// Up, over and down again; nothing changes unless that lands it on ground within a step's height.
bool CharacterMove::StepOnto(const Hit& obstacle, btVector3& remaining) {
    const double stepOffset = controller_.stepOffset;
    const double highestTread = capsule_.a.y() - capsule_.radius + offset_.y() + stepOffset + 2 * give;
    const double length = remaining.length();
    if (!(stepOffset > 0) || obstacle.point.y() > highestTread || length < negligible) return false;

    const std::optional<Hit> ceiling = Cast(offset_, up, stepOffset);
    const double lift = ceiling ? ceiling->distance : stepOffset;
    const btVector3 forward = remaining / length;
    const std::optional<Hit> wall = Cast(offset_ + up * lift, forward, length);
    const double stride = wall ? wall->distance : length;
    if (wall && stride < give) return false;

    const btVector3 over = offset_ + up * lift + forward * stride;
    const std::optional<Hit> tread = Cast(over, -up, lift);
    if (tread && (tread->point.y() > highestTread || !WalkableNormal(*tread))) return false;
    offset_ = over - up * (tread ? tread->distance : lift);
    remaining -= forward * stride;
    return true;
}

void CharacterMove::FindGround() {
    std::optional<Hit> ground = Cast(offset_, -up, groundReach);
    if (!ground || !Halts(*ground, -1)) return;
    offset_ -= up * ground->distance;
    Report(*ground, -up, CollisionFlags::Below);
}

}  // namespace orvenfold
