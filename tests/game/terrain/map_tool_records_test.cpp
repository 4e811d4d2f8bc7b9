/*
 * Checks the records behind the map tool and the small helpers that work on them. Three tests pin
 * the field names of the reflected types in sequence, and the others run the helpers: mode
 * switches, the time stamp, the layout cursor and the terrain set list. The last test places a
 * component from scene text, clones it and expects the same values in both. Most helper tests
 * carry state from one step to the next, so their calls can't be reordered without changing the
 * expected numbers.
 */
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/map_area/gui_line_drawing.h"
#include "game/terrain/model/map_area/layout_cursor.h"
#include "game/terrain/model/map_area/map_project.h"
#include "game/terrain/model/map_area/terrain_area_map_component.h"
#include "game/terrain/model/tiles/terrain_sets.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

using testing::FieldsAre;

class MapToolRecords : public EngineTest {};

TEST_F(MapToolRecords, TheMapComponentAndItsValuesListTheirFieldsInTheirDocumentedOrder) {
    // Pairs a type's reflected description with its expected field names. The order is part of the
    // expectation, so adding, renaming or moving a field in one of these types needs the same edit
    // here. The component is described by its class, the plain values by their record info.
    ExpectMemberLists({
        {TerrainAreaMapComponent::StaticClass(),
         {"heldNumber1", "heldNumber2",  "heldValue1",   "captionTexts", "heldFlags1",       "colourTable",
          "heldFlags2",  "heldValue2",   "heldValue3",   "heldFlags3",   "heldInt1",         "heldFlag4",
          "heldInt2",    "heldInt3",     "heldInt4",     "heldFloat1",   "heldFlag5",        "heldInt5",
          "colourList1", "heldInt6",     "heldInt7",     "colourList2",  "colourList3",      "colourList4",
          "heldFlags6",  "heldInt8",     "heldFlags7",   "heldInt9",     "heldFlag8",        "heldInt10",
          "heldInt11",   "heldFlag9",    "stringList1",  "heldFlag10",   "stringList2",      "heldFloat2",
          "heldNumber3", "heldFlag11",   "heldValue4",   "heldInt12",    "fileNamePatterns", "project",
          "heldValue5",  "heldValue6",   "heldValue7",   "heldValue8",   "viewState",        "intList1",
          "pi",          "heldValue9",   "heldValue10",  "heldValue11",  "heldValue12",      "heldValue13",
          "heldValue14", "heldFlags12",  "heldNumber4",  "heldNumber5",  "heldNumber6",      "heldNumber7",
          "heldNumber8", "heldPosition", "viewCentre",   "heldInt13",    "heldNumber9",      "mapSettings",
          "latitudeMin", "latitudeMax",  "longitudeMin", "longitudeMax"}},
        {RecordInfo<DetailSyncRecord>(), {"x", "y", "enabled"}},
        {RecordInfo<MapPixel>(), {"x", "y"}},
        {RecordInfo<GeoPosition>(), {"latitude", "longitude"}},
        {RecordInfo<GeoArea>(), {"firstCorner", "secondCorner"}},
        {RecordInfo<MapViewState>(),
         {"heldFlag", "firstMode", "secondMode", "thirdMode", "heldFlag2", "heldSize1", "heldSize2", "heldVector1",
          "rowHeight", "heldSize3", "heldVector2", "heldFlag3", "heldFlag4", "heldNumber", "heldVector3",
          "heldVector4"}},
        {RecordInfo<GridSelection>(),
         {"heldValue", "heldFlag", "heldFlag2", "heldNumber", "firstCell", "secondCell", "area", "position",
          "heldValue2", "heldValue3", "heldNumber2", "heldNumber3"}},
        {RecordInfo<GridCountSet>(),
         {"heldValue", "countA", "countB", "countC", "countD", "heldNumber1", "heldNumber2", "heldNumber3",
          "heldNumber4"}},
        {RecordInfo<RunTimeStamp>(), {"day", "hour", "minute", "extra", "heldNumber"}},
    });
}

