#pragma once

#include <array>

#include "engine/math/quaternion.h"
#include "engine/render/geometry_utility.h"

namespace orvenfold {

class View;

/// The part of the world that the sun's shadow map covers for one view: two square cascades seen along the light, a
/// small sharp one near the eye and a large one out to the shadow distance.
class ShadowVolume {
public:
    struct Cascade {
        Vector3 centre;  ///< In the light's axes.
        float radius;    ///< Metres.
        Matrix4x4 worldToClip;
        FrustumPlanes planes;
    };

    ShadowVolume(const View& view, const FrustumPlanes& viewPlanes, Quaternion sunRotation, float distance,
                 int resolution);

    const Cascade& near() const { return cascades_[0]; }
    const Cascade& far() const { return cascades_[1]; }
    /// Texels along a cascade's side.
    int resolution() const { return resolution_; }
    /// Metres along the light from the middle of the cascades to either end.
    float halfDepth() const { return halfDepth_; }

    /// Whether a caster in the box can darken anything in view.
    bool IsReachedFrom(const Bounds& box) const;
    /// Whether any of the box is near enough to be shadowed.
    bool Covers(const Bounds& box) const;

private:
    Cascade MakeCascade(Vector3 centre, float radius, const Matrix4x4& worldToLight) const;

    int resolution_;
    float halfDepth_;
    std::array<Cascade, 2> cascades_;
    FrustumPlanes barriers_;  // the view's planes that no shadow crosses from outside
};

}  // namespace orvenfold
