/*
 * Paints a texture on the CPU from a list of layers. Each entry becomes a Brush, whose constructor
 * checks the settings and fills in defaults, so that painting can rely on them. For each pixel the
 * brushes run in the order of the list, every one blending its colour over the result so far. A
 * brush's colour comes from a ramp of stops; for shapes it is then weighted by a coverage worked
 * out from the signed distance to the edge, in pixels.
 */
#include "engine/render/files/painted_texture.h"

#include "engine/core/text.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

constexpr int defaultSide = 64;

// The order matters: kinds from disc on are shapes with a coverage, and kinds from line on need
// points.
enum class LayerKind { fill, gradient, glow, noise, checker, disc, ring, box, line, polygon };

/// Places run from 0 to 1 across the texture; lengths are shares of its shorter side.
struct Layer {
    Color color = Color::white;
    List<Color> colors;  // evenly spaced stops
    Vector2 center{0.5f, 0.5f};
    Vector2 from{0.5f, 0}, to{0.5f, 1};
    Vector2 size{1, 1};
    List<Vector2> points;
    // Left empty when not given, since the default depends on the kind: 0.5 for a glow, 0.48 for a
    // disc or ring, 0 for a box or polygon.
    std::optional<float> radius;
    float thickness = 0;
    float softness = 0;
    int cells = 4;
    int octaves = 3;
    int seed = 0;
    bool erase = false;

    RECORD(Layer, color, colors, center, from, to, size, points, radius, thickness, softness, cells, octaves, seed,
           erase)
};

// Needs at least one stop. With three stops, t = 0.6 gives place 1.2, which is a fifth of the way
// from the second to the third. At t = 1 the upper index is held at the last stop.
Color Ramp(const List<Color>& stops, float t) {
    const float place = Mathf::Clamp01(t) * (stops.size() - 1);
    const int below = ToInt(place);
    return Color::Lerp(stops[below], stops[Mathf::Min(below + 1, stops.size() - 1)], place - below);
}

float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 along = b - a;
    // The small addend keeps the division finite when both ends coincide.
    return Vector2::Distance(point,
                             Vector2::Lerp(a, b, Vector2::Dot(point - a, along) / (along.sqrMagnitude() + 1e-9f)));
}

/// Gradient noise in about [-0.7, 0.7] that repeats after `period` cells.
float TilingNoise(Vector2 place, int period, uint32_t seed) {
    const int left = Mathf::FloorToInt(place.x), bottom = Mathf::FloorToInt(place.y);
    const auto corner = [&](int x, int y) {
        // Only the hash uses wrapped cell numbers, so the corners at `period` get the same
        // gradient as those at 0 and opposite edges meet. The offsets below need the unwrapped
        // ones.
        uint32_t hash = (x % period) * 0x9E3779B1u ^ (y % period) * 0x85EBCA77u ^ (seed + 1) * 0xC2B2AE3Du;
        hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
        hash = (hash ^ hash >> 12) * 0x297A2D39u;
        // The upper 16 bits become an angle from 0 to just under a full turn, the direction of
        // this corner's gradient.
        const float angle = (hash >> 16) * (2 * Mathf::PI / 65536);
        return Mathf::Cos(angle) * (place.x - x) + Mathf::Sin(angle) * (place.y - y);
    };
    const auto row = [&](int y) { return Mathf::SmoothStep(corner(left, y), corner(left + 1, y), place.x - left); };
    return Mathf::SmoothStep(row(bottom), row(bottom + 1), place.y - bottom);
}

/// Gives one layer's colour at each pixel.
class Brush {
public:
    Brush(const Node& entry, Reader& reader, Vector2 textureSize);

    bool tiles() const { return kind_ == LayerKind::noise || kind_ == LayerKind::checker; }
    Color PaintOver(Color below, Vector2 pixel) const;

private:
    Vector2 InPixels(Vector2 place) const { return Vector2::Scale(place, size_); }
    float radius(float otherwise) const { return layer_.radius.value_or(otherwise) * unit_; }

    Color ColorAt(Vector2 pixel) const;
    float Noise(Vector2 place) const;
    float Coverage(Vector2 pixel) const;
    /// Pixels outside the shape's edge; negative inside.
    float Outside(Vector2 pixel) const;
    float DistanceToPath(Vector2 pixel, bool closed) const;
    bool IsInPolygon(Vector2 pixel) const;

    LayerKind kind_;
    Layer layer_;
    Vector2 size_;
    float unit_;
};

