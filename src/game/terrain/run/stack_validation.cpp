// One pass over the whole stack, which prunes, prepares, counts, repairs or folds it as a request asks.

#include "engine/terrain/terrain.h"
#include "game/terrain/model/filters/layer_filter.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/run/validation_request.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

// Walks the generator's groups, their layers, the layers' entries and the filters and sub-filters
// these refer to, and applies at each stop whatever the parsed request asks for. Run drives the
// walk, while group_ and layerIndex_ record where it stands, so that steps deep in the filters can
// reach the current area and layer. WalkReferences handles broken, switched-off and shared
// references for filters and sub-filters alike. A census clears marks and counters before the
// walk, sets them during it and purges afterwards, so that order is fixed.
class StackValidation {
public:
    StackValidation(TerrainGenerator& generator, std::string_view request, int revealIndex, bool includeInactive)
        : generator_(generator), request_{request}, revealIndex_(revealIndex), includeInactive_(includeInactive) {}

    void Run() {
        if (request_.census) BeginCensus();
        // A copy is walked, because pruning a sub-group moves another into its place.
        for (const auto& group : List(generator_.groups)) {
            // A group that an earlier visit took out of the generator is still in the copy, so
            // membership is tested again just before the visit.
            if (generator_.groups.Contains(group)) VisitGroup(*group);
        }
        if (request_.census) PurgeUnused();
    }

private:
    // ---- Groups and layers

    void VisitGroup(LayerGroup& group) {
        group_ = &group;
        // The area comes before the layers, because column buffers are sized from its rectangle
        // and step, and rotation maps are fitted to its local rectangle.
        if (request_.setUpGroupAreas) SetUpArea(*group.area);
        for (const auto& entry : group.entries.entries) {
            if (request_.resetMarks) entry->resetMarks();
            if (request_.collapseDisplay) entry->expanded = false;
        }
        if (request_.collapseDisplay) group.area->expanded = false;

        for (layerIndex_ = 0; layerIndex_ < group.layers.size();) {
            const Shared<GeneratorLayer> layer = group.layers[layerIndex_];
            if (request_.pruneToOutputs && !IsGenerated(*layer)) {
                // The index stays put after a removal, since the next layer slides into this
                // position: with layer 1 of 3 gone, index 1 is the former layer 2.
                generator_.RemoveLayer(group, layerIndex_, -1, 0, /*updateEntries=*/false, /*notify=*/true,
                                       /*census=*/false);
            } else {
                VisitLayer(*layer);
                ++layerIndex_;
            }
        }
    }

    void SetUpArea(GenerationArea& area) {
        if (generator_.settings.useTerrainTiles) {
            if (area.resolutionKind == ResolutionKind::Keep) generator_.ChooseAreaResolutionMode(*firstTile(), area);
            generator_.SetAreaStep(*firstTile(), area);
        } else {
            generator_.UseMeshSourceStep(area);
            generator_.SetFixedAreaStep(area);
        }
        area.localRect = area.areaRect;
        area.fittedStep = area.pixelStep;
    }

    bool IsGenerated(const GeneratorLayer& layer) const {
        // The switch is a pointer that can be null; a layer whose kind has none counts as not
        // generated, like one whose switch is off.
        const bool* const outputOn = generator_.outputSwitch(layer.kind);
        return layer.enabled && outputOn && *outputOn;
    }

    void VisitLayer(GeneratorLayer& layer) {
        if (request_.pruneToOutputs) PruneBlendedEntries(layer);
        if (request_.resizeSplatWeights) {
            layer.splatSettings.resizeWeightRows(generator_.editedTile->splatEntries.size());
        }
        if (request_.resetMarks) ResetMarksAndCounts(layer);
        if (request_.collapseDisplay) Collapse(layer);
        // Resizing, resetting and collapsing above also reach layers that are off; what follows
        // needs the layer on or includeInactive.
        if (!layer.enabled && !includeInactive_) return;

        if (request_.findHeightLayers && layer.kind == LayerOutputKind::Heightmap) {
            generator_.heightLayerPresent = true;
            // Both flags are only raised here, so one smoothing height layer is enough and a later
            // one cannot undo it.
            generator_.smoothAfterWrite |= layer.smoothTile;
        }
        // Comes after Collapse, so a kind selection has the last word when both are requested.
        // With invertKind on, the result is false whatever the layer's kind.
        if (request_.selectKind) layer.displayFlag = layer.kind == request_.kind && !request_.invertKind;
        // Tree entries are walked whatever the layer's kind, object entries only for object
        // layers. The layer's own filters come last, once the removal of entries has renumbered
        // their colour ranges.
        VisitTreeEntries(layer);
        if (layer.kind == LayerOutputKind::Objects) VisitObjectEntries(layer);
        ValidateFilterReferences(layer.filters, nullptr);
    }

