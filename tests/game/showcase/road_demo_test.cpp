/*
 * Runs the road demo from its start to its removal: it lays a road through fixed markers, builds
 * the network's mesh and moves a cube along the result. The tests compare the cube with positions
 * sampled from the road itself, then check a missing material and which networks are taken back
 * when a demo is destroyed.
 */
#include "game/showcase/road_demo.h"
#include "engine/core/content.h"
#include "engine/core/global.h"
#include "engine/platform/file.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "kits/roads/road_network.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;

using RoadDemo = EngineTest;

TEST_F(RoadDemo, LaysFiveMarkersAndDrivesTheCubeAMetreAboveTheRoad) {
    const Ref<RoadKitRuntimeDemo> demo = Make<RoadKitRuntimeDemo>();
    RunFrames();
    EXPECT_THAT(demo->road->markers(), ElementsAre(Vector3{200, 5, 200}, Vector3{250, 5, 200}, Vector3{275, 5, 235},
                                                   Vector3{300, 5, 250}, Vector3{300, 5, 300}));
    EXPECT_TRUE(demo->roadNetwork->isBuilt());
    EXPECT_TRUE(demo->road->GetComponent<MeshFilter>()->sharedMesh());
    EXPECT_EQ(demo->road->width, 6);
    EXPECT_EQ(demo->road->gameObject()->layer(), 1);
    EXPECT_EQ(demo->road->GetComponent<MeshRenderer>()->sharedMaterial(), Resources::Load<Material>("materials/road"));

    RunFrames(119);  // two seconds in all
    // 120 frames make two seconds, so 10 m means the cube travels 5 m a second.
    EXPECT_NEAR(demo->distance, 10, 1e-3f);
    int element = 0;
    const Vector3 roadPoint = demo->road->PositionAt(10, element);
    EXPECT_THAT(demo->cube->transform()->position(), IsNear(roadPoint + Vector3::up, 0.01f));
    // The road starts out straight enough for 10 m along it to be 10 m from the first marker as
    // well.
    EXPECT_NEAR(Vector3::Distance(roadPoint, {200, 5, 200}), 10, 0.01f);

    // A distance far past the road's end holds the cube at the last marker, (300, 5, 300), a metre
    // up.
    demo->distance = 1e4f;
    RunFrames();
    EXPECT_THAT(demo->cube->transform()->position(), IsNear(300, 6, 300));
}

// Without its material file the road is laid all the same, with no material and nothing logged.
TEST_F(RoadDemo, WithoutItsMaterialTheRoadIsLaidBare) {
    Resources::Load<Shader>(Material::standardShaderName);  // what the cube needs, read before the folder goes
    // Drops the first content folder that holds the road's material, so the demo's own load finds
    // no file.
    Global<Content>().folders.erase(std::ranges::find_if(Global<Content>().folders, [](const std::string& folder) {
        return File::Exists(folder + "/materials/road.yaml");
    }));
    const Ref<RoadKitRuntimeDemo> demo = Make<RoadKitRuntimeDemo>();
    RunFrames();
    EXPECT_TRUE(demo->roadNetwork->isBuilt());
    EXPECT_EQ(demo->road->markers().size(), 5);
    EXPECT_FALSE(demo->road->GetComponent<MeshRenderer>()->sharedMaterial());
}

TEST_F(RoadDemo, GoingAwayTakesTheSurfaceBackOnlyFromABuiltNetwork) {
    const Ref<RoadKitRuntimeDemo> demo = Make<RoadKitRuntimeDemo>();
    RunFrames();
    // These references are taken before the demo is destroyed, since the network and the road are
    // examined afterwards and can no longer be reached through it.
    const Ref<RoadNetwork> network = demo->roadNetwork;
    const Ref<Road> road = demo->road;
    Destroy(demo->gameObject());
    RunFrames();
    EXPECT_FALSE(network->isBuilt());
    EXPECT_FALSE(road->GetComponent<MeshFilter>()->sharedMesh());

    // One that never started has no network to take back, and leaves the scene's as it is.
    network->Build();
    // Disabled as it is made, the demo never starts and so never gets a network of its own.
    // Destroying it must not touch the one just rebuilt by hand.
    const Ref<RoadKitRuntimeDemo> idle = Make<RoadKitRuntimeDemo>([](RoadKitRuntimeDemo& it) { it.SetEnabled(false); });
    Destroy(idle->gameObject());
    RunFrames();
    EXPECT_TRUE(network->isBuilt());
}

}  // namespace
}  // namespace orvenfold
