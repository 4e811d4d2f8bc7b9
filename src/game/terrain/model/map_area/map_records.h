#pragma once

// The small values that the map tool passes around.

#include "engine/engine.h"

namespace orvenfold {

/// A column and a row, or a count of each.
struct DetailSyncRecord {
    int x = 0, y = 0;
    bool enabled = true;  // for a front end

    void reset() { x = y = 0; }

    RECORD(DetailSyncRecord, x, y, enabled)
};

/// A pixel of the whole world's map at some zoom, from its north-west corner; or a pair of metres.
struct MapPixel {
    double x = 0;  // eastward
    double y = 0;  // southward

    void reset() { *this = {}; }

    friend MapPixel operator+(MapPixel a, MapPixel b) { return {a.x + b.x, a.y + b.y}; }
    friend MapPixel operator-(MapPixel a, MapPixel b) { return {a.x - b.x, a.y - b.y}; }
    friend MapPixel operator*(MapPixel pixel, double factor) { return {pixel.x * factor, pixel.y * factor}; }

    RECORD(MapPixel, x, y)
};

/// A place on the globe.
struct GeoPosition {
    double latitude = 0;   // degrees north
    double longitude = 0;  // degrees east

    void reset() { *this = {}; }

    RECORD(GeoPosition, latitude, longitude)
};

struct GeoArea {
    GeoPosition firstCorner;   // north-west
    GeoPosition secondCorner;  // south-east

    RECORD(GeoArea, firstCorner, secondCorner)
};

/// The state of the map's view. Selecting one of its three modes leaves the others.
struct MapViewState {
    // The fields named `held...` are kept for a front end.
    bool heldFlag = false;
    bool firstMode = false, secondMode = false, thirdMode = false;
    bool heldFlag2 = true;
    float heldSize1 = 40, heldSize2 = 40;
    Vector2 heldVector1;
    float rowHeight = 40;  // of list boxes, in pixels
    float heldSize3 = 40;
    Vector2 heldVector2;
    bool heldFlag3 = true, heldFlag4 = true;
    int heldNumber = 0;
    Vector2 heldVector3, heldVector4;

    void selectFirstMode() { select(firstMode); }
    void selectSecondMode() { select(secondMode); }
    void selectThirdMode() { select(thirdMode); }

    RECORD(MapViewState, heldFlag, firstMode, secondMode, thirdMode, heldFlag2, heldSize1, heldSize2, heldVector1,
           rowHeight, heldSize3, heldVector2, heldFlag3, heldFlag4, heldNumber, heldVector3, heldVector4)

private:
    void select(bool& mode) {
        firstMode = secondMode = thirdMode = false;
        mode = true;
    }
};

/// A label that can turn into a text field.
struct EditableText {
    std::string editText;     // in the field
    std::string displayText;  // on the label; whoever accepts an edit copies it here
    bool editing = false;

    // For a front end
    bool textFlag = false;
    int textValue = 0;

    RECORD(EditableText, editText, displayText, editing, textFlag, textValue)
};

/// A moment of the month, by the local clock.
struct RunTimeStamp {
    int day = 0, hour = 0, minute = 0;
    int extra = 0;
    int heldNumber = 0;  // for a front end

    void stampNow();

    RECORD(RunTimeStamp, day, hour, minute, extra, heldNumber)
};

}  // namespace orvenfold
