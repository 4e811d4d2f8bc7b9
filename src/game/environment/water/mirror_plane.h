#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Camera;

/// How an offscreen camera's near plane is laid on the surface.
enum class NearPlaneRule {
    Camera,             // the viewer's `CalculateObliqueMatrix`
    ObliqueProjection,  // `obliqueProjection` of the viewer's projection, as `ReflectiveWater2` and the tiled water do
};

/// The projection with its near plane replaced by `clipPlane`, given in camera space. On an axis along which the plane
/// does not lean it aims at the middle of the far plane, where the camera's own rule aims at an edge.
Matrix4x4 obliqueProjection(Matrix4x4 projection, Vector4 clipPlane);

/// A water surface as a mirror: aims offscreen cameras at what it reflects and at what lies beneath it.
class MirrorPlane {
public:
    /// The plane through `surface`, lifted by `clipOffset` metres along its up axis.
    MirrorPlane(const Transform& surface, float clipOffset, NearPlaneRule nearPlane);

    /// Renders `mirror` from the viewer's mirror image, without what is below the plane, and leaves it there.
    void RenderReflection(const Camera& viewer, Camera& mirror) const;
    /// Renders `diver` from the viewer's own place, without what is above the plane.
    void RenderRefraction(const Camera& viewer, Camera& diver) const;

private:
    /// `side` is 1 to keep what is above the plane and -1 to keep what is below.
    Vector4 cameraSpaceClipPlane(const Camera& camera, float side) const;
    Matrix4x4 ClippedProjection(const Camera& viewer, Vector4 clipPlane) const;

    Vector3 point_, normal_;
    float clipOffset_;
    NearPlaneRule nearPlane_;
};

/// A row of a table kept for each camera that renders a water surface. A row of a destroyed camera matches no camera.
template <class Value>
struct ViewerEntry {
    Ref<Camera> viewer;
    Value value{};

    RECORD(ViewerEntry, viewer, value)
};

template <class Value>
using ViewerTable = List<ViewerEntry<Value>>;

/// The value of `viewer`'s row, which is added with the default value when the table has none.
template <class Value>
Value& EntryFor(ViewerTable<Value>& table, const Ref<Camera>& viewer) {
    for (ViewerEntry<Value>& entry : table) {
        if (entry.viewer == viewer) return entry.value;
    }
    ViewerEntry<Value>& added = table.Add({});
    added.viewer = viewer;
    return added.value;
}

/// Holds a flag set until the end of the scope, however that is left: a mirror must not start again inside itself.
class RenderUnderWay {
public:
    explicit RenderUnderWay(bool& flag) : flag_(flag) { flag_ = true; }
    RenderUnderWay(const RenderUnderWay&) = delete;
    ~RenderUnderWay() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace orvenfold
