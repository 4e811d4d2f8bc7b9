/*
 * Builds the outer and inner walls of an open tube as separate meshes and combines them in the
 * filter's mesh. Each wall is a grid of columns and rows, and the triangles are joined by index
 * arithmetic that relies on the order in which the vertices were laid. Tangents come last, as they
 * read the finished positions, normals, texture coordinates and triangles. The walls share no
 * vertices, since a vertex holds a single normal and the two sides need opposite ones.
 */
#include "game/scene_behaviours/meshes/double_sided_tube_mesh.h"

#include "engine/render/mesh_renderer.h"

namespace orvenfold {

REGISTER(DoubleSidedTubeMesh)

namespace {

/// Column by column, from the top down. The last column repeats the first, so that the texture can wrap.
void LayVertices(const TubeShape& shape, bool inward, Mesh& mesh) {
    const float columns = static_cast<float>(shape.radialSegments), rows = static_cast<float>(shape.heightSegments);
    List<Vector3> vertices, normals;
    List<Vector2> uvs;
    for (int column = 0; column <= shape.radialSegments; ++column) {
        const float angle = static_cast<float>(column) * (2 * Mathf::PI / columns);
        const Vector3 spoke(Mathf::Cos(angle), 0, Mathf::Sin(angle));
        // Runs down the wall from the top rim to the bottom one. Normals stand square to it, so
        // they tilt on a cone: with a top radius of 1, a bottom radius of 2 and a height of 1 they
        // lean 45 degrees upwards.
        const Vector3 slope =
            ((spoke * shape.bottomRadius).WithY(-shape.height) - spoke * shape.topRadius).normalized();
        for (int row = 0; row <= shape.heightSegments; ++row) {
            const float down = static_cast<float>(row) / rows;
            const Vector3 radial = spoke * Mathf::Lerp(shape.topRadius, shape.bottomRadius, down);
            const Vector3 around = Vector3::Cross(slope, radial.normalized()).normalized();
            const Vector3 outward = Vector3::Cross(around, slope).normalized();
            vertices.Add(radial.WithY(-(shape.height / rows) * static_cast<float>(row)));
            uvs.Add({static_cast<float>(column) / columns, 1 - down});
            normals.Add(inward ? -outward : outward);
        }
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetUv(std::move(uvs));
    mesh.SetNormals(std::move(normals));
}

List<int> JoinColumns(const TubeShape& shape, bool inward) {
    List<int> triangles;
    for (int column = 0; column < shape.radialSegments; ++column) {
        for (int row = 0; row < shape.heightSegments; ++row) {
            // A column holds heightSegments + 1 vertices. With 2 height segments, column 1 starts
            // at 3 and the one beside it at 6.
            const int here = column * (shape.heightSegments + 1) + row, beside = here + shape.heightSegments + 1;
            if (inward) {
                // Wound the opposite way to the outer wall, so that this one faces the inside.
                triangles.AddRange({here, here + 1, beside, here + 1, beside + 1, beside});
            } else {
                triangles.AddRange({here + 1, here, beside, here + 1, beside, beside + 1});
            }
        }
    }
    return triangles;
}

}  // namespace

void DoubleSidedTubeMesh::buildTube() {
    MeshFilter& filter = *GetComponent<MeshFilter>();
    const List<CombineInstance> sides = {{buildTubeSide(false), 0, Matrix4x4::identity},
                                         {buildTubeSide(true), 0, Matrix4x4::identity}};
    if (!filter.sharedMesh()) filter.SetSharedMesh(New<Mesh>());
    filter.sharedMesh()->CombineMeshes(sides);
}

Ref<Mesh> DoubleSidedTubeMesh::buildTubeSide(bool inward) const {
    Ref<Mesh> side = New<Mesh>();
    LayVertices(shape, inward, *side);
    side->SetTriangles(JoinColumns(shape, inward));
    calculateTangents(*side);
    return side;
}

// Lengyel's method: each vertex sums the directions in which u and v grow across its triangles.
void DoubleSidedTubeMesh::calculateTangents(Mesh& mesh) {
    const List<Vector3>& vertices = mesh.vertices();
    const List<Vector2>& uvs = mesh.uv();
    const List<int> triangles = mesh.triangles();

    List<Vector3> alongU(vertices.size()), alongV(vertices.size());
    for (int i = 0; i < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const Vector3 edge1 = vertices[b] - vertices[a], edge2 = vertices[c] - vertices[a];
        const Vector2 uv1 = uvs[b] - uvs[a], uv2 = uvs[c] - uvs[a];
        // Solves edge = u * alongU + v * alongV for both edges at once. Edges (2, 0, 0) and (0, 3,
        // 0) with texture steps (1, 0) and (0, 1) give (2, 0, 0) for u and (0, 3, 0) for v.
        const float inverseArea = 1 / (uv1.x * uv2.y - uv2.x * uv1.y);
        for (const int corner : {a, b, c}) {
            alongU[corner] += (edge1 * uv2.y - edge2 * uv1.y) * inverseArea;
            alongV[corner] += (edge2 * uv1.x - edge1 * uv2.x) * inverseArea;
        }
    }

    List<Vector4> tangents(vertices.size());
    for (int i = 0; i < vertices.size(); ++i) {
        Vector3 normal = mesh.normals()[i], tangent = alongU[i];
        Vector3::OrthoNormalize(normal, tangent);
        // The normal and the tangent fix the third axis except for its sign. Where their cross
        // product runs against growing v, the fourth component records the flip as -1.
        const bool mirrored = Vector3::Dot(Vector3::Cross(normal, tangent), alongV[i]) < 0;
        tangents[i] = Vector4(tangent, mirrored ? -1 : 1);
    }
    mesh.SetTangents(std::move(tangents));
}

}  // namespace orvenfold
