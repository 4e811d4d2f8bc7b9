#pragma once

#include <string_view>

#include "game/terrain/model/stack/layer_output_kind.h"

namespace orvenfold {

/// What a pass over the stack is asked to do. An option is on when its name occurs anywhere in the text.
struct ValidationRequest {
    std::string_view text;

    bool Has(std::string_view keyword) const { return text.find(keyword) != std::string_view::npos; }

    // Before a run
    bool setUpGroupAreas = Has("setUpGroupAreas");
    bool pruneToOutputs = Has("pruneToOutputs");  // removes whatever is off or serves an output that is
    bool findHeightLayers = Has("findHeightLayers");
    bool detectNormalInputs = Has("detectNormalInputs");
    bool fitImages = Has("fitImages");
    bool prepareColumnBuffers = Has("prepareColumnBuffers");  // of the filters that a sub-filter smooths
    bool clearPlacedObjects = Has("clearPlacedObjects");
    bool collectSubEntries = Has("collectSubEntries");  // only with `clearPlacedObjects`

    // Upkeep
    bool resizeSplatWeights = Has("resizeSplatWeights");
    bool resetMarks = Has("resetMarks");
    bool unloadImageTextures = Has("unloadImageTextures");
    bool refreshCurves = Has("refreshCurves");  // empties a curve that was never saved
    bool countReferences = Has("countReferences");
    bool repairReferences = Has("repairReferences");
    bool census = countReferences || repairReferences;

    // What a front end shows
    bool collapseDisplay = Has("collapseDisplay");
    bool revealFilter = Has("revealFilter");
    bool revealSubFilter = Has("revealSubFilter");
    bool selectKind = Has("selectKind");
    bool invertKind = Has("invertKind");  // then no kind is selected
    LayerOutputKind kind = FirstKindNamed();

    LayerOutputKind FirstKindNamed() const {
        int index = 0;
        for (const char* name :
             {"kindHeightmap", "kindColourMap", "kindSplat", "kindTrees", "kindGrass", "kindObjects"}) {
            if (Has(name)) return static_cast<LayerOutputKind>(index);
            ++index;
        }
        return LayerOutputKind::Heightmap;
    }
};

}  // namespace orvenfold
