/*
 * Gathers the meshes of one plant and draws its copies merged. The constructors collect parts,
 * either from a prefab's objects or as a single textured square, and AddPart gives each part a
 * merged mesh in every batch, so parts_ and each batch's `merged` share their order. Copies pile
 * up in the batches until Submit bakes their poses, tints and fades into the merged vertices,
 * hands those meshes to the view and empties the batches for the next round.
 */
#include "engine/terrain/drawing/plant_model.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/shaped_mesh.h"

namespace orvenfold {
namespace {

/// A copy's fade goes into the second texture coordinates, where a dissolving draw reads it.
void MergeCopies(const Mesh& model, std::span<const PlantPose> copies, bool fades, Mesh& merged) {
    const size_t count = copies.size() * model.vertexCount();
    std::vector<Vector3> vertices, normals;
    std::vector<Color32> colors;
    std::vector<Vector2> uv, fade;
    std::vector<int> triangles;
    vertices.reserve(count), normals.reserve(count), colors.reserve(count), uv.reserve(count);
    if (fades) fade.reserve(count);
    triangles.reserve(copies.size() * model.GetTriangles(0).size());

    for (const PlantPose& pose : copies) {
        const auto turned = [&](Vector3 v) { return pose.right * v.x + pose.up * v.y + pose.forward * v.z; };
        // A tint of 1.2 is kept as 0.6, or 153 of 255, and lifts a channel of 200 to 200 * 153 /
        // 127 = 240. What would pass 255 stops there.
        const Color32 tint = pose.tint / 2;  // halved, so that a tint can brighten too
        const auto tinted = [](int channel, int factor) {
            return static_cast<uint8_t>(std::min(channel * factor / 127, 255));
        };
        // Has to run before this copy's vertices are appended, as the number of vertices so far is
        // the offset of its indices.
        for (const int index : model.GetTriangles(0).items())
            triangles.push_back(static_cast<int>(vertices.size()) + index);
        for (const Vector3 vertex : model.vertices().items()) vertices.push_back(pose.position + turned(vertex));
        for (const Vector3 normal : model.normals().items())
            normals.push_back(pose.normal ? *pose.normal : turned(normal));
        for (const Color32 color : model.colors32().items()) {
            colors.emplace_back(tinted(color.r, tint.r), tinted(color.g, tint.g), tinted(color.b, tint.b), color.a);
        }
        uv.insert(uv.end(), model.uv().items().begin(), model.uv().items().end());
        if (fades) fade.insert(fade.end(), model.vertexCount(), {pose.fade, 0});
    }
    merged.SetVertices(std::move(vertices));
    merged.SetNormals(std::move(normals));
    merged.SetColors32(std::move(colors));
    merged.SetUv(std::move(uv));
    merged.SetUv2(std::move(fade));
    merged.SetTriangles(std::move(triangles));
}

}  // namespace

PlantPose PlantPose::Standing(Vector3 position, float yaw, float width, float height, Vector2 lean) {
    const float sine = Mathf::Sin(yaw) * width, cosine = Mathf::Cos(yaw) * width;
    // The lean is normalised, so it tilts the plant without stretching it: a lean of 0.75 at
    // height 2 gives an up axis of (1.2, 1.6, 0). Right and forward stay level, so the plant
    // shears and its foot stays flat on the ground.
    return {position, {cosine, 0, -sine}, Vector3(lean.x, 1, lean.y).normalized() * height, {sine, 0, cosine}};
}

PlantModel::PlantModel(const Ref<GameObject>& prefab) {
    if (!prefab) return;
    // Takes away the root's position alone; its rotation and scale stay in the matrices below and
    // are baked into the vertices.
    const Matrix4x4 toRoot = Matrix4x4::Translate(-prefab->transform()->position());
    for (const GameObject* object : prefab->Subtree(/*includeInactive=*/false)) {
        const Ref<MeshFilter> filter = object->GetComponent<MeshFilter>();
        const Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>();
        if (!filter || !renderer || !filter->sharedMesh()) continue;
        const Ref<Mesh>& source = filter->sharedMesh();
        // A faulty mesh costs only its own object, and the rest of the prefab still loads.
        if (!source->fault().empty()) {
            Debug::LogError("its mesh cannot be used on a terrain: " + source->fault(), object);
            continue;
        }
        const List<Ref<Material>>& materials = renderer->sharedMaterials();
        for (int subMesh = 0; subMesh < source->subMeshCount(); ++subMesh) {
            const Ref<Mesh> mesh = New<Mesh>();
            mesh->CombineMeshes({{source, subMesh, toRoot * object->transform()->localToWorldMatrix()}});
            // Sub-meshes past the end of the material list, or with an empty entry in it, fall
            // back on the default material.
            AddPart(mesh, subMesh < materials.size() && materials[subMesh] ? materials[subMesh] : Material::Default());
        }
    }
}

PlantModel::PlantModel(const Ref<Material>& material) {
    AddPart(BuildMesh({{.kind = ShapeKind::Quad, .position = {0, 0.5f, 0}}}), material);
}

void PlantModel::AddPart(Ref<Mesh> mesh, Ref<Material> material) {
    // MergeCopies appends each channel once for every copy, so a missing one is filled here to
    // keep all of them as long as the vertices.
    if (mesh->normals().empty()) mesh->RecalculateNormals();
    if (mesh->colors32().empty()) mesh->SetColors(List<Color>(mesh->vertexCount(), Color::white));
    if (mesh->uv().empty()) mesh->SetUv(List<Vector2>(mesh->vertexCount()));
    bounds_.Encapsulate(mesh->bounds());
    triangleCount_ += mesh->GetTriangles(0).size() / 3;
    parts_.push_back({std::move(mesh), std::move(material)});
    for (Batch& batch : batches_) batch.merged.push_back(New<Mesh>());
}

void PlantModel::Submit(const TerrainView& seen, bool castShadows, bool receiveShadows, Dissolve fading) {
    for (int index = 0; Batch & batch : batches_) {
        // Reads back the bits that AddCopy set: batch 5 is 1 + 4, copies that fade and whose
        // shadow is not near.
        const Dissolve dissolve = index & fadingBatch ? fading : Dissolve::None;
        const Draw draw{.castShadows = castShadows,
                        .receiveShadows = receiveShadows,
                        .dissolve = dissolve,
                        .pointLit = !(index & unlitBatch),
                        .nearShadow = !(index & farBatch),
                        .inView = !(index & unseenBatch)};
        // Counted before the empty batches are skipped, or later ones would be drawn with the
        // wrong bits.
        ++index;
        if (batch.copies.empty()) continue;
        for (size_t i = 0; i < parts_.size(); ++i) {
            MergeCopies(*parts_[i].mesh, batch.copies, dissolve != Dissolve::None, *batch.merged[i]);
            seen.Add(*batch.merged[i], *parts_[i].material, draw);
        }
        // Only the copies go. The merged meshes keep their content until this batch is next
        // filled.
        batch.copies.clear();
    }
}

}  // namespace orvenfold
