/*
 * Exercises the export of terrain tiles to scene meshes, and the helpers that compute a vertex's
 * normal and tangent across tile borders. The export tests fill one generator with tiles, run
 * ExportTerrainMesh, and then look the results up by name in the scene, so they check names and
 * parents along with geometry. The normal tests skip the export: they cut one height field into
 * four small meshes and compare vertices on the cuts with the same vertices of the uncut field.
 * Meshes and neighbours refer to each other by index, so list order matters throughout.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class MeshExport : public EngineTest {
protected:
    /// A tile on a terrain of that resolution, 64 m square and 10 m high, whose heights rise along x and z.
    TerrainTile& AddTile(std::string_view name, int resolution = 33, Vector3 corner = {}) {
        // The list holds shared pointers and the reference is to the tile itself, so it stays
        // valid when later calls add more tiles.
        TerrainTile& tile = *generator->tiles.Add(MakeShared<TerrainTile>());
        const Ref<TerrainData> ground = New<TerrainData>();
        ground->SetSize({64, 10, 64});
        ground->SetHeightmapResolution(resolution);
        Grid<float> heights(resolution, resolution);
        for (int row = 0; row < resolution; ++row) {
            // The rise per row is twice that per column, so mixing the two up shows: column 7, row
            // 5 gives 0.17, but column 5, row 7 gives 0.19.
            for (int column = 0; column < resolution; ++column) heights(row, column) = (column + 2.0f * row) / 100;
        }
        ground->SetHeights(0, 0, heights);
        tile.terrain = Terrain::CreateTerrainGameObject(ground)->GetComponent<Terrain>();
        tile.terrain->transform()->SetPosition(corner);
        tile.terrainName = std::string(name);
        return tile;
    }

    const Ref<TerrainGenerator> generator = Make<TerrainGenerator>();
};

TEST_F(MeshExport, OnlySelectedTilesBecomeMeshesOfTheirHeightmap) {
    generator->settings.exportMaterial = New<Material>();
    AddTile("West").selected = false;
    TerrainTile& middle = AddTile("Middle", 33, {64, 3, 0});
    AddTile("East").selected = false;

    // The text between start and end is the number of exported tiles, here one out of three.
    EXPECT_EQ(generator->ExportTerrainMesh(), Format("{}1{}", exportDoneTextStart, exportDoneTextEnd));
    const Ref<GameObject> parent = GameObject::Find(exportedMeshesName);
    ASSERT_TRUE(parent);
    ASSERT_EQ(parent->transform()->childCount(), 1);
    const Ref<GameObject> exported = parent->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(exported->name(), "Middle");
    // AddTile leaves the index alone. The value is the place in the full tile list, counting the
    // unselected West, not the place among the exported tiles, which would be 0.
    EXPECT_EQ(middle.tileIndex, 1);
    EXPECT_EQ(exported->transform()->position(), Vector3(64, 3, 0));
    EXPECT_EQ(exported->GetComponent<MeshRenderer>()->sharedMaterial(), generator->settings.exportMaterial);

    const Mesh& mesh = *exported->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh.vertexCount(), 33 * 33);
    // The 33 x 33 vertices enclose 32 x 32 cells, and each cell takes two triangles of three
    // indices.
    EXPECT_EQ(mesh.triangles().size(), 6 * 32 * 32);
    const List<int> triangles = mesh.triangles();
    // Vertices run row by row, so the first cell has the corners 0, 1, 33 and 34. Its triangles
    // share the diagonal from 1 to 33 and wind the same way, which makes both face the same side.
    EXPECT_THAT(std::span(triangles.items()).first(6), testing::ElementsAre(1, 0, 33, 1, 33, 34));
    const TerrainData& ground = *middle.terrain->terrainData;
    // Vertices are relative to the tile's corner: the 64 m offset in x is carried by the object's
    // transform. The step is 64 m / 32 cells = 2 m, and GetHeight takes the column first.
    EXPECT_EQ(mesh.vertices()[5 * 33 + 7], Vector3(2 * 7, ground.GetHeight(7, 5), 2 * 5));  // row 5, column 7
    // Texture coordinates divide by the number of vertices, 33, not by the 32 cells, so the last
    // one stops short of 1.
    EXPECT_EQ(mesh.uv().Last(), Vector2(32.0f / 33, 32.0f / 33));
    EXPECT_TRUE(mesh.normals().empty());
}

TEST_F(MeshExport, TheFinestHeightmapThatFitsIsExported) {
    AddTile("Fine", 129);
    generator->ExportTerrainMesh();
    const Mesh& mesh = *GameObject::Find("Fine")->GetComponent<MeshFilter>()->sharedMesh();
    // That is 129 x 129 vertices, and below 128 x 128 cells of six indices.
    EXPECT_EQ(mesh.vertexCount(), 16641);
    EXPECT_EQ(mesh.triangles().size(), 98304);
}

// All tiles are checked before the first mesh is made; otherwise the fit tile A, which comes
// before the unfit B in two of the cases, would leave an object behind.
TEST_F(MeshExport, AnyUnfitTileStopsTheExportBeforeAnythingIsMade) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::string_view message;
    };
    const Case cases[] = {
        {"no tiles", [] {}, exportNoneSelectedText},
        {"none selected", [this] { AddTile("A").selected = false; }, exportNoneSelectedText},
        {"no terrain",
         [this] {
             AddTile("A");
             AddTile("B").terrain = nullptr;
         },
         exportNoTerrainText},
        {"no data", [this] { AddTile("A").terrain->terrainData = nullptr; }, exportNoDataText},
        {"too fine, even unselected",
         [this] {
             // A could be exported by itself, and B would be skipped for being unselected, yet B's
             // resolution still decides the result.
             AddTile("A");
             AddTile("B", 257).selected = false;
         },
         exportTooFineText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tiles of the case before would otherwise be checked too; the one without data, for
        // instance, could answer for the next case.
        generator->tiles.Clear();
        c.setUp();
        EXPECT_EQ(generator->ExportTerrainMesh(), c.message);
        EXPECT_FALSE(GameObject::Find(exportedMeshesName));
    }
}

/// Four tiles of 9 x 9 vertices in a 2 x 2 grid, cut from one bumpy field of 17 x 17, whose normals the tiles' edge
/// vertices must reproduce from their neighbours.
class EdgeNormals : public EngineTest {
protected:
    // Neighbouring tiles both hold the vertices on their common border, so two sides of 9 make 17
    // and not 18.
    static constexpr int side = 9, wholeSide = 2 * side - 1;
    static constexpr float spacing = 2, tileSize = spacing * (side - 1);

    // The mixed term makes the slope along x change with the row, so a height taken from the wrong
    // row or column shows up in the normal.
    static float HeightAt(int column, int row) {
        return Mathf::Sin(column * 0.7f) * 3 + 0.05f * row * row - 0.1f * column * row;
    }

    EdgeNormals() {
        for (int row = 0; row < wholeSide; ++row) {
            for (int column = 0; column < wholeSide; ++column)
                whole.vertices.Add({spacing * column, HeightAt(column, row), spacing * row});
        }
        // Tiles are numbered along x first: 1 lies at +x of tile 0, 2 at +z, and 3 at both.
        for (int t = 0; t < 4; ++t) {
            const int tileColumn = t % 2, tileRow = t / 2;
            TileMeshVertices& mesh = meshes.Add({});
            for (int row = 0; row < side; ++row) {
                for (int column = 0; column < side; ++column) {
                    // Heights come from the whole field while positions restart at 0 in every
                    // tile. Column 8 of tile 0 and column 0 of tile 1 both read field column 8, at
                    // x = 16 in one and x = 0 in the other, so the helpers need the tile size to
                    // bring a neighbour's vertices into place.
                    const int c = column + tileColumn * (side - 1), r = row + tileRow * (side - 1);
                    mesh.vertices.Add({spacing * column, HeightAt(c, r), spacing * row});
                }
            }
            tiles[t].tileIndex = t;
        }
        // -x, +x, -z, +z, -x-z, +x-z, -x+z, +x+z
        tiles[0].neighbours = {-1, 1, -1, 2, -1, -1, -1, 3, 0};
        // The values are tile indices, with -1 for no neighbour, and the ninth is the tile's own
        // index. Tile 1 has tile 0 at -x, tile 3 at +z and tile 2 diagonally at -x+z.
        tiles[1].neighbours = {0, -1, -1, 3, -1, -1, 2, -1, 1};
        tiles[2].neighbours = {-1, 3, 0, -1, -1, 1, -1, -1, 2};
        tiles[3].neighbours = {2, -1, 1, -1, 0, -1, -1, -1, 3};
    }

    // Needs a vertex with a full ring around it, so column and row must lie between 1 and 15.
    VertexFrame WholeAt(int column, int row) const {
        return TerrainGenerator::ComputeInteriorVertexNormal(whole, row * wholeSide + column, wholeSide, spacing);
    }

    TileMeshVertices whole;
    List<TileMeshVertices> meshes;
    TerrainTile tiles[4];
};

TEST_F(EdgeNormals, EdgeVerticesLieAsTheyWouldInOneMesh) {
    using G = TerrainGenerator;
    constexpr int last = side - 1;
    struct Case {
        const char* what;
        VertexFrame frame;
        int wholeColumn, wholeRow;
    };
    // Each case pairs a tile's vertex with its place in the whole field. The corner cases all land
    // on (8, 8), where the four tiles meet and the diagonal neighbour counts too. The interior one
    // is column 5, row 2 of tile 3, hence 5 + 8 = 13 and 2 + 8 = 10.
    const Case cases[] = {
        {"west of +x", G::ComputeWestEdgeVertexNormal(tiles[1], meshes, 3, side, spacing, tileSize), last, 3},
        {"east of -x", G::ComputeEastEdgeVertexNormal(tiles[0], meshes, 3, side, spacing, tileSize), last, 3},
        {"far", G::ComputeFarEdgeVertexNormal(tiles[0], meshes, 4, side, spacing, tileSize, tileSize), 4, last},
        {"near", G::ComputeNearEdgeVertexNormal(tiles[2], meshes, 4, side, spacing, tileSize, tileSize), 4, last},
        {"far corner, +x side",
         G::ComputeFarEdgeVertexNormal(tiles[0], meshes, last, side, spacing, tileSize, tileSize), last, last},
        {"far corner, -x side", G::ComputeFarEdgeVertexNormal(tiles[1], meshes, 0, side, spacing, tileSize, tileSize),
         last, last},
        {"near corner, +x side",
         G::ComputeNearEdgeVertexNormal(tiles[2], meshes, last, side, spacing, tileSize, tileSize), last, last},
        {"near corner, -x side", G::ComputeNearEdgeVertexNormal(tiles[3], meshes, 0, side, spacing, tileSize, tileSize),
         last, last},
        {"interior", G::ComputeInteriorVertexNormal(meshes[3], 2 * side + 5, side, spacing), side + 4, side + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VertexFrame expected = WholeAt(c.wholeColumn, c.wholeRow);
        EXPECT_THAT(c.frame.normal, IsNear(expected.normal, 1e-5f));
        EXPECT_THAT(c.frame.tangent, IsNear(expected.tangent, 1e-5f));
    }
}

TEST_F(EdgeNormals, NormalsStandOnASlopeAndTheTangentFollowsIt) {
    // y = 0.5 x: the normal leans away from the rise, and the tangent's short fourth component is dropped.
    TileMeshVertices slope;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) slope.vertices.Add({2.0f * column, 1.0f * column, 2.0f * row});
    }
    // Vertex 4 is the centre of the 3 x 3 grid, the one vertex with a full ring.
    const VertexFrame frame = TerrainGenerator::ComputeInteriorVertexNormal(slope, 4, 3, 2);
    EXPECT_THAT(frame.normal, IsNear(Vector3(-0.5f, 1, 0).normalized(), 1e-6f));
    // From left to right neighbour the height rises 2, so the four components are (-2, 2, 0, -2)
    // with length sqrt(12). The division includes the dropped one, which leaves a tangent shorter
    // than 1.
    EXPECT_THAT(frame.tangent, IsNear(Vector3(-2, 2, 0) / Mathf::Sqrt(12), 1e-6f));

    TileMeshVertices flat;
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3, column = i % 3;
        flat.vertices.Add({2.0f * column, 4, 2.0f * row});
    }
    EXPECT_EQ(TerrainGenerator::ComputeInteriorVertexNormal(flat, 4, 3, 2).normal, Vector3(0, 1, 0));
}

TEST_F(EdgeNormals, AnEdgeWithoutANeighbourUsesOnlyItsOwnTile) {
    // Tile 0 has nothing to the west: the vertex stands in for its left neighbour in the tangent.
    const VertexFrame frame =
        TerrainGenerator::ComputeWestEdgeVertexNormal(tiles[0], meshes, 3, side, spacing, tileSize);
    const Vector3 centre = meshes[0].vertices[3 * side], right = meshes[0].vertices[3 * side + 1];
    // With the centre in place of the left neighbour, the rise covers one step instead of two,
    // while the x component stays the same.
    const Vector4 tangent = Vector4(-spacing, right.y - centre.y, 0, -spacing).normalized();
    EXPECT_THAT(frame.tangent, IsNear(Vector3(tangent.x, tangent.y, tangent.z), 1e-6f));

    // On a plane the half ring that is left gives the plane's own normal.
    TileMeshVertices slope;
    for (int i = 0; i < side * side; ++i) {
        const int row = i / side, column = i % side;
        // The height gains 0.5 m for every 2 m of z, a slope of 0.25, which is the z part of the
        // expected normal.
        slope.vertices.Add({2.0f * column, 0.5f * row, 2.0f * row});
    }
    List<TileMeshVertices> alone;
    alone.Add(slope);
    TerrainTile tile;
    // The tile is used as constructed, so this relies on its default index and neighbours. The
    // last argument is the tile's size, 8 cells of 2 m.
    EXPECT_THAT(TerrainGenerator::ComputeWestEdgeVertexNormal(tile, alone, 4, side, 2, 16).normal,
                IsNear(Vector3(0, 1, -0.25f).normalized(), 1e-6f));
}

}  // namespace
}  // namespace orvenfold
