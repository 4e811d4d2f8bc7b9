/*
 * Gives a filter a mesh of its own when one is asked for, and submits the filter's mesh as one
 * draw for each material slot. World bounds are cached, and reused only while the renderer is
 * active, its placement still counts as known, and the mesh has the same id and revision.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/view.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(MeshFilter, MeshRenderer)

Ref<Mesh> MeshFilter::mesh() {
    // The remembered id tells a private copy from a shared mesh. A shared one is copied first, so
    // edits through the result leave it alone.
    if (!mesh_ || mesh_.id() != privateCopy_) {
        mesh_ = mesh_ ? New<Mesh>(*mesh_) : New<Mesh>();
        privateCopy_ = mesh_.id();
    }
    return mesh_;
}

std::pair<Asset*, Ref<Asset>> MeshFilter::CopyOwnAsset(Component& twin) {
    if (!mesh_ || mesh_.id() != privateCopy_) return {};
    Ref<Mesh> copy = New<Mesh>(*mesh_);
    // Without this the twin would take its copy for a shared mesh and copy it again in mesh().
    static_cast<MeshFilter&>(twin).privateCopy_ = copy.id();
    return {mesh_.get(), std::move(copy)};
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    transform()->AddWatcher(*this);
    // The transform may have moved while it was not being watched.
    placed_ = false;
}

void MeshRenderer::OnDisable() {
    transform()->RemoveWatcher(*this);
    Renderer::OnDisable();
}

const Mesh* MeshRenderer::FindMesh() const {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_ ? filter_->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* const mesh = FindMesh();
    if (!mesh) return {transform()->position(), Vector3::zero};

    const bool isWatching = isActiveAndEnabled();
    if (!isWatching || !placed_ || meshId_ != mesh->GetInstanceID() || meshRevision_ != mesh->revision()) {
        bounds_ = mesh->bounds().Transformed(transform()->localToWorldMatrix());
        placed_ = true;
        meshId_ = mesh->GetInstanceID();
        meshRevision_ = mesh->revision();
    }
    return bounds_;
}

void MeshRenderer::Submit(View& view) {
    const Mesh* const mesh = FindMesh();
    if (!mesh) return;
    // Without materials there is still one draw. Surplus slots repeat the last sub-mesh: 3
    // materials on 2 sub-meshes draw 0, 1, 1, while 1 material on 3 draws only the first.
    for (int slot = 0; slot < Mathf::Max(sharedMaterials().size(), 1); ++slot) {
        Draw draw = NewDraw(slot);
        draw.mesh = mesh;
        draw.subMesh = Mathf::Min(slot, mesh->subMeshCount() - 1);
        draw.localToWorld = transform()->localToWorldMatrix();
        view.Add(draw);
    }
}

}  // namespace orvenfold
