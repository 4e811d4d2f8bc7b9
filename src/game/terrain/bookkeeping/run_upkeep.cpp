// What is done to the stack before and after a run, and the two look-ups of the placements.

#include "engine/terrain/terrain.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

template <class Output>
void LinkSettings(Output& output, const Shared<Output>& original) {
    output.placedCount = 0;
    output.copySource = original;
}

// Pairs the entries by position, so the original needs at least as many, in the same order. The
// link is weak and does not keep the original's entry alive.
template <class Output, class Entry>
void LinkEntries(const Output& output, const Output& original, List<Shared<Entry>> Output::*entries,
                 Weak<Entry> Entry::*link) {
    for (int i = 0; i < (output.*entries).size(); ++i) {
        Entry& entry = *(output.*entries)[i];
        entry.placedCount = 0;
        entry.*link = (original.*entries)[i];
    }
}

// Works on both masks: the original gets a new list of points, while the scale of the image is
// computed on the copy.
void PrepareObjectMask(TerrainGenerator& generator, int group, ObjectMaskSource& mask, ObjectMaskSource& original) {
    // The length comes from the copy's first row, and a negative count is taken as 0.
    original.rows[0].points = List<Vector3>(Mathf::Max(mask.rows[0].count, 0));
    if (mask.image.fitToArea && generator.settings.useTerrainTiles) {
        const Shared<TerrainTile>& tile = generator.tiles[0];
        // Group 0 is fitted to the first tile unless useGroupArea is set; later groups use their
        // own area.
        const auto& area = group == 0 && !generator.useGroupArea ? tile->area : generator.groups[group]->area;
        mask.image.computeMetresPerPixel(0, tile, area->localRect);
    }
    generator.objectImagePrepared = true;
}

// A filter of another input kind or selection mode takes no draw, so switching a filter to or from
// random choice shifts the random numbers of everything that follows.
void PickImage(FilterBase& filter) {
    ImageSource& source = filter.image;
    if (filter.inputKind != FilterInputKind::Image || source.selectMode != ImageSelectMode::Random) return;
    // The last image is never picked, and an empty list still takes its draw; seeded landscapes rest on both.
    source.currentImage = Random::Range(0, source.images.size() - 1);
}

// The total of the whole output is cleared along with the entry's count, so an output without
// entries keeps its total.
template <class Entry>
void ResetEntry(PlacedOutput& output, Entry& entry) {
    entry.resetMarks();
    entry.placedCount = output.placedCount = 0;
}

}  // namespace

// Ties the enabled tree and object layers to their counterparts in the template, and does nothing
// without one. Groups and layers are matched by index, so the template must still have the same
// layout.
void TerrainGenerator::LinkCloneToTemplate() {
    if (!templateGenerator) return;
    for (int group = 0; group < groups.size(); ++group) {
        for (int i = 0; i < groups[group]->layers.size(); ++i) {
            const GeneratorLayer& layer = *groups[group]->layers[i];
            if (!layer.enabled) continue;
            // Looked up on demand, so layers of other kinds need no counterpart in the template.
            const auto original = [&] { return templateGenerator->groups[group]->layers[i]; };
            if (layer.kind == LayerOutputKind::Trees) {
                LinkSettings(*layer.treeSettings, original()->treeSettings);
                LinkEntries(*layer.treeSettings, *original()->treeSettings, &TreeOutputSettings::treeEntries,
                            &PrefabBoundsEntry::copySource);
            } else if (layer.kind == LayerOutputKind::Objects) {
                ObjectOutputSettings& objects = *layer.objectSettings;
                LinkSettings(objects, original()->objectSettings);
                // Has to come after LinkSettings, which sets the copySource that is read here.
                if (objects.maskMode == 1) {
                    PrepareObjectMask(*this, group, *objects.maskSource, *objects.copySource->maskSource);
                }
                // Object entries keep their link in countTarget, where tree entries use
                // copySource.
                LinkEntries(objects, *original()->objectSettings, &ObjectOutputSettings::objectEntries,
                            &PlacedPrefabEntry::countTarget);
            }
        }
    }
}

