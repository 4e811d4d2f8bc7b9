/*
 * Builds a mesh and its materials for text that stands in the scene. Enabled texts join a roster
 * in TextMeshes, which asks them during the Effects stage to rebuild if anything they are made
 * from has changed. A rebuild lays out the text, gets quads from a shared atlas and gathers them
 * in TextGeometry.
 */
#include "engine/ui/text_mesh.h"

#include "engine/core/stage.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/register.h"
#include "engine/scene/roster.h"
#include "engine/ui/text/glyph_atlas.h"

namespace orvenfold {
namespace {

/// Letters are made at this many pixels to the em, which stays sharp from fairly near.
constexpr float rasterSize = 96;
constexpr float metresPerUnit = 0.1f;

/// One sub-mesh for each run of quads on the same page, which keeps letters over their outlines.
struct TextGeometry {
    List<Vector3> vertices;
    List<Vector2> uvs;
    List<Color> colors;
    List<List<int>> runs;
    List<Ref<Texture2D>> pages;

    void Add(const GlyphQuad& quad, float scale) {
        // Compares with the last page alone: pages A, B, A make three runs, because merging the
        // two A runs would change the drawing order.
        if (pages.empty() || pages.Last() != quad.page) {
            pages.Add(quad.page);
            runs.Add({});
        }
        // Must come before the vertices are added, since their count is the index of this quad's
        // first corner.
        for (const int corner : {0, 1, 2, 0, 2, 3}) runs.Last().Add(vertices.size() + corner);
        for (int i = 0; i < 4; ++i) {
            // Layout y runs down and scene y runs up.
            vertices.Add({quad.corners[i].x * scale, -quad.corners[i].y * scale, 0});
            uvs.Add(quad.uvs[i]);
            colors.Add(quad.color);
        }
    }

    Ref<Mesh> ToMesh() const {
        Ref<Mesh> mesh = New<Mesh>();
        mesh->SetVertices(vertices);
        mesh->SetUv(uvs);
        mesh->SetColors(colors);
        // An empty text has no runs but still gets one empty sub-mesh.
        mesh->SetSubMeshCount(Mathf::Max(runs.size(), 1));
        for (int i = 0; i < runs.size(); ++i) mesh->SetTriangles(runs[i], i);
        return mesh;
    }

    // Materials follow the order of the runs, so each sub-mesh finds its page at its own index.
    List<Ref<Material>> ToMaterials() const {
        List<Ref<Material>> materials;
        for (const Ref<Texture2D>& page : pages) materials.Add(Material::Create(textShaderName))->SetMainTexture(page);
        return materials;
    }
};

}  // namespace

/// The running text meshes, which it brings up to date before the cameras draw.
class TextMeshes {
public:
    TextMeshes() {
        Global<Stages>().Schedule(Stage::Effects, [this] {
            running.ForEach([](TextMesh& text) { Guard(&text, [&] { text.RebuildIfChanged(); }); });
        });
        Global<Stages>().Schedule(Stage::SceneChange, [this] { atlas.Forget(); });
    }

    Roster<TextMesh> running;
    // Mipmapped, because scene text is seen from varying distances.
    GlyphAtlas atlas{true};
};

REGISTER(TextMesh)

void TextMesh::OnEnable() { Global<TextMeshes>().running.Add(*this); }

void TextMesh::OnDisable() { Global<TextMeshes>().running.Remove(*this); }

void TextMesh::RebuildIfChanged() {
    const Recipe recipe{text, *this, color, anchor, characterSize};
    if (built_ == recipe) return;
    // Set before the work, so a rebuild that throws is not repeated until something changes.
    built_ = recipe;

    // The box has no size, so the anchor places the block around the object's origin.
    const TextLayout layout(text, TextFormat::Of(*this, anchor), Rect());
    TextGeometry geometry;
    for (const GlyphQuad& quad :
         Global<TextMeshes>().atlas.Quads(layout, *this, color, {rasterSize / layout.format().size})) {
        // At a font size of 14 and a character size of 1, an em is 1.4 metres, whatever the raster
        // size.
        geometry.Add(quad, characterSize * metresPerUnit);
    }
    GetComponent<MeshFilter>()->SetSharedMesh(geometry.ToMesh());
    GetComponent<MeshRenderer>()->SetSharedMaterials(geometry.ToMaterials());
}

}  // namespace orvenfold
