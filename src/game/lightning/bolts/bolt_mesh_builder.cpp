/*
 * Turns segments into quads of four vertices, gathered in parallel lists and then uploaded to the
 * mesh together. Vertex n reads entry n of each list, so whatever adds a vertex must extend them
 * all. A chain opens with a plain segment and goes on with joined ones; the mesh stays hidden
 * until it is applied, and a reset readies it for other segments.
 */
#include "game/lightning/bolts/bolt_mesh_builder.h"

namespace orvenfold {
namespace {

constexpr Vector2 quadCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr int quadIndices[] = {0, 1, 2, 2, 1, 3};
constexpr float boundsSlack = 1.2f;

}  // namespace

REGISTER(BoltMeshBuilder)

void BoltMeshBuilder::Awake() {
    mesh = New<Mesh>();
    GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    meshRenderer = GetComponent<MeshRenderer>();
    meshRenderer->castShadows = false;
    meshRenderer->receiveShadows = false;
    meshRenderer->SetEnabled(false);
}

void BoltMeshBuilder::AddSegment(const BoltSegment& segment, const BoltQuadStyle& style) {
    // Runs before the vertices are added, while the size is still the number of this quad's first
    // vertex: the second quad gets 4, 5, 6, 6, 5, 7.
    for (const int index : quadIndices) indices.Add(vertices.size() + index);

    const Vector3 direction = segment.End - segment.Start;
    for (const Vector2 corner : quadCorners) {
        vertices.Add(corner.x == 0 ? segment.Start : segment.End);
        tangents.Add(Vector4(direction, corner.y == 0 ? style.halfWidth : -style.halfWidth));
        colors.Add(style.color);
        normals.Add(direction);
        uv.Add(corner);
        uv2.Add(style.glow);
        uv3.Add(style.fadeIn);
        uv4.Add(style.fadeOut);
    }
    Track(segment.Start);
    Track(segment.End);
}

void BoltMeshBuilder::AddJoinedSegment(const BoltSegment& segment, const BoltQuadStyle& style) {
    const int quad = vertices.size(), previousQuad = quad - 4;
    AddSegment(segment, style);
    // Corners 0 and 2 lie on the start, 1 and 3 on the end. Sharing the previous end's direction
    // and half width closes the seam: for quad 4, vertex 4 copies vertex 1 and vertex 6 copies
    // vertex 3. A quad must therefore already exist.
    tangents[quad] = tangents[previousQuad + 1];
    tangents[quad + 2] = tangents[previousQuad + 3];
}

/// The box is kept in whole metres on purpose.
void BoltMeshBuilder::Track(Vector3 point) {
    const Vector3 whole(std::trunc(point.x), std::trunc(point.y), std::trunc(point.z));
    boundsMin = Vector3::Min(boundsMin, whole);
    boundsMax = Vector3::Max(boundsMax, whole);
}

void BoltMeshBuilder::ApplyMesh() {
    if (vertices.empty()) return;
    meshRenderer->SetEnabled(true);
    mesh->SetVertices(vertices);
    mesh->SetTangents(tangents);
    mesh->SetColors32(colors);
    mesh->SetUv(uv);
    mesh->SetUv2(uv2);
    mesh->SetUv3(uv3);
    mesh->SetUv4(uv4);
    mesh->SetNormals(normals);
    mesh->SetTriangles(indices);
    mesh->SetBounds({(boundsMin + boundsMax) * 0.5f, (boundsMax - boundsMin) * boundsSlack});
}

void BoltMeshBuilder::ResetBuilder() {
    meshRenderer->SetEnabled(false);
    mesh->Clear();
    indices.Clear();
    vertices.Clear();
    tangents.Clear();
    colors.Clear();
    normals.Clear();
    for (List<Vector2>* const channel : {&uv, &uv2, &uv3, &uv4}) channel->Clear();
    // Deliberately inside out, so that the first point tracked replaces both extremes.
    boundsMin = farthest;
    boundsMax = -farthest;
}

}  // namespace orvenfold