    static void ResetMarksAndCounts(GeneratorLayer& layer) {
        layer.resetMarks();
        layer.statusText.clear();
        layer.treeSettings->placedCount = layer.objectSettings->placedCount = 0;
        for (const auto& tree : layer.treeSettings->treeEntries) tree->placedCount = 0;
        for (const auto& object : layer.objectSettings->objectEntries) object->placedCount = 0;
    }

    static void Collapse(GeneratorLayer& layer) {
        layer.displayFlag = layer.treeSettings->expanded = layer.objectSettings->expanded = false;
        for (const auto& tree : layer.treeSettings->treeEntries) {
            tree->expanded = tree->optionsExpanded = tree->colourRamp->expanded = false;
        }
        for (const auto& object : layer.objectSettings->objectEntries) {
            object->expanded = false;
            object->sectionExpanded.fill(false);
        }
    }

    // ---- Output entries

    /// Whether entry `i` of a list with these rows is off or lacks what it shows.
    template <class Entry, class IsMissing>
    static bool IsPruned(const Entry& entry, const WeightedRows& rows, int i, IsMissing isMissing) {
        return !rows.enabled[i] || isMissing(entry);
    }

    /// Removes the entries that are off or lack what they show, and renumbers the colour ranges that feed the rest.
    template <class Entries, class IsMissing, class Remove>
    void Prune(GeneratorLayer& layer, const Entries& entries, const WeightedRows& rows, IsMissing isMissing,
               Remove remove) {
        for (int i = 0; i < entries.size(); ++i) {
            if (!IsPruned(entries[i], rows, i, isMissing)) continue;
            // The removal has to shrink the entries and their rows together, as both are read with
            // the same index.
            remove(i);
            // Hands over the removed index, then steps back so that the loop's increment lands on
            // the entry that moved up. Removing entry 1 of 3 passes 1, sets i to 0, and the next
            // turn looks at 1 again, formerly entry 2.
            generator_.RenumberColourRanges(layer.filters, i--);
        }
    }

    void PruneBlendedEntries(GeneratorLayer& layer) {
        if (layer.kind == LayerOutputKind::ColourMap) {
            for (const auto& ramp : layer.colourMapSettings.curves) {
                Prune(
                    layer, ramp->colourKeys, ramp->weights, [](const auto&) { return false; },
                    [&](int i) { ramp->removeColourKey(i); });
            }
        } else if (layer.kind == LayerOutputKind::Splat) {
            SplatOutputSettings& splat = layer.splatSettings;
            // With 4 alphamap layers on the first tile's terrain, index 3 stays and index 4 is
            // pruned.
            const auto isMissing = [&](int prototype) { return prototype >= firstTerrain().alphamapLayers(); };
            Prune(layer, splat.prototypeIndices, splat.weights, isMissing, [&](int i) { splat.removeEntry(i); });
        } else if (layer.kind == LayerOutputKind::Grass) {
            GrassOutputSettings& grass = layer.grassSettings;
            const auto isMissing = [&](const GrassEntry& entry) {
                return entry.prototypeIndex >= firstTerrain().detailPrototypes().size();
            };
            Prune(layer, grass.grassEntries, grass.weights, isMissing, [&](int i) { grass.removeEntry(i); });
        }
    }

