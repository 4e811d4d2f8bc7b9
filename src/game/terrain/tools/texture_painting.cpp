// Painting into textures: meshes as seen from above, and scattered stamps.

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/terrain/arithmetic/colour_arithmetic.h"
#include "game/terrain/arithmetic/plane_rotation.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

// ---- Outlines

Color ShadedByNormal(Color colour, Vector3 normal) {
    // A normal straight up gives a factor of 1/3, and the most any direction reaches is about
    // 0.58, so shaded lines are darker than the outline colour. The alpha is kept.
    normal.Normalize();
    return (colour * Mathf::Abs((normal.x + normal.y + normal.z) / 3)).WithAlpha(colour.a);
}

void DrawOutlines(GeneratorTools& tools, const Mesh& mesh, const Transform& place, Vector3 centre) {
    struct Pixel {
        int x, y;
    };
    // Seen from above: x and z become pixels and the height is dropped. In a texture 512 wide with
    // a scale of 2, a vertex 10 units along x from the centre lands at 256 + 20 = 276.
    const int middleX = tools.outlineWidth / 2, middleY = tools.outlineHeight / 2;  // the pixel of the centre
    const auto pixelOf = [&](int vertex) {
        const Vector3 offset = (place.TransformPoint(mesh.vertices()[vertex]) - centre) * tools.outlineScale;
        return Pixel{ToInt(offset.x + middleX), ToInt(offset.z + middleY)};
    };
    const auto draw = [&](Pixel from, Pixel to) {
        TerrainGenerator::DrawTextureLine(*tools.outlineTexture, from.x, from.y, to.x, to.y, tools.outlineLineColour);
    };

    const bool isShaded = tools.outlineShadeByNormal && !mesh.normals().empty();
    const List<int> triangles = mesh.triangles();
    for (int i = 0; i + 2 < triangles.size(); i += 3) {
        const Pixel a = pixelOf(triangles[i]), b = pixelOf(triangles[i + 1]), c = pixelOf(triangles[i + 2]);
        // `draw` reads the colour from this field, so it has to be set before the three lines. The
        // normal of the triangle's first vertex decides for all three.
        tools.outlineLineColour =
            isShaded ? ShadedByNormal(tools.outlineColour, mesh.normals()[triangles[i]]) : tools.outlineColour;
        // An edge shared by two triangles is drawn twice, and the later triangle's colour stays.
        draw(a, b);
        draw(a, c);
        draw(b, c);
    }
}

/// The counterpart of `ReadFloatFromTextureAlpha`.
void StoreFloatInAlpha(Texture2D& texture, float value) {
    // One byte goes into the alpha of each of the first four pixels of row 0, whose colours are
    // kept.
    const Color bytes = FloatToColourBytes(value);
    for (int i = 0; i < 4; ++i) texture.SetPixel(i, 0, texture.GetPixel(i, 0).WithAlpha(bytes[i]));
}

// ---- Stamps

bool HasCopiesToPaint(const Shared<Stamp>& stamp) { return stamp->enabled && !stamp->done; }

bool AnyStampIsLeft(const StampPainter& painter) {
    return std::ranges::any_of(painter.stamps.items(), HasCopiesToPaint);
}

// Whole-number division: 100 pixels in 3 cells gives 33, and the last pixel belongs to no cell. A
// count of 0 gives a size of 0 instead of a division by zero.
float CellSize(int imageSize, int cells) { return cells == 0 ? 0 : imageSize / cells; }

/// Whether or not the range is switched on.
bool AnyRangeAccepts(const TextureCurve& ranges, Color colour) {
    // With no ranges at all nothing is accepted, so such a stamp leaves the target unchanged.
    return std::ranges::any_of(ranges.colourKeys.items(), [&](const auto& range) {
        return ColourInRange(colour, range->fromColour, range->toColour) != range->invertMatch;
    });
}

/// The colour at a point of a square half as large again as the cell, which leaves it room to turn.
std::optional<Color> StampColourAt(const Stamp& stamp, float u, float v) {
    // Taking off half of the half cell centres the larger square on the cell. For a cell 64 wide,
    // u runs from 0 to 96 and becomes -16 to 80, around the centre at 32. A square cell turned by
    // 45 degrees is about 90.5 across, so it still fits.
    const Vector2 point = RotatePointAroundCentre(
        u + stamp.cellOriginX - 0.5f * stamp.halfCellWidth, v + stamp.cellOriginY - 0.5f * stamp.halfCellHeight,
        stamp.cellOriginX + stamp.cellWidth * 0.5f, stamp.cellOriginY + stamp.cellHeight * 0.5f, stamp.rotation);
    const float x = point.x - stamp.cellOriginX, y = point.y - stamp.cellOriginY;
    // Tested after the rotation, in the cell's own coordinates, so that a turned copy does not
    // pick up pixels of the neighbouring cells.
    const bool isInCell = x >= 0 && x <= stamp.cellWidth && y >= 0 && y <= stamp.cellHeight;  // the far edges too
    if (!isInCell) return std::nullopt;

    const Color tinted = stamp.image->GetPixel(ToInt(point.x), ToInt(point.y)) * stamp.tint;
    // The strength scales the colour but not the alpha. The ranges then judge this tinted and
    // scaled colour, not that of the image.
    const Color colour = (tinted * stamp.strength).WithAlpha(tinted.a);
    return AnyRangeAccepts(*stamp.ranges, colour) ? std::optional(colour) : std::nullopt;
}

