#pragma once

#include <optional>

#include "engine/core/list.h"
#include "engine/core/reflect.h"
#include "engine/math/color.h"
#include "engine/render/shapes/facets.h"

namespace orvenfold {

enum class ShapeKind { Box, Sphere, Icosphere, Cylinder, Cone, Capsule, Plane, Quad, Torus, Lathe, Triangles };

/// One coloured piece of a mesh that is written by hand. Before `size`, each fills a cube of side 1 about its position.
struct MeshShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 size = Vector3::one;  // metres; factors for a lathe and for triangles
    Vector3 position;
    Vector3 rotation;  // Euler degrees

    Color color = Color::white;
    std::optional<Color> topColor;  // the colour runs to this one towards the mesh's up
    float mottle = 0;               // how much lighter or darker each face may be, 0 to 1
    float jitter = 0;               // metres that each corner may stray
    int seed = 0;                   // another jitter and mottle
    bool smooth = false;            // shades gentle bends as curves
    bool twoSided = false;

    int sides = 8;            // round the axis of a turned shape
    int detail = 1;           // subdivisions of an icosphere, cells along a plane
    float taper = 1;          // the top's width over the bottom's
    float thickness = 0.25f;  // of a torus' tube, as a share of its width
    List<Vector2> outline;    // of a lathe: (radius, height), from the bottom up
    List<Vector3> points;     // of triangles: three to each, clockwise from the front

    bool mirror = false;  // adds its mirror image across x = 0
    int around = 1;       // this many copies, evenly round the mesh's y axis

    /// The shape sized, roughened and put in its place, with its copies.
    Facets Build() const;

    RECORD(MeshShape, size, position, rotation, color, topColor, mottle, jitter, seed, smooth, twoSided, sides, detail,
           taper, thickness, outline, points, mirror, around)
};

}  // namespace orvenfold
