/*
 * Paints a plant model in software into a small picture of colours and one of normals, and puts
 * both on a material for far trees. Portrait::Of fits a frame to the model's bounds, then an Easel
 * projects every triangle and keeps the nearest opaque surface at each pixel. Both textures are
 * developed from the same pixels at the end, so all painting has to come first.
 */
#include "engine/terrain/drawing/portrait.h"

namespace orvenfold {
namespace {

constexpr int side = 96;         // pixels
constexpr float margin = 1.06f;  // keeps the tree clear of the picture's edge

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

/// A small rasteriser that looks along +z.
class Easel {
public:
    explicit Easel(const Portrait& frame) : frame_(frame), pixels_(side, side) {}

    void Paint(const PlantModel::Part& part) {
        const List<int>& indices = part.mesh->GetTriangles(0);
        for (int i = 0; i + 2 < indices.size(); i += 3)
            PaintTriangle(part, {indices[i], indices[i + 1], indices[i + 2]});
    }

    Ref<Texture2D> Colors() const { return Develop(&Pixel::color); }
    Ref<Texture2D> Normals() const { return Develop(&Pixel::normal); }

private:
    struct Pixel {
        float depth = Mathf::Infinity;
        Color color, normal;  // clear where nothing is painted
    };

    Vector2 Project(Vector3 point) const {
        // The foot's axis falls on the middle column: in a frame 8 m wide, x = 2 lands at (0.25 +
        // 0.5) * 96 = 72. Width and height are stretched apart, so each fills the square.
        return Vector2(point.x / frame_.size.x + 0.5f, (point.y - frame_.middle) / frame_.size.y + 0.5f) * side;
    }

    void PaintTriangle(const PlantModel::Part& part, std::array<int, 3> corners) {
        const List<Vector3>& vertices = part.mesh->vertices();
        const Vector2 a = Project(vertices[corners[0]]), b = Project(vertices[corners[1]]),
                      c = Project(vertices[corners[2]]);
        // Twice the area, signed by the winding. Dividing by it below makes the shares positive
        // inside either way round, so both faces are painted; a triangle seen edge-on has none and
        // is skipped.
        const float area = Cross(b - a, c - a);
        if (area == 0) return;
        const Vector2 low = Vector2::Min(a, Vector2::Min(b, c)), high = Vector2::Max(a, Vector2::Max(b, c));
        for (int y = Mathf::Max(ToInt(low.y), 0); y < Mathf::Min(high.y, side); ++y) {
            for (int x = Mathf::Max(ToInt(low.x), 0); x < Mathf::Min(high.x, side); ++x) {
                const Vector2 at(x + 0.5f, y + 0.5f);
                // Each corner's weight at the pixel's centre: 1 at the corner itself, 0 on the
                // side across from it, and 1 in sum.
                const Vector3 shares =
                    Vector3(Cross(b - at, c - at), Cross(c - at, a - at), Cross(a - at, b - at)) / area;
                if (Mathf::Min(shares.x, shares.y, shares.z) >= 0) PaintPixel(pixels_(y, x), part, corners, shares);
            }
        }
    }

    static void PaintPixel(Pixel& pixel, const PlantModel::Part& part, std::array<int, 3> corners, Vector3 shares) {
        const auto blend = [&]<class T>(const List<T>& channel) {
            // Byte colours are widened to Color first, so that the weighted sum is not taken in
            // bytes.
            const auto at = [&](int i) -> std::conditional_t<std::is_same_v<T, Color32>, Color, T> {
                return channel[corners[i]];
            };
            return at(0) * shares.x + at(1) * shares.y + at(2) * shares.z;
        };
        const Mesh& mesh = *part.mesh;
        const float depth = blend(mesh.vertices()).z;
        // On a tie the surface painted first stays.
        if (depth >= pixel.depth) return;

        Color color = blend(mesh.colors32()) * part.material->color();
        if (Ref<Texture2D> texture = part.material->mainTexture().As<Texture2D>()) {
            const Vector2 uv = Vector2::Scale(blend(mesh.uv()), part.material->mainTextureScale()) +
                               part.material->mainTextureOffset();
            color *= texture->GetPixelBilinear(uv.x, uv.y);
        }
        // Tested before the pixel is written, so that holes in a leaf texture leave what lies
        // behind them, depth included.
        if (color.a < part.material->GetFloat("cutoff")) return;
        const Vector3 normal = (blend(mesh.normals()).normalized() + Vector3::one) / 2;
        pixel = {depth, color.WithAlpha(1), {normal.x, normal.y, normal.z}};
    }

    /// Empty pixels get the mean of the others, or filtering would draw a dark line round the tree.
    Ref<Texture2D> Develop(Color Pixel::*channel) const {
        Color sum;
        for (const Pixel& pixel : pixels_.cells()) sum += pixel.*channel;
        // Painted colours have alpha 1, so their alpha sum counts them; the maximum with 1 avoids
        // dividing by zero in an empty picture.
        const Color background = (sum / Mathf::Max(sum.a, 1)).WithAlpha(0);
        List<Color> colors;
        for (const Pixel& pixel : pixels_.cells()) colors.Add((pixel.*channel).a > 0 ? pixel.*channel : background);

        Ref<Texture2D> texture = New<Texture2D>(side, side);
        texture->wrapMode = TextureWrapMode::Clamp;
        texture->SetPixels(colors);
        texture->Apply();
        return texture;
    }

    // Borrowed, so the portrait must outlive the easel and have its size and middle set before
    // painting.
    const Portrait& frame_;
    Grid<Pixel> pixels_;
};

}  // namespace

Portrait Portrait::Of(const PlantModel& model) {
    const Bounds& box = model.bounds();
    // The picture is centred on the foot, so a lopsided tree needs more width: a box from -1 to 3
    // gives 4 + 2 * 1 = 6, which covers -3 to 3.
    Portrait portrait{.material = Material::Create("shaders/far_tree"),
                      .size = Vector2(box.size().x + 2 * Mathf::Abs(box.center.x), box.size().y) * margin,
                      .middle = box.center.y};
    Easel easel(portrait);
    // Project divides by both sizes. A model without them still gets its two textures, left clear.
    if (portrait.size.x > 0 && portrait.size.y > 0) {
        for (const PlantModel::Part& part : model.parts()) easel.Paint(part);
    }
    portrait.material->SetMainTexture(easel.Colors());
    portrait.material->SetTexture("normals", easel.Normals());
    return portrait;
}

}  // namespace orvenfold
