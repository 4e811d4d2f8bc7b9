#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/terrain/drawing/ground_material.h"
#include "engine/terrain/drawing/terrain_view.h"

namespace orvenfold {

/// Cuts the ground into just the triangles that each view needs.
///
/// The square is two right triangles, and any triangle can be halved at the middle of its long side. Each such middle
/// knows an error and a sphere that take in those of all the middles that depend on it. So whenever a triangle is
/// halved its neighbour is too, and the mesh has no cracks (Lindstrom and Pascucci, 2001).
class GroundMesh {
public:
    explicit GroundMesh(const TerrainData& data);

    /// `plain` is for the ground beyond the terrain's basemap distance. With `splats`, textured ground is drawn with
    /// its materials for the layers that lie on it instead of with `textured`.
    void Submit(const TerrainView& seen, GroundMaterial* splats, const Material& textured, const Material& plain);
    /// Of the last view.
    int triangleCount() const;

private:
    struct Sample {
        int x, z;
    };

    struct Middle {
        float error = 0;  // metres that the true ground may stray from the triangles that meet here unhalved
        float radius = 0;
    };

    /// The triangles that are drawn alike. Far ground is much cheaper without shadows and textures, ground that no
    /// point light reaches without the lights, ground away from the eye is left out of the near shadow cascade, and
    /// ground out of sight is drawn for its shadow only.
    struct Band {
        Ref<Mesh> mesh = New<Mesh>();
        List<Vector3> vertices;
        List<int> triangles;
    };
    // The bits of a band's key; the layers that lie on its ground follow them.
    static constexpr int shadowedBand = 1, texturedBand = 2, pointLitBand = 4, nearShadowBand = 8, unseenBand = 16;
    static constexpr int layersShift = 5;

    void Measure(Sample at, Sample toEnd, std::initializer_list<Sample> toDependants);
    /// Draws that differ in their layers only are worth keeping apart when they are large.
    void JoinSmallBands();
    /// `inSight` is whether the larger triangle that this one was cut from is wholly in sight, as then this one is.
    void Cut(const TerrainView& seen, Sample apex, Sample left, Sample right, bool inSight = false);
    bool NeedsHalving(const TerrainView& seen, Sample middle, Sample end) const;
    /// `inSight` is true when the triangle is known to be in sight.
    void Emit(const TerrainView& seen, const std::array<Sample, 3>& corners, const Bounds& box, bool inSight);
    void HangSkirt(const TerrainView& seen, Band& band, Sample from, Sample to, const Bounds& box);
    /// How far below a triangle's box the skirts that hang from its borders reach.
    static Vector3 SkirtDrop(const TerrainView& seen, const Bounds& box);
    int VertexIn(Band& band, Sample sample);

    int IndexOf(Sample sample) const { return sample.z * (cells_ + 1) + sample.x; }
    Vector3 PlaceOf(Sample sample) const {
        return Vector3::Scale(Vector3(sample.x, heights_[IndexOf(sample)], sample.z), scale_);
    }

    int cells_;
    Vector3 scale_;
    std::span<const float> heights_;
    std::vector<Middle> middles_;
    std::vector<int> slots_;     // where in a band each sample was last put, so that triangles can share it
    std::map<int, Band> bands_;  // by key
    GroundMaterial* splats_ = nullptr;
};

}  // namespace orvenfold