    void VisitTreeEntries(GeneratorLayer& layer) {
        TreeOutputSettings& trees = *layer.treeSettings;
        const auto isMissing = [&](const auto& entry) {
            return entry->prototypeIndex >= firstTerrain().treePrototypes().size();
        };
        // Each entry is pruned or checked before the next is looked at: a removal moves filters about.
        for (int i = 0; i < trees.treeEntries.size();) {
            const Shared<PrefabBoundsEntry> tree = trees.treeEntries[i];
            if (request_.pruneToOutputs && IsPruned(tree, trees.weights, i, isMissing)) {
                // The index is not advanced after a removal, so the entry that moved up is
                // examined next.
                trees.removeEntry(i, generator_);
                generator_.RenumberColourRanges(layer.filters, i);
                continue;
            }
            if (request_.pruneToOutputs) TerrainGenerator::PruneDisabledColourRanges(*tree->colourRamp);
            ValidateFilterReferences(tree->filters, tree.get());
            ++i;
        }
    }

    void VisitObjectEntries(GeneratorLayer& layer) {
        ObjectOutputSettings& objects = *layer.objectSettings;
        const auto isMissing = [](const auto& entry) { return !entry->prefab; };
        for (int i = 0; i < objects.objectEntries.size();) {
            const Shared<PlacedPrefabEntry> entry = objects.objectEntries[i];
            if (request_.pruneToOutputs && IsPruned(entry, objects.weights, i, isMissing)) {
                generator_.RemoveObjectEntry(objects, i);
                generator_.RenumberColourRanges(layer.filters, i);
                continue;
            }
            if (request_.census && entry->createsSubArea) CountSubGroup(*entry);
            if (request_.clearPlacedObjects &&
                (includeInactive_ || (objects.weights.enabled[i] && generator_.objectOutputOn))) {
                if (request_.collectSubEntries) generator_.CollectSubEntries(*entry);
                if (entry->clearParent || includeInactive_) generator_.ClearPlacedObjects(entry);
            }
            if (entry->rotationMap.enabled) {
                // Tied to no request option: an enabled map is fitted again in each pass that gets
                // here, to the local rectangle that SetUpArea may just have renewed.
                entry->rotationMap.source.computeMetresPerPixel(0, firstTile(), group_->area->localRect);
            }
            ++i;
        }
    }

    // ---- Filters and sub-filters

    /// `tree` is the entry that the list belongs to, if it is not the layer's own.
    void ValidateFilterReferences(FilterReferenceList& refs, PrefabBoundsEntry* tree) {
        if (request_.collapseDisplay) refs.expanded = false;
        WalkReferences(refs, generator_.filters, "filter", [&](LayerFilter& filter, int index) {
            // The exchange sets the mark and returns its old value, so a filter met through two
            // references in a counting pass adds 1, not 2.
            if (request_.census && !std::exchange(filter.referenced, true)) ++generator_.settings.filterRefCount;
            if (request_.revealFilter && index == revealIndex_) Reveal(filter, refs, tree);
            if (request_.refreshCurves) {
                for (CurveSetting& curve : filter.curves) curve.restoreSaved();
            }
            if (request_.collapseDisplay) filter.optionsExpanded = filter.subFilters.expanded = false;
            if (request_.resetMarks) filter.resetMarks();
            if (PrepareInput(filter, filter.isOn())) ValidateSubFilterReferences(filter, refs, tree);
        });
    }

    void ValidateSubFilterReferences(LayerFilter& filter, FilterReferenceList& refs, PrefabBoundsEntry* tree) {
        // Starts false and is raised by a single usable sub-filter without smoothing, so the order
        // of the sub-filters makes no difference.
        filter.subFiltersStartAtZero = false;
        WalkReferences(filter.subFilters, generator_.subFilters, "sub-filter", [&](LayerSubFilter& sub, int index) {
            if (request_.census && !std::exchange(sub.inUse, true)) ++generator_.settings.subFilterRefCount;
            if (request_.revealSubFilter && index == revealIndex_) {
                Reveal(filter, refs, tree);
                filter.subFilters.expanded = sub.optionsExpanded = true;
            }
            if (request_.refreshCurves) {
                sub.extraCurveA.restoreSaved();
                sub.extraCurveB.restoreSaved();
            }
            if (request_.collapseDisplay) sub.optionsExpanded = false;
            if (request_.resetMarks) {
                sub.markText = defaultItemName;
                sub.locateMark = false;
            }
            if (!PrepareInput(sub, sub.isOn())) return;
            if (sub.smoothMode == SubFilterSmoothMode::None) {
                filter.subFiltersStartAtZero = true;
            } else if (request_.prepareColumnBuffers && !filter.keepsOutputs) {
                // The call turns keepsOutputs on, so a second smoothing sub-filter does not
                // allocate the buffers again.
                PrepareColumnBuffers(filter);
            }
        });
    }

