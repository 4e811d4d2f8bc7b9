#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/frame/point_lights.h"
#include "engine/render/geometry_utility.h"
#include "engine/render/shadow_volume.h"

namespace orvenfold {

class Light;
class Material;
class Mesh;
class Object;
class PropertyBlock;

/// How a draw shares its place with another, pixel by pixel, so that the two need no sorting: the mesh's uv2.x gives
/// each vertex the share of its pixels that `Out` leaves out and `In` draws. Two draws of one share, one `Out` and
/// one `In`, cover each pixel once between them.
enum class Dissolve : uint8_t { None, Out, In };

/// One sub-mesh with one material. What it points at must stay as it is until the camera has drawn, which is before
/// any other camera or component runs: a mesh that faces the camera can be rebuilt in every `Submit`.
struct Draw {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4x4 localToWorld;
    Bounds bounds;             ///< In the world. Culling, sorting and the choice of point lights go by it.
    bool castShadows = false;  ///< Only opaque materials do.
    bool receiveShadows = true;
    int layer = 0;                             ///< Point lights can be masked by it.
    int sortingOrder = 0;                      ///< Within a transparent queue, higher is drawn later.
    const PropertyBlock* overrides = nullptr;  ///< Values that hold over the material's for this draw.
    Dissolve dissolve = Dissolve::None;        ///< Its shadow is whole.
    const Object* owner = nullptr;             ///< Named in error messages.
    bool pointLit = true;                      ///< False when no point light reaches any of it, whatever its box.
    bool nearShadow = true;                    ///< False when none of it is in the shadow cascade near the eye.
    bool inView = true;                        ///< False when it is drawn for its shadow only, none of it being seen.
};

/// What one camera sees in one rendering, and the draws that have been handed to it.
class View {
public:
    /// `sun` is null when there is none, and `shadowDistance` 0 for a view without shadows.
    View(const Camera& camera, const Light* sun, float shadowDistance);

    const Camera& camera() const { return camera_; }
    const Matrix4x4& worldToCamera() const { return worldToCamera_; }
    const Matrix4x4& projection() const { return projection_; }

    // The eye in the world, taken from the matrices and so right for mirrors too.
    Vector3 position() const { return position_; }
    Vector3 right() const { return right_; }
    Vector3 up() const { return up_; }
    Vector3 forward() const { return forward_; }

    /// How many pixels high something one metre high is at that distance.
    float PixelsPerMetre(float distance) const {
        return orthographic_ ? pixelsAtOneMetre_ : pixelsAtOneMetre_ / Mathf::Max(distance, nearClip_);
    }

    bool Sees(const Bounds& box) const { return GeometryUtility::TestPlanesAABB(planes_, box); }
    /// Whether all of the box is in sight, and so all that lies within it.
    bool SeesWhole(const Bounds& box) const { return GeometryUtility::IsAABBWithin(planes_, box); }
    /// The point lights that reach into the view, where they stand when first asked for: when the view's renderers are
    /// handed in, after the rendering messages.
    const PointLights& pointLights() const {
        if (!pointLights_) pointLights_.emplace(*this);
        return *pointLights_;
    }

    /// Whether something in the box could throw a shadow on what is seen.
    bool SeesShadowOf(const Bounds& box) const { return shadows_ && shadows_->IsReachedFrom(box); }
    /// Whether something in the box would be drawn into the shadow cascade near the eye.
    bool IsInNearShadow(const Bounds& box) const {
        return shadows_ && GeometryUtility::TestPlanesAABB(shadows_->near().planes, box);
    }

    /// Keeps the draw if it or its shadow is seen. A faulty mesh or a matrix that is not finite is logged and skipped.
    void Add(const Draw& draw);

private:
    friend class ViewPainter;

    struct Entry {
        Draw draw;
        int queue;
        float distance;  // from the eye to the box's centre
        bool seen, casts;
    };

    const Camera& camera_;
    const Light* sun_;
    Matrix4x4 worldToCamera_, projection_;
    Vector3 position_, right_, up_, forward_;
    float pixelsAtOneMetre_, nearClip_;
    bool orthographic_;
    FrustumPlanes planes_;
    std::optional<ShadowVolume> shadows_;
    mutable std::optional<PointLights> pointLights_;
    std::vector<Entry> entries_;
};

}  // namespace orvenfold
