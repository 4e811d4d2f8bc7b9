/*
 * Draws a random birthplace and heading in the object's space; cone, ring and box share one way of
 * tilting the heading away from `direction`.
 */
#include "engine/particles/particle_shape.h"

#include "engine/math/random.h"

namespace orvenfold {

ParticleShape::Launch ParticleShape::Pick(RandomGenerator& random) const {
    if (kind == Kind::Sphere) {
        const Vector3 outward = random.onUnitSphere();
        return {center + outward * (radius * std::cbrt(random.value())), outward};
    }

    const Quaternion aim = Quaternion::LookRotation(direction);
    const float bearing = random.Range(0.0f, 2 * Mathf::PI);
    const Vector3 outward = aim * Vector3(Mathf::Cos(bearing), Mathf::Sin(bearing), 0);
    // The square root spreads births evenly over the disc: a draw of 0.25 gives 0.5, as the inner
    // half of the radius holds a quarter of the area. The tilt is then half of `angle`.
    const float reach = kind == Kind::Ring ? 1 : Mathf::Sqrt(random.value());
    const float tilt = reach * angle * Mathf::Deg2Rad;
    const Vector3 heading = aim * Vector3::forward * Mathf::Cos(tilt) + outward * Mathf::Sin(tilt);
    if (kind != Kind::Box) return {center + outward * (radius * reach), heading};

    Vector3 inBox;
    for (int axis = 0; axis < 3; ++axis) inBox[axis] = size[axis] * (random.value() - 0.5f);
    return {center + inBox, heading};
}

}  // namespace orvenfold