    /// Deals with the references that are broken, switched off or shared, and visits the others.
    template <class Refs, class Filter, class Visit>
    void WalkReferences(Refs& refs, List<Shared<Filter>>& all, std::string_view kind, Visit visit) {
        for (int position = 0; position < refs.indices().size(); ++position) {
            const int index = refs.indices()[position];
            // Broken references are skipped in any pass, reported in a census, and dropped only
            // when that census is not asked to count.
            if (index < 0 || index >= all.size()) {
                if (request_.census) ReportBroken(kind, index);
                // Passes the current position and then steps back, so the next turn looks at the
                // reference that moved into the gap.
                if (request_.census && !request_.countReferences) Drop(refs, position--);
                continue;
            }
            const Shared<Filter> filter = all[index];
            if (request_.pruneToOutputs) {
                if (!filter->isOn()) {
                    Remove(refs, position--);
                    continue;
                }
                TerrainGenerator::PruneDisabledColourRanges(*filter->image.colourRamp);
                TerrainGenerator::PruneDisabledCurves(filter->shapingCurves());
            }
            // The first visit in a census marks the filter, so only further references find it
            // shared. Outside a census the flag is not consulted, because BeginCensus has not
            // cleared it.
            const bool isShared = request_.census && filter->usedFlag();
            if (isShared) Debug::Log(Format("There is more than one reference to {} {}", kind, index));
            if (isShared && request_.repairReferences) {
                all.Add(CopyOf(*filter));
                // With 5 filters in the list, the copy lands at index 5 and this reference is
                // rewritten to 5. The copy itself is not visited.
                refs.indices()[position] = all.size() - 1;
            } else {
                visit(*filter, index);
            }
        }
    }

    // These overloads let WalkReferences pick the generator call by the type of the list. Drop
    // serves a reference with no filter behind it, Remove one whose filter exists.
    void Drop(FilterReferenceList& refs, int position) { generator_.DropFilterReference(refs, position); }
    void Drop(SubFilterReferenceList& refs, int position) { generator_.DropSubFilterReference(refs, position); }
    void Remove(FilterReferenceList& refs, int position) { generator_.RemoveFilterAt(position, refs); }
    void Remove(SubFilterReferenceList& refs, int position) { generator_.RemoveSubFilterAt(position, refs); }
    Shared<LayerFilter> CopyOf(const LayerFilter& filter) { return generator_.CopyFilter(filter, /*deep=*/true); }
    Shared<LayerSubFilter> CopyOf(const LayerSubFilter& sub) { return generator_.CopySubFilter(sub); }

    /// False when the pass goes no further into the filter.
    bool PrepareInput(FilterBase& filter, bool isOn) {
        // Raises the flag that makes GeneratePixel sample the terrain's normal. A filter that is
        // off does not raise it, even with includeInactive.
        if (request_.detectNormalInputs && isOn && filter.inputKind == FilterInputKind::Direction) {
            generator_.samplePixelNormal = true;
        }
        if (!isOn && !includeInactive_) return false;
        if (request_.fitImages && filter.image.fitToArea && generator_.settings.useTerrainTiles) {
            const GenerationArea& area = *(group_->area->useOwnArea ? group_->area : firstTile()->area);
            filter.image.computeMetresPerPixel(0, firstTile(), area.localRect);
        }
        if (request_.unloadImageTextures) filter.image.unloadImages();
        return true;
    }

