/*
 * Holds the data of the map tool as a tree: a project owns a list of groups, and each group a list
 * of regions. Groups and regions are held by shared pointers, so copying a list copies the
 * pointers and both copies then reach the same records. The name lists beside them are separate
 * copies, brought up to date by the refresh methods alone. Each record passes its fields to RECORD
 * in the order of their declaration.
 */
#pragma once

#include "game/terrain/model/map_area/image_colour_processor.h"

namespace orvenfold {

/// A named area of the map that is to be exported.
///
/// In the order of the saved form. The fields named `held...` and `text...` are the settings of its export, which a
/// front end keeps; no operation reads them.
struct MapRegion {
    // Shown in the group's regionNames, which does not follow a change made here until
    // refreshRegionNames is called.
    std::string name;
    // These corners, the centre and the pixel are what resetRegion clears.
    GeoPosition firstCorner, secondCorner;  // north-west and south-east
    GeoPosition centre;
    Ref<Object> heldValue1;
    MapPixel pixel;
    bool heldFlag1 = true;
    int heldNumber1 = 0;
    HeldFlags<12> heldFlags1{};
    Vector2 heldVector1;
    // The number in a `held...` name does not tell the type: heldValue1 is a reference to an
    // object, while this one is a double.
    double heldValue2 = 0, heldValue3 = 0;
    int heldNumber2 = 0, heldNumber3 = 0;
    float heldFloat1 = 1;
    int heldNumber4 = 0, heldNumber5 = 0;
    Ref<Object> heldValue4, heldValue5;
    int heldNumber6 = 0, heldNumber7 = 0;
    Ref<Object> heldValue6, heldValue7;
    int heldInt1 = 2048;
    int heldInt2 = 18;
    HeldFlags<2> heldFlags2{};
    DetailSyncRecord heldCell1, heldCell2;
    HeldFlags<2> heldFlags3{};
    std::string text1, text2;
    HeldFlags<2> heldFlags4{};
    double heldValue8 = 0;
    HeldFlags<2> heldFlags5{};
    std::string text3, text4;
    HeldFlags<3> heldFlags6{};
    std::string text5;
    HeldFlags<2> heldFlags7{false, true};
    Ref<Object> heldValue9;
    HeldFlags<2> heldFlags8{};
    std::string text6, text7;
    Ref<Object> heldValue10;
    float heldFloat2 = 9000;
    int heldNumber8 = 0;
    std::string text8, text9;
    int heldNumber9 = 0;
    float heldFloat3 = 9000;
    float heldFloat4 = 1;
    // Held by value, so each region has a curve of its own, unlike the shared curves of a
    // ColourRangeRule. It starts as the straight line from (0, 0) to (1, 1).
    AnimationCurve curve = makeLinearCurve(AnimationCurve::Linear(0, 0, 1, 1));
    HeldFlags<2> heldFlags9{true, true};
    int heldNumber10 = 0, heldNumber11 = 0;
    HeldFlags<3> heldFlags10{false, true, false};
    int heldInt3 = 9;
    int heldNumber12 = 0;
    int heldInt4 = 6;
    HeldFlags<4> heldFlags11{false, true, false, false};
    Ref<Object> heldValue11;
    std::string text10;
    Ref<Object> heldValue12, heldValue13, heldValue14;

    MapRegion() = default;
    // The number follows the prefix directly, so "Area" and 3 give "Area3"; a space has to come
    // with the prefix.
    MapRegion(std::string_view prefix, int number) : name(Format("{}{}", prefix, number)) {}

    void resetRegion();
    /// The same keys joined by straight lines.
    static AnimationCurve makeLinearCurve(const AnimationCurve& curve);

    // The macro knows just the names that it is given, so a new field has to be added both above
    // and here, at the same place in the order.
    RECORD(MapRegion, name, firstCorner, secondCorner, centre, heldValue1, pixel, heldFlag1, heldNumber1, heldFlags1,
           heldVector1, heldValue2, heldValue3, heldNumber2, heldNumber3, heldFloat1, heldNumber4, heldNumber5,
           heldValue4, heldValue5, heldNumber6, heldNumber7, heldValue6, heldValue7, heldInt1, heldInt2, heldFlags2,
           heldCell1, heldCell2, heldFlags3, text1, text2, heldFlags4, heldValue8, heldFlags5, text3, text4, heldFlags6,
           text5, heldFlags7, heldValue9, heldFlags8, text6, text7, heldValue10, heldFloat2, heldNumber8, text8, text9,
           heldNumber9, heldFloat3, heldFloat4, curve, heldFlags9, heldNumber10, heldNumber11, heldFlags10, heldInt3,
           heldNumber12, heldInt4, heldFlags11, heldValue11, text10, heldValue12, heldValue13, heldValue14)
};

// A named list of regions, with their names kept alongside.
struct MapRegionGroup {
    std::string name;
    List<Shared<MapRegion>> regions;
    // Entry i is the name of region i as of the last refreshRegionNames. After a region is added,
    // removed, moved or renamed, the list is stale until the next call.
    List<std::string> regionNames;

