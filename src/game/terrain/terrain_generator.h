#pragma once

#include "game/terrain/generator_state.h"
#include "game/terrain/run/run_results.h"

namespace orvenfold {

class DataCopyHolder;
struct ColourPointList;
struct DerivedCurveSetting;
struct FilterBase;
struct FilterReferenceList;
struct ImageProjection;
struct ImageSource;
struct PlacedPrefabEntry;
struct PrefabBoundsEntry;
struct SplatWeightEntry;
struct SubFilterReferenceList;
struct TileFileName;

/// Turns a stack of layers into the heights, ground textures, colours, grass, trees and objects of its tiles, a few
/// rows each frame, and offers a front end all that it needs to edit the stack and the tiles.
///
/// Its fields are in the base structs, and its operations are defined in one file or folder for each section below.
class TerrainGenerator : public MonoBehaviour,
                         public GeneratorStack,
                         public GeneratorGround,
                         public GeneratorOutputs,
                         public GeneratorRun,
                         public GeneratorPixel,
                         public GeneratorTools {
public:
    // ---- Stack editing ----------------------------------------------------------------------------------------------

    // Groups
    void AddGroup(bool withDepth);
    /// Its layers, their filters and their sub-groups go with it.
    void RemoveGroup(int index);
    void RemoveGroupLayers(LayerGroup& group);
    /// Points the owner of the group that was last at its new place.
    void RedirectSubGroupReference(int index);
    /// Looks for the target below a group at that depth, and records how deep it lies.
    void SetSubGroupDepth(int group, int target, int depth);
    /// Renumbers nothing.
    void SwapGroups(int a, int b) { groups.Swap(a, b); }
    static void SetGroupHasKind(LayerGroup& group, LayerOutputKind kind, bool clearFirst);
    /// Rewrites the mark texts of the layers on the way from `group` down to the target; false when there is none.
    bool ReplaceInSubGroupTexts(LayerGroup& group, const LayerGroup& rootGroup, const GeneratorLayer& target,
                                const std::string& oldText, const std::string& newText);

    // The entries of a group
    void RemoveEntryLayers(LayerGroup& group, int entry);
    void RemoveGroupEntry(LayerGroup& group, int entry);
    void SwapGroupEntries(int a, int b, LayerGroup& group);
    /// Puts a copy at the end of the other entry and removes the layer.
    void MoveLayerToEntry(int position, int from, int to, LayerGroup& group);
    /// -1 when there is no such entry.
    static int LayerIndexAtEntryPosition(int position, int entry, const LayerGroup& group);
    /// -1 when no entry lists the layer.
    static int EntryOfLayer(const LayerGroup& group, int layerIndex);
    /// Stable.
    static void SortEntryLayersByKind(LayerGroup& group, int entry);
    static void SortAllEntries(LayerGroup& group);
    /// By selection, so layers of one kind may change their order.
    static void OrderEntryLayersByKind(LayerGroup& group, int entry);

    // Layers
    /// With `heightPreset` a height layer's new filter is a constant.
    void NewLayer(LayerGroup& group, int index, LayerOutputKind kind, int entry, int position, bool addFilter,
                  bool census, bool heightPreset);
    /// Its filters go with it, and with `notify` its sub-groups. `entry` and `position` say where it is listed.
    void RemoveLayer(LayerGroup& group, int index, int entry, int position, bool updateEntries, bool notify,
                     bool census);
    /// Removes a layer's sub-groups and its own filters.
    void ClearLayerContents(LayerGroup& group, int index);
    static void SwapLayers(LayerGroup& groupA, int a, LayerGroup& groupB, int b, bool highlight);
    void CountLayersByKind();
    /// -1 for a layer of no known kind.
    static int EntryCountOfLayer(const GeneratorLayer& layer);
    void ZeroLayerValues();

    // Filters
    void AddFilter(int position, FilterReferenceList& refs);
    /// Removes the reference, the filter and its sub-filters.
    void RemoveFilterAt(int position, FilterReferenceList& refs);
    /// Removes the reference alone.
    static void DropFilterReference(FilterReferenceList& refs, int position);
    /// Removes the filter alone.
    void RemoveFilter(int index);
    void RemoveAllFilters(FilterReferenceList& refs);
    void SwapReferencedFilters(const FilterReferenceList& refsA, int a, const FilterReferenceList& refsB, int b,
                               bool highlight);
    void SwapFilters(int a, int b, bool highlight);

    // Sub-filters, likewise
    void AddSubFilter(int position, SubFilterReferenceList& refs);
    void RemoveSubFilterAt(int position, SubFilterReferenceList& refs);
    static void DropSubFilterReference(SubFilterReferenceList& refs, int position);
    void RemoveSubFilter(int index);
    void RemoveAllSubFilters(LayerFilter& filter);
    void SwapReferencedSubFilters(const SubFilterReferenceList& refsA, int a, const SubFilterReferenceList& refsB,
                                  int b, bool highlight);
    void SwapSubFilters(int a, int b, bool highlight);

    // Output entries, curves and other lists
    static void InsertObjectEntry(ObjectOutputSettings& output, int index);
    /// Its sub-group goes with it.
    void RemoveObjectEntry(ObjectOutputSettings& output, int index);
    void RemoveAllObjectEntries(ObjectOutputSettings& output);
    static void SwapObjectEntries(ObjectOutputSettings& outputA, int a, ObjectOutputSettings& outputB, int b);
    static void SwapTreeEntries(TreeOutputSettings& outputA, int a, TreeOutputSettings& outputB, int b);
    static void SwapColourRanges(TextureCurve& curveA, int a, TextureCurve& curveB, int b);
    /// A flat curve, or a copy of the one before.
    static void InsertCurveSetting(List<CurveSetting>& list, int index, bool copyPrevious);
    static void InsertPointSet(List<ColourPointList>& list, int index);
    static void RemovePointSetAt(List<ColourPointList>& list, int index);
    template <class T>
    static void RemoveListItem(List<T>& list, int index) {
        if (!list.empty()) list.RemoveAt(index);
    }
    template <class T>
    static void SwapListItems(List<T>& list, int a, int b) {
        list.Swap(a, b);
    }

    // Bulk switches: each toggles a switch of every item, or gives it the owner's master value.
    /// Writes `active`.
    void SetFiltersExpanded(const FilterReferenceList& refs, bool toggle);
    void SetFiltersOptionsExpanded(const FilterReferenceList& refs, bool toggle);
    void SetSubFiltersExpanded(const SubFilterReferenceList& refs, bool toggle);
    void SetSubFiltersOptionsExpanded(const SubFilterReferenceList& refs, bool toggle);
    void SetTilesSelected(bool toggle);
    void SetTilesExpanded(bool toggle);
    void SetMeshSourcesActive(bool toggle);
    void SetMeshSourcesExpanded(bool toggle);
    static void SetTreeEntriesEnabled(TreeOutputSettings& output, bool toggle);
    static void SetTreeEntriesExpanded(TreeOutputSettings& output, bool toggle);
    static void SetObjectEntriesEnabled(ObjectOutputSettings& output, bool toggle);
    static void SetObjectEntriesExpanded(ObjectOutputSettings& output, bool toggle);
    static void SetColourRangesEnabled(TextureCurve& curve, bool toggle);
    static void SetSplatPrototypesOn(TerrainTile& tile, bool toggle);
    static void SetTreePrototypesOn(TerrainTile& tile, bool toggle);
    static void SetDetailPrototypesOn(TerrainTile& tile, bool toggle);
    void SetDefaultSplatEntriesOn(const TerrainTile& tile, bool toggle);

    // The whole stack
    /// Leaves one empty group on the tiles' areas, with every output off.
    void ResetStack();
    void ResetMarks();
    void SelectSingleOutput(LayerOutputKind kind);
    /// A front end's seven-way choice, and the codes by which it stores it.
    static int ChoiceIndexFromCode(int code);
    static int CodeFromChoiceIndex(int choice);

    // The lists of tiles and mesh sources
    /// Adds or removes one tile, whichever brings their number nearer to the count.
    void SetTileCount(int count);
    /// Does not renumber the later tiles.
    void InsertTile(int index);
    static void SetDefaultTileSize(TerrainTile& tile);
    void ResetTiles();
    void ResetMeshSources();
    /// Keeps the first tile, though not its terrain when they are destroyed.
    void RemoveExtraTiles(bool destroyTerrains);
    static void DestroyTileTerrain(const TerrainTile& tile);
    void UpdateTileCaption();
    /// Stretches the generator's own object over a tile's area.
    void PlaceAreaMarker(int tileIndex);
    /// Makes the whole grid the area's limit.
    void FitAreaToTiles(GenerationArea& area);
    static void ClampAreaRect(GenerationArea& area);
    /// Clears every tile and destroys the placed objects.
    void ResetTileOutputs();

    // Raw height files
    /// False when there is no such file. References to the removed file are left as they are.
    bool RemoveRawFile(int index);
    /// By path, in any letter case; -1 for none.
    int FindRawFile(const std::string& path) const;
    void PruneRawFiles();
    /// Counting tells whether the target is referred to more than once; rewriting gives it the references to the file
    /// that was last; marking sets `inUse`.
    bool ScanRawFileReferences(int target, bool countMode, bool rewriteMode, bool markMode);
    /// Makes the filters and sub-filters forget that file; the tiles do not.
    void ClearRawFileReference(int index);
    static void UpdatePatternNames(TileFileName& pattern);

    // ---- Bookkeeping and reference check ----------------------------------------------------------------------------

    /// From the origin; zero without a terrain.
    Rect GetTileExtent(int tileIndex) const;
    Rect GetGridExtent() const;

    // Keeping indices true
    /// Points the first reference to the filter that was last at its new place.
    void RedirectFilterReference(int newIndex);
    void RedirectSubFilterReference(int newIndex);
    /// Follows the removal of an output entry in the colour ranges that feed a layer's entries.
    void RenumberColourRanges(const FilterReferenceList& refs, int removedEntry);
    void ClearEntryRangeMode(const FilterReferenceList& refs);
    /// Mode 1 gives each of the layer's object entries a copy of its sub-group, and mode -1 removes them.
    void CopyOrRemoveSubGroups(GeneratorLayer& layer, int mode);

    // What nothing refers to
    void ClearGroupInUse();
    void ClearFilterInUse();
    void ClearSubFilterInUse();
    /// Sets the flag, and returns true, if anything refers to it.
    bool MarkFilterInUse(int index);
    bool MarkSubFilterInUse(int index);
    /// Logs each record that is not in use, and removes it if asked. Group 0 always stays.
    void PurgeUnusedGroups(bool remove);
    void PurgeUnusedFilters(bool remove);
    void PurgeUnusedSubFilters(bool remove);
    static void PruneDisabledColourRanges(TextureCurve& curve);
    static void PruneDisabledCurves(List<CurveSetting>& curves);

    // Before and after a run
    /// Zeroes a clone's counts and links them to those of its template.
    void LinkCloneToTemplate();
    /// Picks the random images of the current group's filters.
    void PickGroupImages();
    static void PickFilterImage(LayerFilter& filter);
    void PickSubFilterImages(const LayerFilter& filter);
    /// Loads and fits the raw height files, and removes the inputs that are left without one.
    void CheckStackReferences();
    void CheckSubFilterReferences(LayerFilter& filter, int groupIndex, int layerIndex);
    /// Destroys the tiles' object parents, or else what is under the parent of the entry, which is optional.
    void ClearPlacedObjects(const Shared<PlacedPrefabEntry>& entry);
    void ReleaseImageTextures();
    /// Clears the marks and counts of a layer and of all below it.
    void ResetLayerRunState(GeneratorLayer& layer);
    void ResetSubGroupLayers(const PlacedPrefabEntry& entry);

    // For the placements
    /// The first position within that many metres in x and in z, or -1.
    static int FindPointInBox(const List<Vector3>& positions, int rangeX, int rangeZ, Vector3 point);
    /// Adds `auxSettings` to the records if there is room for it.
    bool TryAddSpacedRecord(SpacingRecords& records) const;

    // Locators: each finds the first record that carries its mark.
    /// -1 for none, like the next three.
    int FindFilterLocateMark() const;
    int FindFilterFetchMark() const;
    int FindSubFilterLocateMark() const;
    int FindSubFilterFetchMark();
    void LocateMarkedLayer();
    void LocateFetchLayer();
    void LocateMarkedGroupEntry();
    void LocateFetchGroupEntry();
    void LocateMarkedObjectEntry();
    void LocateMarkedTreeEntry();
    void LocateMarkedColourRange();
    /// A new record when none is marked, like the next two.
    Shared<PlacedPrefabEntry> FetchObjectEntry() const;
    Shared<PrefabBoundsEntry> FetchTreeEntry() const;
    Shared<DerivedCurveSetting> FetchColourRange() const;

    // ---- Copies and upgrade -----------------------------------------------------------------------------------------

    /// With `deep` its layers get filters of their own. Sub-groups are not copied.
    Shared<LayerGroup> CopyGroup(const LayerGroup& group, bool deep);
    Shared<GeneratorLayer> CopyLayer(const GeneratorLayer& layer, bool deep, bool withSubGroups);

    // ---- Run start and validation -----------------------------------------------------------------------------------

    // The caller of a start sets `generating` and steps the run. A start changes the stack, so it is meant for a clone.
    StartResult StartGeneration();
    /// Runs again on the checks and the buffers of an earlier start.
    StartResult StartHeightsOnly();
    StartResult StartFromMeshSources();
    void ClearOutputFlags();
    bool HasActiveTreeImport() const;
    bool HasActiveGrassImport() const;
    /// Picks the finest resolution among the outputs that are on.
    void ChooseAreaResolutionMode(const TerrainTile& tile, GenerationArea& area) const;
    /// Puts the scan at the top of the area.
    void BeginTilePass();
    void BeginMeshSourcePass();

    // Mesh sources
    /// Ignores the object's rotation and scale.
    Rect MeshSourceFootprint(int index) const;
    void StoreMeshSourceFootprints();
    void FitAreaToMeshSources();
    /// Casts a ray down at a world position and fills `heightReference`.
    void SampleMeshSourceAt(const MeshSource& source, float x, float z);
    void UseMeshSourceStep(GenerationArea& area);

    /// Does to the whole stack what the keywords in the request ask for, such as "clearPlacedObjects"; they are the
    /// names in `ValidationRequest`.
    void SyncPrototypesAndValidate(std::string_view request, int revealIndex, bool includeInactive);

    // ---- Scan, filters and placement --------------------------------------------------------------------------------

    /// Scans on through the area of the group, which should be `currentGroup`, for as long as a frame allows.
    StepResult GenerateStep(LayerGroup& group);
    /// Walks like `GenerateStep`, but only counts the objects of the group's last layer, and heeds no clock.
    StepResult CountObjectPlacements(LayerGroup& group);

    // The ground
    /// Degrees, over a window of that radius in samples, at metres from the tile's corner.
    float SampleTerrainSlope(const TerrainTile& tile, int radius, float x, float z);
    /// Outside a step, a miss also makes the template forget its grid.
    int FindGridTileOrFirst(int column, int row);
    void ResetTileGridCoordinates(TerrainGenerator& other) const;

    // Filters take a world position, z first.
    /// Folds the filter into `layerValue` and into the current layer's colour, splat weights or grass.
    void EvaluateFilter(LayerFilter& filter, float z, float x);
    /// Folds the sub-filter into `subFilterFactor`, or smooths `filterValue` with it.
    void EvaluateSubFilter(const LayerFilter& filter, LayerSubFilter& subFilter, float z, float x);
    /// Draws the filter over the first tile's area into its `previewTexture`.
    void RenderFilterPreview(LayerFilter& filter);

    // Images and raw files take metres within the tile, x first.
    void SelectTileImages(int tileIndex);
    /// Black without an image.
    Color SampleImagePixel(const ImageSource& image, float x, float z);
    /// Also leaves in the image the value that the colour stands for.
    Color EvaluateImageInput(ImageSource& image, float x, float z);
    void PickRawFileForTile(ImageProjection& input) const;
    /// Leaves `sampledValue` in the input. A file that is too short ends the run.
    void EvaluateRawHeight(ImageProjection& input, float x, float z);
    // These split a height from 0 to 1 into `height24High`, `height16High` and `height16Low`.
    void SplitHeight16(float height);
    void SplitHeight24(float height);

    // Objects with sub-groups
    /// Appends the sub-group's object entries to the entry's `children`.
    void CollectSubEntries(PlacedPrefabEntry& entry);
    /// Turns them with the object just placed, and hangs those without a parent on it.
    static void PrepareSubEntries(const PlacedPrefabEntry& entry, Vector3 eulerAngles);

    // Look-ups and counts for a front end
    /// -1 for none, like the next.
    int FindTileAt(Vector3 point) const;
    int FindTileByTerrainName(const GameObject& object) const;
    void UpdateTilesToAdd();
    void UpdateGridGrowth();
    void FindHelperComponent();
    /// Notes the names by which terrains, prefabs and parents can be found again.
    void RecordSceneObjectNames();
    void ResetTreeEntryCounters();

    // ---- Write-back and read-back -----------------------------------------------------------------------------------

    void ClearTileHeights(TerrainTile& tile, bool allTiles);
    void ClearAllTileSplats();
    void ClearTileTrees(TerrainTile& tile, bool allTiles);
    void ClearTileGrass(TerrainTile& tile, bool allTiles);
    void BuildTileChoiceList();

    // ---- Tiles and prototypes ---------------------------------------------------------------------------------------

    void ApplyResolutionChoices(TerrainTile& tile);
    void SetAreaStep(TerrainTile& tile, GenerationArea& area);

    // ---- Tools ------------------------------------------------------------------------------------------------------

    // clang-format off
    REFLECT(TerrainGenerator,
            (MonoBehaviour, GeneratorStack, GeneratorGround, GeneratorOutputs, GeneratorRun, GeneratorPixel,
             GeneratorTools),
            // Stack editing
            AddGroup, RemoveGroup, CountLayersByKind, ZeroLayerValues, RemoveFilter, RemoveSubFilter, SetTilesSelected,
            SetTilesExpanded, SetMeshSourcesActive, SetMeshSourcesExpanded, ResetStack, ResetMarks, SelectSingleOutput,
            SetTileCount, InsertTile, ResetTiles, ResetMeshSources, RemoveExtraTiles, UpdateTileCaption,
            PlaceAreaMarker, ResetTileOutputs, RemoveRawFile, PruneRawFiles, ClearRawFileReference,
            // Bookkeeping and reference check
            ClearGroupInUse, ClearFilterInUse, ClearSubFilterInUse, MarkFilterInUse, MarkSubFilterInUse,
            PurgeUnusedGroups, PurgeUnusedFilters, PurgeUnusedSubFilters, LinkCloneToTemplate, PickGroupImages,
            CheckStackReferences, ReleaseImageTextures, LocateMarkedLayer, LocateFetchLayer, LocateMarkedGroupEntry,
            LocateFetchGroupEntry, LocateMarkedObjectEntry, LocateMarkedTreeEntry, LocateMarkedColourRange,
            // Copies and upgrade
            // Run start and validation
            StartGeneration, StartHeightsOnly, StartFromMeshSources, ClearOutputFlags, BeginTilePass,
            BeginMeshSourcePass, StoreMeshSourceFootprints, FitAreaToMeshSources,
            // Scan, filters and placement
            SelectTileImages, SplitHeight16, SplitHeight24, UpdateTilesToAdd, UpdateGridGrowth, FindHelperComponent,
            RecordSceneObjectNames, ResetTreeEntryCounters,
            // Write-back and read-back
            // Tiles and prototypes
            // Tools
    )
    // clang-format on
};

/// The name of the object under a tile's terrain that holds its placed objects.
inline constexpr std::string_view tileObjectParentName = "Placed objects";

}  // namespace orvenfold