// Draws for the current group, which must be set beforehand. A filter's own image is picked before
// those of its sub-filters, and this order fixes which random number goes where.
void TerrainGenerator::PickGroupImages() {
    const auto pickAll = [&](const FilterReferenceList& refs) {
        for (const int index : refs.indices()) {
            PickFilterImage(*filters[index]);
            PickSubFilterImages(*filters[index]);
        }
    };
    for (const auto& layer : currentGroup->layers) {
        // Tree layers have all their filter lists visited; for other kinds the layer's main list
        // alone takes draws.
        layer->kind == LayerOutputKind::Trees ? layer->forEachFilterList(pickAll) : pickAll(layer->filters);
    }
}

void TerrainGenerator::PickFilterImage(LayerFilter& filter) { PickImage(filter); }

void TerrainGenerator::PickSubFilterImages(const LayerFilter& filter) {
    for (const int index : filter.subFilters.indices()) PickImage(*subFilters[index]);
}

// With a parent per tile the entry plays no part and may be null: children of the tiles go if they
// bear the shared parent name. Otherwise the entry's parent is emptied, provided clearParent is
// set, and the parent itself stays.
void TerrainGenerator::ClearPlacedObjects(const Shared<PlacedPrefabEntry>& entry) {
    if (settings.objectParentPerTile) {
        for (const auto& tile : tiles) {
            for (const Ref<Transform>& child : tile->terrain->transform()->children()) {
                if (child && child->gameObject()->name() == tileObjectParentName) DestroyImmediate(child->gameObject());
            }
        }
    } else if (entry && entry->parentTransform && entry->clearParent) {
        for (const Ref<Transform>& child : entry->parentTransform->children()) {
            if (child) DestroyImmediate(child->gameObject());
        }
    }
}

void TerrainGenerator::ReleaseImageTextures() {
    for (const auto& filter : filters) filter->image.unloadImages();
    for (const auto& subFilter : subFilters) subFilter->image.unloadImages();
    // The splat textures are held by the tiles, so there is nothing more to let go when tiles are
    // not in use.
    if (!settings.useTerrainTiles) return;
    for (const auto& tile : tiles) {
        if (tile->terrain->terrainData->alphamapLayers() > 0) tile->alphamapTextures.Fill(nullptr);
    }
}

// Resets objects, colour ranges and trees alike, whatever kind the layer is set to. Together with
// ResetSubGroupLayers it walks down through nested groups, and the guard is there for groups that
// lead back to themselves.
void TerrainGenerator::ResetLayerRunState(GeneratorLayer& layer) {
    const RecursionGuard cycle;
    // Each entry's sub-group is reset before the next entry is.
    for (const auto& entry : layer.objectSettings->objectEntries) {
        ResetEntry(*layer.objectSettings, *entry);
        ResetSubGroupLayers(*entry);
    }
    for (const auto& ramp : layer.colourMapSettings.curves) {
        for (const auto& key : ramp->colourKeys) key->resetMarks();
    }
    for (const auto& entry : layer.treeSettings->treeEntries) ResetEntry(*layer.treeSettings, *entry);
    layer.resetMarks();
}

void TerrainGenerator::ResetSubGroupLayers(const PlacedPrefabEntry& entry) {
    // Such an entry may hold -1, as CopyOrRemoveSubGroups leaves it, which is no index into the
    // groups.
    if (!entry.createsSubArea) return;
    for (const auto& layer : groups[entry.subAreaGroup]->layers) ResetLayerRunState(*layer);
}

// Gives the first position whose upright box holds the point, or -1. The ranges are half widths
// with the edge included, and height and rotation are ignored: with ranges 5 and 3, a position at
// x 10, z 10 matches a point at x 15, z 8, but not one at x 16.
int TerrainGenerator::FindPointInBox(const List<Vector3>& positions, const List<Vector3>& /*rotations*/, int rangeX,
                                     int rangeZ, Vector3 point) {
    for (int i = 0; i < positions.size(); ++i) {
        if (Mathf::Abs(point.x - positions[i].x) <= rangeX && Mathf::Abs(point.z - positions[i].z) <= rangeZ) return i;
    }
    return -1;
}

// Tests and adds the same auxSettings, so the caller must fill them in first. On false the records
// are not added to.
bool TerrainGenerator::TryAddSpacedRecord(SpacingRecords& records) const {
    if (!records.HasRoomFor(auxSettings)) return false;
    records.Add(auxSettings);
    return true;
}

}  // namespace orvenfold
