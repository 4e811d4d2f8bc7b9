/*
 * Checks the outline texture, in which the generator draws the triangles of the meshes below a
 * source object as lines seen from above. Tests set the generator's outline fields, call
 * BuildMeshTexture, and read pixels back from outlineTexture; a changed setting shows after the
 * next build, so each change is followed by one. The last test calls the line and fill helpers
 * directly on a small texture, without a source or a mesh.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class MeshOutline : public EngineTest {
protected:
    /// A flat triangle 20 m across below `source`, which stands at (100, 5, 100).
    void AddTriangle(const List<Vector3>& normals) {
        const Ref<Mesh> mesh = New<Mesh>();
        mesh->SetVertices({{-10, 0, -10}, {10, 0, -10}, {0, 0, 10}});
        mesh->SetTriangles({0, 1, 2});
        // An empty list leaves the mesh without normals, which the shading test uses as a case of
        // its own.
        mesh->SetNormals(normals);
        MakeChild(source, "Triangle")->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    }

    /// The pixels of a row or a column that have the colour, and no others of the texture.
    std::vector<std::pair<int, int>> PixelsOf(Color colour) const {
        std::vector<std::pair<int, int>> found;
        const Texture2D& texture = *generator->outlineTexture;
        for (int y = 0; y < texture.height(); ++y) {
            for (int x = 0; x < texture.width(); ++x) {
                // Alpha is left out of the match because it may hold a byte of the stored scale,
                // so the colour asked for must be opaque. The tolerance is wider than one step of
                // an 8-bit channel, about 0.004.
                if (Difference(texture.GetPixel(x, y).WithAlpha(1), colour) < 0.01f) found.emplace_back(x, y);
            }
        }
        return found;
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
    const Ref<GameObject> source = MakeObject("Source", {100, 5, 100});
};

TEST_F(MeshOutline, WithoutASourceNothingIsDrawn) {
    EXPECT_EQ(generator->BuildMeshTexture(), -1);
    EXPECT_FALSE(generator->outlineTexture);
}

TEST_F(MeshOutline, TheScaleIsKeptInTheAlphaOfTheFirstFourPixels) {
    generator->outlineSource = source;
    generator->outlineBackground = Color(0.2f, 0.4f, 0.6f, 1);
    generator->outlineWidth = 16;
    generator->outlineHeight = 8;
    generator->outlineScale = 1;  // 00 00 80 3f
    // The source has no mesh yet, and the build still succeeds and leaves the plain background.
    EXPECT_EQ(generator->BuildMeshTexture(), 1);

    const Texture2D& texture = *generator->outlineTexture;
    ASSERT_EQ(texture.width(), 16);
    ASSERT_EQ(texture.height(), 8);
    // The four bytes of the float are stored lowest first, one to a pixel, as fractions of 255:
    // 0x80 is 128 and 0x3f is 63. The pixels keep the background's colour.
    const float alphas[] = {0, 0, 128.0f / 255, 63.0f / 255};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texture.GetPixel(i, 0), generator->outlineBackground.WithAlpha(alphas[i]));
    EXPECT_EQ(texture.GetPixel(4, 0), generator->outlineBackground);
    EXPECT_EQ(texture.GetPixel(15, 7), generator->outlineBackground);

    generator->outlineStoreScale = false;
    generator->BuildMeshTexture();
    // Pixel 2 held 128 / 255 before, so an alpha left over from the first build would show here.
    EXPECT_EQ(generator->outlineTexture->GetPixel(2, 0), generator->outlineBackground);
}

TEST_F(MeshOutline, TrianglesAreDrawnFromAboveAroundTheCentre) {
    generator->outlineSource = source;
    generator->outlineStoreScale = false;
    AddTriangle({});
    generator->BuildMeshTexture();
    const std::vector<std::pair<int, int>> lines = PixelsOf(Color::white);
    // With no centre set, the source's own position falls on pixel (64, 64), and world z runs
    // along the texture's y. The corner at (-10, -10) from it lands on (54, 54), and (60, 54) lies
    // on the side between two corners.
    EXPECT_THAT(lines,
                testing::IsSupersetOf({std::pair(54, 54), std::pair(74, 54), std::pair(64, 74), std::pair(60, 54)}));
    EXPECT_THAT(lines, testing::Not(testing::Contains(std::pair(64, 60))));  // inside
    // Each side spans 20 pixels along its longer axis and so sets 21; 63 less the four shared ones
    // leaves 59.
    EXPECT_EQ(lines.size(), 3 * 21 - 4);  // the corners once, and the sides meet at (64, 73) too

    // Another centre 10 m further east moves the drawing west; half the scale halves it.
    generator->outlineCentre = MakeObject("Centre", {110, 0, 100})->transform();
    // The corner at world x 90 and z 90 is now (90 - 110) * 0.5 + 64 = 54 across and (90 - 100) *
    // 0.5 + 64 = 59 up.
    generator->outlineScale = 0.5f;
    generator->BuildMeshTexture();
    EXPECT_THAT(PixelsOf(Color::white),
                testing::IsSupersetOf({std::pair(54, 59), std::pair(64, 59), std::pair(59, 69)}));
}

TEST_F(MeshOutline, NormalsShadeTheLinesOnlyWhenTheMeshHasThem) {
    struct Case {
        const char* what;
        List<Vector3> normals;
        bool shade;
        // The factor on the outline colour. An upward normal gives a third, the mean of its
        // components 0, 1 and 0, and a normal of length 4 gives the same, so length has no
        // influence.
        float brightness;
    };
    const Case cases[] = {
        {"up, shaded", {Vector3::up, Vector3::up, Vector3::up}, true, 1.0f / 3},
        {"long, shaded", {{0, 4, 0}, Vector3::up, Vector3::up}, true, 1.0f / 3},
        {"up, unshaded", {Vector3::up, Vector3::up, Vector3::up}, false, 1},
        {"none, shaded", {}, true, 1},
    };
    generator->outlineSource = source;
    generator->outlineColour = Color(0.9f, 0.6f, 0.3f, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (source->transform()->childCount() > 0) DestroyImmediate(source->transform()->GetChild(0)->gameObject());
        // The loop above has removed the previous triangle, whose lines would otherwise cover the
        // same pixels.
        AddTriangle(c.normals);
        generator->outlineShadeByNormal = c.shade;
        generator->BuildMeshTexture();
        const Color expected = (generator->outlineColour * c.brightness).WithAlpha(1);
        EXPECT_THAT(generator->outlineTexture->GetPixel(60, 54), IsNear(expected, 0.005f));
    }
}

TEST_F(MeshOutline, LinesSetOnePixelAlongTheLongerAxisAtATime) {
    const Ref<Texture2D> texture = New<Texture2D>(4, 4);
    struct Case {
        int x0, y0, x1, y1;
        std::vector<std::pair<int, int>> pixels;
    };
    // From (0, 0) to (3, 1) the line steps along x, and y is rounded from 0, 0.33, 0.67 and 1 to
    // 0, 0, 1, 1. Swapping the ends gives the same pixels, and a line of no length still sets its
    // one pixel.
    const Case cases[] = {
        {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {0, 0, 2, 2, {{0, 0}, {1, 1}, {2, 2}}},  // a tie goes along y
        {2, 3, 2, 3, {{2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << ", " << c.y0 << " to " << c.x1 << ", " << c.y1);
        // The cases share the texture, so lines of the case before must go first.
        TerrainGenerator::FillTextureColour(*texture, Color::black);
        TerrainGenerator::DrawTextureLine(*texture, c.x0, c.y0, c.x1, c.y1, Color::white);
        std::vector<std::pair<int, int>> set;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                if (texture->GetPixel(x, y) == Color::white) set.emplace_back(x, y);
            }
        }
        // Both lists are put in the same order, since the table gives pixels along the line and
        // the texture is read row by row.
        std::ranges::sort(set, {}, [](auto p) { return std::pair(p.second, p.first); });
        auto expected = c.pixels;
        std::ranges::sort(expected, {}, [](auto p) { return std::pair(p.second, p.first); });
        EXPECT_EQ(set, expected);
    }
}

}  // namespace
}  // namespace orvenfold
