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
    int scratch = 0;  // for a front end, as are the fields without a comment that nothing here reads
    bool enabled = true;
    bool displayFlag = false;
    Color colour{1.5f, 1.5f, 1.5f, 1};  // a red below 1.5 marks a layer that has moved
    LayerOutputKind kind = LayerOutputKind::ColourMap;
    float strength = 1;
    bool reseedPerPoint = true;  // its placements depend on the seed and the pixel alone
    bool claimsPixel = false;    // later tree and object layers skip a pixel on which it has placed something
    float noiseScale = 1;        // of all its filters' noise
    Vector2 noiseOffset;
    Vector2 savedNoiseOffset, secondaryVector{5, 5};
    Ref<Object> layerRefA, layerRefB;
    std::string infoText, statusText;
    Rect layerBlockA;
    bool layerFlagA = false, layerFlagB = false;
    bool smoothTile = false;  // heights are smoothed once written
    ItemTag tag;
    LayerExtraRecord extra;

    // It keeps the settings of every kind, so that none is lost when the kind changes.
    ColourMapOutputSettings colourMapSettings;
    SplatOutputSettings splatSettings;
    Shared<TreeOutputSettings> treeSettings = MakeShared<TreeOutputSettings>();
    GrassOutputSettings grassSettings;
    Shared<ObjectOutputSettings> objectSettings = MakeShared<ObjectOutputSettings>();

    Rect layerBlockB;
    FilterReferenceList filters;
    SpacingRecords spacingRecords;

    /// Visits its own filters and then those of each tree entry, whatever its kind.
    template <class Visit>
    void forEachFilterList(Visit visit) {
        visit(filters);
        for (const auto& tree : treeSettings->treeEntries) visit(tree->filters);
    }

    REFLECT(GeneratorLayer, Marks, scratch, enabled, displayFlag, colour, kind, strength, reseedPerPoint, claimsPixel,
            noiseScale, noiseOffset, savedNoiseOffset, secondaryVector, layerRefA, layerRefB, infoText, statusText,
            layerBlockA, layerFlagA, layerFlagB, smoothTile, tag, extra, colourMapSettings, splatSettings, treeSettings,
            grassSettings, objectSettings, layerBlockB, markText, locateMark, fetchMark, filters, spacingRecords)
};

}  // namespace orvenfold
