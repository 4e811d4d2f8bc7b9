/*
 * Keeps a scene's roads below one object, and gives them their surfaces or takes them away
 * together. CreateRoad sets a road's looks and markers but builds nothing, so a road made after
 * Build has no surface until Build runs again.
 */
#include "kits/roads/road_network.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(RoadNetwork)

Ref<RoadNetwork> RoadNetwork::FindOrCreate() {
    if (Ref<RoadNetwork> network = FindObjectOfType<RoadNetwork>()) return network;
    return GameObject::Create("Road Network")->AddComponent<RoadNetwork>();
}

Ref<Road> RoadNetwork::CreateRoad(std::string_view roadName, const RoadType& type, const List<Vector3>& markers) {
    const Ref<GameObject> object = GameObject::Create(roadName);
    object->transform()->SetParent(transform());
    object->SetLayer(type.layer);
    object->SetTag(type.tag);

    Ref<Road> road = object->AddComponent<Road>();
    road->width = type.width;
    road->GetComponent<MeshRenderer>()->SetSharedMaterial(type.material);
    // Each call surveys the road anew, so it can answer PositionAt as soon as it is returned.
    for (const Vector3 marker : markers) road->AddMarker(marker);
    return road;
}

void RoadNetwork::Build() {
    for (const Ref<Road>& road : GetComponentsInChildren<Road>(true)) road->BuildSurface();
    built_ = true;
}

void RoadNetwork::Restore() {
    for (const Ref<Road>& road : GetComponentsInChildren<Road>(true)) road->RemoveSurface();
    built_ = false;
}

}  // namespace orvenfold
