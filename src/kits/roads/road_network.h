#pragma once

#include <string>
#include <string_view>

#include "kits/roads/road.h"

namespace orvenfold {

class Material;

/// What a new road is like.
struct RoadType {
    float width = Road::defaultWidth;  // metres
    Ref<Material> material;            // optional
    int layer = 0;
    std::string tag{GameObject::untagged};
};

/// The parent of a scene's roads. They have a surface only while it is built.
class RoadNetwork : public MonoBehaviour {
public:
    /// The scene's network; on a new object when it has none.
    static Ref<RoadNetwork> FindOrCreate();

    Ref<Road> CreateRoad(std::string_view roadName, const RoadType& type, const List<Vector3>& markers);

    bool isBuilt() const { return built_; }
    void Build();
    /// Takes the surfaces away again; the markers stay.
    void Restore();

    REFLECT(RoadNetwork, MonoBehaviour, built_, Build, Restore)

private:
    bool built_ = false;
};

}  // namespace orvenfold
