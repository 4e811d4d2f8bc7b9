/*
 * Holds plain records of switches, numbers, colours and object references, whose only behaviour is
 * their starting values and a RECORD list of their fields. ColourTable is nested in
 * MapAreaSettings, while the two grid records stand alone and build on types from the included
 * headers. Each list names the fields in the order of their declaration, so a new field goes into
 * both places at the same position.
 */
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
    // All eight are written out because std::array sets the elements that a shorter list leaves
    // out to false: {true} would switch on the first alone.
    HeldFlags<8> switches{true, true, true, true, true, true, true, true};
    int count = 3;
    Vector2 size{2, 2};
    // valueJ is the one number here that starts below 0, so a record filled with zeros differs
    // from a fresh one.
    int valueI = 0, valueJ = -1;
    bool flagW = true, flagX = true, flagY = true;
    int valueK = 1;

    // The nested table goes in as the single entry `colours`; its own fields are listed by the
    // RECORD of ColourTable.
    RECORD(MapAreaSettings, flagA, flagB, colours, flagC, flagD, flagE, flagF, flagG, flagH, flagI, flagJ, valueA, mode,
           refA, refB, refC, refD, flagK, flagL, flagM, flagN, valueB, factor, refE, valueC, flagO, flagP, refF, valueD,
           flagQ, flagR, refG, valueE, valueF, valueG, flagS, flagT, flagU, flagV, labels, valueH, switches, count,
           size, valueI, valueJ, flagW, flagX, flagY, valueK)
};

/// A block of cells that has been picked on the map.
struct GridSelection {
    Ref<Object> heldValue;
    bool heldFlag = false, heldFlag2 = false;
    int heldNumber = 0;
    DetailSyncRecord firstCell, secondCell;
    GeoArea area;
    GeoPosition position;
    Ref<Object> heldValue2, heldValue3;
    int heldNumber2 = 0, heldNumber3 = 0;

    RECORD(GridSelection, heldValue, heldFlag, heldFlag2, heldNumber, firstCell, secondCell, area, position, heldValue2,
           heldValue3, heldNumber2, heldNumber3)
};

// Four DetailSyncRecords and four numbers beside one object reference. The numbers start at 0, the
// records at the defaults of their own type.
struct GridCountSet {
    Ref<Object> heldValue;
    DetailSyncRecord countA, countB, countC, countD;
    int heldNumber1 = 0, heldNumber2 = 0, heldNumber3 = 0, heldNumber4 = 0;

    RECORD(GridCountSet, heldValue, countA, countB, countC, countD, heldNumber1, heldNumber2, heldNumber3, heldNumber4)
};

}  // namespace orvenfold