TEST_F(MapToolRecords, TheProjectAndItsImageRecordsListTheirFieldsInTheirDocumentedOrder) {
    // Several of these names are also keys in scene text: regionGroups, colourProcessor, ringSize
    // and walker are read that way in the last test. Renaming such a field therefore means
    // changing the scene text as well as the list.
    ExpectMemberLists({
        {RecordInfo<MapRegion>(),
         {"name",        "firstCorner",  "secondCorner", "centre",      "heldValue1",   "pixel",        "heldFlag1",
          "heldNumber1", "heldFlags1",   "heldVector1",  "heldValue2",  "heldValue3",   "heldNumber2",  "heldNumber3",
          "heldFloat1",  "heldNumber4",  "heldNumber5",  "heldValue4",  "heldValue5",   "heldNumber6",  "heldNumber7",
          "heldValue6",  "heldValue7",   "heldInt1",     "heldInt2",    "heldFlags2",   "heldCell1",    "heldCell2",
          "heldFlags3",  "text1",        "text2",        "heldFlags4",  "heldValue8",   "heldFlags5",   "text3",
          "text4",       "heldFlags6",   "text5",        "heldFlags7",  "heldValue9",   "heldFlags8",   "text6",
          "text7",       "heldValue10",  "heldFloat2",   "heldNumber8", "text8",        "text9",        "heldNumber9",
          "heldFloat3",  "heldFloat4",   "curve",        "heldFlags9",  "heldNumber10", "heldNumber11", "heldFlags10",
          "heldInt3",    "heldNumber12", "heldInt4",     "heldFlags11", "heldValue11",  "text10",       "heldValue12",
          "heldValue13", "heldValue14"}},
        {RecordInfo<MapRegionGroup>(), {"name", "regions", "regionNames", "heldValue", "position"}},
        {RecordInfo<MapAreaProject>(),
         {"heldNumber1",  "heldInt1",     "heldFlags1",   "heldFlags2",      "heldFloat1",   "heldValue1",
          "heldValue2",   "heldColour1",  "heldFlags3",   "regionGroups",    "groupNames",   "heldNumber2",
          "heldNumber3",  "heldValue3",   "heldValue4",   "colourProcessor", "heldValue5",   "heldValue6",
          "heldValue7",   "heldValue8",   "heldValue9",   "heldValue10",     "heldValue11",  "heldCell1",
          "heldCell2",    "heldValue12",  "heldFlags4",   "selections1",     "selections2",  "floatList1",
          "floatList2",   "heldInt2",     "heldInt3",     "heldNumber4",     "heldFlags5",   "area1",
          "area2",        "heldCell3",    "heldNumber5",  "heldFlags6",      "heldNumber6",  "heldNumber7",
          "heldNumber8",  "heldNumber9",  "heldFlag1",    "counts1",         "counts2",      "heldNumber10",
          "heldNumber11", "heldNumber12", "heldNumber13", "heldFlag2",       "heldInt4",     "heldFlag3",
          "heldFlags7",   "heldColour2",  "heldNumber14", "timeStamps",      "heldNumber15", "heldFloat2",
          "heldFlags8",   "heldFloat3"}},
        // The stream is opened by the user of the file and is not part of its saved form.
        {RecordInfo<RawImageFile>(),
         {"imageSize", "buffer", "bufferLength", "tileSize", "tileCount", "filePosition", "rowStride", "tileRect",
          "bufferRect", "tileOffset", "margin"}},
        {RecordInfo<ColourRangeRule>(),
         {"colourLow", "colourHigh", "positionCurve", "outputLow", "outputHigh", "outputCurve", "strength", "mode",
          "enabled", "showMask", "heldFloat", "heldInt"}},
        {RecordInfo<ImageColourProcessor>(),
         {"rules",           "resumeRow",     "resumeColumn", "x",          "y",         "heldNumber", "stepStartTime",
          "framesPerSecond", "runStartTime",  "runDuration",  "running",    "heldFlags", "probeHit",   "heldFlag",
          "heldValues",      "heldBytes",     "heldNumber2",  "ringSize",   "walker",    "probePoint", "direction",
          "phase",           "lastFillPixel", "heldNumber3",  "stepInSide", "source",    "output",     "probeDistance",
          "heldInt",         "runMode",       "heldCell",     "passIndex",  "passCount", "heldFlag2"}},
        {RecordInfo<ClipRange>(), {"entry", "exit"}},
        {RecordInfo<LineSegment2D>(), {"x1", "y1", "x2", "y2"}},
    });
}

