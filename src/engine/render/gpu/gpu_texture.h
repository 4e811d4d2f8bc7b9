#pragma once

#include <optional>

#include "engine/render/gpu/gl_name.h"
#include "engine/render/texture.h"

namespace orvenfold {

/// The texture units. Those of a material's textures follow the engine's own.
enum TextureUnit { uploadUnit, shadowMapUnit, sceneDepthUnit, firstMaterialUnit };

/// A texture's storage, and for a render texture its framebuffer and depth buffer.
class GpuTexture {
public:
    /// Brought up to date with the texture.
    static GpuTexture& Of(const Texture& texture);

    GLuint color() const { return color_; }
    /// 0 when it has no depth buffer.
    GLuint depth() const { return depth_ ? *depth_ : 0u; }
    GLuint framebuffer() const { return *framebuffer_; }

private:
    struct Sampling {
        FilterMode filter;
        TextureWrapMode wrap;
        bool mipmaps;

        bool operator==(const Sampling&) const = default;
    };

    void Upload(const Texture2D& texture);
    void Allocate(const RenderTexture& texture);
    void SetSampling(Sampling sampling);

    GlTexture color_;
    std::optional<GlTexture> depth_;
    std::optional<GlFramebuffer> framebuffer_;
    std::optional<Sampling> sampling_;
    int revision_ = -1;
};

/// The depth texture that holds the two shadow cascades side by side.
class ShadowMap {
public:
    explicit ShadowMap(int resolution);

    /// Texels along a cascade's side.
    int resolution() const { return resolution_; }
    GLuint framebuffer() const { return framebuffer_; }

private:
    int resolution_;
    GlTexture depth_;
    GlFramebuffer framebuffer_;
};

void BindTexture(int unit, GLuint texture);

}  // namespace orvenfold
