#pragma once

#include <array>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/layer_mask.h"

namespace orvenfold {

class View;

/// A colour as shaders add it up: squared, which is near enough to linear light.
inline Vector3 AsLight(Color color, float intensity) {
    return Vector3(color.r * color.r, color.g * color.g, color.b * color.b) * Mathf::Max(intensity, 0);
}

/// The point lights that reach into a view.
class PointLights {
public:
    static constexpr int mostPerDraw = 4;

    /// The lights of one draw, strongest first, as shaders take them. Unused entries are black.
    struct Choice {
        int count = 0;
        std::array<Vector4, mostPerDraw> places, colors;
    };

    explicit PointLights(const View& view);

    Choice ChooseFor(const Bounds& box, int layer) const;
    /// Whether any of the lights reaches into the box, which none that is chosen for it can otherwise do.
    bool Reach(const Bounds& box, int layer) const;

private:
    struct Source {
        Vector3 position;
        float inverseSquaredRange;
        Vector3 light;
        LayerMask layers;
    };

    int limit_;
    std::vector<Source> sources_;
};

}  // namespace orvenfold