Brush::Brush(const Node& entry, Reader& reader, Vector2 textureSize)
    : size_(textureSize), unit_(Mathf::Min(textureSize.x, textureSize.y)) {
    if (entry.AsMap().size() != 1) entry.Fail("a layer is one kind and its settings, such as 'disc: {radius: 0.4}'");
    const Node& settings = entry.AsMap().front();
    // The layer's key names its kind. It is wrapped in a node of its own so that the reader can
    // parse it, with the file and line of the entry.
    Node kind = Node::Scalar(settings.key);
    kind.file = settings.file;
    kind.line = settings.line;
    reader.Read(kind_, kind);
    reader.Read(layer_, settings);

    // At least one cell keeps the noise from taking a remainder by zero. The upper limits hold the
    // finest period to 1024 << 7 = 131072.
    if (layer_.cells < 1 || layer_.cells > 1024) settings.Fail("cells must be from 1 to 1024");
    if (layer_.octaves < 1 || layer_.octaves > 8) settings.Fail("octaves must be from 1 to 8");
    if (kind_ >= LayerKind::line && layer_.points.size() < 2) settings.Fail("at least two points are needed");
    // A ring is measured just like a disc, so without a thickness it would be filled.
    if (layer_.thickness == 0 && (kind_ == LayerKind::ring || kind_ == LayerKind::line)) layer_.thickness = 0.08f;
    if (layer_.colors.empty()) {
        const Color faded = layer_.color.WithAlpha(0);
        // Fills and shapes default to one flat colour. A gradient, glow, noise or checker fades
        // from its colour to clear.
        layer_.colors = kind_ >= LayerKind::disc || kind_ == LayerKind::fill ? List<Color>{layer_.color}
                                                                             : List<Color>{layer_.color, faded};
    }
}

Color Brush::PaintOver(Color below, Vector2 pixel) const {
    const Color paint = ColorAt(pixel);
    const float alpha = paint.a * (kind_ >= LayerKind::disc ? Coverage(pixel) : 1);
    // Erasing lowers the alpha alone and keeps the colour beneath.
    if (layer_.erase) return below.WithAlpha(below.a * (1 - alpha));

    // Clear pixels take the paint's colour too, or filtering would give shapes a fringe.
    const float total = alpha + below.a * (1 - alpha);
    // Paint of alpha 0.5 over an opaque pixel gives a total of 1 and a share of 0.5; over a clear
    // one the total is 0.5 and the share 1. The test avoids dividing zero by zero.
    return Color::Lerp(below, paint, total > 0 ? alpha / total : 1).WithAlpha(total);
}

Color Brush::ColorAt(Vector2 pixel) const {
    const Vector2 place{pixel.x / size_.x, pixel.y / size_.y};
    switch (kind_) {
        case LayerKind::noise: return Ramp(layer_.colors, Noise(place));
        case LayerKind::checker:
            // The parity of column plus row picks the first or the last stop. With 4 cells, place
            // (0.3, 0.55) is in column 1 and row 2; the sum 3 is odd, so it gets the last.
            return Ramp(layer_.colors, (ToInt(place.x * layer_.cells) + ToInt(place.y * layer_.cells)) % 2);
        case LayerKind::glow: {
            const float nearness = 1 - Mathf::Clamp01(Vector2::Distance(pixel, InPixels(layer_.center)) / radius(0.5f));
            // Squaring makes the falloff steep near the centre's opposite, the rim, and zero
            // there: halfway out, nearness 0.5 gives t = 0.75.
            return Ramp(layer_.colors, 1 - nearness * nearness);
        }
        // Gradients, fills and shapes share this, so a fill or a shape with several colours is
        // shaded from `from` to `to` as well.
        default: {
            const Vector2 along = layer_.to - layer_.from;
            return Ramp(layer_.colors, Vector2::Dot(place - layer_.from, along) / (along.sqrMagnitude() + 1e-9f));
        }
    }
}

float Brush::Noise(Vector2 place) const {
    float sum = 0.5f;
    for (int octave = 0; octave < layer_.octaves; ++octave) {
        const int period = layer_.cells << octave;
        // Place and period double together, so each octave still tiles while its strength halves.
        // With at most 8 octaves, seed 1 uses numbers 8 to 15 and seed 2 starts at 16, so they
        // share none. Sums beyond 0 to 1 are clamped by the ramp.
        sum += TilingNoise(place * period, period, layer_.seed * 8 + octave) * 0.8f / (1 << octave);
    }
    return sum;
}

