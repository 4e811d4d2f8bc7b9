#pragma once

#include "engine/engine.h"

namespace orvenfold {

/// What decides an area's pixel step.
enum class ResolutionKind {
    Keep,
    Heightmap,
    Alphamap,
    PixelCount,
    Detail,
    CoarsePixelCount,
    OneMetre,
    KeepStep,
    ColourMap,
};

/// The ground that a tile or a group covers, and the pixels in which it is scanned. Rectangles are in metres, their y
/// along z.
struct GenerationArea {
    bool useOwnArea = true;  // group 0 scans its own area across the grid, and not each tile's; a sub-group needs it
    Rect areaRect;           // what is generated: within the tile, and in the world during a run
    Rect localRect;          // what images are fitted to; a sub-group's footprint round an object of scale 1
    Rect fullRect;           // the whole tile, and the limit of `areaRect`
    Vector2 imageOrigin;

    // Pixels
    ResolutionKind resolutionKind = ResolutionKind::Keep;
    int pixelCount = 128, coarsePixelCount = 32;  // across
    int maxTextureSize = 2048;
    float resolution = 0;  // pixels across
    Vector2 pixelStep;     // metres
    Vector2 fittedStep;    // round an object, both steps are half its length
    Vector2 appliedStep;

    // Turned with the object that it surrounds
    bool rotationReady = false;
    Vector2 rotationCentre;
    Vector3 rotationEuler;  // degrees; only y counts
    struct Rotation {
        bool isOn;
        Vector3 euler;
    };
    std::optional<Rotation> ownRotation;  // from before the first object; neither saved nor cloned

    // For a front end
    bool expanded = false;
    std::string caption, captionB;
    bool areaFlagB = true, areaFlagC = true, areaFlagD = false, areaFlagE = false;
    int areaValue = 0;

    void ResetRectToFull() { areaRect = fullRect; }
    /// The rectangle with its edges on the nearest multiples of `pixelStep`, which must be set.
    Rect snapRect(Rect rect) const;
    void updateCaptions();

    RECORD(GenerationArea, useOwnArea, expanded, areaRect, localRect, fullRect, rotationCentre, imageOrigin,
           rotationEuler, rotationReady, areaFlagB, areaFlagC, resolution, areaValue, pixelStep, fittedStep,
           appliedStep, resolutionKind, caption, captionB, pixelCount, coarsePixelCount, maxTextureSize, areaFlagD,
           areaFlagE)
};

/// A patch of ground that a front end has marked.
struct AreaMark {
    Rect rect;
    Vector2 extent;
    Ref<Object> markRef;

    AreaMark(float x, float y, float width, float height, float extentX, float extentY, Ref<Object> reference)
        : rect(x, y, width, height), extent(extentX, extentY), markRef(std::move(reference)) {}
};

/// A placed object and where it stands, as a front end lists them.
struct ScanSampleRecord {
    Vector2 position;  // world x and z
    Ref<GameObject> placed;
    int sampleValue = 1;

    ScanSampleRecord(Ref<GameObject> object, float x, float z) : position(x, z), placed(std::move(object)) {}
};

}  // namespace orvenfold
