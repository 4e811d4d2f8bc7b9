#pragma once

// The settings and results of the generator's previews and texture tools.

#include "game/terrain/model/filters/image_inputs.h"

namespace orvenfold {

/// Shows which pixels of an image fall into which colour range.
struct ColourRangePreview {
    ImageSource image;       // its first image is the source, and its second the preview
    Vector2 size{512, 512};  // of the preview, in pixels
    Shared<TextureCurve> ranges = MakeShared<TextureCurve>();

    RECORD(ColourRangePreview, image, size, ranges)
};

/// The noise that a preview shows.
struct NoiseSettings {
    float scale = 512;  // pixels across the largest features
    int octaves = 4;
    CurveSetting curve = CurveSetting::Line({0, 0}, {1, 1});
    float offsetX = 0, offsetY = 0;

    RECORD(NoiseSettings, scale, octaves, curve, offsetX, offsetY)
};

/// Noise as a picture or as a raw height file.
struct NoisePreview {
    NoiseSettings noise;
    Ref<Texture2D> previewTexture, texture;
    TileFileLink rawFile;

    RECORD(NoisePreview, noise, previewTexture, texture, rawFile)
};

/// How a stamp's pixel joins the target's. Any other value replaces it.
enum class StampBlendMode { Add, Subtract, Replace, Multiply, Divide, Difference, Average, Lighten };

/// An image, or a sheet of equal cells, of which copies are scattered over a texture.
struct Stamp {
    bool enabled = true;
    List<Vector2> placements;  // of the copies so far
    StampBlendMode blendMode = StampBlendMode::Add;

    // The next copy; lengths are in the image's pixels
    int column = 0, row = 0;
    float cellOriginX = 0, cellOriginY = 0;
    float cellWidth = 0, cellHeight = 0, halfCellWidth = 0, halfCellHeight = 0;

    int columns = 1, rows = 1;
    float sourceStepX = 0, sourceStepY = 0;  // image pixels per painted pixel, for the next copy
    Vector2 minScale{1, 1}, maxScale{1, 1};  // only x counts
    Color tint = Color::white;
    float strength = 1;
    float rotation = 0;                                        // of the next copy, degrees
    float minRotation = -180, maxRotation = 180;               // degrees
    Shared<TextureCurve> ranges = MakeShared<TextureCurve>();  // only colours in one of them are painted
    Ref<Texture2D> image;
    int maxCount = 100;
    bool done = false;

    RECORD(Stamp, enabled, placements, blendMode, column, row, cellOriginX, cellOriginY, cellWidth, cellHeight,
           halfCellWidth, halfCellHeight, columns, rows, sourceStepX, sourceStepY, minScale, maxScale, tint, strength,
           rotation, minRotation, maxRotation, ranges, image, maxCount, done)
};

/// The stamps and the texture that they are painted on.
struct StampPainter {
    bool clearTarget = true;
    int totalCount = 0;  // of the copies to paint
    Ref<Texture2D> target;
    Vector2 targetSize{512, 512};  // nothing is painted beyond it
    List<Shared<Stamp>> stamps;
    Shared<Stamp> current = MakeShared<Stamp>();  // the one that the next paint uses, usually one of `stamps`

    RECORD(StampPainter, clearTarget, totalCount, target, targetSize, stamps, current)
};

/// The vertices of one exported tile.
struct TileMeshVertices {
    List<Vector3> vertices;

    RECORD(TileMeshVertices, vertices)
};

/// How the surface lies at a vertex of an exported tile.
struct VertexFrame {
    Vector3 normal, tangent;

    RECORD(VertexFrame, normal, tangent)
};

}  // namespace orvenfold
