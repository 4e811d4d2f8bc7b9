/*
 * Merges the meshes under one object so that one draw serves a whole material. `Start` has
 * `TakeVisibleMeshes` sort the sub-meshes of enabled renderers by material and switch those
 * renderers off; `combine` then makes one mesh of each group and `Show` puts it on an object.
 * Positions are in the root's local space from the first step on. Channels and triangles are laid
 * out separately but walk the same instances in the same order, which keeps indices matched to
 * vertices.
 */
#include "game/scene_behaviours/meshes/mesh_merging.h"

#include "engine/render/mesh_renderer.h"
#include "game/scene_behaviours/meshes/drawable.h"

namespace orvenfold {

REGISTER(CombineChildrenByMaterial)

namespace {

using Instances = List<MeshMergeInstance>;

/// One channel of all the instances. `place(matrix)` gives what takes an instance's values into the merged mesh.
template <class T, class Place>
List<T> MergeChannel(const Instances& instances, const List<T>& (Mesh::*channel)() const, Place place) {
    // Counts vertices rather than channel values, so that every channel comes out equally long:
    // meshes of 4 and 3 vertices give 7 entries even if one has no colours.
    int total = 0;
    for (const MeshMergeInstance& instance : instances) total += instance.mesh->vertexCount();

    List<T> merged(total);
    int first = 0;
    for (const MeshMergeInstance& instance : instances) {
        const List<T>& values = ((*instance.mesh).*channel)();
        const auto convert = place(instance.matrix);
        for (int i = 0; i < values.size(); ++i) merged[first + i] = convert(values[i]);
        // Steps by the vertex count, not by `values.size()`: after an instance without this
        // channel, the next one must still land on its own vertices.
        first += instance.mesh->vertexCount();
    }
    return merged;
}

std::identity Unchanged(const Matrix4x4&) { return {}; }

auto AsPoints(const Matrix4x4& matrix) {
    return [matrix](Vector3 point) { return matrix.MultiplyPoint(point); };
}

auto AsNormals(const Matrix4x4& matrix) {
    // The inverse transpose keeps a normal square to its surface under uneven scale: stretching x
    // by 2 takes (1, 1, 0) to (0.5, 1, 0) before it is brought back to unit length.
    return [turn = matrix.inverse().transpose()](Vector3 normal) { return turn.MultiplyVector(normal).normalized(); };
}

/// Turned like normals, which is exact only under an even scale.
auto AsTangents(const Matrix4x4& matrix) {
    return [turn = AsNormals(matrix)](Vector4 tangent) { return Vector4(turn(tangent.xyz()), tangent.w); };
}

List<int> MergeTriangles(const Instances& instances) {
    List<int> merged;
    int first = 0;
    for (const MeshMergeInstance& instance : instances) {
        // Indices count from their own mesh's first vertex; after a mesh of 4 vertices, the next
        // one's 0, 1, 2 become 4, 5, 6.
        for (const int index : instance.mesh->GetTriangles(instance.subMeshIndex)) merged.Add(first + index);
        first += instance.mesh->vertexCount();
    }
    return merged;
}

/// What is drawn with each material, in the order in which the materials were met.
struct MaterialGroups {
    List<Ref<Material>> materials;
    List<Instances> instances;

    void Add(const Ref<Material>& material, MeshMergeInstance instance) {
        if (!material) throw ArgumentError("a renderer to be combined has an empty material slot");
        // The two lists run in parallel: a material and its instances share an index, so they must
        // grow together.
        if (!materials.Contains(material)) {
            materials.Add(material);
            instances.Add({});
        }
        instances[materials.IndexOf(material)].Add(std::move(instance));
    }
};

/// Switches off the renderers whose meshes it takes.
MaterialGroups TakeVisibleMeshes(const Transform& root) {
    MaterialGroups groups;
    const Matrix4x4 toRoot = root.worldToLocalMatrix();
    for (const Ref<MeshFilter>& filter : root.GetComponentsInChildren<MeshFilter>()) {
        const Ref<Renderer> renderer = filter->GetComponent<Renderer>();
        const Ref<Mesh>& mesh = filter->sharedMesh();
        if (!renderer || !renderer->enabled() || !mesh) continue;

        const Matrix4x4 matrix = toRoot * filter->transform()->localToWorldMatrix();
        List<Ref<Material>> materials = renderer->sharedMaterials();
        // A renderer without slots draws its mesh once with the default material; merged with that one it stays in
        // view.
        if (materials.empty()) materials.Add(Material::Default());
        for (int slot = 0; slot < materials.size(); ++slot) {
            // Slots beyond the last sub-mesh draw that one again: 3 materials on 2 sub-meshes take
            // sub-meshes 0, 1 and 1.
            groups.Add(materials[slot], {mesh, Mathf::Min(slot, mesh->subMeshCount() - 1), matrix});
        }
        renderer->SetEnabled(false);
    }
    return groups;
}

void Show(GameObject& object, Ref<Mesh> mesh, Ref<Material> material) {
    MakeDrawable(object);
    object.GetComponent<MeshFilter>()->SetMesh(std::move(mesh));
    const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>();
    renderer->SetMaterials({std::move(material)});
    // `TakeVisibleMeshes` may have switched off this very renderer, when the root had a mesh of
    // its own.
    renderer->SetEnabled(true);
}

}  // namespace

Ref<Mesh> MeshMergeUtility::combine(const Instances& instances, [[maybe_unused]] bool joinAsStrips) {
    Instances live = instances;
    // Later steps dereference each mesh unchecked, so instances without one must go first.
    live.RemoveAll([](const MeshMergeInstance& instance) { return !instance.mesh; });
    const auto isColoured = [](const MeshMergeInstance& instance) { return !instance.mesh->colors32().empty(); };

    Ref<Mesh> merged = New<Mesh>();
    merged->name = "Combined mesh";
    merged->SetVertices(MergeChannel(live, &Mesh::vertices, AsPoints));
    merged->SetNormals(MergeChannel(live, &Mesh::normals, AsNormals));
    // Shaders multiply by the colours, so a channel of nothing but zeros would turn the whole mesh black.
    if (std::ranges::any_of(live.items(), isColoured))
        merged->SetColors32(MergeChannel(live, &Mesh::colors32, Unchanged));
    merged->SetUv(MergeChannel(live, &Mesh::uv, Unchanged));
    merged->SetUv2(MergeChannel(live, &Mesh::uv2, Unchanged));
    merged->SetTangents(MergeChannel(live, &Mesh::tangents, AsTangents));
    merged->SetTriangles(MergeTriangles(live));
    return merged;
}

void CombineChildrenByMaterial::Start() {
    const auto [materials, instances] = TakeVisibleMeshes(*transform());
    for (int i = 0; i < materials.size(); ++i) {
        const Ref<Mesh> merged = MeshMergeUtility::combine(instances[i], joinAsStrips);
        Show(materials.size() == 1 ? *gameObject() : *NewPart(), merged, materials[i]);
    }
}

Ref<GameObject> CombineChildrenByMaterial::NewPart() const {
    Ref<GameObject> part = GameObject::Create("Combined part");
    // `false` keeps the local transform, so that the part coincides with the root, whose space the
    // vertices are in.
    part->transform()->SetParent(transform(), false);
    return part;
}

}  // namespace orvenfold
