/*
 * Works out a box's texture coordinates from its vertices, its normals and the object's scale.
 * rebuildMesh either fills an empty mesh with a cube or takes the present one apart: triangles are
 * sorted by the face they look towards, and each face gets its own vertices and layout.
 * Coordinates come from positions and never from earlier coordinates, so repeated rebuilds do not
 * add up. Two per-frame updates follow, one that rebuilds when the scale changes and one that
 * swings the x scale between two limits.
 */
#include "game/scene_behaviours/meshes/box/scaled_uv_box_mesh.h"

#include <array>

#include "engine/render/mesh_renderer.h"
#include "game/scene_behaviours/meshes/box/box_mesh_data.h"

namespace orvenfold {

REGISTER(ScaledUvBoxMesh, ScaleWatchingBoxMesh, ScaleOscillator)

namespace {

using enum BoxFace;

constexpr int faceCount = 6;
// In the order of BoxFace, because faceOfDirection casts an index into this table to a face.
constexpr Vector3 faceDirections[faceCount] = {Vector3::up,    Vector3::down,    Vector3::left,
                                               Vector3::right, Vector3::forward, Vector3::back};

/// A side of the cube that is two units across.
struct CubeSide {
    BoxFace face;
    // Listed round the edge, as addQuadTriangles needs; the order also fixes which of
    // buildDefaultBox's coordinates each corner gets.
    Vector3 corners[4];
};

// clang-format off
constexpr CubeSide cubeSides[] = {
    {Up,      {{-1,  1,  1}, { 1,  1,  1}, { 1,  1, -1}, {-1,  1, -1}}},
    {Down,    {{-1, -1, -1}, { 1, -1, -1}, { 1, -1,  1}, {-1, -1,  1}}},
    {Forward, {{ 1, -1,  1}, { 1,  1,  1}, {-1,  1,  1}, {-1, -1,  1}}},
    {Back,    {{-1, -1, -1}, {-1,  1, -1}, { 1,  1, -1}, { 1, -1, -1}}},
    {Left,    {{-1, -1,  1}, {-1,  1,  1}, {-1,  1, -1}, {-1, -1, -1}}},
    {Right,   {{ 1, -1, -1}, { 1,  1, -1}, { 1,  1,  1}, { 1, -1,  1}}},
};
// clang-format on

/// The two coordinates that run across the face.
Vector2 Flatten(Vector3 point, BoxFace face) {
    if (face == Up || face == Down) return {point.z, point.x};
    if (face == Left || face == Right) return {point.z, point.y};
    return point.xy();
}

Vector2 Turned(Vector2 point, float degrees) {
    const float cos = Mathf::Cos(degrees * Mathf::Deg2Rad), sin = Mathf::Sin(degrees * Mathf::Deg2Rad);
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

std::array<List<int>, faceCount> TrianglesByFace(const BoxMeshData& box) {
    std::array<List<int>, faceCount> faces;
    for (const List<int>& indices : box.subMeshTriangles) {
        for (int i = 0; i < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // The normals decide the face, not the sub-mesh that the triangle was in. A slanted
            // triangle goes to the nearest of the six directions.
            const Vector3 facing = (box.normals[a] + box.normals[b] + box.normals[c]).normalized();
            faces[static_cast<int>(ScaledUvBoxMesh::faceOfDirection(facing))].AddRange({a, b, c});
        }
    }
    return faces;
}

}  // namespace

struct ScaledUvBoxMesh::FaceLayout {
    Vector2 tileSize, offset;
    float rotation;
    int subMesh;