TEST_F(MapToolRecords, TheSettingsAndTerrainSetsListTheirFieldsInTheirDocumentedOrder) {
    // The nesting seen in scene text follows these records: colours in the settings holds a colour
    // table, which is where colour3 is found.
    ExpectMemberLists({
        {RecordInfo<ColourTable>(),
         {"shadowColour", "tableValue", "colour1", "colour2", "colour3", "colour4", "colour5", "colour6", "colour7",
          "colour8", "colour9", "colour10", "colour11", "colour12", "colour13"}},
        {RecordInfo<MapAreaSettings>(),
         {"flagA",  "flagB",    "colours", "flagC",  "flagD",  "flagE",  "flagF", "flagG", "flagH",  "flagI",
          "flagJ",  "valueA",   "mode",    "refA",   "refB",   "refC",   "refD",  "flagK", "flagL",  "flagM",
          "flagN",  "valueB",   "factor",  "refE",   "valueC", "flagO",  "flagP", "refF",  "valueD", "flagQ",
          "flagR",  "refG",     "valueE",  "valueF", "valueG", "flagS",  "flagT", "flagU", "flagV",  "labels",
          "valueH", "switches", "count",   "size",   "valueI", "valueJ", "flagW", "flagX", "flagY",  "valueK"}},
        {RecordInfo<TerrainSet>(),
         {"tiles",         "setIndex",   "recordA",    "recordB",    "heldNumbers", "setFlag",
          "origin",        "originB",    "heldFlags1", "heldRects",  "label",       "name",
          "setRef",        "tag",        "setValue",   "setValueB",  "heldFlags2",  "heightFileName",
          "imageFileName", "folderPath", "setRef2",    "labelTextA", "labelTextB",  "heldFlags3"}},
        // A tile's order, with the tree instances after the prototype lists and the neighbours last.
        {RecordInfo<TerrainSetTile>(),
         {"selected",
          "displayColour",
          "terrain",
          "area",
          "splatEntries",
          "wholeTileSplat",
          "treeEntries",
          "detailEntries",
          "treeInstances",
          "heightmapChoice",
          "alphamapChoice",
          "basemapChoice",
          "size",
          "fileLink",
          "heightmapResolution",
          "alphamapResolution",
          "detailResolution",
          "detailResolutionPerPatch",
          "basemapResolution",
          "pixelError",
          "maximumLOD",
          "castShadows",
          "basemapDistance",
          "treeDistance",
          "detailObjectDistance",
          "detailObjectDensity",
          "treeMaximumFullLODCount",
          "treeBillboardDistance",
          "treeCrossFadeLength",
          "drawVegetation",
          "vegetationShown",
          "pendingSettings",
          "renderingSwitch",
          "applySettingsDirectly",
          "wavingGrassSpeed",
          "wavingGrassAmount",
          "wavingGrassStrength",
          "wavingGrassTint",
          "neighbours"}},
    });
}

TEST_F(MapToolRecords, ResetKeepsTheFlagAndModesExcludeEachOther) {
    // Two values are given, so the enabled flag starts from its member default. After the reset
    // the coordinates 3 and 4 are back at 0 and the flag reads true.
    DetailSyncRecord cell{3, 4};
    cell.reset();
    EXPECT_THAT(cell, FieldsAre(0, 0, true));

    MapViewState view;
    // The modes are chosen in the order second, first, third, so that the later two calls each
    // start with another mode switched on and have to switch it off.
    view.selectSecondMode();
    EXPECT_THAT((std::array{view.firstMode, view.secondMode, view.thirdMode}),
                testing::ElementsAre(false, true, false));
    view.selectFirstMode();
    EXPECT_THAT((std::array{view.firstMode, view.secondMode, view.thirdMode}),
                testing::ElementsAre(true, false, false));
    view.selectThirdMode();
    EXPECT_THAT((std::array{view.firstMode, view.secondMode, view.thirdMode}),
                testing::ElementsAre(false, false, true));
}

TEST_F(MapToolRecords, AStampReadsTheClockOnceForAllItsFields) {
    // The simulated clock starts at noon on the first of June; every reading here moves it on by a second, from the
    // last second before midnight.
    Global<Clock>().realTimeSource = [now = 12 * 3600.0 - 1.5]() mutable { return now += 1; };
    RunTimeStamp stamp;
    // A non-zero value makes it visible that stamping sets this field back to 0.
    stamp.extra = 7;
    // The first reading returns 43198.5 + 1 = 43199.5 seconds after noon, which is 23:59:59.5 on
    // day 1. A second reading would return 43200.5, which is 00:00:00.5 on day 2, so a field
    // filled from it would show day 2, hour 0 or minute 0 and fail the check below.
    stamp.stampNow();
    // Removes the stepping source before the checks, so that later clock readings no longer go
    // through it.
    Global<Clock>().realTimeSource = nullptr;
    EXPECT_EQ(stamp.extra, 0);
    EXPECT_THAT((std::array{stamp.day, stamp.hour, stamp.minute}), testing::ElementsAre(1, 23, 59));
}

