#pragma once

#include "game/terrain/model/curves/texture_curve.h"
#include "game/terrain/model/filters/reference_lists.h"
#include "game/terrain/model/outputs/placed_outputs.h"

namespace orvenfold {

class TerrainGenerator;

inline constexpr std::string_view treeLabel = "Trees", singleTreeLabel = "Tree";

/// One kind of tree of a layer.
struct PrefabBoundsEntry : PlacedEntry {
    int prototypeIndex = 0;       // among the tiles' tree prototypes
    FilterReferenceList filters;  // their value picks the size and the colour
    Shared<TextureCurve> colourRamp;

    // Size, as factors on the prototype's
    float widthMin = 1, widthMax = 2.5f;
    float heightMin = 1, heightMax = 2.5f;
    float widthSpread = 0.25f;  // how far the width may stray from the height's proportion

    // Place
    bool jitter = true;      // by up to half a pixel step
    float heightOffset = 0;  // metres
    Vector3 spacing;         // x is the radius in metres
    bool scaleSpacingBySize = true, scaleSpacingBySettings = true;
    int auxValueA = 0, auxValueB = 0;  // carried into the spacing records

    int triangleCount = 0;               // the length of the measured mesh's index list
    Weak<PrefabBoundsEntry> copySource;  // in a clone, the template's entry, which is told the count

    // For a front end
    bool optionsExpanded = true;
    bool placeFlagA = false, placeFlagB = true, placeFlagC = true, placeFlagE = false, offsetFlagC = false;

    PrefabBoundsEntry();
    /// With a filter, the generator gets a random filter with a random sub-filter for it.
    PrefabBoundsEntry(TerrainGenerator& generator, bool withFilter);

    /// Measures the prefab's mesh, and logs when it has none.
    void readMeshInfo(const Ref<GameObject>& prefab);
    void markChanged() { Brighten(displayColour, {0.5f, 0.5f, 0.5f, 0}); }

    REFLECT(PrefabBoundsEntry, (PlacedEntry, SurfaceCast, Marks), expanded, optionsExpanded, prototypeIndex,
            placedCount, copySource, markText, locateMark, fetchMark, displayColour, colourRamp, placeFlagA, placeFlagB,
            placeFlagC, widthMin, widthMax, heightMin, heightMax, heightOffset, widthSpread, jitter, placeFlagE,
            spacing, spacingScope, auxValueA, auxValueB, scaleSpacingBySize, scaleSpacingBySettings, offsetFlagC,
            vertexCount, triangleCount, maxPerMesh, boundsSize, spacingRecords, filters, castToSurface, castLayerMask,
            castDistance, castHeight, castRadius, castDirection, castKind)
};

/// The trees that a layer plants.
struct TreeOutputSettings : PlacedOutput {
    List<Shared<PrefabBoundsEntry>> treeEntries;
    float instanceScale = 1;              // of the trees and their spacing
    Weak<TreeOutputSettings> copySource;  // in a clone, the template's settings, which are told the count

    // For a front end
    bool allEntriesExpanded = true, treeFlagA = true, treeFlagB = true;
    int settingsValue = 0;

    TreeOutputSettings() { label = treeLabel; }

    // These two write to the enabled entries, or to all.
    void copyPlacementSettings(const PrefabBoundsEntry& source, int sourceIndex, bool all);
    void copyOffsetSettings(const PrefabBoundsEntry& source, int sourceIndex, bool all);

    void insertEntry(int index, TerrainGenerator& generator, bool withFilter);
    /// The entry's filters go with it.
    void removeEntry(int index, TerrainGenerator& generator);
    void clearEntries(TerrainGenerator& generator);
    void swapEntries(int a, int b);
    void refreshLabel();
    void completeAfterLoad(const Node&) { weights.fitRows(treeEntries.size()); }

    REFLECT(TreeOutputSettings, PlacedOutput, settingsValue, displayColour, expanded, factor, treeFlagA, treeFlagB,
            defaultEnabled, allEntriesExpanded, settingsRef, label, instanceScale, treeEntries, weights, placedCount,
            copySource)
};

}  // namespace orvenfold
