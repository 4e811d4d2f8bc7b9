// Turning tiles into ordinary meshes, and working out how those lie at their vertices.

#include "engine/render/mesh_renderer.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_terrain.h"

namespace orvenfold {
namespace {

// A tile at this limit yields 129 * 129 = 16641 vertices and 128 * 128 * 2 = 32768 triangles.
// `ExportTerrainMesh` refuses the whole export when one tile is finer.
constexpr int mostVerticesAcross = 129;

/// Fills the mesh with the terrain's heightmap: vertices, then triangles, then texture coordinates.
void FillFromHeightmap(Mesh& mesh, const TerrainData& ground) {
    const int side = ground.heightmapResolution();
    // Only the column and the row are multiplied by this spacing. The height goes in just as
    // `GetHeight` returns it.
    const Vector3 spacing = ground.heightmapScale();
    List<Vector3> vertices;
    List<Vector2> uv;
    List<int> triangles;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const int v = vertices.size();
            vertices.Add({spacing.x * column, ground.GetHeight(column, row), spacing.z * row});
            uv.Add(Vector2(column, row) / side);  // stops one vertex short of 1
            // Each vertex opens the cell to its right and above it, so the last row and column
            // open none. With a side of 3, vertex 0 gives the triangles 1, 0, 3 and 1, 3, 4.
            if (row + 1 < side && column + 1 < side)
                triangles.AddRange({v + 1, v, v + side, v + 1, v + side, v + side + 1});
        }
    }
    // Triangles and texture coordinates refer to vertices by their position in the list, so the
    // vertices have to be there first.
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(triangles));
    mesh.SetUv(std::move(uv));
}

/// `vertexAt(right, up)` gives the vertex that many places from the one in question, if there is one.
template <class VertexAt>
VertexFrame FrameAround(VertexAt vertexAt, float spacing) {
    // Dereferenced without a test: whatever `vertexAt` is passed in must have a vertex at (0, 0).
    const Vector3 centre = *vertexAt(0, 0);
    const std::optional<Vector3> left = vertexAt(-1, 0), right = vertexAt(1, 0);
    // The order matters. The ring goes once round the centre, so that two successive entries and
    // the centre make one triangle; swapping entries would turn some of the normals over.
    const std::optional<Vector3> ring[] = {vertexAt(-1, -1), vertexAt(0, -1), vertexAt(1, -1), right,
                                           vertexAt(1, 1),   vertexAt(0, 1),  vertexAt(-1, 1), left};
    Vector3 sum;
    int faces = 0;
    for (size_t i = 0; i < std::size(ring); ++i) {
        const auto &from = ring[i], &to = ring[(i + 1) % std::size(ring)];
        // Where a side has no neighbour, the triangles touching it drop out. A vertex on an open
        // left edge keeps 4 of its 8, and one at an open corner keeps 2.
        if (!from || !to) continue;
        // The product is as long as twice the triangle's area, so larger triangles weigh more in
        // the sum.
        sum += Vector3::Cross(*to - centre, *from - centre);  // this way round it points away from the ground
        ++faces;
    }
    const float rise = right.value_or(centre).y - left.value_or(centre).y;
    const Vector4 tangent = Vector4(-spacing, rise, 0, -spacing).normalized();  // over all four, so it is short
    return {(sum / faces).normalized(), {tangent.x, tangent.y, tangent.z}};
}

/// A tile's vertices, continued beyond its edges by those of its neighbours.
struct VertexField {
    // The field only refers to the tile and the meshes, so it must not outlive them. The functions
    // below build one and use it up within a single expression.
    const TerrainTile& tile;
    const List<TileMeshVertices>& meshes;
    int side;
    float sizeX;
    std::optional<float> sizeZ;  // without it, a row beyond the tile is an index error

    // With a side of 129, places 0 to 128 are the tile's own, -1 lies in the tile before and 129
    // in the one after.
    int TilesAway(int place) const { return place < 0 ? -1 : place >= side ? 1 : 0; }

    std::optional<Vector3> At(int column, int row) const {
        const TileNeighbours& n = tile.neighbours;
        // Indexed by `up + 1`, then `right + 1`, so the first row holds the tiles towards smaller
        // z. The values are indices into `meshes`, with -1 where there is no tile.
        const int owners[3][3] = {{n.neighbour4, n.neighbour2, n.neighbour5},
                                  {n.neighbour0, tile.tileIndex, n.neighbour1},
                                  {n.neighbour6, n.neighbour3, n.neighbour7}};
        const int right = TilesAway(column), up = sizeZ ? TilesAway(row) : 0;
        const int owner = owners[up + 1][right + 1];
        // The tile itself is not covered by this test, so its `tileIndex` must already be a valid
        // index into `meshes`.
        if (owner == -1 && (right != 0 || up != 0)) return std::nullopt;

        // Neighbours share their edge vertices, so one tile further on is side - 1 places.
        const int vertex = (row - up * (side - 1)) * side + column - right * (side - 1);
        // Vertices are relative to their own tile, hence the shift by a tile's size. For column
        // -1, row 5 and a side of 129, the vertex is 5 * 129 - 1 + 128 = 772: column 127 of the
        // left neighbour, next to the shared column 128.
        return meshes[owner].vertices[vertex] + Vector3(right * sizeX, 0, up * sizeZ.value_or(0));
    }

