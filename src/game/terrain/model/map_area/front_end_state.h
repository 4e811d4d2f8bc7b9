#pragma once

// What the map tool's records save and clone on behalf of a front end. No operation reads any of it.

#include <array>

#include "game/terrain/model/map_area/map_records.h"
#include "game/terrain/model/tiles/tile_files.h"

namespace orvenfold {

template <size_t count>
using HeldFlags = std::array<bool, count>;
template <size_t count>
using HeldNumbers = std::array<int, count>;
template <size_t count>
using HeldValues = std::array<Ref<Object>, count>;

/// The colours of a front end's boxes and captions.
struct ColourTable {
    Color shadowColour{0, 0, 0, 0.5f};
    int tableValue = 0;
    Color colour1{1, 0.45f, 0}, colour2 = Color::yellow, colour3 = Color::cyan, colour4 = Color::green;
    Color colour5 = Color::white, colour6 = Color::white;
    Color colour7{1, 0.7f, 0.4f}, colour8{1, 0.84f, 0.64f}, colour9{0.5f, 1, 1}, colour10{0.5f, 1, 0.5f};
    Color colour11 = Color::white, colour12 = Color::white, colour13 = Color::white;

    RECORD(ColourTable, shadowColour, tableValue, colour1, colour2, colour3, colour4, colour5, colour6, colour7,
           colour8, colour9, colour10, colour11, colour12, colour13)
};

/// The settings of the map tool's front end, in the order in which it saves them.
struct MapAreaSettings {
    bool flagA = false, flagB = true;
    ColourTable colours;
    bool flagC = false, flagD = true, flagE = false, flagF = true, flagG = false, flagH = false, flagI = false;
    bool flagJ = true;
    int valueA = 0, mode = 2;
    Ref<Object> refA, refB, refC, refD;
    bool flagK = true, flagL = false, flagM = false, flagN = true;
    int valueB = 1;
    float factor = 5;
    Ref<Object> refE;
    int valueC = 0;
    bool flagO = true, flagP = true;
    Ref<Object> refF;
    int valueD = 0;
    bool flagQ = true, flagR = true;
    Ref<Object> refG;
    int valueE = 0, valueF = 0, valueG = 0;
    bool flagS = false, flagT = false, flagU = false, flagV = false;
    List<std::string> labels{"Map", "Regions", "Heights", "Images", "Settings"};
    int valueH = 0;
    HeldFlags<8> switches{true, true, true, true, true, true, true, true};
    int count = 3;
    Vector2 size{2, 2};
    int valueI = 0, valueJ = -1;
    bool flagW = true, flagX = true, flagY = true;
    int valueK = 1;

    RECORD(MapAreaSettings, flagA, flagB, colours, flagC, flagD, flagE, flagF, flagG, flagH, flagI, flagJ, valueA, mode,
           refA, refB, refC, refD, flagK, flagL, flagM, flagN, valueB, factor, refE, valueC, flagO, flagP, refF, valueD,
           flagQ, flagR, refG, valueE, valueF, valueG, flagS, flagT, flagU, flagV, labels, valueH, switches, count,
           size, valueI, valueJ, flagW, flagX, flagY, valueK)
};

/// A block of cells that has been picked on the map.
struct GridSelection {
    DetailSyncRecord firstCell, secondCell;
    GeoArea area;
    GeoPosition position;
    HeldFlags<2> heldFlags{};
    HeldNumbers<3> heldNumbers{};
    HeldValues<3> heldValues;

    RECORD(GridSelection, firstCell, secondCell, area, position, heldFlags, heldNumbers, heldValues)
};

struct GridCountSet {
    DetailSyncRecord countA, countB, countC, countD;
    HeldNumbers<4> heldNumbers{};
    Ref<Object> heldValue;

    RECORD(GridCountSet, countA, countB, countC, countD, heldNumbers, heldValue)
};

/// Of the map component.
struct HeldMapState {
    List<std::string> captionTexts{"Navigate", "Select", "Export", "Recolour", "Settings"};
    ColourTable colourTable;
    MapAreaSettings mapSettings;
    List<TileFileName> fileNamePatterns;
    GeoPosition heldPosition;
    std::array<List<Color>, 4> colourLists;
    std::array<List<std::string>, 2> stringLists;
    List<int> intList;
    HeldFlags<34> heldFlags{true,  true, true,  true, true,  false, false, false, true,  true, true, true,
                            true,  true, false, true, false, false, false, true,  true,  true, true, false,
                            false, true, true,  true, true,  true,  false, false, false, false};
    HeldNumbers<13> heldInts{100, 128, 128, 16, 30, 128, 128, 2, 40, 2, 2, 15, 17};
    std::array<float, 2> heldFloats{1, 10};
    HeldNumbers<9> heldNumbers{};
    HeldValues<14> heldValues;

    RECORD(HeldMapState, captionTexts, colourTable, mapSettings, fileNamePatterns, heldPosition, colourLists,
           stringLists, intList, heldFlags, heldInts, heldFloats, heldNumbers, heldValues)
};

/// Of a region: the settings of its export.
struct HeldRegionState {
    std::array<std::string, 10> texts;
    std::array<DetailSyncRecord, 2> heldCells;
    Vector2 heldVector;
    HeldFlags<37> heldFlags{true,  false, false, false, false, false, false, false, false, false, false, false, false,
                            false, false, false, false, false, false, false, false, false, false, false, false, true,
                            false, false, true,  true,  false, true,  false, false, true,  false, false};
    HeldNumbers<4> heldInts{2048, 18, 9, 6};
    std::array<float, 4> heldFloats{1, 9000, 9000, 1};
    HeldNumbers<12> heldNumbers{};
    std::array<double, 3> heldWideNumbers{};
    HeldValues<11> heldValues;

    RECORD(HeldRegionState, texts, heldCells, heldVector, heldFlags, heldInts, heldFloats, heldNumbers, heldWideNumbers,
           heldValues)
};

/// Of a project.
struct HeldProjectState {
    List<GridSelection> selections1, selections2;
    List<float> floatList1, floatList2;
    GeoArea area1, area2;
    GridCountSet counts1, counts2;
    List<RunTimeStamp> timeStamps;
    std::array<DetailSyncRecord, 3> heldCells;
    std::array<Color, 2> heldColours{Color32(127, 127, 127, 255), Color::red};
    HeldFlags<30> heldFlags{true,  true,  true,  true,  true,  true,  false, true,  false, false,
                            false, false, false, false, false, false, false, false, false, false,
                            false, true,  true,  true,  false, false, false, true,  true,  false};
    HeldNumbers<4> heldInts{4, 8, 16, 100};
    std::array<float, 3> heldFloats{0.65f, 2, 0.1f};
    HeldNumbers<15> heldNumbers{};
    std::array<Rect, 5> heldRects;
    HeldValues<7> heldValues;

    RECORD(HeldProjectState, selections1, selections2, floatList1, floatList2, area1, area2, counts1, counts2,
           timeStamps, heldCells, heldColours, heldFlags, heldInts, heldFloats, heldNumbers, heldRects, heldValues)
};

/// Of a colour processor.
struct HeldProcessorState {
    DetailSyncRecord heldCell;
    Vector3 heldVector;
    std::array<uint8_t, 3> heldBytes{};
    HeldFlags<7> heldFlags{false, false, true, true, false, false, true};
    int heldInt = 300;
    HeldNumbers<5> heldNumbers{};
    Ref<Object> heldValue;

    RECORD(HeldProcessorState, heldCell, heldVector, heldBytes, heldFlags, heldInt, heldNumbers, heldValue)
};

}  // namespace orvenfold