TEST_F(MapToolRecords, ACursorHandsOutRectanglesAlongItsColumns) {
    LayoutCursor cursor(2);
    EXPECT_THAT(cursor.columnOffsets, testing::ElementsAre(0, 0));
    // The arguments are the column, whether to move on in x, whether to move on in y, then width
    // and height. The rectangle is taken at the cursor first and the cursor moves afterwards: this
    // call returns x = 0 and leaves the cursor at x = 100, where the next one begins.
    EXPECT_EQ(cursor.nextRect(1, true, false, 100, 20), Rect(0, 0, 100, 20));
    EXPECT_EQ(cursor.nextRect(1, true, false, 100, 20), Rect(100, 0, 100, 20));

    cursor.columnOffsets[1] = 7;
    // The cursor stands at x = 200 after two widths of 100, and the column offset of 7 gives 207.
    // With the x flag off the cursor stays at 200, while the y flag moves it down by the height to
    // 30.
    EXPECT_EQ(cursor.nextRect(1, false, true, 50, 30), Rect(207, 0, 50, 30));
    // x is 200 + 15 for the indent + 7 for the column = 222. The cursor itself ends at 200 + 15 +
    // 50 = 265, because the column offset shifts the rectangle and is not carried into the cursor.
    EXPECT_EQ(cursor.nextIndentedRect(1, true, true, 15, 50, 10), Rect(222, 30, 50, 10));
    EXPECT_EQ(cursor.cursorX, 265);  // moved by the indent and the width
    EXPECT_EQ(cursor.cursorY, 40);

    // A zero or negative column count gives an empty offset list instead of an error. The error
    // comes later, when a rectangle is requested for a column that isn't there.
    EXPECT_TRUE(LayoutCursor(0).columnOffsets.empty());
    EXPECT_TRUE(LayoutCursor(-3).columnOffsets.empty());
    LayoutCursor none(0);
    EXPECT_THROW(none.nextRect(0, false, false, 1, 1), ScriptError);
}

TEST_F(MapToolRecords, ASetListNumbersAndLabelsItsSets) {
    TerrainSetList list;
    // A new list already holds one set. The size is asserted because the next line indexes into
    // it.
    ASSERT_EQ(list.sets.size(), 1);
    EXPECT_EQ(list.sets[0]->folderPath, "");  // only an inserted set looks in the application's folder
    EXPECT_EQ(list.label, oneSetLabel);

    // Inserting at 0 pushes the original set to index 1. Position 2 then equals the current size,
    // so the second insertion appends, giving new, original, new.
    list.insertSet(0);
    list.insertSet(2);
    ASSERT_EQ(list.sets.size(), 3);
    EXPECT_EQ(list.label, severalSetsLabel);
    // The original set had index 0 and now sits at 1, so insertion has to renumber the sets behind
    // the insertion point too.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.sets[i]->setIndex, i);
    EXPECT_EQ(list.sets[0]->folderPath, Application::dataPath());
    EXPECT_EQ(list.sets[1]->folderPath, "");
    // An inserted set arrives with its label already built, here for a set with no name and no
    // tiles.
    EXPECT_EQ(list.sets[2]->label, "Terrain (0)");

    // Holding the set itself lets the checks below follow it by identity while its index changes.
    // Two removals at 0 take away the sets in front of it, and its number drops from 2 to 0.
    const Shared<TerrainSet> last = list.sets[2];
    list.removeSet(0);
    list.removeSet(0);
    EXPECT_EQ(list.sets[0], last);
    EXPECT_EQ(last->setIndex, 0);
    EXPECT_EQ(list.label, oneSetLabel);
    // One set is left, so index 4 is out of range and throws.
    EXPECT_THROW(list.removeSet(4), ScriptError);
}

