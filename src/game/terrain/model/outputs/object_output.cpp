/*
 * Edits the entries of an object layer and gives placed objects a random material. The copy
 * functions hand a small lambda to `copyToEntries`, which selects the entries, skips the source
 * and marks what it visited. A variant's material, container, count and weight row share one
 * index, so they are inserted and removed together.
 */
#include "game/terrain/model/outputs/object_output.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace orvenfold {

int MaterialVariantList::applyRandomMaterial(const Ref<GameObject>& target) {
    // Drawn before any early return, so each call uses up exactly one random number, whatever the
    // switches say.
    const float draw = Random::value();
    if (materials.empty()) throw IndexError("there is no material variant to pick");
    const int enabledCount = weights.countEnabledBefore(materials.size());
    if (enabledCount == 0) return 0;

    // With 3 enabled variants, a curve value of 0.7 gives 2.1 and so pick 2. A value of 1 would
    // give 3, one too many, hence the upper limit.
    const int pick = Mathf::Min(Mathf::FloorToInt(weights.curve.Evaluate(draw) * enabledCount), enabledCount - 1);
    int index = weights.nextEnabledIndex(-1);
    // `pick` counts enabled variants only: with 0, 2 and 3 enabled, pick 2 ends at index 3.
    for (int passed = 0; passed < pick; ++passed) index = weights.nextEnabledIndex(index);

    const Ref<Renderer> renderer = target->GetComponent<Renderer>();
    if (!materials[index] || !renderer || renderer->sharedMaterials().empty()) return 0;
    renderer->SetSharedMaterial(materials[index]);
    return index;
}

void MaterialVariantList::insertVariant(int index) {
    materials.Insert(index, nullptr);
    containers.Insert(index, nullptr);
    containerCounts.Insert(index, 0);
    weights.insertRow(index, defaultRowWeight);
}

void MaterialVariantList::removeVariant(int index) {
    if (materials.empty()) return;
    materials.RemoveAt(index);
    containers.RemoveAt(index);
    containerCounts.RemoveAt(index);
    weights.removeRow(index);
}

void MaterialVariantList::clearVariants() {
    materials.Clear();
    containers.Clear();
    containerCounts.Clear();
    weights.clearRows();
}

void MaterialVariantList::completeAfterLoad(const Node&) {
    // The materials set the length for the other lists.
    containers.Resize(materials.size());
    containerCounts.Resize(materials.size());
    weights.fitRows(materials.size());
}

void PlacedPrefabEntry::updateMeshStatistics() {
    constexpr int verticesPerMesh = 63000;
    Ref<Mesh> mesh;
    if (prefab) {
        if (const Ref<MeshFilter> filter = prefab->GetComponent<MeshFilter>()) mesh = filter->sharedMesh();
        // Keeps the earlier figures when the prefab has no mesh. Without a prefab the null mesh
        // goes on to `measure`, which sets them to 0.
        if (!mesh) return;
    }
    triangleIndexCount = measure(mesh, verticesPerMesh);
}

void ObjectOutputSettings::copyPlacementOptions(int sourceIndex, const PlacedPrefabEntry& source, bool all) {
    copyToEntries(
        objectEntries, sourceIndex, all, [&](PlacedPrefabEntry& entry) { entry.clearParent = source.clearParent; },
        [](const PlacedPrefabEntry& entry) { Debug::Log(entry.prefab->name()); });
}

void ObjectOutputSettings::copyTransformSettings(int sourceIndex, const PlacedPrefabEntry& source, bool all) {
    // The parameter type limits the assignment to the ranges. Taking a `PlacedPrefabEntry` instead
    // would overwrite the prefab, materials and everything else.
    copyToEntries(objectEntries, sourceIndex, all, [&](ObjectTransformRanges& ranges) { ranges = source; });
}

void ObjectOutputSettings::copyMaskSettings(int sourceIndex, const PlacedPrefabEntry& source, bool all) {
    copyToEntries(objectEntries, sourceIndex, all, [&](PlacedPrefabEntry& entry) {
        entry.snapRotation = source.snapRotation;
        entry.rotationStep = source.rotationStep;
        // Copied anew for each entry rather than assigned directly from the source.
        entry.rotationMap = deepCopy(source.rotationMap);
    });
}

void ObjectOutputSettings::copySpacingSettings(int sourceIndex, const PlacedPrefabEntry& source, bool all) {
    copyToEntries(objectEntries, sourceIndex, all, [&](PlacedPrefabEntry& entry) {
        // The accepted placements in `spacingRecords` are left out, since they belong to the entry
        // itself.
        entry.spacingSize = source.spacingSize;
        entry.spacingScope = source.spacingScope;
        entry.spacingNumberA = source.spacingNumberA;
        entry.spacingNumberB = source.spacingNumberB;
        entry.spacingScaledByObject = source.spacingScaledByObject;
        entry.spacingScaledBySettings = source.spacingScaledBySettings;
    });
}

void ObjectOutputSettings::swapEntries(int a, int b) {
    if (b < 0 || b >= objectEntries.size()) return;
    objectEntries.Swap(a, b);
    for (const int moved : {a, b}) objectEntries[moved]->markChanged();
    // Only the weights and switches change places; each row keeps its range and its centre.
    weights.exchangeShare(a, weights, b);
    // The exchange does not rebuild the curve, which must follow the weights in their new order.
    weights.rebuildFromWeights();
}

void ObjectOutputSettings::refreshLabel() {
    label = EntriesLabel(singleObjectLabel, objectLabel, objectEntries.size());
}

RotationMap ObjectOutputSettings::deepCopy(const RotationMap& mask) { return DeepCopy(mask); }

}  // namespace orvenfold
