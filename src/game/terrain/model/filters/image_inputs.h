#pragma once

#include "game/terrain/model/curves/texture_curve.h"
#include "game/terrain/model/tiles/tile_files.h"

namespace orvenfold {

struct TerrainTile;

/// What an image or a raw file is stretched over.
enum class ProjectionMode { PerTile, AcrossGrid, AreaRect };

enum class ImageSelectMode {
    Given,
    Random,  ///< Picked as each pass begins.
};

/// An image, or one for each tile, with the way in which it is laid on the ground and read.
struct ImageSource {
    List<Ref<Texture2D>> images{nullptr};
    int currentImage = 0;
    bool fixedImage = false;  // `currentImage` does not follow the tile
    ImageSelectMode selectMode = ImageSelectMode::Given;

    // From the ground to a pixel
    ProjectionMode placement = ProjectionMode::PerTile;
    bool fitToArea = true;  // a run's start works out `metresPerPixel`
    Vector2 metresPerPixel{1, 1};
    float scaleX = 1, scaleZ = 1;    // tiling
    float offsetX = 0, offsetZ = 0;  // pixels
    bool flipX = false, flipZ = false;
    bool rotateImage = false;
    float imageAngle = 0;  // degrees
    bool blackOutside = false;

    // From a pixel to a value or a colour
    Color tint = Color::white;
    Shared<TextureCurve> colourRamp = MakeShared<TextureCurve>();  // the colour ranges to match, if any
    bool keyedOutput = false;                                      // matching ranges feed the layer's output entries
    bool colourOutput = false;                                     // the colour goes to colour-map layers
    bool colourDirect = true;
    bool keepAlpha = true;
    bool blockMode = false;  // splat layers weigh the ranges over a square of pixels
    float blockRadius = 1;   // pixels

    // The last sample
    bool hasValue = false;
    float value = 0;
    float rangeWeight = 0;

    // For a front end
    Ref<Texture2D> image;
    int imageCount = 1;  // wanted
    TileFileName fileRecord = {.baseName = "Image"};
    bool extraSwitch = false;
    int extraCount = 0, extraNumber = 0, extraNumberB = 4, extraNumberC = 0, extraNumberD = 0, extraNumberF = 0;
    Ref<Object> extraReference;

    /// Makes `images` as long as `imageCount`, with blank textures.
    void resizeImages();
    /// Frees the memory of the images until they are next drawn.
    void unloadImages() const;
    /// Fits that image to the tile, the grid or the area. Without the image or a tile it does nothing.
    void computeMetresPerPixel(int imageIndex, const Shared<TerrainTile>& tile, Rect area);

    RECORD(ImageSource, colourRamp, extraCount, currentImage, images, image, extraNumber, tint, extraReference,
           colourOutput, keepAlpha, flipX, flipZ, blackOutside, imageCount, extraNumberB, fixedImage, placement,
           keyedOutput, extraNumberC, extraNumberD, extraSwitch, fitToArea, metresPerPixel, scaleX, scaleZ, offsetX,
           offsetZ, colourDirect, rotateImage, imageAngle, hasValue, value, rangeWeight, blockMode, blockRadius,
           extraNumberF, fileRecord, selectMode)
};

/// An image whose colour gives a placed object its yaw.
struct RotationMap {
    bool enabled = false;
    ImageSource source;

    /// Degrees; 0 for white.
    static float angleFromColour(Color colour);

    RECORD(RotationMap, enabled, source)
};

/// Raw height files, one or one for each tile, with the way in which they are laid on the ground.
struct ImageProjection {
    List<int> fileIndices{-1};  // into the generator's `rawFiles`; -1 for none
    int currentFile = 0;        // a place in `fileIndices`
    int fixedFile = 0;          // not 0: `currentFile` does not follow the tile
    bool reverseTileOrder = false, mirrorTileColumns = false;

    // From the ground to a sample
    ProjectionMode mode = ProjectionMode::PerTile;
    Vector2 metresPerPixel{1, 1};
    Vector2 imageTiling{1, 1};
    Vector2 imageOffset;  // samples
    bool flipX = false, rowsFromLowZ = false;
    bool rotateImage = false;
    float imageAngle = 0;  // degrees
    bool zeroOutside = false;

    float sampledValue = 0;  // the last one

    // For a front end
    int slotCount = 1;  // wanted
    List<bool> slotFlags{true};
    std::string label;
    TileFileName fileName;
    bool projectionFlagA = true, projectionFlag = true, flagA = true, tileFlag = false, projectionFlagB = false;
    int projectionValueB = 4, projectionValueC = 0;
    std::array<int, 2> projectionValuesD{};
    Ref<Object> projectionRef;

    /// Makes `fileIndices` and `slotFlags` as long as `slotCount`.
    void resizeSlots();
    /// Fits the file at that place to the tile, the grid or the area. It needs a tile and a `usable` file.
    void computeMetresPerPixel(int slot, const Shared<TerrainTile>& tile, const List<Shared<TileFileLink>>& rawFiles,
                               Rect area);

    RECORD(ImageProjection, projectionFlagA, tileFlag, currentFile, fileIndices, slotFlags, label, flipX, rowsFromLowZ,
           reverseTileOrder, mirrorTileColumns, zeroOutside, projectionFlagB, slotCount, projectionValueB,
           projectionValueC, fixedFile, mode, projectionRef, fileName, projectionFlag, metresPerPixel, imageTiling,
           imageOffset, imageAngle, flagA, rotateImage, projectionValuesD, sampledValue)
};

}  // namespace orvenfold
