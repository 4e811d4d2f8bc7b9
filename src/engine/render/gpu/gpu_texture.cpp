/*
 * Gives textures their GL storage, and makes the depth map for shadows. `GpuTexture::Of` is the
 * way in: it creates the storage on first use, uploads pixels whose revision has changed,
 * allocates a render texture once, and applies filter and wrap settings that differ from the last.
 * This work is done on `uploadUnit`, which leaves the textures bound for drawing in place.
 */
#include "engine/render/gpu/gpu_texture.h"

namespace orvenfold {
namespace {

/// Makes a framebuffer the one that takes attachments, without disturbing what is being drawn into.
void Attach(GLuint framebuffer, GLenum attachment, GLuint texture) {
    // Stays bound afterwards, so code that reads from a framebuffer must bind its own after any
    // allocation.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void SetBoundSampling(GLenum shrinking, GLenum growing, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Only trilinear filtering blends two mipmap levels; the other modes take the nearest one.
GLenum MipmapFilter(FilterMode mode) {
    if (mode == FilterMode::Point) return GL_NEAREST_MIPMAP_NEAREST;
    return mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

}  // namespace

// Leaves the unit active, so the `glTex` calls that follow act on this texture.
void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

GpuTexture& GpuTexture::Of(const Texture& texture) {
    if (!texture.gpu_.uploaded) texture.gpu_.uploaded = std::make_shared<GpuTexture>();
    GpuTexture& storage = *texture.gpu_.uploaded;

    const auto* const pixels = dynamic_cast<const Texture2D*>(&texture);
    if (pixels && storage.revision_ != pixels->revision()) storage.Upload(*pixels);
    // Whatever is not a `Texture2D` must be a `RenderTexture`, or the reference cast throws. The
    // framebuffer doubles as the sign that storage exists, since `glTexStorage2D` may be called
    // only once for a texture.
    if (!pixels && !storage.framebuffer_) storage.Allocate(dynamic_cast<const RenderTexture&>(texture));
    storage.SetSampling({texture.filterMode, texture.wrapMode, pixels && pixels->hasMipmaps()});
    return storage;
}

void GpuTexture::Upload(const Texture2D& texture) {
    // Noted even when there are no pixels, so an empty texture is not tried again until it
    // changes.
    revision_ = texture.revision();
    if (texture.GetPixels32().empty()) return;
    BindTexture(uploadUnit, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.GetPixels32().items().data());
    if (texture.hasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::Allocate(const RenderTexture& texture) {
    BindTexture(uploadUnit, color_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.width(), texture.height());
    Attach(framebuffer_.emplace(), GL_COLOR_ATTACHMENT0, color_);
    if (texture.depth() <= 0) return;

    BindTexture(uploadUnit, depth_.emplace());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, texture.width(), texture.height());
    // GL cannot filter 32-bit float depth linearly, and `SetSampling` reaches only the colour
    // texture.
    SetBoundSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    Attach(*framebuffer_, GL_DEPTH_ATTACHMENT, *depth_);
}

void GpuTexture::SetSampling(Sampling sampling) {
    // Starts out empty, so the first call always sets the parameters.
    if (std::exchange(sampling_, sampling) == sampling) return;
    const GLenum filter = sampling.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    BindTexture(uploadUnit, color_);
    SetBoundSampling(sampling.mipmaps ? MipmapFilter(sampling.filter) : filter, filter,
                     sampling.wrap == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
}

ShadowMap::ShadowMap(int resolution) : resolution_(resolution) {
    // Stays bound to its own unit, where shaders look for it.
    BindTexture(shadowMapUnit, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, 2 * resolution, resolution);
    SetBoundSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling now returns the result of a comparison, and the linear filter blends results
    // instead of depths. A depth of 0.5 against a stored 0.4 gives 0, which is shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    Attach(framebuffer_, GL_DEPTH_ATTACHMENT, depth_);
}

}  // namespace orvenfold
