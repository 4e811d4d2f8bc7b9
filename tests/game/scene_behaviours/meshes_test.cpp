/*
 * Builds small scenes around the mesh behaviours and checks the geometry they leave: positions,
 * winding, normals, texture coordinates and sub-meshes. Many tests have the fixture restart the
 * engine, make one object and run a frame, then change its settings and read the mesh again. When
 * a change shows differs: the box's setters rebuild at once, the fan and the rings wait for a
 * frame, and the tube waits for an explicit build. The bending tests use a hand-made strip instead
 * and follow it along a path of nodes.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/scene_behaviours/appearance/alpha_channel_packer.h"
#include "game/scene_behaviours/meshes/bending/mesh_bend_path.h"
#include "game/scene_behaviours/meshes/bending/mesh_bender.h"
#include "game/scene_behaviours/meshes/box/scaled_uv_box_mesh.h"
#include "game/scene_behaviours/meshes/curve_vertex_animators.h"
#include "game/scene_behaviours/meshes/double_sided_tube_mesh.h"
#include "game/scene_behaviours/meshes/mesh_merging.h"
#include "game/scene_behaviours/meshes/radial_animators.h"
#include "game/scene_behaviours/meshes/radial_fan_mesh.h"
#include "game/scene_behaviours/meshes/sector_mesh_builder.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

class Meshes : public EngineTest {
protected:
    /// Starts afresh with one object, "Shape", that has these keys, and gives its mesh after a frame.
    Ref<Mesh> Build(std::string_view keys) {
        Restart();
        AddObjects(Format("- {{name: Shape, {}}}", keys));
        RunFrames();
        return Shown();
    }
    // Reads the filter anew on every call, because a behaviour may put another mesh there, as the
    // bender does when it is switched off or on.
    Ref<Mesh> Shown() { return At<MeshFilter>("Shape")->sharedMesh(); }
};

// Takes the direction from the order of the corners, not from the stored normals, so a triangle
// wound backwards gives the opposite vector.
Vector3 Facing(const Mesh& mesh, int triangle) {
    const List<int> indices = mesh.triangles();
    const auto corner = [&](int i) { return mesh.vertices()[indices[3 * triangle + i]]; };
    return Vector3::Cross(corner(1) - corner(0), corner(2) - corner(0)).normalized();
}

// A corner's normal must lie within about 26 degrees of its triangle's facing, as the cosine must
// exceed 0.9. That leaves room for smooth normals that lean off a flat facet, as on the tube, yet
// fails a triangle wound backwards.
void ExpectWoundLikeItsNormals(const Mesh& mesh) {
    EXPECT_EQ(mesh.fault(), "");
    const List<int> indices = mesh.triangles();
    for (int i = 0; i < indices.size(); ++i)
        EXPECT_GT(Vector3::Dot(Facing(mesh, i / 3), mesh.normals()[indices[i]]), 0.9f);
}

// Three faces of a box meet at one corner position, so the normal picks the face that is meant.
// Without a match it throws, which ends the test rather than returning a made-up coordinate.
Vector2 UvAt(const Mesh& mesh, Vector3 corner, Vector3 normal) {
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        if (mesh.vertices()[i] == corner && mesh.normals()[i] == normal) return mesh.uv()[i];
    }
    throw ScriptError("no such corner");
}

TEST_F(Meshes, AnEmptyBoxBecomesACubeAndThenKeepsItsTextureSize) {
    const Ref<Mesh> mesh = Build("scale: [4, 1, 2], components: [MeshFilter, MeshRenderer, ScaledUvBoxMesh]");
    const Ref<ScaledUvBoxMesh> box = At<ScaledUvBoxMesh>("Shape");
    const Vector3 corner = Vector3::one * 0.5f;
    EXPECT_EQ(mesh->bounds(), Bounds(Vector3::zero, Vector3::one));
    ExpectWoundLikeItsNormals(*mesh);
    EXPECT_THAT(UvAt(*mesh, corner, Vector3::forward), IsNear(Vector2(4, 1)));
    EXPECT_THAT(UvAt(*mesh, corner, Vector3::up), IsNear(Vector2(2, 4)));

    // The rebuild lays coordinates out from the centre of the box, so the forward corner gives 0.5
    // * 4 and 0.5 * 1, or (2, 0.5). On the upper face the corner is (1, 2) before the turn, and 90
    // degrees takes (x, y) to (-y, x), hence (-2, 1).
    box->SetUpRotation(90);
    EXPECT_THAT(UvAt(*mesh, corner, Vector3::forward), IsNear(Vector2(2, 0.5f)));
    EXPECT_THAT(UvAt(*mesh, corner, Vector3::right), IsNear(Vector2(1, 0.5f)));
    EXPECT_THAT(UvAt(*mesh, corner, Vector3::up), IsNear(Vector2(-2, 1)));

    // With both uniform flags on, the upper face's tile size and offset serve the forward face as
    // well: (2, 0.5) / 2 + (10, 20) is (11, 20.25). The SetUpSubMesh call after these assignments
    // brings them into the mesh.
    box->uniformTileSize = box->uniformOffset = true;
    box->upTileSize = {2, 2};
    box->upOffset = {10, 20};
    box->SetUpSubMesh(2);
    EXPECT_THAT(UvAt(*mesh, corner, Vector3::forward), IsNear(Vector2(11, 20.25f)));
    EXPECT_EQ(mesh->vertexCount(), 24);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 30);
    EXPECT_TRUE(mesh->GetTriangles(1).empty());
    EXPECT_THAT(mesh->GetTriangles(2), ElementsAre(20, 21, 22, 20, 22, 23));
    ExpectWoundLikeItsNormals(*mesh);

    At("Shape")->SendMessage("SetUpTileSize", Vector2(4, 4));
    EXPECT_THAT(UvAt(*mesh, corner, Vector3::forward), IsNear(Vector2(10.5f, 20.125f)));
}

TEST_F(Meshes, EachFaceSetterRetexturesItsOwnFaceAtOnce) {
    const Ref<Mesh> mesh = Build("scale: [4, 1, 2], components: [MeshFilter, MeshRenderer, ScaledUvBoxMesh]");
    At<ScaledUvBoxMesh>("Shape")->rebuildMesh();  // from the built cube to the planar layout
    const Ref<GameObject> box = At("Shape");
    const Vector3 corner = Vector3::one * 0.5f;
    const struct {
        const char* name;
        Vector3 corner, normal;
        Vector2 planar;  // of that corner, with the box's scale
    } faces[] = {
        {"Up", corner, Vector3::up, {1, 2}},
        {"Down", -corner, Vector3::down, {-1, -2}},
        {"Left", -corner, Vector3::left, {-1, -0.5f}},
        {"Right", corner, Vector3::right, {1, 0.5f}},
        {"Forward", corner, Vector3::forward, {2, 0.5f}},
        {"Back", -corner, Vector3::back, {-2, -0.5f}},
    };
    const struct {
        const char* setting;
        Value value, original;
        std::function<Vector2(Vector2)> layout;
    } settings[] = {
        {"TileSize", Vector2(2, 4), Vector2(1, 1), [](Vector2 p) { return Vector2(p.x / 2, p.y / 4); }},
        {"Offset", Vector2(1, 2), Vector2(0, 0), [](Vector2 p) { return p + Vector2(1, 2); }},
        {"Rotation", 90.0f, 0.0f, [](Vector2 p) { return Vector2(-p.y, p.x); }},
    };
    for (int i = 0; i < 6; ++i) {
        const auto& face = faces[i];
        const auto& neighbour = faces[(i + 1) % 6];
        for (const auto& [setting, value, original, layout] : settings) {
            SCOPED_TRACE(Format("Set{}{}", face.name, setting));
            box->SendMessage(Format("Set{}{}", face.name, setting), value);
            EXPECT_THAT(UvAt(*mesh, face.corner, face.normal), IsNear(layout(face.planar)));
            EXPECT_THAT(UvAt(*mesh, neighbour.corner, neighbour.normal), IsNear(neighbour.planar));
            box->SendMessage(Format("Set{}{}", face.name, setting), original);
        }
        box->SendMessage(Format("Set{}SubMesh", face.name), 2);
        const List<int> moved = mesh->GetTriangles(2);
        ASSERT_EQ(moved.size(), 6) << face.name;
        for (const int vertex : moved) EXPECT_EQ(mesh->normals()[vertex], face.normal) << face.name;
        EXPECT_EQ(mesh->GetTriangles(0).size(), 30);
        box->SendMessage(Format("Set{}SubMesh", face.name), 0);
    }
}

TEST_F(Meshes, ABoxSplitsSharedVerticesAndRefusesWhatIsNoBox) {
    Build("components: [MeshFilter: {mesh: sphere}, MeshRenderer, ScaledUvBoxMesh: {enabled: false}]");
    const Ref<ScaledUvBoxMesh> box = At<ScaledUvBoxMesh>("Shape");
    const Ref<Mesh> ball = At<MeshFilter>("Shape")->mesh();
    const int shared = ball->vertexCount();
    // Colours and a second texture set laid on the shared vertices cannot follow them apart; kept, they would leave a
    // mesh that cannot be drawn.
    ball->SetColors32(List<Color32>(shared, Color32(255, 0, 0, 255)));
    ball->SetUv2(ball->uv());
    box->rebuildMesh();
    const int split = ball->vertexCount();
    EXPECT_GT(split, shared);
    EXPECT_EQ(ball->fault(), "");
    EXPECT_TRUE(ball->colors32().empty());
    EXPECT_TRUE(ball->uv2().empty());
    box->rebuildMesh();
    EXPECT_EQ(ball->vertexCount(), split);
    // (-1, 0, 1) lies evenly between Left and Forward and goes to Left; a direction of no length
    // goes to Up.
    EXPECT_EQ(ScaledUvBoxMesh::faceOfDirection({-1, 0, 1}), BoxFace::Left);
    EXPECT_EQ(ScaledUvBoxMesh::faceOfDirection({}), BoxFace::Up);

    const struct {
        List<Vector3> vertices, normals;
        const char* error;
    } refused[] = {
        {ball->vertices(), {}, "0 normals"},
        {{Vector3::zero, Vector3::up}, {Vector3::up, Vector3::up}, "2 vertices"},
    };
    for (const auto& [vertices, normals, error] : refused) {
        ball->SetVertices(vertices);
        ball->SetNormals(normals);
        const int revision = ball->revision();
        box->rebuildMesh();
        ExpectError(error);
        EXPECT_EQ(ball->revision(), revision) << error;
    }

    AddObjects("- {name: Bare, components: [MeshRenderer, ScaledUvBoxMesh]}");
    RunFrames();
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(Meshes, AWatchingBoxRebuildsOnlyWhileItIsStretched) {
    const Ref<Mesh> mesh = Build("components: [MeshFilter, MeshRenderer, ScaleWatchingBoxMesh]");
    const int revision = mesh->revision();
    RunFrames(3);
    EXPECT_EQ(mesh->revision(), revision);

    At("Shape")->AddComponent<ScaleOscillator>();
    // Two frames of 0.25 s move the scale by 0.5, so it climbs from 1 to 2, falls back to 1 and
    // turns again. The steps are exact in binary, which lets the scales be compared without a
    // tolerance.
    for (const float scale : {1.5f, 2.0f, 1.5f, 1.0f, 1.5f}) {
        RunFrames(2, 0.25f);
        EXPECT_EQ(At<Transform>("Shape")->localScale().x, scale);
    }
    // A frame of no length lets the box catch up with the last scale while the scale itself stays
    // put. The corner is then 0.5 * 1.5 = 0.75 across and 0.5 up.
    RunFrames(1, 0);
    EXPECT_THAT(UvAt(*mesh, Vector3::one * 0.5f, Vector3::forward), IsNear(Vector2(0.75f, 0.5f)));

    // Starting at its top, it aims where it already is and never moves.
    AddObjects("- {name: Still, scale: [2, 1, 1], components: [ScaleOscillator]}");
    RunFrames(4, 0.25f);
    EXPECT_EQ(At<Transform>("Still")->localScale().x, 2);
}

// A face may name any sub-mesh; one below the first, or a count past the top, is the runtime's error.
TEST_F(Meshes, ABoxSubMeshOutOfRangeIsAnErrorThatLeavesTheMesh) {
    const Ref<Mesh> mesh = Build("components: [MeshFilter, MeshRenderer, ScaledUvBoxMesh]");
    const Ref<ScaledUvBoxMesh> box = At<ScaledUvBoxMesh>("Shape");
    const int revision = mesh->revision();
    EXPECT_THROW(box->SetUpSubMesh(-1), IndexError);
    // Sub-mesh n needs n + 1 sub-meshes, and for the largest int that count is one more than an
    // int can hold.
    EXPECT_THROW(box->SetUpSubMesh(std::numeric_limits<int>::max()), ArgumentError);
    EXPECT_EQ(mesh->revision(), revision);
}

TEST_F(Meshes, AFanFacesBackFitsItsBoundsAndFollowsItsSettings) {
    const Ref<Mesh> mesh = Build("components: [RadialFanMesh]");
    // One centre vertex and one rim vertex for each of the 16 segments. The rim starts at the top
    // and runs towards +x in steps of 22.5 degrees, so vertex 5 is a quarter turn on, at (50, 0,
    // 0).
    EXPECT_EQ(mesh->vertexCount(), 17);
    EXPECT_THAT(mesh->vertices()[1], IsNear(0, 50, 0));
    EXPECT_THAT(mesh->vertices()[5], IsNear(50, 0, 0));
    EXPECT_THAT(mesh->bounds().size(), IsNear(100, 100, 0.1f));
    for (int i = 0; i < 16; ++i) EXPECT_THAT(Facing(*mesh, i), IsNear(Vector3::back));

    At<RadialFanMesh>("Shape")->segments = 2;
    RunFrames(2);
    // Two segments enclose no area, so the fan is built with three: centre 0 and rim 1 to 3, the
    // last triangle closing back to vertex 1.
    ExpectWarning("3 segments");
    EXPECT_THAT(mesh->triangles(), ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 1));
    const int revision = mesh->revision();
    RunFrames();
    EXPECT_EQ(mesh->revision(), revision);
}

TEST_F(Meshes, AnimatorsWriteTheFansAndRingsSettings) {
    Build("components: [RadialFanMesh, SinePulseWriter: {fan: .}, SinePulseWriter: {fan: ., pulseSegments: true}]");
    const Ref<RadialFanMesh> fan = At<RadialFanMesh>("Shape");
    EXPECT_EQ(fan->segments, 3);
    RunSeconds(2);
    EXPECT_NEAR(fan->radius, 50 * std::sin(Time::time() / 2), 1e-3f);
    EXPECT_EQ(fan->segments, 13);

    // Each pair holds the expected startAngle and arcAngle. The writer adds half a degree, so 200
    // gives 200.5. Mirroring makes start and arc add up to 360, hence 360 - 200.5 = 159.5; with
    // sweepStart the start angle moves and the arc angle stays at 360. 379 still passes through,
    // while 379.9 has gone back to 0.
    const std::pair<const char*, Vector2> sweeps[] = {
        {"angle: 200", {0, 200.5f}},
        {"angle: 379", {0, 379.5f}},
        {"angle: 379.9", {0, 0}},
        {"angle: 200, sweepStart: true, mirror: true", {200.5f, 360}},
        {"angle: 200, mirror: true", {159.5f, 200.5f}},
        {"angle: 370, mirror: true", {-10.5f, 370.5f}},  // a whole ring
    };
    for (const auto& [settings, arc] : sweeps) {
        Build(Format("components: [MeshFilter, MeshRenderer, SectorMeshBuilder, AngleSweepWriter: {{ring: ., {}}}]",
                     settings));
        const Ref<SectorMeshBuilder> ring = At<SectorMeshBuilder>("Shape");
        EXPECT_THAT(Vector2(ring->startAngle, ring->arcAngle), IsNear(arc)) << settings;
    }
    // Reads the ring that the last row built, so the row whose arc passes 360 must stay last.
    EXPECT_TRUE(At<SectorMeshBuilder>("Shape")->closed);
}

TEST_F(Meshes, ARingRebuildsNothingWhileItsSweepHoldsPastAFullTurn) {
    const Ref<Mesh> mesh =
        Build("components: [MeshFilter, MeshRenderer, SectorMeshBuilder, AngleSweepWriter: {ring: ., angle: 361}]");
    const int revision = mesh->revision();
    RunFrames(30);
    EXPECT_EQ(mesh->revision(), revision);

    At<AngleSweepWriter>("Shape")->angle = 100;
    RunFrames(2);  // the ring, listed first, sees the write a frame later
    EXPECT_NE(mesh->revision(), revision);
}

TEST_F(Meshes, ATubeHasAnOutsideAndAnInside) {
    const Ref<Mesh> mesh = Build(R"(components: [MeshFilter, DoubleSidedTubeMesh: {shape:
        {topRadius: 1, bottomRadius: 3, height: 2, radialSegments: 8, heightSegments: 1}}])");
    // Eight segments need 9 columns, the seam being doubled, and one height segment gives 2
    // vertices a column: 18 for the outside and 18 more for the inside. Vertex 5 is the lower end
    // of column 2, a quarter turn round, with u = 2 / 8.
    EXPECT_EQ(mesh->vertexCount(), 36);
    EXPECT_EQ(mesh->triangles().size(), 96);
    EXPECT_THAT(mesh->vertices()[5], IsNear(0, -2, 3));
    EXPECT_THAT(mesh->uv()[5], IsNear(Vector2(0.25f, 0)));
    // The radius grows by 2 over a height of 2, so the side slopes at 45 degrees and the outer
    // normal is (0, 1, 1) normalised. The inner twin, 18 vertices on, has it reversed.
    EXPECT_THAT(mesh->normals()[5], IsNear(Vector3(0, 1, 1).normalized()));
    EXPECT_THAT(mesh->normals()[18 + 5], IsNear(Vector3(0, -1, -1).normalized()));
    EXPECT_THAT(mesh->tangents()[5], IsNear(Vector4(-1, 0, 0, -1), 0.2f));
    EXPECT_EQ(mesh->tangents()[18 + 5].w, 1);
    EXPECT_THAT(mesh->bounds().size(), IsNear(6, 2, 6));
    ExpectWoundLikeItsNormals(*mesh);

    const Ref<GameObject> tube = At("Shape");
    for (const auto& [setter, value] : {std::pair<const char*, Value>{"SetTopRadius", 2.0f},
                                        {"SetBottomRadius", 2.0f},
                                        {"SetHeight", 4.0f},
                                        {"SetRadialSegments", 4},
                                        {"SetHeightSegments", 2}})
        tube->SendMessage(setter, value);
    EXPECT_EQ(mesh->vertexCount(), 36);  // until the next build
    At<DoubleSidedTubeMesh>("Shape")->buildTube();
    // Now 5 columns of 3 vertices on two sides make 30. The index count stays at 96, because half
    // the segments round and twice as many up give as many quads.
    EXPECT_EQ(mesh->vertexCount(), 30);
    EXPECT_EQ(mesh->triangles().size(), 96);
    EXPECT_THAT(mesh->vertices()[5], IsNear(0, -4, 2));
    EXPECT_THAT(mesh->bounds().size(), IsNear(4, 4, 4));
}

TEST_F(Meshes, ChildrenOfOneMaterialMergeIntoTheirParentWhereTheyStood) {
    const Ref<Mesh> mesh = Build(R"(position: [10, 0, 0], components: [CombineChildrenByMaterial], children: [
        {name: A, position: [-2, 0, 0], components: [MeshFilter: {mesh: cube}, MeshRenderer]},
        {name: B, rotation: [0, 30, 0], scale: [1, 3, 2], components: [MeshFilter: {mesh: cube}, MeshRenderer]},
        {name: Hidden, components: [MeshFilter: {mesh: cube}, MeshRenderer: {enabled: false}]}])");
    EXPECT_EQ(mesh->vertexCount(), 48);
    EXPECT_EQ(mesh->triangles().size(), 72);
    EXPECT_EQ(mesh->bounds().min().x, -2.5f);
    // B is turned by 30 degrees, so normals left unturned would have a cosine of 0.87 to their
    // faces and fail the limit of 0.9.
    ExpectWoundLikeItsNormals(*mesh);
    EXPECT_TRUE(At<MeshRenderer>("Shape")->enabled());
    EXPECT_FALSE(At<MeshRenderer>("Shape/B")->enabled());
    // The children have no material slots: they drew with the default material, and so does what replaces them.
    EXPECT_EQ(At<MeshRenderer>("Shape")->sharedMaterial(), Material::Default());
}

TEST_F(Meshes, EachMaterialGetsAChildAndAnEmptySlotEndsTheMerge) {
    AddObjects(R"(
        - name: Two
          components: [MeshFilter: {mesh: quad}, MeshRenderer: {material: [{}, {}]}, CombineChildrenByMaterial]
        - name: Broken
          components: [MeshFilter: {mesh: quad}, MeshRenderer: {material: [{}, null]}, CombineChildrenByMaterial])");
    RunFrames();
    const List<Ref<Transform>> parts = At<Transform>("Two")->children();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1]->GetComponent<Renderer>()->sharedMaterial(), At<Renderer>("Two")->sharedMaterials()[1]);
    EXPECT_EQ(parts[1]->GetComponent<MeshFilter>()->sharedMesh()->triangles().size(), 6);
    ExpectError("empty material slot");
    // Broken has a good first slot, yet ends with no child at all.
    EXPECT_EQ(At<Transform>("Broken")->childCount(), 0);
}

TEST_F(Meshes, MergingFillsMissingChannelsAndTurnsTangentsLikeNormals) {
    const Ref<Mesh> plain = New<Mesh>(), rich = New<Mesh>();
    plain->SetVertices({{}});
    rich->SetVertices({{}});
    rich->SetColors({Color::red});
    rich->SetTangents({{1, 1, 0, -1}});
    const Matrix4x4 stretch = Matrix4x4::Scale({2, 1, 1});
    const Ref<Mesh> merged = MeshMergeUtility::combine({{plain, 0, {}}, {nullptr, 0, {}}, {rich, 0, stretch}}, true);
    EXPECT_THAT(merged->colors(), ElementsAre(Color::clear, Color::red));
    // Tangents go by the inverse transpose, like normals: stretching x by 2 takes (1, 1, 0) to
    // (0.5, 1, 0), which normalises like (1, 2, 0). The sign in w is unchanged. The null entry
    // adds no vertex, so rich is vertex 1.
    EXPECT_THAT(merged->tangents()[1], IsNear(Vector4(Vector3(1, 2, 0).normalized(), -1)));
    EXPECT_TRUE(MeshMergeUtility::combine({{plain, 0, {}}}, true)->colors32().empty());
}

TEST_F(Meshes, AWaveMovesOnlyTheTop) {
    // The curve used below is a straight line whose value equals its input, so a vertex's rise
    // shows directly which input it was given: the time plus an offset for its place across the
    // cube. Both animators start at -1 on the left edge; on the right the offset is 0 for one and
    // 1 for the other.
    const std::pair<const char*, float> cases[] = {{"CurveVertexAnimator: {curveSpan: 2, ", 0},
                                                   {"CurveVertexAnimatorCopy: {", 1}};
    for (const auto& [animator, rightEdge] : cases) {
        const Ref<Mesh> mesh =
            Build(Format("components: [MeshFilter: {{mesh: cube}}, {}curve: [[-5, -5], [5, 5]]}}]", animator));
        const Ref<Mesh> cube = Mesh::LoadAsset("cube");
        for (int i = 0; i < cube->vertexCount(); ++i) {
            const Vector3 rest = cube->vertices()[i];
            const float rise = rest.y < 0 ? 0 : Time::time() + (rest.x < 0 ? -1 : rightEdge);
            EXPECT_THAT(mesh->vertices()[i], IsNear(rest + Vector3::up * rise)) << animator;
        }
    }
    // A clone of a started animator chooses its own top afresh, not after its original's: in vertex order, once each.
    const Ref<GameObject> clone = Instantiate(At("Shape"));
    RunFrames();
    // Shape is still the object of the last case, so the clone carries CurveVertexAnimatorCopy.
    const List<int>& top = clone->GetComponent<CurveVertexAnimatorCopy>()->topVertices;
    EXPECT_FALSE(top.empty());
    EXPECT_EQ(std::ranges::adjacent_find(top.items(), std::greater_equal<>()), top.items().end());
    AddObjects("- {name: Bare, components: [CurveVertexAnimator]}");
    RunFrames(2);
    ExpectWarning("Bare");
}

TEST_F(Meshes, AWaveOffTheOriginAddsItsLeftEdgeAndRisesFromZero) {
    for (const char* animator : {"CurveVertexAnimator: {curveSpan: 2, ", "CurveVertexAnimatorCopy: {"}) {
        // The vertices at -0.005 count as the top although they lie below zero, while those at -1
        // and -2 stay put. The top comes out at 1 + t and 3 + t, since the wave is measured from
        // zero and not from -0.005.
        const Ref<Mesh> mesh =
            Build(Format("components: [MeshFilter: {{mesh: {{vertices: [[1, -1, 0], [1, -0.005, 0], "
                         "[3, -0.005, 0], [3, -2, 0]]}}}}, {}curve: [[-5, -5], [5, 5]]}}]",
                         animator));
        const float t = Time::time();
        EXPECT_THAT(mesh->vertices(),
                    ElementsAre(IsNear(1, -1, 0), IsNear(1, 1 + t, 0), IsNear(3, 3 + t, 0), IsNear(3, -2, 0)))
            << animator;
    }
}

TEST_F(Meshes, AlphasArePackedInGroupsOfFour) {
    List<Ref<Texture2D>> textures;
    for (uint8_t i = 0; i < 10; ++i) AlphaChannelPacker::fillTexture(*textures.Add(New<Texture2D>(2, 2)), {9, 9, 9, i});
    // Index 5 falls in the group 4 to 7, packed into red, green, blue and alpha in that order. The
    // group of index 9 has just 8 and 9, and its two spare channels are filled with 255.
    EXPECT_EQ(AlphaChannelPacker::packAlphaGroup(5, 8, textures)->GetPixels32(), List<Color32>(4, {4, 5, 6, 7}));
    EXPECT_EQ(AlphaChannelPacker::packAlphaGroup(9, 10, textures)->GetPixels32(), List<Color32>(4, {8, 9, 255, 255}));
    EXPECT_EQ(AlphaChannelPacker::packAlphaGroup(4, 8, {nullptr})->width(), 256);
    // A negative index belongs to the group before entry 0, and an empty list has no entries: four white fillers.
    const std::pair<int, List<Ref<Texture2D>>> fillersOnly[] = {{-1, textures}, {0, {}}};
    for (const auto& [index, list] : fillersOnly) {
        const Ref<Texture2D> white = AlphaChannelPacker::packAlphaGroup(index, 8, list);
        ASSERT_TRUE(white) << index;
        EXPECT_EQ(white->width(), 256);
        EXPECT_EQ(white->GetPixels32(), List<Color32>(256 * 256, {255, 255, 255, 255}));
    }
    EXPECT_FALSE(AlphaChannelPacker::packAlphaGroup(8, 8, textures));
    EXPECT_FALSE(AlphaChannelPacker::packAlphaGroup(12, 16, textures));
}

/// A strip 2 m wide and 0.5 m high up, from z = 0 to z = 4, with a bender on it.
class Bending : public Meshes {
protected:
    // The bender is added last, when the filter already holds the strip, because switching it on
    // clones the source at once. The second texture set is (1, 1) throughout, so that a fresh
    // layout, which comes out as zeros, can be told from the source's.
    Bending() {
        strip->SetVertices({{-1, 0.5f, 0}, {1, 0.5f, 0}, {-1, 0.5f, 4}, {1, 0.5f, 4}});
        strip->SetUv(List<Vector2>(4));
        strip->SetTangents(List<Vector4>(4));
        strip->SetUv2(List<Vector2>(4, {1, 1}));
        strip->SetTriangles({0, 2, 1, 1, 2, 3});
        const Ref<GameObject> object = MakeObject("Shape");
        object->AddComponent<MeshFilter>()->SetSharedMesh(strip);
        object->AddComponent<MeshCollider>();
        bender = object->AddComponent<MeshBender>();
    }
    Ref<Transform> Node(int index) const { return bender->nodes[index]->transform(); }
    Vector3 Vertex(int index) { return Shown()->vertices()[index]; }

    const Ref<Mesh> strip = New<Mesh>();
    Ref<MeshBender> bender;
};

TEST_F(Bending, AFreshPathKeepsTheShapeAndSwitchingOffGivesTheSourceBack) {
    EXPECT_EQ(Shown()->fault(), "");
    RunFrames(2);
    for (int i = 0; i < 4; ++i) EXPECT_THAT(Vertex(i), IsNear(strip->vertices()[i]));
    EXPECT_EQ(Shown()->uv2(), strip->uv2());  // a single copy is never laid out afresh
    EXPECT_THAT(bender->nodes[0]->outHandle, IsNear(0, 0, 4 * 0.333f));

    // Both clones are held here so that they can be asked afterwards whether they were destroyed.
    const Ref<Mesh> bent = Shown(), solid = At<MeshCollider>("Shape")->sharedMesh();
    bender->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Shown(), strip);
    EXPECT_EQ(At<MeshCollider>("Shape")->sharedMesh(), strip);
    EXPECT_TRUE(bent.wasDestroyed() && solid.wasDestroyed());  // not left behind by the fresh ones
    bender->SetEnabled(true);
    EXPECT_NE(Shown(), bent);  // a fresh clone each time it is switched on
    EXPECT_NE(Shown(), strip);
}

TEST_F(Bending, CopiesSpreadEvenlyAlongThePathInItsFrame) {
    bender->copies = 4;
    Node(1)->SetPosition({8, 0, 0});
    Node(1)->SetLocalScale({3, 2, 1});
    bender->nodes[1]->scaleCrossSection = true;
    bender->nodes[0]->handleMode = 2;
    bender->nodes[0]->outHandle = {6, 0, 0};
    RunFrames(3);
    EXPECT_EQ(Shown()->vertexCount(), 16);
    EXPECT_EQ(Shown()->uv2(), List<Vector2>(16));
    // The path now runs along +x, so the strip's left side at x = -1 lands at z = 1. Vertex 8
    // opens the third of four copies, half way along. Vertex 15 is at the far node and takes its
    // scale: 1 * 3 to the side gives z = -3, and 0.5 * 2 gives the height 1.
    EXPECT_THAT(Vertex(0), IsNear(0, 0.5f, 1));
    EXPECT_NEAR(Vertex(8).x, 4, 0.05f);
    EXPECT_THAT(Vertex(15), IsNear(8, 1, -3));
    EXPECT_EQ(At<MeshCollider>("Shape")->sharedMesh()->vertices(), Shown()->vertices());

    bender->uniformSpacing = false;
    bender->copies = 0;
    bender->bendAxis = MeshBender::axisX;
    RunFrames();
    EXPECT_EQ(Shown()->vertexCount(), 4);
    // Zero copies still gives one. Bent along x, the strip's right edge is its far end, at x = 8,
    // and its z of 4 becomes part of the cross-section, scaled by 3 to 12.
    EXPECT_THAT(Vertex(3), IsNear(8, 1, 12));
}

TEST_F(Bending, HandlesFollowTheirModes) {
    // The new node goes in behind node 1, which stays at (0, 0, 4) between (0, 0, 0) and (4, 0,
    // 4). Mode 0 lays both handles along the line between those neighbours, and mode 4 points each
    // at its own neighbour. Their length of 1.332 is 0.333 of the distance 4 to either one.
    bender->insertNode(1, {4, 0, 4});
    const std::tuple<int, Vector3, Vector3> cases[] = {
        {0, Vector3(-1, 0, -1).normalized() * 1.332f, Vector3(1, 0, 1).normalized() * 1.332f},
        {1, {0, 0, -1.6f}, {0, 0, 1.6f}},
        {4, {0, 0, -1.332f}, {1.332f, 0, 0}},
    };
    for (const auto& [mode, in, out] : cases) {
        bender->nodes[1]->handleMode = mode;
        RunFrames();
        EXPECT_THAT(bender->nodes[1]->inHandle, IsNear(in)) << mode;
        EXPECT_THAT(bender->nodes[1]->outHandle, IsNear(out)) << mode;
    }
    // Nodes that coincide give no direction; the handle falls back to 0.001 along x rather than to
    // zero, and the tight tolerance tells the two apart.
    for (int i = 0; i < 3; ++i) Node(i)->SetPosition({});
    RunFrames(3);
    EXPECT_THAT(bender->nodes[1]->outHandle, IsNear(0.001f, 0, 0, 1e-6f));
    EXPECT_EQ(Shown()->fault(), "");
}

TEST_F(Bending, ASegmentOfNoLengthPutsTheWholeMeshAtItsNode) {
    for (int i = 0; i < 2; ++i) {
        Node(i)->SetPosition(Vector3::zero);
        bender->nodes[i]->handleMode = 2;  // keeps the handles as they are set
    }
    bender->nodes[0]->outHandle = bender->nodes[1]->inHandle = Vector3::zero;
    bender->nodes[0]->inHandle = bender->nodes[1]->outHandle = {0.2f, 0, 0};
    RunFrames(2);
    const MeshBendPath& start = *bender->nodes[0];
    for (int k = 0; k < MeshBendPath::sampleCount; ++k) {
        // Without a length to divide by, the distances fall back to even steps, k / 9 for ten
        // samples, and the slopes to 1. The last sample has no chord after it, so its slope is 0.
        EXPECT_FLOAT_EQ(start.sampleDistances[k], static_cast<float>(k) / 9) << k;
        EXPECT_EQ(start.sampleSlopes[k], k < 9 ? 1 : 0) << k;
    }
    EXPECT_EQ(bender->nodes[1]->normalizedDistance, 0);
    EXPECT_EQ(Shown()->fault(), "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Vertex(i), Vector3::zero) << i;
}

TEST_F(Bending, AChordOfNoLengthInALongerSegmentGivesNoSlope) {
    // Out and back along x: the middle two samples meet, though the segment as a whole has a length.
    for (int i = 0; i < 2; ++i) {
        Node(i)->SetPosition(Vector3::zero);
        bender->nodes[i]->handleMode = 2;  // keeps the handles as they are set
    }
    bender->nodes[0]->inHandle = bender->nodes[1]->outHandle = Vector3::zero;
    // The two handles are alike, so the way back mirrors the way out, and samples 4 and 5, on
    // either side of the turn, fall on the same point.
    bender->nodes[0]->outHandle = bender->nodes[1]->inHandle = {1, 0, 0};
    RunFrames(2);
    const MeshBendPath& start = *bender->nodes[0];
    ASSERT_EQ(start.samples[4], start.samples[5]);
    ASSERT_GT(bender->nodes[1]->distance, 0);
    // Dividing by a chord of no length would give infinity or NaN, so the slope is 0 here, whereas
    // a segment with no length at all has slopes of 1.
    EXPECT_EQ(start.sampleSlopes[4], 0);
    for (int k = 0; k < MeshBendPath::sampleCount; ++k) EXPECT_TRUE(std::isfinite(start.sampleSlopes[k])) << k;
    EXPECT_EQ(Shown()->fault(), "");
}

TEST_F(Bending, AClosedPathBringsTheEndBackToTheStart) {
    bender->insertNode(1, {4, 0, 2});
    bender->copies = 8;
    bender->closed = true;
    RunFrames(4);
    // Closing puts node 0 at the end of the list once more, so three nodes make four entries.
    // Being last as well as first, it ends with the normalised distance 1.
    EXPECT_EQ(bender->nodes.size(), 4);
    EXPECT_EQ(bender->nodes[0]->normalizedDistance, 1);
    EXPECT_THAT(Vertex(30), IsNear(Vertex(0), 0.1f));
    EXPECT_GT(Vertex(4).z + Vertex(5).z, 2);

    bender->openLoop();
    RunFrames(2);
    EXPECT_EQ(bender->nodes.size(), 3);
    // The new node went in behind node 1, so the opened path ends there, at (4, 0, 2). The mean of
    // the far edge's two corners lies 0.5 above it.
    EXPECT_THAT((Vertex(30) + Vertex(31)) / 2, IsNear(4, 0.5f, 2));

    for (int twice = 0; twice < 2; ++twice) bender->SendMessage("closeLoop");
    EXPECT_TRUE(bender->closed);
    ASSERT_EQ(bender->nodes.size(), 4);
    EXPECT_EQ(bender->nodes[3], bender->nodes[0]);
    RunFrames(4);
    EXPECT_THAT(Vertex(30), IsNear(Vertex(0), 0.1f));

    // Straight copies, one on another, until the next rebuild bends them.
    bender->SendMessage("rebuildCopies");
    for (int i = 0; i < 32; ++i) EXPECT_THAT(Vertex(i), IsNear(strip->vertices()[i % 4])) << i;
    EXPECT_EQ(At<MeshCollider>("Shape")->sharedMesh()->vertices(), Shown()->vertices());

    // As many new nodes, evenly along the source's length.
    bender->SendMessage("resetNodes");
    ASSERT_EQ(bender->nodes.size(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_THAT(Node(i)->localPosition(), IsNear(0, 0, 4.0f / 3 * i)) << i;
    bender->createNodes(1);  // no gap to divide by: the one node stands at the near end, not at NaN
    EXPECT_THAT(Node(0)->localPosition(), IsNear(0, 0, 0));
}

TEST_F(Bending, NodesAreAddedInWorldSpaceAndDeadOnesReplaced) {
    // The offset of 100 in z tells world from local positions: a point taken as local would end up
    // at z = 201.
    bender->transform()->SetPosition({0, 0, 100});
    bender->addNodeNearPoint({1, 0, 101});
    EXPECT_THAT(Node(1)->position(), IsNear(1, 0, 101));
    RunFrames(2);
    // Cast straight down, the ray meets the height of the path at y = 0, between nodes 1 and 2, so
    // the new node becomes number 2.
    bender->addNodeNearRay(Ray({0.7f, 50, 102.5f}, Vector3::down));
    EXPECT_THAT(Node(2)->position(), IsNear(0.7f, 0, 102.5f, 0.01f));

    // Of four nodes one is removed and two are destroyed. Destroying an object does not shorten
    // the list at once, so Node(1) is still the second entry. One node cannot make a path, and the
    // frames bring the count back to two.
    bender->removeNode(0);
    Destroy(Node(0)->gameObject());
    Destroy(Node(1)->gameObject());
    RunFrames(2);
    ASSERT_EQ(bender->nodes.size(), 2);
    EXPECT_THAT(Node(1)->localPosition(), IsNear(0, 0, 4));
}

TEST_F(Bending, VerticesDropOntoTheGroundWhereThereIsOne) {
    AddObjects("- {name: Ground, position: [0, -3.5, 0], components: [BoxCollider: {size: [4, 1, 4]}]}");
    bender->conformToGround = true;
    bender->groundOffset = 0.25f;
    RunFrames(2);
    // The box's top is at -3.5 + 0.5 = -3. Vertex 0 keeps its own height of 0.5 above that, plus
    // the offset: -3 + 0.25 + 0.5 = -2.25. Vertex 2 at z = 4 is past the box's edge at z = 2, so
    // it stays as it was.
    EXPECT_THAT(Vertex(0), IsNear(-1, -2.25f, 0));
    EXPECT_THAT(Vertex(2), IsNear(-1, 0.5f, 4));
    EXPECT_EQ(At("Shape")->layer(), 0);
}

TEST_F(Bending, UnfitSourcesAreLoggedAndCopiesAreCapped) {
    // The strip still has 4 tangents for its 30000 vertices, hence the error. Two copies make
    // 60000 vertices and are allowed; a third would make 90000, so the count is written back as 2.
    strip->SetVertices(List<Vector3>(30000));
    bender->copies = 3;
    RunFrames();
    EXPECT_EQ(bender->copies, 2);
    ExpectError("tangents");

    strip->Clear();
    RunFrames();
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace orvenfold
