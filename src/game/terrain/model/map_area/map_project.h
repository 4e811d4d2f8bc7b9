#pragma once

#include "game/terrain/model/map_area/image_colour_processor.h"

namespace orvenfold {

/// A named area of the map that is to be exported.
struct MapRegion : HeldRegionState {
    std::string name;
    GeoPosition firstCorner, secondCorner;  // north-west and south-east
    GeoPosition centre;
    MapPixel pixel;
    AnimationCurve curve = makeLinearCurve(AnimationCurve::Linear(0, 0, 1, 1));

    MapRegion() = default;
    MapRegion(std::string_view prefix, int number) : name(Format("{}{}", prefix, number)) {}

    void resetRegion();
    /// The same keys joined by straight lines.
    static AnimationCurve makeLinearCurve(const AnimationCurve& curve);

    REFLECT(MapRegion, HeldRegionState, name, firstCorner, secondCorner, centre, pixel, curve)
};

struct MapRegionGroup {
    std::string name;
    List<Shared<MapRegion>> regions;
    List<std::string> regionNames;

    // For a front end
    Ref<Object> heldValue;
    GeoPosition position;

    explicit MapRegionGroup(int number = 0) : name(Format("Group {}", number)) {}

    void refreshRegionNames();

    RECORD(MapRegionGroup, name, regions, regionNames, heldValue, position)
};

/// All that the map tool is working on.
struct MapAreaProject : HeldProjectState {
    List<Shared<MapRegionGroup>> regionGroups;
    List<std::string> groupNames;
    ImageColourProcessor colourProcessor;

    void refreshGroupNames();

    REFLECT(MapAreaProject, HeldProjectState, regionGroups, groupNames, colourProcessor)
};

}  // namespace orvenfold
