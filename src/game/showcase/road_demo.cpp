/*
 * Builds a road network from a few fixed points at the start, then moves a cube along it by
 * distance travelled, and restores the network at the end if it was built.
 */
#include "game/showcase/road_demo.h"

#include "engine/render/material.h"
#include "engine/render/shapes/primitives.h"
#include "kits/roads/road_network.h"

namespace orvenfold {

REGISTER(RoadKitRuntimeDemo)

void RoadKitRuntimeDemo::Start() {
    Debug::Log("Laying a road");
    roadNetwork = RoadNetwork::FindOrCreate();

    const RoadType type{.width = 6, .material = Material::LoadIfPresent("materials/road"), .layer = 1, .tag = "Road"};
    road = roadNetwork->CreateRoad("Demo Road", type, {{200, 5, 200}, {250, 5, 200}, {250, 5, 250}, {300, 5, 250}});
    // The markers are changed before the build, which comes last.
    road->AddMarker({300, 5, 300});
    road->InsertMarker({275, 5, 235});
    road->DeleteMarker(2);
    roadNetwork->Build();

    cube = CreatePrimitive(PrimitiveType::Cube);
}

void RoadKitRuntimeDemo::Update() {
    if (!roadNetwork) return;
    // At 5 metres a second, a frame of 0.02 s adds 0.1 metres.
    distance += Time::deltaTime() * speed;
    cube->transform()->SetPosition(road->PositionAt(distance, currentElement) + Vector3::up);
}

void RoadKitRuntimeDemo::OnDestroy() {
    if (roadNetwork && roadNetwork->isBuilt()) roadNetwork->Restore();
}

}  // namespace orvenfold
