#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/rect.h"
#include "engine/render/gpu/gpu_shader.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/view_block.h"
#include "engine/render/mesh.h"

namespace orvenfold {

/// Whole pixels from a target's bottom left corner.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    static PixelBox Of(const Texture& texture) { return {0, 0, texture.width(), texture.height()}; }
    /// The rectangle's edges, rounded and kept within the texture.
    static PixelBox Within(const Texture& texture, Rect rect);

    bool empty() const { return width <= 0 || height <= 0; }
};

/// Where draws go and what every shader is told about it.
struct DrawState {
    Ref<RenderTexture> target;
    PixelBox viewport;
    ViewBlock view;
    Ref<RenderTexture> sceneDepth;  ///< Its depth buffer is `cameraDepthTexture`.
};

/// The GL calls of drawing, and what the draws of all runtimes share.
class GpuContext {
public:
    /// Puts the draw state back as it goes out of scope, which lets one rendering interrupt another.
    class Scope {
    public:
        explicit Scope(GpuContext& gpu) : gpu_(gpu), saved_(gpu.state()) {}
        ~Scope() { gpu_.SetState(saved_); }

    private:
        GpuContext& gpu_;
        DrawState saved_;
    };

    /// The GL context must be current.
    GpuContext();
    ~GpuContext();

    /// That of the current runtime; null when it is headless.
    static GpuContext* Active();
    void Activate();
    static void Deactivate();

    const DrawState& state() const { return state_; }
    void SetState(DrawState state);
    /// Keeps the view, and covers the whole target.
    void SetTarget(const Ref<RenderTexture>& target);
    /// Until the state is next set, only these pixels are drawn.
    void Clip(PixelBox box);
    /// Until the state is next set, draws go into that cascade of the shadow map. Cascade 0 clears the map first.
    void BeginShadowCascade(int cascade, int resolution, const Matrix4x4& worldToClip);

    /// Depth, and colour if one is given.
    void Clear(std::optional<Color> color);
    void Copy(const RenderTexture& from, PixelBox source, const RenderTexture& to, PixelBox destination,
              GLbitfield buffers = GL_COLOR_BUFFER_BIT);

    /// Sets the program, its values and the pass's blending, culling and depth test.
    const Program& Use(const Shading& shading, const Object* owner = nullptr);
    /// With the program in use. `inverted` swaps front and back faces.
    void Draw(const Program& program, const Mesh& mesh, int subMesh, const Matrix4x4& localToWorld,
              bool inverted = false, GLenum primitive = GL_TRIANGLES);
    /// Draws one triangle that covers the viewport, in clip coordinates and with uv from 0 to 1.
    void Cover(const Shading& shading);

    /// Compiles each pair of sources once.
    const Program& FindProgram(const std::string& vertexSource, const std::string& fragmentSource);

private:
    void UploadView(const ViewBlock& view);

    int id_;
    DrawState state_;
    GlBuffer viewBuffer_;
    Ref<Texture2D> white_;
    Ref<Mesh> cover_;
    std::optional<ShadowMap> shadowMap_;
    std::map<std::string, Program> programs_;
};

}  // namespace orvenfold
