#pragma once

#include <optional>
#include <string_view>

#include "engine/math/layer_mask.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace orvenfold {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class RenderingPath { UsePlayerSettings = -1, VertexLit, Forward, DeferredLighting, DeferredShading };

/// Any mode but `None` gives shaders the opaque scene's depth as `cameraDepthTexture`.
enum class DepthTextureMode { None, Depth, DepthNormals };

constexpr DepthTextureMode& operator|=(DepthTextureMode& mode, DepthTextureMode added) {
    return mode = static_cast<DepthTextureMode>(static_cast<int>(mode) | static_cast<int>(added));
}

/// A mist that fills the world below a height and thickens with depth, in the scene's fog colour.
struct HeightFog {
    float top = 0;      // metres
    float density = 0;  // for each metre travelled, one metre below the top
};

/// Draws the scene into the picture or a texture. Enabled cameras draw every frame, lowest `depth` first.
///
/// Screen points are pixels from the picture's bottom left corner and viewport points run from 0 to 1 across the
/// camera's rectangle; the z of both is metres in front of the camera.
class Camera : public Behaviour {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f};
    LayerMask cullingMask = -1;
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;  // metres
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height, metres
    float depth = 0;
    Rect rect{0, 0, 1, 1};  // its share of the target
    Ref<RenderTexture> targetTexture;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    List<float> layerCullDistances;  // metres, by layer; 0 or no entry is the far plane
    std::optional<HeightFog> heightFog;
    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;  // only stored
    bool useOcclusionCulling = true;                                 // only stored

    /// The first enabled camera with the main camera's tag.
    static Ref<Camera> main();
    /// The camera that is rendering; unset outside the rendering messages.
    static Ref<Camera> current();
    /// The enabled ones, lowest depth first.
    static List<Ref<Camera>> allCameras();

    Rect pixelRect() const;
    int pixelWidth() const { return ToInt(pixelRect().width); }
    int pixelHeight() const { return ToInt(pixelRect().height); }

    // Each of these three follows the transform, the settings and the target until it is set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    /// Camera space looks down -z.
    Matrix4x4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { worldToCamera_ = matrix; }
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }

    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    /// Its projection with the near plane replaced by a plane given in camera space.
    Matrix4x4 CalculateObliqueMatrix(Vector4 clipPlane) const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    /// The ray starts on the near plane; the point's z is ignored.
    Ray ViewportPointToRay(Vector3 point) const;
    Ray ScreenPointToRay(Vector3 point) const { return ViewportPointToRay(ScreenToViewportPoint(point)); }

    /// Draws now, enabled or not, also from inside another camera's messages; from inside its own it is an error.
    void Render();

    REFLECT(Camera, Behaviour, clearFlags, backgroundColor, cullingMask, fieldOfView, nearClipPlane, farClipPlane,
            orthographic, orthographicSize, depth, rect, targetTexture, depthTextureMode, layerCullDistances,
            renderingPath, useOcclusionCulling)

private:
    friend class ViewPainter;

    void OnEnable();
    void OnDisable();

    std::optional<float> aspect_;
    std::optional<Matrix4x4> worldToCamera_, projection_;
    mutable Ref<RenderTexture> depthTexture_;
};

/// Gives the camera on its object a sky of its own, in place of the scene's.
class Skybox : public Behaviour {
public:
    Ref<Material> material;

    REFLECT(Skybox, Behaviour, material)
};

}  // namespace orvenfold