/// A stamp channel of 0, or of -0, gives 1 over a lit target channel and 0 over a dark one.
float Quotient(float under, float over) {
    if (over != 0) return under / over;
    return under > 0 ? 1 : 0;
}

float Distance(float under, float over) { return Mathf::Abs(under - over); }

Color Blend(StampBlendMode mode, Color over, Color under) {
    const auto byChannel = [&](float (*join)(float, float)) {
        // The modes that go through here keep the stamp's alpha, whatever the target's was.
        return Color(join(under.r, over.r), join(under.g, over.g), join(under.b, over.b), over.a);
    };
    switch (mode) {
        case StampBlendMode::Add: return over + under;
        case StampBlendMode::Subtract: return under - over;
        case StampBlendMode::Multiply: return under * over;
        case StampBlendMode::Divide: return byChannel(Quotient);
        case StampBlendMode::Difference: return byChannel(Distance);
        case StampBlendMode::Average: return (over + under) / 2;
        // One channel at least as bright as the target's is enough for the stamp's whole colour to
        // win: (0.9, 0, 0) replaces (0.1, 0.8, 0.8).
        case StampBlendMode::Lighten: return over.r >= under.r || over.g >= under.g || over.b >= under.b ? over : under;
        case StampBlendMode::Replace: break;
    }
    return over;
}

void PaintCopy(const Stamp& stamp, Vector2 corner, Texture2D& target, Vector2 limit) {
    // Each turn is one target pixel, while v advances in image pixels. A cell 64 high at double
    // size has a step of 0.5 and covers 96 / 0.5 = 192 rows. The steps must be above 0 or the
    // loops would not end.
    for (float v = 0; v < stamp.cellHeight + stamp.halfCellHeight; v += stamp.sourceStepY) {
        const float y = corner.y + v / stamp.sourceStepY;
        for (float u = 0; u < stamp.cellWidth + stamp.halfCellWidth; u += stamp.sourceStepX) {
            const float x = corner.x + u / stamp.sourceStepX;
            // Written so that a limit that is not a number lets nothing through.
            if (!(x >= 0 && x < limit.x && y >= 0 && y < limit.y)) continue;
            if (const std::optional<Color> colour = StampColourAt(stamp, u, v)) {
                // The target's present pixel is read each time, so overlapping copies build on one
                // another.
                target.SetPixel(ToInt(x), ToInt(y),
                                Blend(stamp.blendMode, *colour, target.GetPixel(ToInt(x), ToInt(y))));
            }
        }
    }
}

}  // namespace

int TerrainGenerator::BuildMeshTexture() {
    if (!outlineSource) return -1;
    outlineTexture = New<Texture2D>(outlineWidth, outlineHeight);
    outlineTexture->wrapMode = TextureWrapMode::Clamp;  // so lines that leave it run along its border
    FillTextureColour(*outlineTexture, outlineBackground);

    // One centre serves all meshes below the source, which keeps them in place relative to each
    // other.
    const Vector3 centre = (outlineCentre ? outlineCentre : outlineSource->transform())->position();
    for (const auto& filter : outlineSource->GetComponentsInChildren<MeshFilter>()) {
        if (filter->sharedMesh()) DrawOutlines(*this, *filter->sharedMesh(), *filter->transform(), centre);
    }
    // This comes after the lines, which would otherwise draw over the stored bytes, and before
    // `Apply`, so that it is part of what is applied.
    if (outlineStoreScale) StoreFloatInAlpha(*outlineTexture, outlineScale);
    outlineTexture->Apply();
    return 1;
}

