/*
 * Creates, copies settings between, reorders and removes a layer's tree entries. The entry list
 * and the rows of `weights` run in parallel, so whatever inserts, removes or swaps an entry does
 * the same to the row at that index, and a change of length also rebuilds the label. Filters live
 * in the generator and an entry holds references to them, which is why adding and removing entries
 * needs the generator.
 */
#include "game/terrain/model/outputs/tree_output.h"

#include "engine/render/mesh_renderer.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {

PrefabBoundsEntry::PrefabBoundsEntry() : colourRamp(MakeShared<TextureCurve>(1, 0)) {
    displayColour = Color::white;
    colourRamp->colourKeys[0]->fromColour = {0.75f, 0.75f, 0.75f};
    colourRamp->colourKeys[0]->toColour = Color::white;
}

PrefabBoundsEntry::PrefabBoundsEntry(TerrainGenerator& generator, bool withFilter) : PrefabBoundsEntry() {
    if (!withFilter) return;
    // The new filter is picked up as the last in the generator's list, so nothing else may be
    // added between this call and the next line. The sub-filter below follows the same pattern.
    generator.AddFilter(0, filters);
    LayerFilter& filter = *generator.filters.Last();
    filter.inputKind = FilterInputKind::Random;

    generator.AddSubFilter(0, filter.subFilters);
    LayerSubFilter& subFilter = *generator.subFilters.Last();
    subFilter.inputKind = FilterInputKind::Random;
    subFilter.optionsExpanded = true;
}

void PrefabBoundsEntry::readMeshInfo(const Ref<GameObject>& prefab) {
    constexpr int verticesPerMesh = 64000;
    Ref<Mesh> mesh;
    // With no prefab, the null mesh still goes on to `measure`. A prefab that lacks a filter or a
    // mesh returns early instead, and `triangleCount` keeps its old value.
    if (prefab) {
        const Ref<MeshFilter> filter = prefab->GetComponent<MeshFilter>();
        if (!filter) return Debug::Log("The tree has no mesh filter.", prefab.get());
        mesh = filter->sharedMesh();
        if (!mesh) return Debug::Log("The tree has no mesh.", prefab.get());
    }
    triangleCount = measure(mesh, verticesPerMesh);
}

void TreeOutputSettings::copyPlacementSettings(const PrefabBoundsEntry& source, int sourceIndex, bool all) {
    copyToEntries(treeEntries, sourceIndex, all, [&](PrefabBoundsEntry& entry) {
        entry.placeFlagB = source.placeFlagB;
        entry.placeFlagC = source.placeFlagC;
        entry.widthMin = source.widthMin;
        entry.widthMax = source.widthMax;
        entry.heightMin = source.heightMin;
        entry.heightMax = source.heightMax;
        entry.widthSpread = source.widthSpread;
        entry.jitter = source.jitter;
        entry.heightOffset = source.heightOffset;
        entry.castToSurface = source.castToSurface;
        entry.castRadius = source.castRadius;
        // Assigns just the `SurfaceCast` part: kind, layer mask, height, distance and direction.
        // `castToSurface` and `castRadius` lie outside it, so they are copied by name above.
        static_cast<SurfaceCast&>(entry) = source;
    });
}

void TreeOutputSettings::copyOffsetSettings(const PrefabBoundsEntry& source, int sourceIndex, bool all) {
    copyToEntries(treeEntries, sourceIndex, all, [&](PrefabBoundsEntry& entry) {
        entry.spacing = source.spacing;
        entry.spacingScope = source.spacingScope;
        entry.auxValueA = source.auxValueA;
        entry.auxValueB = source.auxValueB;
        entry.scaleSpacingBySize = source.scaleSpacingBySize;
        entry.scaleSpacingBySettings = source.scaleSpacingBySettings;
    });
}

void TreeOutputSettings::insertEntry(int index, TerrainGenerator& generator, bool withFilter) {
    treeEntries.Insert(index, MakeShared<PrefabBoundsEntry>(generator, withFilter));
    weights.insertRow(index, defaultRowWeight);
    refreshLabel();
}

void TreeOutputSettings::removeEntry(int index, TerrainGenerator& generator) {
    if (treeEntries.empty()) return;
    // Must come before `RemoveAt`, after which this index would mean the next entry, or none.
    generator.RemoveAllFilters(treeEntries[index]->filters);
    treeEntries.RemoveAt(index);
    weights.removeRow(index);
    refreshLabel();
}

// Goes through `removeEntry` so that each entry's filters leave the generator too. Working from
// the end means no remaining entry changes its index.
void TreeOutputSettings::clearEntries(TerrainGenerator& generator) {
    while (!treeEntries.empty()) removeEntry(treeEntries.size() - 1, generator);
}

void TreeOutputSettings::swapEntries(int a, int b) {
    // Only `b` is checked, so moving the last of three entries onwards, `swapEntries(2, 3)`, does
    // nothing. `a` must already be a valid index.
    if (b < 0 || b >= treeEntries.size()) return;
    treeEntries.Swap(a, b);
    for (const int moved : {a, b}) treeEntries[moved]->markChanged();
    weights.swapRows(a, b);
}

void TreeOutputSettings::refreshLabel() {
    label = CountedLabel(treeEntries.size() > 1 ? treeLabel : singleTreeLabel, treeEntries.size());
}

}  // namespace orvenfold
