/*
 * Builds the boxes, sheets and terrains that the physics tests share, and works out terrain height
 * independently of the collider under test. GroundHeight reads the same samples that MakeTerrain
 * stored and blends them over the triangle below a point, so it can judge where rays and
 * characters meet the ground. It assumes a terrain that is neither turned nor scaled.
 */
#include "physics_fixture.h"

namespace orvenfold {

REGISTER(PhysicsWitness)

Ref<BoxCollider> PhysicsTest::MakeBox(std::string_view name, Vector3 centre, Vector3 size, Vector3 angles) {
    const Ref<GameObject> object = MakeObject(name, centre);
    object->transform()->SetEulerAngles(angles);
    Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    // The size goes on the collider and the transform keeps its scale, so box space measures in
    // world metres.
    box->SetSize(size);
    return box;
}

Ref<MeshCollider> PhysicsTest::MakeSheet(std::string_view name, Vector3 centre) {
    const Ref<Mesh> mesh = New<Mesh>();
    // Two metres square; the corners run so that Cross(v1 - v0, v2 - v0) = (0, 4, 0), making up
    // the front.
    mesh->SetVertices({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    Ref<MeshCollider> sheet = MakeObject(name, centre)->AddComponent<MeshCollider>();
    sheet->SetSharedMesh(mesh);
    return sheet;
}

Ref<TerrainCollider> PhysicsTest::MakeTerrain(Vector3 corner, Vector3 size, int resolution,
                                              const std::function<float(int, int)>& height) {
    const Ref<TerrainData> data = New<TerrainData>();
    data->SetHeightmapResolution(resolution);
    data->SetSize(size);
    Grid<float> heights(resolution, resolution);
    for (int row = 0; row < resolution; ++row) {
        // The grid is indexed by row, which is z, first; the callback takes x first. Heights are
        // fractions of size.y.
        for (int column = 0; column < resolution; ++column) heights(row, column) = height(column, row);
    }
    data->SetHeights(0, 0, heights);
    Ref<TerrainCollider> terrain = MakeObject("Terrain", corner)->AddComponent<TerrainCollider>();
    terrain->SetTerrainData(data);
    return terrain;
}

float PhysicsTest::GroundHeight(const TerrainCollider& terrain, float x, float z) {
    const TerrainData& data = *terrain.terrainData();
    const Vector3 corner = terrain.transform()->position();
    const float across = (x - corner.x) / data.heightmapScale().x;
    const float along = (z - corner.z) / data.heightmapScale().z;
    const int column = Mathf::FloorToInt(across);
    const int row = Mathf::FloorToInt(along);

    // A falling diagonal is a rising one seen in a mirror.
    const bool rising = TerrainData::HasRisingDiagonal(column, row);
    // For a falling diagonal both the column and u are mirrored, so the diagonal below always runs
    // from sample(0, 0) to sample(1, 1).
    const auto sample = [&](int i, int j) { return data.GetHeight(column + (rising ? i : 1 - i), row + j); };
    const float u = rising ? across - static_cast<float>(column) : static_cast<float>(column + 1) - across;
    const float v = along - static_cast<float>(row);
    // Picks the triangle's third corner by the side of the diagonal. With samples 1, 3 and 5 at
    // (0, 0), (1, 0) and (1, 1), u = 0.75 and v = 0.25 give 1 + 2 * 0.75 + 2 * 0.25 = 3. On the
    // diagonal itself the side cancels out, so either choice agrees.
    const float side = u > v ? sample(1, 0) : sample(0, 1);
    return corner.y + sample(0, 0) + (side - sample(0, 0)) * std::max(u, v) + (sample(1, 1) - side) * std::min(u, v);
}

}  // namespace orvenfold