    // For a front end
    Ref<Object> heldValue;
    GeoPosition position;

    // Without a number the group is called "Group 0". Being explicit, this keeps a bare int from
    // turning into a group.
    explicit MapRegionGroup(int number = 0) : name(Format("Group {}", number)) {}

    void refreshRegionNames();

    RECORD(MapRegionGroup, name, regions, regionNames, heldValue, position)
};

/// All that the map tool is working on.
///
/// In the order of the saved form. The fields named `held...` are kept for a front end; no operation reads them.
struct MapAreaProject {
    int heldNumber1 = 0;
    int heldInt1 = 4;
    HeldFlags<8> heldFlags1{true, true, true, true, true, true, false, true};
    HeldFlags<3> heldFlags2{};
    float heldFloat1 = 0.65f;
    Rect heldValue1, heldValue2;
    Color heldColour1 = Color32(127, 127, 127, 255);
    HeldFlags<4> heldFlags3{};
    List<Shared<MapRegionGroup>> regionGroups;
    // Matches regionGroups index by index after refreshGroupNames, and is not updated by changes
    // to the groups themselves. That call leaves each group's regionNames as they are.
    List<std::string> groupNames;
    int heldNumber2 = 0, heldNumber3 = 0;
    Rect heldValue3, heldValue4;
    // Held by value and listed in RECORD, so the rules, the place to resume at and the `running`
    // flag are part of the project's record.
    ImageColourProcessor colourProcessor;
    Rect heldValue5;
    Ref<Object> heldValue6, heldValue7, heldValue8, heldValue9, heldValue10, heldValue11;
    DetailSyncRecord heldCell1, heldCell2;
    Ref<Object> heldValue12;
    HeldFlags<2> heldFlags4{};
    List<GridSelection> selections1, selections2;
    List<float> floatList1, floatList2;
    int heldInt2 = 8, heldInt3 = 16;
    int heldNumber4 = 0;
    HeldFlags<2> heldFlags5{};
    GeoArea area1, area2;
    DetailSyncRecord heldCell3;
    int heldNumber5 = 0;
    HeldFlags<2> heldFlags6{};
    int heldNumber6 = 0, heldNumber7 = 0, heldNumber8 = 0, heldNumber9 = 0;
    bool heldFlag1 = true;
    GridCountSet counts1, counts2;
    int heldNumber10 = 0, heldNumber11 = 0, heldNumber12 = 0, heldNumber13 = 0;
    bool heldFlag2 = true;
    int heldInt4 = 100;
    bool heldFlag3 = true;
    HeldFlags<2> heldFlags7{};
    Color heldColour2 = Color::red;
    int heldNumber14 = 0;
    List<RunTimeStamp> timeStamps;
    int heldNumber15 = 0;
    float heldFloat2 = 2;
    HeldFlags<4> heldFlags8{false, true, true, false};
    float heldFloat3 = 0.1f;

    void refreshGroupNames();

    // Follows the declarations one for one, including the `held...` fields that no operation
    // reads. Taking one out would shift the fields after it in the saved form.
    RECORD(MapAreaProject, heldNumber1, heldInt1, heldFlags1, heldFlags2, heldFloat1, heldValue1, heldValue2,
           heldColour1, heldFlags3, regionGroups, groupNames, heldNumber2, heldNumber3, heldValue3, heldValue4,
           colourProcessor, heldValue5, heldValue6, heldValue7, heldValue8, heldValue9, heldValue10, heldValue11,
           heldCell1, heldCell2, heldValue12, heldFlags4, selections1, selections2, floatList1, floatList2, heldInt2,
           heldInt3, heldNumber4, heldFlags5, area1, area2, heldCell3, heldNumber5, heldFlags6, heldNumber6,
           heldNumber7, heldNumber8, heldNumber9, heldFlag1, counts1, counts2, heldNumber10, heldNumber11, heldNumber12,
           heldNumber13, heldFlag2, heldInt4, heldFlag3, heldFlags7, heldColour2, heldNumber14, timeStamps,
           heldNumber15, heldFloat2, heldFlags8, heldFloat3)
};

}  // namespace orvenfold
