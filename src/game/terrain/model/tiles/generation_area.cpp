/*
 * Aligns an area's rectangle with its pixel grid and words its long and short captions.
 */
#include "game/terrain/model/tiles/generation_area.h"

namespace orvenfold {
namespace {

struct Captions {
    std::string_view full, brief;
};

// By `ResolutionKind`; the colour map has none.
constexpr Captions resolutionCaptions[] = {
    {"as it is", "kept"},       {"at heightmap resolution", "height"}, {"at splat resolution", "splat"},
    {"in fine pixels", "fine"}, {"at grass resolution", "grass"},      {"in coarse pixels", "coarse"},
    {"metre by metre", "1 m"},  {"in its own steps", "own"},
};

}  // namespace

Rect GenerationArea::snapRect(Rect rect) const {
    // With a step of 0.5, an edge at 10.3 becomes round(20.6) * 0.5 = 10.5. Edges are rounded
    // separately, so the size can change, and a rectangle much narrower than a step can shrink to
    // nothing.
    const auto snap = [](float edge, float step) { return Mathf::Round(edge / step) * step; };
    rect.SetXMin(snap(rect.xMin(), pixelStep.x));
    rect.SetXMax(snap(rect.xMax(), pixelStep.x));
    rect.SetYMin(snap(rect.yMin(), pixelStep.y));
    rect.SetYMax(snap(rect.yMax(), pixelStep.y));
    return rect;
}

void GenerationArea::updateCaptions() {
    const bool isWhole = areaRect == fullRect;
    caption = isWhole ? "Whole area" : "Part of the area";
    captionB = isWhole ? "Whole" : "Part";
    // `ColourMap` has the value 8, just past the table's eight rows, so its captions stop at the
    // whole or part wording.
    if (const auto kind = static_cast<size_t>(resolutionKind); kind < std::size(resolutionCaptions)) {
        caption += Format(", {}", resolutionCaptions[kind].full);
        captionB += Format(", {}", resolutionCaptions[kind].brief);
    }
}

}  // namespace orvenfold
