#pragma once

#include <cstdint>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/list.h"
#include "engine/math/color.h"
#include "engine/render/gpu_copy.h"

namespace orvenfold {

class GpuTexture;

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };
/// All are stored as four bytes a pixel; RGB24 keeps its alpha at 1.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
enum class RenderTextureFormat { ARGB32, Depth };

/// A picture that shaders can read. Row 0 is the bottom.
class Texture : public Asset {
public:
    static constexpr int largestSide = 8192;

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }

    // A PNG file or a map with `layers` is a Texture2D; any other file is a RenderTexture.
    static Ref<Texture> LoadAsset(const std::string& name);
    static Ref<Texture> ReadAsset(const Node& node, Reader& reader);
    static Ref<Texture> Placeholder();

    REFLECT(Texture, Asset, filterMode, wrapMode, width_, height_)

protected:
    Texture(int width, int height) { SetSize(width, height); }
    /// Raises `ArgumentError` for a side below 0 or above the largest.
    void SetSize(int width, int height);
    void DropUpload() { gpu_.uploaded.reset(); }

private:
    friend class GpuTexture;

    int width_ = 0, height_ = 0;
    mutable GpuCopy<GpuTexture> gpu_;
};

/// A texture whose pixels can be read and written, at eight bits a channel. Writes are drawn after `Apply`.
class Texture2D : public Texture {
public:
    Texture2D() : Texture2D(1, 1) {}
    /// The pixels start as a half-clear light grey.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::ARGB32, bool mipmaps = true);

    TextureFormat format() const { return format_; }
    bool hasMipmaps() const { return mipmaps_; }

    // Coordinates outside the texture follow the wrap mode. Writing clamps and rounds.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Between the four pixels round a point, of which the texture spans 0 to 1.
    Color GetPixelBilinear(float u, float v) const;

    // Row by row from the bottom. A block that does not fit, or a list of the wrong length, raises `ArgumentError`.
    List<Color> GetPixels() const { return GetPixels(0, 0, width(), height()); }
    List<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels(const List<Color>& colors);
    const List<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(List<Color32> colors);

    void Apply() { ++revision_; }
    /// Changes with every `Apply` and `Resize`.
    int revision() const { return revision_; }
    /// The pixels start afresh.
    void Resize(int width, int height);
    /// Frees what has been uploaded of it, until it is next drawn. The pixels stay.
    void Unload() { DropUpload(); }

    /// Empty for a texture without pixels.
    List<uint8_t> EncodeToPNG() const;

    /// "textures/bark" is textures/bark.png, or else textures/bark.yaml.
    static Ref<Texture2D> LoadAsset(const std::string& name);
    /// Paints the texture that the map describes; see docs/services/render.md.
    static Ref<Texture2D> ReadAsset(const Node& node, Reader& reader);
    /// Magenta and black checks.
    static Ref<Texture2D> Placeholder();

    REFLECT(Texture2D, Texture, format_, mipmaps_, pixels_)

private:
    int IndexOf(int x, int y) const;
    Color32 Stored(Color color) const;
    void RequirePixelCount(int count) const;

    TextureFormat format_;
    bool mipmaps_;
    List<Color32> pixels_;
    int revision_ = 0;
};

/// A texture that cameras and `Graphics::Blit` draw into.
class RenderTexture : public Texture {
public:
    RenderTexture() : RenderTexture(256, 256, 24) {}
    /// With 0 depth bits it has no depth buffer. A side is at least 1.
    RenderTexture(int width, int height, int depthBits);

    int depth() const { return depth_; }

    /// One from a pool, holding anything; hand it back with `ReleaseTemporary`.
    static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);

    /// What has been drawn into it; black when the runtime is headless.
    Ref<Texture2D> ReadPixels() const;

    /// `{size: [256, 256], depth: 24}`
    static Ref<RenderTexture> ReadAsset(const Node& node, Reader& reader);
    static Ref<RenderTexture> LoadAsset(const std::string& name);
    static Ref<RenderTexture> Placeholder() { return New<RenderTexture>(); }

    REFLECT(RenderTexture, Texture, depth_)

private:
    int depth_;
};

}  // namespace orvenfold
