#pragma once

// What tree layers and object layers share.

#include "game/terrain/model/curves/weighted_rows.h"
#include "game/terrain/model/marks.h"
#include "game/terrain/model/outputs/spacing_records.h"
#include "game/terrain/model/surface_cast.h"

namespace orvenfold {

class Mesh;

/// One kind of tree or object that a layer places.
struct PlacedEntry : SurfaceCast, Marks {
    bool castToSurface = false;  // a sphere's hit refuses the place, a ray's gives the height
    float castRadius = 1;        // metres

    SpacingScope spacingScope = SpacingScope::Entry;
    SpacingRecords spacingRecords;
    int placedCount = 0;

    // Measured on the prefab's mesh
    int vertexCount = 0;
    int maxPerMesh = 0;  // how many would fit into one mesh
    Vector3 boundsSize;

    // For a front end
    bool expanded = false;
    Color displayColour = neutralColour;

    RECORD(PlacedEntry, castToSurface, castRadius, spacingScope, spacingRecords, placedCount, vertexCount, maxPerMesh,
           boundsSize, expanded, displayColour)

protected:
    /// Returns the length of the mesh's index list. Without a mesh everything is 0.
    int measure(const Ref<Mesh>& mesh, int verticesPerMesh);
};

/// The settings of a layer that picks one of its entries at each pixel and places it.
struct PlacedOutput {
    ColourCurveRange weights;  // one row for each entry
    int placedCount = 0;

    // For a front end
    std::string label;
    bool expanded = true, defaultEnabled = true;
    Color displayColour = neutralColour;
    float factor = 1;
    Ref<Object> settingsRef;

    RECORD(PlacedOutput, weights, placedCount, label, expanded, defaultEnabled, displayColour, factor, settingsRef)

protected:
    /// Calls `copy` on each entry that is enabled, or on all, but the source itself, and marks it and the source.
    template <class Entry, class Copy>
    void copyToEntries(List<Shared<Entry>>& entries, int sourceIndex, bool all, Copy copy) {
        copyToEntries(entries, sourceIndex, all, copy, [](const Entry&) {});
    }
    /// The same, calling `visit` first on each of those entries, the source included.
    template <class Entry, class Copy, class Visit>
    void copyToEntries(List<Shared<Entry>>& entries, int sourceIndex, bool all, Copy copy, Visit visit) {
        for (int i = 0; i < entries.size(); ++i) {
            if (!weights.enabled[i] && !all) continue;
            visit(*entries[i]);
            if (i != sourceIndex) copy(*entries[i]);
            entries[i]->markChanged();
        }
    }
};

}  // namespace orvenfold