TEST_F(MapToolRecords, ASetIsLabelledByItsNameOrItsTileCount) {
    TerrainSet set;
    for (int i = 0; i < 3; ++i) set.tiles.Add(MakeShared<TerrainSetTile>());
    // Kept to show that trimming leaves this very tile in place, not an equal new one.
    const Shared<TerrainSetTile> first = set.tiles[0];
    set.refreshLabel();
    // Without a name the label uses a stock word and the tile count in brackets. Three tiles give
    // the plural; one tile and, further down, zero tiles give the singular.
    EXPECT_EQ(set.label, "Terrains (3)");

    // Drops the tiles behind the first and rebuilds the label itself, so no separate refresh call
    // is needed.
    set.keepFirstTile();
    ASSERT_EQ(set.tiles.size(), 1);
    EXPECT_EQ(set.tiles[0], first);
    EXPECT_EQ(set.label, "Terrain (1)");

    set.name = "Valley";
    set.keepFirstTile();  // one tile: only the label changes
    EXPECT_EQ(set.tiles.size(), 1);
    EXPECT_EQ(set.label, "Valley (1)");

    // Clearing the tiles also rebuilds the label. The name survives, so the text changes from
    // Valley (1) to Valley (0).
    set.clearTiles();
    EXPECT_TRUE(set.tiles.empty());
    EXPECT_EQ(set.label, "Valley (0)");
    set.name.clear();
    // With no tiles there is no first one to keep; the call still succeeds and rebuilds the label,
    // which falls back to the stock word now that the name is empty.
    set.keepFirstTile();
    EXPECT_EQ(set.label, "Terrain (0)");
}

TEST_F(MapToolRecords, TheMapComponentIsPlacedFromASceneAndClonedWithItsRecords) {
    AddObjects(R"(
        - name: Map
          components:
            - TerrainAreaMapComponent:
                viewCentre: {latitude: 47.5, longitude: 8.25}
                viewState: {rowHeight: 24, secondMode: true}
                pi: 3.25
                latitudeMax: 80
                mapSettings: {mode: 4, size: [3, 5], colours: {colour3: [0.25, 0.5, 0.75, 1]}}
                project:
                  regionGroups: [{name: Alps, regions: [{name: Summit, centre: {latitude: 46, longitude: 7}, heldInt3: 4}]}]
                  colourProcessor: {ringSize: 5, walker: [2, 3], heldFlag2: false}
                heldInt13: 21
        )");
    const Ref<TerrainAreaMapComponent> map = At<TerrainAreaMapComponent>("Map");
    const Ref<TerrainAreaMapComponent> copy = Instantiate(map->gameObject())->GetComponent<TerrainAreaMapComponent>();
    // The same expectations run on the placed component and on its clone, so a field that is read
    // from the scene but lost in cloning fails on the second pass.
    for (const Ref<TerrainAreaMapComponent>& each : {map, copy}) {
        // Fractions such as 47.5 and 8.25 are exact in binary, which lets these checks compare for
        // equality without a tolerance.
        EXPECT_THAT(each->viewCentre, FieldsAre(47.5, 8.25));
        EXPECT_EQ(each->viewState.rowHeight, 24);
        EXPECT_TRUE(each->viewState.secondMode);
        EXPECT_EQ(each->pi, 3.25f);
        EXPECT_EQ(each->latitudeMax, 80);
        EXPECT_EQ(each->mapSettings.mode, 4);
        EXPECT_EQ(each->mapSettings.size, Vector2(3, 5));
        // The scene gives four components and this colour three, so the match relies on the
        // default alpha being 1.
        EXPECT_EQ(each->mapSettings.colours.colour3, Color(0.25f, 0.5f, 0.75f));
        // Stops the test before the indexing below if the group was not read or not cloned.
        ASSERT_EQ(each->project->regionGroups.size(), 1);
        EXPECT_THAT(each->project->regionGroups[0]->regions[0]->centre, FieldsAre(46, 7));
        EXPECT_EQ(each->project->regionGroups[0]->regions[0]->heldInt3, 4);
        EXPECT_EQ(each->heldInt13, 21);
        // The spiral's fields are the processor's own in the saved form.
        const ImageColourProcessor& processor = each->project->colourProcessor;
        EXPECT_EQ(processor.ringSize, 5);
        EXPECT_EQ(processor.walker, Vector2(2, 3));
        EXPECT_FALSE(processor.heldFlag2);
    }
    EXPECT_NE(copy->project, map->project);  // the copy owns its own project
    GeoPosition far{82, 0};
    // A latitude of 82 is 2 past the limit of 80, so it wraps by 160, twice that limit, and lands
    // on -78. A component that ignored the scene's latitudeMax would wrap by another amount or not
    // at all.
    EXPECT_EQ(map->wrapGeoPosition(far).latitude, 82 - 160);  // the limit from the scene
}

}  // namespace
}  // namespace orvenfold