    void PrepareColumnBuffers(LayerFilter& filter) const {
        const GenerationArea& area = *group_->area;
        // A width of 100 at a step of 2 gives 51 columns, since both edges hold a pixel; a tile of
        // that size gets 52.
        const float columns = generator_.useGroupArea ? area.areaRect.width / area.pixelStep.x + 1
                                                      : firstTile()->size.x / firstTile()->area->pixelStep.x + 2;
        // A step of 0 makes the quotient infinite or not a number, which must not be converted to
        // an integer. The buffer then holds one value, as it does for any count below 1.
        filter.rowOutputs = List<float>(std::isfinite(columns) ? Mathf::Max(ToInt(columns), 1) : 1);
        filter.lastOutput = List<float>(1);
        filter.lastColumn = LayerFilter::noColumn;
        filter.keepsOutputs = true;
    }

    /// Opens all that lies on the way to a filter.
    void Reveal(LayerFilter& filter, FilterReferenceList& refs, PrefabBoundsEntry* tree) const {
        // Relies on layerIndex_ still naming the layer being visited, which holds because
        // VisitGroup advances it only after VisitLayer returns.
        GeneratorLayer& layer = *group_->layers[layerIndex_];
        const int entry = TerrainGenerator::EntryOfLayer(*group_, layerIndex_);
        if (entry >= 0) group_->entries.entries[entry]->expanded = true;
        // The pointer is null when the filter belongs to the layer itself, and then there is no
        // tree entry to open.
        if (tree) layer.treeSettings->expanded = tree->expanded = true;
        group_->expanded = layer.displayFlag = refs.expanded = filter.optionsExpanded = true;
    }

    // ---- The census

    void BeginCensus() {
        // The groups' flags are left as they are, on purpose.
        generator_.ClearFilterInUse();
        generator_.ClearSubFilterInUse();
        GeneratorSettings& settings = generator_.settings;
        settings.subGroupRefCount = settings.filterRefCount = settings.subFilterRefCount = 0;
    }

    // A count leaves the entries untouched and adds 1 for each entry that refers to an existing
    // group, so two entries sharing a group give 2. Without a count, an existing group is marked
    // as in use, and a broken reference is reported and cleared.
    void CountSubGroup(PlacedPrefabEntry& entry) {
        const bool exists = entry.subAreaGroup >= 0 && entry.subAreaGroup < generator_.groups.size();
        if (request_.countReferences) {
            if (exists) ++generator_.settings.subGroupRefCount;
        } else if (exists) {
            generator_.groups[entry.subAreaGroup]->inUse = true;
        } else {
            ReportBroken("sub-group", entry.subAreaGroup);
            entry.createsSubArea = false;
            entry.subAreaGroup = -1;
        }
    }

    static void ReportBroken(std::string_view kind, int index) {
        Debug::Log(Format("The reference to {} {} is broken", kind, index));
    }

    void PurgeUnused() {
        // The walk has passed over what is switched off, whose filters a repair must spare all the same.
        const bool repair = request_.repairReferences;
        // Groups go first, then filters, then sub-filters. The marking loop for each of the two
        // filter lists runs after the purge before it, so its indices fit the list as it then
        // stands.
        generator_.PurgeUnusedGroups(repair);
        for (int i = 0; repair && i < generator_.filters.size(); ++i) generator_.MarkFilterInUse(i);
        generator_.PurgeUnusedFilters(repair);
        for (int i = 0; repair && i < generator_.subFilters.size(); ++i) generator_.MarkSubFilterInUse(i);
        generator_.PurgeUnusedSubFilters(repair);
    }

    // Needs at least one tile. Prototype indices are checked against this tile's terrain alone, so
    // it stands for all the others.
    const Shared<TerrainTile>& firstTile() const { return generator_.tiles[0]; }
    const TerrainData& firstTerrain() const { return *firstTile()->terrain->terrainData; }

    TerrainGenerator& generator_;
    const ValidationRequest request_;
    const int revealIndex_;
    const bool includeInactive_;

    // Where the walk stands
    LayerGroup* group_ = nullptr;
    int layerIndex_ = 0;
};

}  // namespace

// The index points into the filters or the sub-filters, depending on which reveal option the text
// names, and is ignored when it names neither.
void TerrainGenerator::SyncPrototypesAndValidate(std::string_view request, int revealIndex, bool includeInactive) {
    StackValidation(*this, request, revealIndex, includeInactive).Run();
}

}  // namespace orvenfold
