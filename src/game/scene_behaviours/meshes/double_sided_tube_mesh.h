#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Mesh;

/// A tube that hangs from its origin along -y. Without segments its vertices are not numbers.
struct TubeShape {
    float topRadius = 0, bottomRadius = 0, height = 0;
    int radialSegments = 0, heightSegments = 0;

    RECORD(TubeShape, topRadius, bottomRadius, height, radialSegments, heightSegments)
};

/// An open cylinder or cone that is seen from outside and from inside. It overwrites the filter's shared mesh, so every
/// object that has that mesh shows the tube.
class DoubleSidedTubeMesh : public MonoBehaviour {
public:
    TubeShape shape;

    // Changes show at the next `buildTube`.
    float topRadius() const { return shape.topRadius; }
    float bottomRadius() const { return shape.bottomRadius; }
    float height() const { return shape.height; }
    int radialSegments() const { return shape.radialSegments; }
    int heightSegments() const { return shape.heightSegments; }
    void SetTopRadius(float radius) { shape.topRadius = radius; }
    void SetBottomRadius(float radius) { shape.bottomRadius = radius; }
    void SetHeight(float metres) { shape.height = metres; }
    void SetRadialSegments(int count) { shape.radialSegments = count; }
    void SetHeightSegments(int count) { shape.heightSegments = count; }

    void buildTube();
    Ref<Mesh> buildTubeSide(bool inward) const;
    /// Gives a mesh the tangents that follow from its triangles, normals and first texture coordinates.
    static void calculateTangents(Mesh& mesh);

    REFLECT(DoubleSidedTubeMesh, MonoBehaviour, shape, buildTube, SetTopRadius, SetBottomRadius, SetHeight,
            SetRadialSegments, SetHeightSegments)

private:
    void Start() { buildTube(); }
};

}  // namespace orvenfold
