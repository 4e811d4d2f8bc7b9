#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/lightning/bolts/bolt_segment_group.h"

namespace orvenfold {

/// How the shader is to draw one segment.
struct BoltQuadStyle {
    Color32 color;
    float halfWidth = 0;  // metres
    Vector2 glow;         // width multiplier and intensity
    Vector2 fadeIn;       // from and until, in seconds since the scene was loaded
    Vector2 fadeOut;      // likewise
};

/// Collects the segments of one mesh. Each is a quad whose corners lie on its two ends, until the shader widens it.
class BoltMeshBuilder : public MonoBehaviour {
public:
    using Required = Classes<MeshFilter, MeshRenderer>;

    /// The first segment of a chain.
    void AddSegment(const BoltSegment& segment, const BoltQuadStyle& style);
    /// A segment that meets the previous one without a gap.
    void AddJoinedSegment(const BoltSegment& segment, const BoltQuadStyle& style);
    bool CanAdd(int segmentCount) const { return vertices.size() + 4 * segmentCount < vertexLimit; }

    /// Shows what has been added, if anything has.
    void ApplyMesh();
    /// Empties and hides it.
    void ResetBuilder();

    Ref<Material> BuilderMaterial() const { return meshRenderer->sharedMaterial(); }
    void SetBuilderMaterial(const Ref<Material>& material) { meshRenderer->SetSharedMaterial(material); }
    const Ref<MeshRenderer>& BuilderRenderer() const { return meshRenderer; }

    REFLECT(BoltMeshBuilder, MonoBehaviour, indices, vertices, tangents, colors, normals, uv, uv2, uv3, uv4, boundsMin,
            boundsMax, mesh, meshRenderer, ApplyMesh, ResetBuilder)

private:
    static constexpr int vertexLimit = 65000;
    static constexpr Vector3 farthest = Vector3::one * std::numeric_limits<float>::max();

    void Awake();
    void Track(Vector3 point);

    List<int> indices;
    List<Vector3> vertices;
    List<Vector4> tangents;  // the direction to widen across, and the signed half width
    List<Color32> colors;
    List<Vector3> normals;  // the whole segment, from start to end
    List<Vector2> uv, uv2, uv3, uv4;
    Vector3 boundsMin = farthest, boundsMax = -farthest;
    Ref<Mesh> mesh;
    Ref<MeshRenderer> meshRenderer;
};

}  // namespace orvenfold
