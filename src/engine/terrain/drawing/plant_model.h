#pragma once

#include <array>
#include <vector>

#include "engine/terrain/drawing/terrain_view.h"

namespace orvenfold {

/// Where and how one copy of a plant stands.
struct PlantPose {
    Vector3 position;
    Vector3 right, up, forward;  // its axes, as long as its scale
    Color tint = Color::white;
    std::optional<Vector3> normal;  // lights all of it as one surface
    float fade = 0;                 // how far it has gone over from one model to another in its place, 0 to 1

    /// Upright, turned by `yaw` radians, and leaning by so many metres for each metre of height.
    static PlantPose Standing(Vector3 position, float yaw, float width, float height, Vector2 lean);
};

/// What reaches one copy of a plant, and how far it reaches, beyond its pose.
struct PlantReach {
    bool pointLit = true;    ///< False when no point light reaches it.
    bool nearShadow = true;  ///< False when its shadow, if it casts one, is not in the cascade near the eye.
    bool inView = true;      ///< False when only its shadow is drawn.
};

/// The triangles of one kind of tree or grass, and the copies of them that the present view needs. Copies that are
/// drawn alike are merged into one mesh for each material, since a draw for each would cost more than its triangles do.
class PlantModel {
public:
    struct Part {
        Ref<Mesh> mesh;  // one sub-mesh, with normals, colours and texture coordinates
        Ref<Material> material;
    };

    /// The meshes of a prefab, about its root's position. One that is not alive gives an empty model.
    explicit PlantModel(const Ref<GameObject>& prefab);
    /// An upright square of side 1 that stands on the origin and faces -z.
    explicit PlantModel(const Ref<Material>& material);

    const std::vector<Part>& parts() const { return parts_; }
    const Bounds& bounds() const { return bounds_; }
    int triangleCount() const { return triangleCount_; }

    void AddCopy(const PlantPose& pose, PlantReach reach = {}) {
        batches_[(pose.fade > 0 ? fadingBatch : 0) | (reach.pointLit ? 0 : unlitBatch) |
                 (reach.nearShadow ? 0 : farBatch) | (reach.inView ? 0 : unseenBatch)]
            .copies.push_back(pose);
    }
    /// Draws the copies and forgets them. Those that fade are drawn apart, and dissolve `fading`'s way by their fade.
    void Submit(const TerrainView& seen, bool castShadows, bool receiveShadows, Dissolve fading = Dissolve::None);

private:
    struct Batch {
        std::vector<PlantPose> copies;
        std::vector<Ref<Mesh>> merged;  // for each part
    };
    static constexpr int fadingBatch = 1, unlitBatch = 2, farBatch = 4, unseenBatch = 8;  // the bits of a batch's index

    void AddPart(Ref<Mesh> mesh, Ref<Material> material);

    std::vector<Part> parts_;
    Bounds bounds_;
    int triangleCount_ = 0;
    std::array<Batch, 16> batches_;
};

}  // namespace orvenfold