    VertexFrame FrameAt(int column, int row, float spacing) const {
        return FrameAround([&](int right, int up) { return At(column + right, row + up); }, spacing);
    }
};

}  // namespace

// All tiles are checked before the first object is created, so a refusal leaves the scene as it
// was. Refusals and success alike come back as text.
std::string TerrainGenerator::ExportTerrainMesh() {
    int selectedCount = 0;
    for (const auto& tile : tiles) {  // the unselected ones too
        if (!tile->terrain) return std::string(exportNoTerrainText);
        if (!tile->terrain->terrainData) return std::string(exportNoDataText);
        if (GroundOf(*tile).heightmapResolution() > mostVerticesAcross) return std::string(exportTooFineText);
        if (tile->selected) ++selectedCount;
    }
    if (selectedCount == 0) return std::string(exportNoneSelectedText);

    const Ref<GameObject> parent = GameObject::Create(exportedMeshesName);
    for (int i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]->selected) continue;
        // `VertexField` finds a tile's own vertices by this index, so it has to agree with the
        // tile's position in the list.
        tiles[i]->tileIndex = i;
        BuildTileMesh(*tiles[i], parent);
    }
    return Format("{}{}{}", exportDoneTextStart, selectedCount, exportDoneTextEnd);
}

Ref<Mesh> TerrainGenerator::BuildTileMesh(const TerrainTile& tile, const Ref<GameObject>& parent) const {
    if (!HasGround(tile)) return nullptr;
    const Ref<GameObject> object = GameObject::Create(tile.terrainName);
    object->transform()->SetPosition(tile.terrain->transform()->position());
    object->transform()->SetParent(parent->transform());

    // The mesh is given to its filter empty and filled there.
    Ref<Mesh> mesh = New<Mesh>();
    const Ref<MeshFilter> filter = object->AddComponent<MeshFilter>();
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(settings.exportMaterial);
    filter->SetSharedMesh(mesh);
    FillFromHeightmap(*mesh, GroundOf(tile));
    return mesh;
}

// There are no bounds checks, so the vertex must have neighbours on all sides. With a row width of
// 129, vertex 258 starts row 2, and its "left" neighbour would be 257, the far end of row 1.
VertexFrame TerrainGenerator::ComputeInteriorVertexNormal(const TileMeshVertices& mesh, int vertex, int rowWidth,
                                                          float spacing) {
    const auto vertexAt = [&](int right, int up) {
        return std::optional(mesh.vertices[vertex + up * rowWidth + right]);
    };
    return FrameAround(vertexAt, spacing);
}

// Without a `sizeZ` the rows above and below must exist in the tile, so `row` runs from 1 to
// `rowWidth - 2`. The corners belong to the near and far edge functions.
VertexFrame TerrainGenerator::ComputeWestEdgeVertexNormal(const TerrainTile& tile, const List<TileMeshVertices>& meshes,
                                                          int row, int rowWidth, float spacing, float sizeX) {
    return VertexField{tile, meshes, rowWidth, sizeX, std::nullopt}.FrameAt(0, row, spacing);
}

VertexFrame TerrainGenerator::ComputeEastEdgeVertexNormal(const TerrainTile& tile, const List<TileMeshVertices>& meshes,
                                                          int row, int rowWidth, float spacing, float sizeX) {
    return VertexField{tile, meshes, rowWidth, sizeX, std::nullopt}.FrameAt(rowWidth - 1, row, spacing);
}

// `column` may be 0 or `rowWidth - 1` here: with both sizes given, the ring can reach the diagonal
// neighbours too.
VertexFrame TerrainGenerator::ComputeFarEdgeVertexNormal(const TerrainTile& tile, const List<TileMeshVertices>& meshes,
                                                         int column, int rowWidth, float spacing, float sizeX,
                                                         float sizeZ) {
    return VertexField{tile, meshes, rowWidth, sizeX, sizeZ}.FrameAt(column, rowWidth - 1, spacing);
}

VertexFrame TerrainGenerator::ComputeNearEdgeVertexNormal(const TerrainTile& tile, const List<TileMeshVertices>& meshes,
                                                          int column, int rowWidth, float spacing, float sizeX,
                                                          float sizeZ) {
    return VertexField{tile, meshes, rowWidth, sizeX, sizeZ}.FrameAt(column, 0, spacing);
}

}  // namespace orvenfold
