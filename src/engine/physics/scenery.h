#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"

namespace orvenfold {

/// Marks a component that takes its object about: no collider on that object or below it is scenery.
class SelfPropelled {
public:
    virtual ~SelfPropelled() = default;
};

/// The solid colliders that stand still, terrain included: the ground and the walls that paths are planned over.
/// Triggers, character controllers and the colliders of rigid bodies are no part of it. Any other collider may be put
/// in place once; when it goes on moving it leaves the scenery until it is next switched on.
class SolidScenery {
public:
    /// Differs from every earlier value once anything in the scenery has come, gone, moved or changed shape.
    static std::uint64_t revision();
    /// A fingerprint of the part that reaches into `region`: equal values mean that nothing there has changed.
    static std::uint64_t revision(const Bounds& region);

    /// The box round all of it; nothing when there is no scenery.
    static std::optional<Bounds> bounds();

    /// The triangles that may reach into `region`, as three world-space corners each. Cross(b - a, c - a) points out of
    /// the solid.
    static std::vector<Vector3> Triangles(const Bounds& region);
};

}  // namespace orvenfold
