/*
 * Builds meshes from short YAML shape descriptions and judges them by geometry instead of by
 * vertex lists. A signed volume shows whether a surface is closed and faces outward, and bounds
 * show its size. Other tests cover colours, the ready-made primitives with their colliders, and
 * the placeholder that a faulty file leaves.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes/primitives.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class ShapesTest : public EngineTest {
protected:
    Ref<Mesh> Read(std::string_view yaml) {
        // Assets are shared by name, so each text gets a file name of its own. Under a reused
        // name, a mesh that is still held could come back instead of the new one.
        const std::string name = Format("meshes/test{}", ++files_);
        WriteContent(name + ".yaml", yaml);
        return Resources::Load<Mesh>(name);
    }

private:
    int files_ = 0;
};

/// Right only for a closed surface, and positive only when it faces outward.
float VolumeOf(const Mesh& mesh, Vector3 about = {}) {
    const List<int> indices = mesh.triangles();
    float volume = 0;
    for (int i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices()[indices[i + k]] - about; };
        // Each triangle forms a tetrahedron with `about`, whose signed volume is a · (b × c) / 6.
        // On a closed surface the parts outside the solid cancel, so the choice of `about` does
        // not matter. With a gap the result depends on it.
        volume += Vector3::Dot(corner(0), Vector3::Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ShapesTest, SolidsAreClosedAndFaceOutward) {
    constexpr float pi = Mathf::PI;
    // A negative size must still give +6, so its faces may not turn inward. A taper of 0 makes a
    // pyramid, a third of the cube. The mirrored unit box repeated three times around gives 1 * 2
    // * 3 = 6. The torus has a tube of radius 0.5 on a ring of radius 1.5, and the lathe outline
    // makes two cones of volume pi / 3.
    const std::pair<std::string_view, float> cases[] = {
        {"box: {size: [1, 2, 3]}", 6},
        {"box: {size: [-1, 2, 3]}", 6},
        {"box: {taper: 0}", 1 / 3.0f},
        {"box: {position: [2, 0, 0], rotation: [10, 20, 30], mirror: true, around: 3}", 6},
        {"sphere: {sides: 64}", pi / 6},
        {"icosphere: {detail: 4}", pi / 6},
        {"cylinder: {sides: 64}", pi / 4},
        {"cone: {sides: 64}", pi / 12},
        {"capsule: {size: [1, 3, 1], sides: 64}", pi / 2 + pi / 6},
        {"torus: {size: [4, 1, 4], sides: 64}", 2 * pi * 1.5f * pi / 4},
        {"lathe: {outline: [[0, 0], [1, 1], [0, 2]], sides: 64}", 2 * pi / 3},
    };
    for (const auto& [yaml, volume] : cases) {
        // Measured from a point off the centre, so that a gap would show. The 1.2% allows for flat
        // facets standing in for curves.
        EXPECT_NEAR(VolumeOf(*Read(yaml), {3, 4, 5}), volume, volume * 0.012f) << yaml;
    }
}

TEST_F(ShapesTest, JitterMovesCornersWithoutTearingTheSurface) {
    for (const std::string_view kind : {"box", "sphere", "icosphere", "torus"}) {
        const Ref<Mesh> rough = Read(Format("{}: {{jitter: 0.1}}", kind));
        EXPECT_NE(rough->bounds(), Read(Format("{}: {{}}", kind))->bounds()) << kind;
        // Equal volumes from two distant points mean that corners meeting at one place moved
        // together. The differing bounds show that they moved at all.
        EXPECT_NEAR(VolumeOf(*rough), VolumeOf(*rough, {9, -7, 8}), 1e-3f) << kind;
    }
}

TEST_F(ShapesTest, ShapesKeepTheirOwnColoursInAMeshSpelledInAScene) {
    AddObjects(R"(
        - name: Post
          components:
            - MeshFilter:
                mesh:
                  shapes:
                    - box: {position: [5, 0, 0], color: [1, 0, 0]}
                    - box: {color: [0, 0, 0], topColor: [0, 0, 1]}
    )");
    const Ref<Mesh> mesh = At<MeshFilter>("Post")->sharedMesh();
    // Faces do not share vertices, since each needs its own normals: 2 boxes * 6 faces * 4 corners
    // = 48.
    ASSERT_EQ(mesh->vertexCount(), 48);
    for (int i = 0; i < mesh->vertexCount(); ++i) {
        const Vector3 at = mesh->vertices()[i];
        // The first box spans x from 4.5 to 5.5, so `x > 4` picks it out. The second is centred on
        // the origin, with its black bottom below 0 and its blue top above.
        EXPECT_EQ(mesh->colors()[i], at.x > 4 ? Color::red : at.y > 0 ? Color::blue : Color::black);
    }
}

TEST_F(ShapesTest, PrimitivesHaveTheirSizesAndColliders) {
    const std::pair<PrimitiveType, Vector3> cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},  {PrimitiveType::Capsule, {1, 2, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const auto& [type, size] : cases) {
        const Ref<GameObject> object = CreatePrimitive(type);
        EXPECT_THAT(object->GetComponent<Renderer>()->bounds().size(), IsNear(size)) << object->name();
        EXPECT_TRUE(object->GetComponent<Collider>()) << object->name();
    }
    EXPECT_EQ(PrimitiveMesh(PrimitiveType::Quad)->normals()[0], Vector3::back);
    const Ref<Mesh> sphere = Resources::Load<Mesh>("sphere");
    for (int i = 0; i < sphere->vertexCount(); ++i) {
        // The sphere's radius is 0.5, so doubling a vertex gives its outward unit normal.
        EXPECT_THAT(sphere->normals()[i], IsNear(sphere->vertices()[i] * 2, 0.02f));
    }
}

TEST_F(ShapesTest, AFaultyFileIsNamedAndGivesAPlaceholder) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"cylindre: {}", "did you mean 'cylinder'"},
        {"cone: {sides: 2}", "sides: must be from 3 to 128"},
        {"lathe: {}", "needs an outline"},
        {"triangles: {points: [[0, 0, 0]]}", "three to each"},
    };
    for (const auto& [yaml, message] : cases) {
        // Loading still yields a mesh that has vertices, coloured magenta, so whoever uses it need
        // not handle null. The error is taken in each round, before the next faulty file is read.
        EXPECT_EQ(Read(yaml)->colors()[0], Color::magenta);
        ExpectError(message);
    }
}

}  // namespace
}  // namespace orvenfold
