/*
 * Keeps a texture's pixels in memory and finds the asset that a texture name stands for. Sizes
 * pass through SetSize, and writes end as four bytes a pixel, row by row from the bottom. Single
 * pixels are reached through IndexOf, which applies the wrap mode, while blocks must fit exactly.
 * Changing pixels does not raise the revision; Apply does, and Resize calls it. Loading tries a
 * PNG first and then a YAML file.
 */
#include "engine/render/texture.h"

#include "engine/core/content.h"
#include "engine/core/text.h"
#include "engine/render/files/painted_texture.h"
#include "engine/render/files/png.h"
#include "engine/scene/register.h"
#include "engine/scene/resources.h"

namespace orvenfold {
namespace {

// Fills all four channels, though SetPixels32 raises the alpha to 255 for RGB24.
constexpr uint8_t freshChannel = 205;

int Wrapped(int coordinate, int size, TextureWrapMode mode) {
    if (coordinate >= 0 && coordinate < size) return coordinate;
    if (mode == TextureWrapMode::Clamp) return Mathf::Clamp(coordinate, 0, size - 1);
    // The remainder of a negative number is negative in C++, hence the second step: with size 4,
    // -1 becomes 3 and 5 becomes 1. The size must not be 0.
    return (coordinate % size + size) % size;
}

// Adding a half makes the cut to a whole number round: 0.5 gives 128, and 1 gives 255.5, cut to
// 255.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(ToInt(Mathf::Clamp01(channel) * 255 + 0.5f)); }

}  // namespace

REGISTER(Texture, Texture2D)

void Texture::SetSize(int width, int height) {
    // Zero is allowed. The upper limit also keeps width times height within an int: 8192 squared
    // is 67108864. Nothing is changed when this throws.
    if (Mathf::Min(width, height) < 0 || Mathf::Max(width, height) > largestSide) {
        throw ArgumentError(Format("a texture cannot be {} by {} pixels", width, height));
    }
    width_ = width;
    height_ = height;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(width, height), format_(format), mipmaps_(mipmaps) {
    // The format is already set here, and SetPixels32 depends on it.
    Resize(width, height);
}

void Texture2D::Resize(int width, int height) {
    // Comes first, since SetPixels32 checks the number of pixels against the new size.
    SetSize(width, height);
    SetPixels32(List<Color32>(width * height, {freshChannel, freshChannel, freshChannel, freshChannel}));
    Apply();
}

int Texture2D::IndexOf(int x, int y) const {
    // Also keeps Wrapped from dividing by a size of 0.
    if (pixels_.empty()) throw ArgumentError("the texture has no pixels");
    return Wrapped(y, height(), wrapMode) * width() + Wrapped(x, width(), wrapMode);
}

Color32 Texture2D::Stored(Color color) const {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(format_ == TextureFormat::RGB24 ? 1 : color.a)};
}

Color Texture2D::GetPixel(int x, int y) const { return pixels_[IndexOf(x, y)]; }

void Texture2D::SetPixel(int x, int y, Color color) { pixels_[IndexOf(x, y)] = Stored(color); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at halves. In a texture 4 wide, u = 0.5 gives x = 1.5, an even mix of
    // pixels 1 and 2. At u = 0 the left one is -1, which repeating takes from the far edge and
    // clamping from pixel 0.
    const float x = u * width() - 0.5f, y = v * height() - 0.5f;
    const int left = Mathf::FloorToInt(x), bottom = Mathf::FloorToInt(y);
    const auto row = [&](int at) { return Color::Lerp(GetPixel(left, at), GetPixel(left + 1, at), x - left); };
    return Color::Lerp(row(bottom), row(bottom + 1), y - bottom);
}

List<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    // Subtracting from the side, instead of adding to x, cannot overflow for a huge block, because
    // x is known not to be negative by then.
    if (Mathf::Min(x, y, blockWidth, blockHeight) < 0 || blockWidth > width() - x || blockHeight > height() - y) {
        throw ArgumentError(Format("a block of {} by {} at ({}, {}) does not fit a texture of {} by {}", blockWidth,
                                   blockHeight, x, y, width(), height()));
    }
    List<Color> block;
    block.Reserve(blockWidth * blockHeight);
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column) block.Add(pixels_[row * width() + column]);
    }
    return block;
}

void Texture2D::RequirePixelCount(int count) const {
    if (count != width() * height()) {
        throw ArgumentError(Format("{} colours do not fill a texture of {} by {}", count, width(), height()));
    }
}

void Texture2D::SetPixels(const List<Color>& colors) {
    // Checked before anything is written, so a list of the wrong length leaves the pixels as they
    // were.
    RequirePixelCount(colors.size());
    for (int i = 0; i < colors.size(); ++i) pixels_[i] = Stored(colors[i]);
}

void Texture2D::SetPixels32(List<Color32> colors) {
    RequirePixelCount(colors.size());
    // Replaces the whole list, which is how Resize gets its new length. These bytes skip Stored,
    // so the alpha of RGB24 is set here.
    pixels_ = std::move(colors);
    if (format_ != TextureFormat::RGB24) return;
    for (Color32& pixel : pixels_.items()) pixel.a = 255;
}

List<uint8_t> Texture2D::EncodeToPNG() const { return EncodePng(*this); }

Ref<Texture2D> Texture2D::LoadAsset(const std::string& name) {
    Content& content = Global<Content>();
    const std::string image = name + ".png";
    if (content.Exists(image)) return DecodePng(content.ReadFile(image), image);
    Reader reader;
    return PaintTexture(*content.ReadYaml(name + ".yaml"), reader);
}

Ref<Texture2D> Texture2D::ReadAsset(const Node& node, Reader& reader) { return PaintTexture(node, reader); }

Ref<Texture2D> Texture2D::Placeholder() {
    Ref<Texture2D> checks = New<Texture2D>(2, 2, TextureFormat::RGB24, false);
    checks->SetPixels({Color::magenta, Color::black, Color::black, Color::magenta});
    // Blending would smear four pixels into a blur; Point keeps the checks sharp.
    checks->filterMode = FilterMode::Point;
    return checks;
}

// Going through Resources makes one file one texture, whichever class a field asks for.
Ref<Texture> Texture::LoadAsset(const std::string& name) {
    Content& content = Global<Content>();
    if (content.Exists(name + ".png")) return Resources::Load<Texture2D>(name);
    // The file is read here only to tell which class it describes.
    if (content.ReadYaml(name + ".yaml")->Find("layers")) return Resources::Load<Texture2D>(name);
    return Resources::Load<RenderTexture>(name);
}

// A map written in place is painted as a Texture2D, without the test for `layers` that LoadAsset
// makes.
Ref<Texture> Texture::ReadAsset(const Node& node, Reader& reader) { return PaintTexture(node, reader); }

Ref<Texture> Texture::Placeholder() { return Texture2D::Placeholder(); }

}  // namespace orvenfold