float Brush::Coverage(Vector2 pixel) const {
    float outside = Outside(pixel);
    if (layer_.thickness > 0) {
        // An outline lies within its shape; a line lies along its points.
        const float half = layer_.thickness * unit_ / 2;
        // In a 64-pixel texture a thickness of 0.08 is 5.12 pixels. For an outline the result is 0
        // at the shape's edge and again 5.12 pixels inside it, and negative between.
        outside = Mathf::Abs(kind_ == LayerKind::line ? outside : outside + half) - half;
    }
    const float blur = Mathf::Max(layer_.softness * unit_, 0);
    // A soft edge reaches full coverage `blur` pixels inside the shape. Otherwise the edge is
    // smoothed over one pixel, with half coverage right on it.
    return blur > 1 ? Mathf::SmoothStep(0, 1, -outside / blur) : Mathf::Clamp01(0.5f - outside);
}

float Brush::Outside(Vector2 pixel) const {
    const Vector2 offset = pixel - InPixels(layer_.center);
    switch (kind_) {
        case LayerKind::line: return DistanceToPath(pixel, false);
        // Subtracting the radius swells the polygon and rounds its corners.
        case LayerKind::polygon: return DistanceToPath(pixel, true) * (IsInPolygon(pixel) ? -1 : 1) - radius(0);
        case LayerKind::box: {
            // The box is shrunk by its corner radius here and grown again by the distance below,
            // which rounds the corners and keeps the size.
            const Vector2 core = InPixels(layer_.size) / 2 - Vector2::one * radius(0);
            const Vector2 gap = Vector2(Mathf::Abs(offset.x), Mathf::Abs(offset.y)) - core;
            return Vector2::Max(gap, Vector2::zero).magnitude() + Mathf::Min(Mathf::Max(gap.x, gap.y), 0) - radius(0);
        }
        default: return offset.magnitude() - radius(0.48f);
    }
}

float Brush::DistanceToPath(Vector2 pixel, bool closed) const {
    const List<Vector2>& points = layer_.points;
    float nearest = Mathf::Infinity;
    // A closed path starts at 0, which joins the last point to the first.
    for (int i = closed ? 0 : 1; i < points.size(); ++i) {
        const Vector2 previous = i > 0 ? points[i - 1] : points.Last();
        nearest = Mathf::Min(nearest, DistanceToSegment(pixel, InPixels(previous), InPixels(points[i])));
    }
    return nearest;
}

bool Brush::IsInPolygon(Vector2 pixel) const {
    bool inside = false;
    Vector2 a = InPixels(layer_.points.Last());
    for (const Vector2 point : layer_.points) {
        const Vector2 b = InPixels(point);
        const bool spans = (a.y > pixel.y) != (b.y > pixel.y);
        // Counts the edges to the right of the pixel; an odd number means inside. `spans` rules
        // out level edges, so the division is never by zero.
        if (spans && pixel.x < a.x + (b.x - a.x) * (pixel.y - a.y) / (b.y - a.y)) inside = !inside;
        a = b;
    }
    return inside;
}

}  // namespace

std::pair<int, int> ReadTextureSize(const Node& node, Reader& reader) {
    const auto [width, height] = node.isScalar() ? std::array{reader.Read<int>(node), reader.Read<int>(node)}
                                                 : reader.Read<std::array<int, 2>>(node);
    if (Mathf::Min(width, height) < 1 || Mathf::Max(width, height) > Texture::largestSide) {
        node.Fail(Format("a side must be from 1 to {} pixels", Texture::largestSide));
    }
    return {width, height};
}

Ref<Texture2D> PaintTexture(const Node& node, Reader& reader) {
    node.AllowKeys({"size", "layers", "wrapMode", "filterMode", "mipmaps"});
    const Node* const size = node.Find("size");
    const auto [width, height] = size ? ReadTextureSize(*size, reader) : std::pair{defaultSide, defaultSide};
    std::vector<Brush> brushes;
    for (const Node& entry : node.Require("layers").AsSequence())
        brushes.emplace_back(entry, reader, Vector2(width, height));

    const Node* const mipmaps = node.Find("mipmaps");
    Ref<Texture2D> texture = New<Texture2D>(width, height, TextureFormat::RGBA32, !mipmaps || mipmaps->AsBool());
    // Must come before the file's own wrapMode is read, which overrides it.
    if (std::ranges::none_of(brushes, &Brush::tiles)) texture->wrapMode = TextureWrapMode::Clamp;
    if (const Node* const mode = node.Find("wrapMode")) reader.Read(texture->wrapMode, *mode);
    if (const Node* const mode = node.Find("filterMode")) reader.Read(texture->filterMode, *mode);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color color = Color::clear;
            // Samples at the pixel's centre, hence the halves.
            for (const Brush& brush : brushes) color = brush.PaintOver(color, {x + 0.5f, y + 0.5f});
            texture->SetPixel(x, y, color);
        }
    }
    return texture;
}

}  // namespace orvenfold
