#pragma once

#include "game/terrain/model/outputs/blended_outputs.h"
#include "game/terrain/model/outputs/object_output.h"
#include "game/terrain/model/outputs/tree_output.h"
#include "game/terrain/model/stack/layer_output_kind.h"

namespace orvenfold {

/// Room for a front end's own values on a layer.
struct LayerExtraRecord {
    int extraValue = 0;
    float extraFactor = 1;
    Ref<Object> extraRef;

    RECORD(LayerExtraRecord, extraValue, extraFactor, extraRef)
};

/// One kind of output, and the filters that say how much of it goes to each pixel.
struct GeneratorLayer : Marks {
    bool enabled = true;
    LayerOutputKind kind = LayerOutputKind::ColourMap;
    FilterReferenceList filters;
    float strength = 1;
    float noiseScale = 1;  // of all its filters' noise
    Vector2 noiseOffset;
    bool smoothTile = false;     // heights are smoothed once written
    bool reseedPerPoint = true;  // its placements depend on the seed and the pixel alone
    bool claimsPixel = false;    // later tree and object layers skip a pixel on which it has placed something

    // It keeps the settings of every kind, so that none is lost when the kind changes.
    ColourMapOutputSettings colourMapSettings;
    SplatOutputSettings splatSettings;
    Shared<TreeOutputSettings> treeSettings = MakeShared<TreeOutputSettings>();
    GrassOutputSettings grassSettings;
    Shared<ObjectOutputSettings> objectSettings = MakeShared<ObjectOutputSettings>();

    SpacingRecords spacingRecords;

    // For a front end
    bool displayFlag = false;
    Color colour{1.5f, 1.5f, 1.5f, 1};
    std::string infoText, statusText;
    int scratch = 0;
    Vector2 savedNoiseOffset, secondaryVector{5, 5};
    ItemTag tag;
    LayerExtraRecord extra;
    bool layerFlagA = false, layerFlagB = false;
    Rect layerBlockA, layerBlockB;
    Ref<Object> layerRefA, layerRefB;

    /// Visits its own filters and then those of each tree entry, whatever its kind.
    template <class Visit>
    void forEachFilterList(Visit visit) {
        visit(filters);
        for (const auto& tree : treeSettings->treeEntries) visit(tree->filters);
    }

    REFLECT(GeneratorLayer, Marks, enabled, kind, filters, strength, noiseScale, noiseOffset, smoothTile,
            reseedPerPoint, claimsPixel, colourMapSettings, splatSettings, treeSettings, grassSettings, objectSettings,
            spacingRecords, displayFlag, colour, infoText, statusText, scratch, savedNoiseOffset, secondaryVector, tag,
            extra, layerFlagA, layerFlagB, layerBlockA, layerBlockB, layerRefA, layerRefB)
};

}  // namespace orvenfold
