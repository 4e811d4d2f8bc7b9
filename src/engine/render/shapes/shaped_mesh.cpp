/*
 * Joins the triangles of several shapes into one indexed mesh. For each shape MeshBuilder builds
 * the facets, prepares a Smoother and the height range from them, then gives each corner a normal
 * and a colour and merges equal corners into vertices. Smoothing and the colour gradient stay
 * within one shape, while the vertex index spans them all. Finish hands over the lists and must
 * come last.
 */
#include "engine/render/shapes/shaped_mesh.h"

#include <bit>

#include "engine/math/random.h"
#include "engine/render/mesh.h"

namespace orvenfold {
namespace {

// Compared with the dot product of unit normals. An 8-sided cylinder bends 45 degrees at each
// side, cosine 0.71, and is shaded round; its rim bends 90 degrees, cosine 0, and stays sharp.
constexpr float creaseCosine = 0.45f;  // a smooth shape keeps the edges that bend by more than about 63 degrees

/// Finds the faces that meet at a point, to shade across their edges.
class Smoother {
public:
    explicit Smoother(const Facets& facets) {
        for (const Facet& facet : facets) {
            const Vector3 normal = NormalOf(facet);
            for (int i = 0; i < 3; ++i) {
                const Vector3 at = facet.corners[i].position;
                // Weighting by the angle at the corner makes the result independent of how a flat
                // side is cut: two triangles of 45 degrees count as much as one of 90.
                const float angle =
                    Vector3::Angle(facet.corners[(i + 1) % 3].position - at, facet.corners[(i + 2) % 3].position - at);
                faces_[KeyOf(at)].push_back({normal, angle});
            }
        }
    }

    Vector3 NormalAt(Vector3 point, Vector3 faceNormal) const {
        Vector3 sum;
        // The point must be a corner of the facets given to the constructor; `at` throws for a
        // place it has no faces for.
        for (const Face& face : faces_.at(KeyOf(point))) {
            // The face itself passes, with a dot product of 1. The reversed twin in a two-sided
            // shape gives -1 and is left out; otherwise the two would cancel.
            if (Vector3::Dot(face.normal, faceNormal) > creaseCosine) sum += face.normal * face.angle;
        }
        return sum.normalized();
    }

    /// Scaled up first, since a tiny face's normal would count as having no direction.
    static Vector3 NormalOf(const Facet& facet) { return (facet.areaNormal() * 1e6f).normalized(); }

private:
    struct Face {
        Vector3 normal;
        float angle;
    };
    using Key = std::array<int, 3>;

    // Rounds to a hundredth of a millimetre, so corners that turning or mirroring left a hair
    // apart still meet.
    static Key KeyOf(Vector3 point) {
        return {Mathf::RoundToInt(point.x * 1e5f), Mathf::RoundToInt(point.y * 1e5f),
                Mathf::RoundToInt(point.z * 1e5f)};
    }

    std::map<Key, std::vector<Face>> faces_;
};

/// The lowest and the highest y.
Vector2 HeightRange(const Facets& facets) {
    // Starts inside out, so the first corner sets both ends.
    Vector2 range(Mathf::Infinity, Mathf::NegativeInfinity);
    for (const Facet& facet : facets) {
        for (const Corner& corner : facet.corners) {
            range = {Mathf::Min(range.x, corner.position.y), Mathf::Max(range.y, corner.position.y)};
        }
    }
    return range;
}

class MeshBuilder {
public:
    void Add(const MeshShape& shape) {
        const Facets facets = shape.Build();
        const Smoother smoother(facets);
        const Vector2 heights = HeightRange(facets);
        // One draw for each facet, in order, so the same seed gives the same mottling. A mottle of
        // 0.2 gives shades from 0.8 to 1.2.
        RandomGenerator random(shape.seed);
        for (const Facet& facet : facets) {
            const Vector3 flat = Smoother::NormalOf(facet);
            const float shade = 1 + random.Range(-shape.mottle, shape.mottle);
            for (const Corner& corner : facet.corners) {
                // The heights cover the finished shape with its copies, so the gradient runs once
                // over them all, not once for each.
                const float rise = Mathf::InverseLerp(heights.x, heights.y, corner.position.y);
                const Color color = Color::Lerp(shape.color, shape.topColor.value_or(shape.color), rise);
                AddCorner(corner, shape.smooth ? smoother.NormalAt(corner.position, flat) : flat,
                          (color * shade).WithAlpha(color.a));
            }
        }
    }

    // Moves the lists out, so the builder is spent afterwards.
    Ref<Mesh> Finish() {
        Ref<Mesh> mesh = New<Mesh>();
        mesh->SetVertices(std::move(vertices_));
        mesh->SetNormals(std::move(normals_));
        mesh->SetUv(std::move(uv_));
        mesh->SetColors32(std::move(colors_));
        mesh->SetTriangles(std::move(triangles_));
        return mesh;
    }

private:
    /// Corners that are alike in everything become one vertex.
    void AddCorner(const Corner& corner, Vector3 normal, Color32 color) {
        // Colour, then position, normal and texture coordinates, each rounded to its own step. A
        // flat cube keeps 24 vertices for its 8 corners, since three normals meet at each.
        std::array<int, 9> key{std::bit_cast<int>(color)};
        for (int axis = 0; axis < 3; ++axis) {
            key[1 + axis] = Mathf::RoundToInt(corner.position[axis] * 1e5f);
            key[4 + axis] = Mathf::RoundToInt(normal[axis] * 1e3f);
            if (axis < 2) key[7 + axis] = Mathf::RoundToInt(corner.uv[axis] * 1e4f);
        }
        // The current count is the index the new vertex will get; for a known key the stored index
        // stays. The four lists below must grow together to keep that true.
        const auto [entry, isNew] = indices_.try_emplace(key, vertices_.size());
        triangles_.Add(entry->second);
        if (!isNew) return;
        vertices_.Add(corner.position);
        normals_.Add(normal);
        uv_.Add(corner.uv);
        colors_.Add(color);
    }

    List<Vector3> vertices_, normals_;
    List<Vector2> uv_;
    List<Color32> colors_;
    List<int> triangles_;
    std::map<std::array<int, 9>, int> indices_;
};

}  // namespace

Ref<Mesh> BuildMesh(const List<MeshShape>& shapes) {
    MeshBuilder builder;
    for (const MeshShape& shape : shapes) builder.Add(shape);
    return builder.Finish();
}

}  // namespace orvenfold