    Vector2 Repeats(Vector2 metres) const { return {metres.x / tileSize.x, metres.y / tileSize.y}; }
};

ScaledUvBoxMesh::FaceLayout ScaledUvBoxMesh::LayoutOf(BoxFace face) const {
    const FaceLayout layouts[faceCount] = {
        {upTileSize, upOffset, upRotation, upSubMesh},
        {downTileSize, downOffset, downRotation, downSubMesh},
        {leftTileSize, leftOffset, leftRotation, leftSubMesh},
        {rightTileSize, rightOffset, rightRotation, rightSubMesh},
        {forwardTileSize, forwardOffset, forwardRotation, forwardSubMesh},
        {backTileSize, backOffset, backRotation, backSubMesh},
    };
    FaceLayout layout = layouts[static_cast<int>(face)];
    // Rotation and sub-mesh stay with the face even when these two are shared.
    if (uniformTileSize) layout.tileSize = upTileSize;
    if (uniformOffset) layout.offset = upOffset;
    return layout;
}

BoxFace ScaledUvBoxMesh::faceOfDirection(Vector3 direction) {
    const auto angle = [direction](Vector3 facing) { return Vector3::Angle(direction, facing); };
    return static_cast<BoxFace>(std::ranges::min_element(faceDirections, {}, angle) - faceDirections);
}

template <class T>
Ref<T> ScaledUvBoxMesh::Fetch(Ref<T>& cached) {
    if (!cached) cached = GetComponent<T>();
    if (!cached) Debug::LogError(Format("its {} is still missing", T::listedName), this);
    return cached;
}

Ref<MeshFilter> ScaledUvBoxMesh::meshFilterRef() { return Fetch(cachedMeshFilter); }
Ref<MeshRenderer> ScaledUvBoxMesh::meshRendererRef() { return Fetch(cachedMeshRenderer); }

void ScaledUvBoxMesh::Start() {
    cachedMeshFilter = GetComponent<MeshFilter>();
    cachedMeshRenderer = GetComponent<MeshRenderer>();
    if (!cachedMeshFilter) Debug::LogError("needs a MeshFilter", this);
    if (!cachedMeshRenderer) Debug::LogError("needs a MeshRenderer", this);
    // Set before the first rebuild, so that ScaleWatchingBoxMesh does not build the same box again
    // at its first update.
    lastScale = transform()->localScale();
    rebuildMesh();
}

void ScaledUvBoxMesh::rebuildMesh() {
    const Ref<MeshFilter> filter = meshFilterRef();
    if (!filter) return Debug::LogError(Format("{} has no mesh to rebuild", classInfo().name));

    const Ref<Mesh> mesh = filter->mesh();
    if (mesh->vertexCount() == 0) {
        buildDefaultBox().WriteTo(*mesh);
        mesh->RecalculateBounds();
        // buildDefaultBox adds no normals, and without them Retexture would refuse the mesh at the
        // next rebuild.
        mesh->RecalculateNormals();
    } else if (!Retexture(*mesh)) {
        return;
    }
    mesh->name = "Box of " + name();
}

BoxMeshData ScaledUvBoxMesh::buildDefaultBox() const {
    BoxMeshData box;
    for (const auto& [face, corners] : cubeSides) {
        for (const Vector3 corner : corners) box.addVertex(corner * 0.5f);
        box.addQuadTriangles();

        // The rotations wait for the next rebuild.
        const FaceLayout layout = LayoutOf(face);
        // The cube is one unit across, so the scale is its size in metres. At a scale of (2, 3, 1)
        // and a tile size of 1 the forward face spans (2, 3), and its corners get (2, 0), (2, 3),
        // (0, 3) and (0, 0), each plus the offset.
        const Vector2 span = layout.Repeats(Flatten(transform()->localScale(), face)), offset = layout.offset;
        box.addUvs({offset + span.WithY(0), offset + span, offset + span.WithX(0), offset});
    }
    return box;
}

bool ScaledUvBoxMesh::Retexture(Mesh& mesh) const {
    const int vertexCount = mesh.vertexCount(), normalCount = mesh.normals().size();
    if (vertexCount < 3) {
        Debug::LogError(Format("a mesh of {} vertices is no box", vertexCount), this);
        return false;
    }
    // TrianglesByFace and AppendFace look normals up by vertex index, so each vertex must have
    // one.
    if (normalCount != vertexCount) {
        Debug::LogError(Format("its mesh has {} normals for {} vertices", normalCount, vertexCount), this);
        return false;
    }

    BoxMeshData source;
    source.setVertices(mesh.vertices());
    source.setNormals(mesh.normals());
    source.loadTriangles(mesh);
    source.setTangents(mesh.tangents());
    retextureMesh(source).WriteTo(mesh);
    return true;
}

BoxMeshData ScaledUvBoxMesh::retextureMesh(const BoxMeshData& source) const {
    // The highest slot sets the count: with one face in slot 2 and the others in 0 there are three
    // sub-meshes, and slot 1 stays empty.
    const int lastSubMesh = Mathf::Max(upSubMesh, downSubMesh, leftSubMesh, rightSubMesh, forwardSubMesh, backSubMesh);
    BoxMeshData box;
    // Counted in 32 bits: past the top index the count turns negative, which the list refuses.
    box.setSubMeshCount(static_cast<int>(static_cast<unsigned>(lastSubMesh) + 1u));

    const auto triangles = TrianglesByFace(source);
    for (const BoxFace face : {Back, Down, Forward, Left, Right, Up}) {
        AppendFace(face, triangles[static_cast<int>(face)], source, box);
    }
    return box;
}

void ScaledUvBoxMesh::AppendFace(BoxFace face, const List<int>& indices, const BoxMeshData& source,
                                 BoxMeshData& box) const {
    constexpr int notCopied = -1;
    const FaceLayout layout = LayoutOf(face);
    // Maps source vertices to this face's copies. It starts blank for each face, so a vertex that
    // two faces share is copied twice and can hold a different coordinate on each.
    List<int> copies(source.vertices.size(), notCopied);
    for (const int index : indices) {
        if (copies[index] == notCopied) {
            copies[index] = box.vertices.size();
            box.addVertex(source.vertices[index]);
            if (index < source.tangents.size()) box.addTangent(source.tangents[index]);
            box.addNormal(source.normals[index]);
            const Vector2 metres = Flatten(Vector3::Scale(source.vertices[index], transform()->localScale()), face);
            // Turned in metres, then divided into repeats, then shifted. A forward vertex at (0.5,
            // 0.5, 0.5) under a scale of (4, 2, 1) lies at (2, 1) metres; with tiles of 2 by 2 and
            // no rotation that gives (1, 0.5) before the offset.
            box.addUv(layout.Repeats(Turned(metres, layout.rotation)) + layout.offset);
        }
        box.addTriangleIndex(copies[index], layout.subMesh);
    }
}

void ScaleWatchingBoxMesh::Update() {
    if (transform()->localScale().Equals(lastScale)) return;
    // Stored even if the rebuild then fails, so a failure is not repeated and logged every frame.
    lastScale = transform()->localScale();
    rebuildMesh();
}

void ScaleOscillator::Update() {
    Vector3 scale = transform()->localScale();
    if (scale.x < targetScale) {
        scale.x += Time::deltaTime();
        // A step may overshoot: with limits of 1 and 2, 1.99 plus 0.02 gives 2.01, and the target
        // turns to 1, so the next frame shrinks.
        if (scale.x >= maxScale) targetScale = minScale;
    } else if (scale.x > targetScale) {
        scale.x -= Time::deltaTime();
        if (scale.x <= minScale) targetScale = maxScale;
    }
    transform()->SetLocalScale(scale);
}

}  // namespace orvenfold
