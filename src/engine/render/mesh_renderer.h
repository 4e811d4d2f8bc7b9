#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace orvenfold {

/// Holds the mesh that the object's `MeshRenderer` draws.
class MeshFilter : public Component {
public:
    const Ref<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(Ref<Mesh> mesh) { mesh_ = std::move(mesh); }

    /// Reading makes a private copy the first time, or an empty mesh when there is none.
    Ref<Mesh> mesh();
    void SetMesh(Ref<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

    REFLECT(MeshFilter, Component, mesh_)

private:
    /// A clone gets its own copy of the private mesh.
    std::pair<Asset*, Ref<Asset>> CopyOwnAsset(Component& twin) override;

    Ref<Mesh> mesh_;
    int64_t privateCopy_ = 0;  // its id
};

/// Draws the object's `MeshFilter`, one sub-mesh for each material. Further materials draw the last sub-mesh again.
class MeshRenderer : public Renderer, private TransformWatcher {
public:
    Bounds bounds() const override;

    REFLECT(MeshRenderer, Renderer)

private:
    void OnEnable();
    void OnDisable();
    void Submit(View& view) override;
    void TransformMoved() override { placed_ = false; }
    const Mesh* FindMesh() const;

    mutable Ref<MeshFilter> filter_;

    // The bounds in the world hold until the object moves or its mesh changes.
    mutable Bounds bounds_;
    mutable bool placed_ = false;
    mutable int64_t meshId_ = 0;
    mutable int meshRevision_ = 0;
};

}  // namespace orvenfold