void TerrainGenerator::DrawTextureLine(Texture2D& texture, int x0, int y0, int x1, int y1, Color colour) {
    // Bresenham's: one pixel along the longer axis each time, and one along the other whenever the error is due.
    struct Axis {
        int at, step;
        // 64 bits, because the distance between two far ends, and twice that distance, can exceed
        // an `int`.
        int64_t length;

        Axis(int from, int to) : at(from), step(to < from ? -1 : 1), length(std::abs(int64_t{to} - from)) {}
    };
    Axis x(x0, x1), y(y0, y1);
    // On a tie y counts as the longer axis, and both then advance at every step. If the ends
    // coincide, only the first pixel is set.
    Axis& longer = x.length > y.length ? x : y;
    Axis& shorter = x.length > y.length ? y : x;

    texture.SetPixel(x.at, y.at, colour);
    // From (0, 0) to (4, 2) the error starts at 2 * 2 - 4 = 0, and the pixels after the first are
    // (1, 1), (2, 1), (3, 2) and (4, 2).
    int64_t error = 2 * shorter.length - longer.length;
    for (int64_t i = 0; i < longer.length; ++i) {
        longer.at += longer.step;
        if (error >= 0) {
            shorter.at += shorter.step;
            error -= 2 * longer.length;
        }
        error += 2 * shorter.length;
        texture.SetPixel(x.at, y.at, colour);
    }
}

void TerrainGenerator::FillTextureColour(Texture2D& texture, Color colour) {
    texture.SetPixels(List<Color>(texture.width() * texture.height(), colour));
}

// Has to run before the first `PaintNextStamp`, as it sets the cell sizes and clears the earlier
// placements. When it returns 0, the target may already be cleared and the stamps before the one
// without an image are already reset.
int TerrainGenerator::PrepareStamps() {
    StampPainter& painter = *stampPainter;
    if (painter.clearTarget) FillTextureColour(*painter.target, Color::black);
    painter.totalCount = 0;
    for (const auto& stamp : painter.stamps) {
        if (!stamp->image) return 0;  // even for one that is switched off
        stamp->placements.Clear();
        stamp->done = false;
        // Stamps that are switched off are counted in the total as well.
        painter.totalCount = CheckedAdd(painter.totalCount, stamp->maxCount);
        stamp->cellWidth = CellSize(stamp->image->width(), stamp->columns);
        stamp->cellHeight = CellSize(stamp->image->height(), stamp->rows);
    }
    return 1;
}

// Returns true once nothing is left to paint, so a caller can repeat it until then.
bool TerrainGenerator::PaintNextStamp() {
    if (!AnyStampIsLeft(*stampPainter)) return true;
    ChooseStamp();
    PaintCurrentStamp();
    return !AnyStampIsLeft(*stampPainter);
}

void TerrainGenerator::ChooseStamp() {
    StampPainter& painter = *stampPainter;
    if (!AnyStampIsLeft(painter)) return;
    // Draws again until it meets a stamp with copies left. The test above is what keeps this from
    // looping for ever.
    do {
        painter.current = painter.stamps[Random::Range(0, painter.stamps.size())];
    } while (!HasCopiesToPaint(painter.current));

    Stamp& stamp = *painter.current;
    stamp.column = Random::Range(0, stamp.columns);
    stamp.row = Random::Range(0, stamp.rows);
    stamp.rotation = Random::Range(stamp.minRotation, stamp.maxRotation);
    stamp.halfCellWidth = stamp.cellWidth * 0.5f;
    stamp.halfCellHeight = stamp.cellHeight * 0.5f;
    stamp.cellOriginX = stamp.column * stamp.cellWidth;
    stamp.cellOriginY = stamp.row * stamp.cellHeight;
    // One draw serves both axes, so copies keep their proportions, and only the x bounds of the
    // scale are used. A scale of 2 gives a step of half an image pixel for each target pixel.
    stamp.sourceStepX = stamp.sourceStepY = 1 / Random::Range(stamp.minScale.x, stamp.maxScale.x);
}

void TerrainGenerator::PaintCurrentStamp() {
    Stamp& stamp = *stampPainter->current;
    // A stamp is marked as done only when it is chosen again after its last copy: with a
    // `maxCount` of 3, its fourth turn paints nothing and sets the flag.
    if (stamp.placements.size() >= stamp.maxCount) {
        stamp.done = true;
        return;
    }
    Texture2D& target = *stampPainter->target;
    Vector2 corner;
    // The corner may lie up to a cell before the target's edge, so copies can be cut off at the
    // near sides as well as the far ones.
    corner.x = Random::Range(-stamp.cellWidth, target.width());
    corner.y = Random::Range(-stamp.cellHeight, target.height());
    if (stamp.sourceStepX > 0 && stamp.sourceStepY > 0) PaintCopy(stamp, corner, target, stampPainter->targetSize);
    // Recorded even if no pixel was painted, so that the count still reaches `maxCount`.
    stamp.placements.Add(corner);
}

}  // namespace orvenfold
