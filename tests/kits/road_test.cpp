/*
 * Lays roads through lists of markers and checks the centre line, the editing of markers and the
 * surface mesh. PositionAt turns a distance along the road into a point and takes a search hint by
 * reference, which it also updates. The mesh is separate from the line: it exists only between the
 * network's Build and Restore, while the markers stay throughout.
 */
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "kits/roads/road_network.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class Roads : public EngineTest {
protected:
    Ref<Road> Lay(const List<Vector3>& markers, RoadType type = {}) {
        return RoadNetwork::FindOrCreate()->CreateRoad("Lane", type, markers);
    }

    /// The nearest that the centre line comes to a point, sampled every 10 cm.
    static float Approach(const Road& road, Vector3 point) {
        // The hint is carried from sample to sample. Distances past the road's end give its last
        // point, so running on to 1000 m does no harm. Samples 0.1 m apart leave a point on the
        // line at most 0.05 m from one of them, hence the limit of 0.06 in the tests.
        float nearest = Mathf::Infinity;
        int element = 0;
        for (float distance = 0; distance < 1000; distance += 0.1f)
            nearest = std::min(nearest, Vector3::Distance(road.PositionAt(distance, element), point));
        return nearest;
    }
};

TEST_F(Roads, TheLineRunsThroughEveryMarkerAndStaysAtItsEnds) {
    const List<Vector3> markers{{0, 0, 0}, {30, 0, 0}, {30, 2, 40}, {-10, 0, 45}};
    const Ref<Road> road = Lay(markers);
    for (const Vector3 marker : markers) EXPECT_LT(Approach(*road, marker), 0.06f) << testing::PrintToString(marker);

    int element = 0;
    EXPECT_THAT(road->PositionAt(0, element), IsNear(0, 0, 0));
    EXPECT_THAT(road->PositionAt(-5, element), IsNear(0, 0, 0));
    for (const float beyond : {200.f, 1e6f}) EXPECT_THAT(road->PositionAt(beyond, element), IsNear(-10, 0, 45));
}

TEST_F(Roads, TheHintChangesOnlyWhereTheSearchBegins) {
    const Ref<Road> road = Lay({{0, 0, 0}, {30, 0, 0}, {30, 0, 40}});
    int fromStart = 0;
    const Vector3 expected = road->PositionAt(35, fromStart);
    // The hint is a copy in each round, because PositionAt overwrites it with the element it
    // found. Hints past the end or below zero are allowed and lead to the same element as a search
    // from 0.
    for (int hint : {0, 20, 47, 1000, -3}) {
        const Vector3 found = road->PositionAt(35, hint);
        EXPECT_THAT(found, IsNear(expected)) << hint;
        EXPECT_EQ(hint, fromStart);
    }
}

TEST_F(Roads, AnInsertedMarkerGoesIntoTheNearestStretch) {
    struct Case {
        List<Vector3> markers;
        Vector3 inserted;
        int place;
    };
    // The place is the index that the new marker should have. In the third case the point is 2.5 m
    // from the long stretch and about 4 m from the short one, yet the nearest marker is the last,
    // so distances to markers alone would mislead. A single marker has no stretch, and the new one
    // follows it.
    const Case cases[] = {
        {{{0, 0, 0}, {100, 0, 0}, {100, 0, 100}}, {50, 0, -1}, 1},
        {{{0, 0, 0}, {100, 0, 0}, {100, 0, 100}}, {99, 0, 60}, 2},
        // Beside the end of a long stretch, nearer to it than to the short one that turns back.
        {{{0, 0, 0}, {240, 0, 0}, {228, 0, 8}}, {229, 0, 2.5f}, 1},
        {{{0, 0, 0}}, {5, 0, 0}, 1},
    };
    for (const Case& each : cases) {
        const Ref<Road> road = Lay(each.markers);
        road->InsertMarker(each.inserted);
        ASSERT_EQ(road->markers().size(), each.markers.size() + 1) << testing::PrintToString(each.inserted);
        EXPECT_EQ(road->markers()[each.place], each.inserted);
        EXPECT_LT(Approach(*road, each.inserted), 0.06f) << testing::PrintToString(each.inserted);
    }
}

TEST_F(Roads, DeletingAMarkerThatIsNotThereChangesNothing) {
    const Ref<Road> road = Lay({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    for (const int index : {3, 7, -1}) road->DeleteMarker(index);
    EXPECT_EQ(road->markers().size(), 3);
    road->DeleteMarker(1);
    EXPECT_THAT(road->markers(), testing::ElementsAre(Vector3{0, 0, 0}, Vector3{20, 0, 0}));
    int element = 0;
    // With the middle marker gone the line still runs straight from 0 to 20, so 15 m along it is x
    // = 15.
    EXPECT_THAT(road->PositionAt(15, element), IsNear(15, 0, 0));
}

TEST_F(Roads, ARoadWithoutMarkersHasNoPosition) {
    const Ref<Road> road = Lay({});
    int element = 0;
    EXPECT_THROW(road->PositionAt(0, element), IndexError);
    road->AddMarker({1, 2, 3});
    // A single marker is enough for a position: the line has no length, and a distance of 5 ends
    // at the marker.
    EXPECT_THAT(road->PositionAt(5, element), IsNear(1, 2, 3));
}

TEST_F(Roads, TheNetworkGivesItsRoadsAnUpwardSurfaceOfTheirWidthWhileBuilt) {
    const RoadType type{.width = 6, .material = New<Material>(), .layer = 1, .tag = "Untagged"};
    const Ref<Road> road = Lay({{0, 0, 0}, {0, 0, 50}}, type);
    const Ref<RoadNetwork> network = RoadNetwork::FindOrCreate();
    EXPECT_EQ(road->transform()->parent(), network->transform());
    EXPECT_EQ(road->gameObject()->layer(), 1);
    EXPECT_EQ(road->GetComponent<MeshRenderer>()->sharedMaterial(), type.material);
    EXPECT_FALSE(road->GetComponent<MeshFilter>()->sharedMesh());

    network->Build();
    EXPECT_TRUE(network->isBuilt());
    const Ref<Mesh> surface = road->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_TRUE(surface);
    const List<Vector3>& vertices = surface->vertices();
    ASSERT_GE(vertices.size(), 4);
    // Vertices come in pairs across the road, left before right, each half the width of 6 from the
    // centre line. The last vertex is therefore the right one at the far end.
    EXPECT_THAT(vertices[0], IsNear(-3, 0, 0));
    EXPECT_THAT(vertices[1], IsNear(3, 0, 0));
    EXPECT_THAT(vertices.Last(), IsNear(3, 0, 50));
    EXPECT_FALSE(surface->triangles().empty());
    for (const Vector3 normal : surface->normals()) EXPECT_THAT(normal, IsNear(0, 1, 0));

    network->Restore();
    EXPECT_FALSE(network->isBuilt());
    EXPECT_FALSE(road->GetComponent<MeshFilter>()->sharedMesh());
    EXPECT_EQ(road->markers().size(), 2);
}

}  // namespace
}  // namespace orvenfold
