#pragma once

#include "game/terrain/generator_state.h"
#include "game/terrain/run/run_results.h"

namespace orvenfold {

class DataCopyHolder;
struct ColourPointList;
struct DerivedCurveSetting;
struct DetailPrototypeEntry;
struct FilterBase;
struct FilterReferenceList;
struct ImageProjection;
struct ImageSource;
struct ItemTag;
struct PlacedPrefabEntry;
struct PrefabBoundsEntry;
struct SplatWeightEntry;
struct SubFilterReferenceList;
struct TileFileName;
struct TileMeshVertices;
struct TreePrototypeEntry;
struct VertexFrame;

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
    /// The first position within that many metres in x and in z, or -1. The caller reads the rotation found.
    static int FindPointInBox(const List<Vector3>& positions, const List<Vector3>& rotations, int rangeX, int rangeZ,
                              Vector3 point);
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

    // A copy shares no record with its source. Those of marked records have their marks reset.
    /// With `deep` its layers get filters of their own. Sub-groups are not copied.
    Shared<LayerGroup> CopyGroup(const LayerGroup& group, bool deep);
    /// The new group's own entry lists none of its layers.
    Shared<LayerGroup> CopyEntryLayersToNewGroup(const LayerGroup& group, int entry, bool deep);
    /// Puts copies of one entry's layers in front of the other's.
    void CopyGroupEntry(const LayerGroup& sourceGroup, int sourceEntry, LayerGroup& targetGroup, int targetEntry);
    Shared<GeneratorLayer> CopyLayer(const GeneratorLayer& layer, bool deep, bool withSubGroups);
    /// Appends deep copies of the filters, and gives a list that refers to those.
    FilterReferenceList CopyFilterReferences(const FilterReferenceList& refs);
    /// With `deep` it gets sub-filters of its own.
    Shared<LayerFilter> CopyFilter(const LayerFilter& filter, bool deep);
    static Shared<LayerSubFilter> CopySubFilter(const LayerSubFilter& subFilter);
    /// It gets filters of its own.
    Shared<PrefabBoundsEntry> CopyPrefabBoundsEntry(const PrefabBoundsEntry& entry);
    /// It shares the source's sub-group.
    static Shared<PlacedPrefabEntry> CopyPlacedPrefabEntry(const PlacedPrefabEntry& entry);
    static Shared<DerivedCurveSetting> CopyColourRange(const DerivedCurveSetting& range);
    static Shared<TextureCurve> CopyTextureCurve(const TextureCurve& curve);
    static CurveSetting CopyCurveSetting(const CurveSetting& curve);
    static Shared<TerrainTile> CopyDataObject(const TerrainTile& tile);
    static ItemTag CopyDataObjectB(const ItemTag& tag);
    static SplatWeightEntry CopyDataObjectC(const SplatWeightEntry& row);
    /// Gives a holder's plain copy of a layer its own filters and sub-groups, within the holder.
    void ExportLayerReferences(int group, int layer, int heldGroup, int heldLayer, DataCopyHolder& holder);
    /// The reverse, for the generator's plain copy of a held layer.
    void ImportLayerReferences(int group, int layer, int heldGroup, int heldLayer, DataCopyHolder& holder);

    // From one tree entry to the enabled entries, or to all
    void CopyEntryFilters(TreeOutputSettings& output, int source, bool all);
    static void CopyEntryColourRanges(TreeOutputSettings& output, int source, bool all);

    /// Brings a stored stack up to the present `dataVersion`.
    void UpgradeStackData();
    void ResizeSplatWeightsToPrototypes();
    static void RebuildEntryRangeCurve(TextureCurve& ramp);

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
    /// The present pixel's cell of `heightBuffer`.
    float& heightAtPixel() { return heightBuffer(heightPixelY, heightPixelX); }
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

    // A tile's pass
    /// Moves on to the next selected tile and readies the buffers for it: 1, or 0 when none is left.
    int PrepareTileOutputs(bool keepBuffers);
    /// Gives the tile a new, empty parent for its placed objects.
    static void CreateTileObjectParent(TerrainTile& tile);
    void ImportStoredTrees(int entryIndex, int tileIndex);
    void ImportStoredGrass(int entryIndex, int tileIndex);
    void ApplyOutputsToTile(TerrainTile& tile);
    void ActivatePlacedObjects();
    bool HasNextMeshSource() const;

    // Clearing; a tile without a terrain is passed over
    void ClearTileHeights(TerrainTile& tile, bool allTiles);
    static void ClearTileSplat(TerrainTile& tile);
    void ClearAllTileSplats();
    void ClearTileTrees(TerrainTile& tile, bool allTiles);
    void ClearTileGrass(TerrainTile& tile, bool allTiles);

    // A tile's textures
    static void BindAlphamapTextures(TerrainTile& tile);
    void BindAllAlphamapTextures();
    static float ReadSplatWeight(const TerrainTile& tile, int x, int y, int layer);
    /// Makes the tiles forget their `colourSource`; with `attach` each tile is handed to `AttachColourMapHolder`.
    void ReleaseColourMapHolders(bool attach);
    /// Does nothing: a tile keeps whatever holder it has.
    static void AttachColourMapHolder(TerrainTile& /*tile*/) {}
    /// Passes over a missing texture.
    static void FillTexture(const Ref<Texture2D>& texture, bool apply, Color colour);

    // Finishing the ground
    /// Copies the edges of the alphamaps across the seams.
    void StitchAlphamapSeams();
    /// Ramps the heights to their mean over that many metres on either side: 1, or 0 when that is too narrow.
    int BlendTileHeightSeams(float width);
    /// Leaves the result in `heightBuffer` too.
    void SmoothTileHeights(TerrainTile& tile, float strength);
    void SmoothSelectedTiles(float strength);
    static void NormalizeTileAlphamaps(TerrainTile& tile);

    // Measuring it; the ranges go to `settings`
    void MeasureTerrainRanges();
    void MeasureMeshSourceRange();
    /// 1 when all heightmaps have one resolution, -1 when not, -2 for a tile without a terrain.
    int CheckTileResolutions() const;

    // ---- Tiles and prototypes ---------------------------------------------------------------------------------------

    // Resolutions and pixel steps
    /// Between a size from 32 to 4096 and its place among the choices; -1 for any other.
    static int SizeToChoice(int size);
    static int ChoiceToSize(int choice);
    static void ReadResolutionChoices(TerrainTile& tile);
    static void ApplyResolutionChoices(TerrainTile& tile);
    /// Works out the area's pixel step on that tile, by its `resolutionKind`.
    void SetAreaStep(TerrainTile& tile, GenerationArea& area);
    void SetGroupAreaSteps(TerrainTile& tile);
    /// For a run over mesh sources.
    void SetFixedAreaStep(GenerationArea& area) const;

    // Between the tiles' records and their terrains. A request holds the keywords of "tiles/tile_request.h".
    void ReadBackTile(TerrainTile& tile, std::string_view request);
    void ReadBackAllTiles(std::string_view request);
    void ApplyTileDimensions(TerrainTile& tile, std::string_view changes);
    void CopyDimensionsToAllTiles(const TerrainTile& source, std::string_view changes);
    static void ResetTileArea(TerrainTile& tile);
    void CopyAreaToAllTiles(const TerrainTile& source);
    void RefreshTileRects();
    static void CheckTileSizeMatch(TerrainTile& tile);
    static void CheckTileResolutionMatch(TerrainTile& tile);

    // Making the grid
    /// Replaces all tiles and their terrains by a grid of copies of the first tile.
    void CreateTileGrid(const TerrainTile& reference, float columns, float rows);
    /// `start` counts from 1. The terrains all stand on the origin until they are laid out.
    void CreateTerrainsForTiles(TerrainTile& templateTile, int count, int start);
    /// Makes a tile of each terrain of the scene that has a number in its name.
    void AdoptNumberedTerrains();
    void MatchSceneTerrainsToGrid();
    /// Into rows, by where their terrains stand.
    void SortTilesByGrid();
    /// The last tile stays.
    void RemoveTile(int index);
    /// Takes the terrain from the tile if another has the same one, and says so.
    bool ReleaseSharedTerrain(TerrainTile& tile);
    void BuildTileChoiceList();

    // Laying it out round the origin
    /// By the tiles' own grid positions. Always 1.
    int LayOutGridTiles(const TerrainTile& reference, bool moveTerrains);
    /// As a square, column by column: 1, or -2 when a terrain is missing, or -3 when they make no square.
    int PositionTiles(const TerrainTile& reference, bool moveTerrains);
    static void CentreSingleTerrain(const TerrainTile& tile);
    bool IsSquareTileCount() const;
    bool AllTilesHaveTerrains() const;
    static Rect TerrainsBounds(const List<Ref<Terrain>>& terrains);
    Rect TilesBounds() const;
    /// Into `rangeLimitA`, or else `rangeLimitB`.
    void StoreGridWidth(bool intoFirstLimit);

    // Neighbours; a lookup that finds none gives -1
    int FindTileAtGridPosition(int column, int row) const;
    int FindTileNeighbourPlusZ(const TerrainTile& tile) const;
    int FindTileNeighbourMinusX(const TerrainTile& tile) const;
    void BuildTileNeighbourTable();
    /// Mode 1 gives each terrain a filled-in `TerrainNeighbourLinker`, and mode -1 removes them.
    void LinkTileNeighbours(int mode);

    // Drawing settings: each gives the tile's value to its terrain, or to all tiles and their terrains.
    void ApplyPixelError(TerrainTile& tile, bool allTiles);
    void ApplyMaximumLod(TerrainTile& tile, bool allTiles);
    void ApplyBasemapDistance(TerrainTile& tile, bool allTiles);
    void ApplyCastShadows(TerrainTile& tile, bool allTiles);
    void ApplyTreeDistance(TerrainTile& tile, bool allTiles);
    void ApplyDetailDistance(TerrainTile& tile, bool allTiles);
    void ApplyDetailDensity(TerrainTile& tile, bool allTiles);
    void ApplyTreeFullLodCount(TerrainTile& tile, bool allTiles);
    void ApplyBillboardDistance(TerrainTile& tile, bool allTiles);
    void ApplyCrossFadeLength(TerrainTile& tile, bool allTiles);
    void ApplyWavingGrassSpeed(TerrainTile& tile, bool allTiles);
    void ApplyWavingGrassAmount(TerrainTile& tile, bool allTiles);
    void ApplyWavingGrassStrength(TerrainTile& tile, bool allTiles);
    void ApplyWavingGrassTint(TerrainTile& tile, bool allTiles);
    void ShowVegetation(TerrainTile& tile, bool allTiles, bool show);
    /// All of the source's at once, straight into the tile's terrain.
    static void ApplyRenderingSettings(const TerrainTile& tile, const TerrainTile& source);
    /// Into every tile, from where the source keeps its own.
    void ReadRenderingSettings(const TerrainTile& source);
    /// Does nothing for one tile.
    void CopyMaterialTemplate(const TerrainTile& source, bool allTiles);
    /// Mode 1 gives each terrain a `TerrainQualitySettings`, and mode -1 removes them.
    void SetQualitySettingsComponents(int mode);

    // Prototypes are applied from a tile's entries to its terrain, read the other way, and checked into `...InSync`.
    /// The source loses its entries without a texture.
    void ApplySplatPrototypes(TerrainTile& source, const TerrainTile& target);
    void ApplySplatPrototypesToAllTiles(TerrainTile& source, bool useSource, bool mark);
    static void ReadSplatPrototypes(TerrainTile& tile);
    static void CheckSplatPrototypes(TerrainTile& tile);
    static void RecheckSplatPrototypes(TerrainTile& tile) { CheckSplatPrototypes(tile); }
    void ReadAndCheckAllSplatPrototypes();
    void CheckAllSplatPrototypes();
    void RecheckAllSplatPrototypes() { CheckAllSplatPrototypes(); }
    /// The shared ones are the settings' `defaultSplatEntries`.
    void ApplySharedSplatPrototypes(const TerrainTile& tile) const;
    void ApplySharedSplatPrototypesToAllTiles(bool mark);
    void CheckSharedSplatPrototypes(TerrainTile& tile) const;
    void CheckAllSharedSplatPrototypes();
    /// Makes each tile's `wholeTileSplat` its first ground texture, refreshes it there, or takes it out again.
    void SetColourMapFirstSplat(bool enable, bool insertEntry);
    /// Follows that in the splat layers.
    void ShiftSplatPrototypeIndices(bool inserted);

    static void ApplyTreePrototypes(TerrainTile& tile);
    static void ReadTreePrototypes(TerrainTile& tile);
    static void CheckTreePrototypes(TerrainTile& tile);
    void ReadAndCheckAllTreePrototypes();
    void CopyTreePrototypesToAllTiles(TerrainTile& source);
    static void SetTreeBendFactorOnAllEntries(TerrainTile& tile, int entryIndex);
    void SetTreeBendFactorOnAllTiles(const TerrainTile& source, int entryIndex);

    static void ApplyDetailPrototypes(TerrainTile& tile);
    static void ReadDetailPrototypes(TerrainTile& tile);
    static void CheckDetailPrototypes(TerrainTile& tile);
    void ReadAndCheckAllDetailPrototypes();
    void CopyDetailPrototypesToAllTiles(TerrainTile& source);
    /// Reads only the sizes, times `detailSizeFactor`.
    static void ReadScaledDetailSizes(TerrainTile& tile);

    // Prototype entries. A target keeps those beyond the source's, and a swap with no entry b does nothing.
    static void CopySplatPrototypeEntry(const SplatPrototypeEntry& source, SplatPrototypeEntry& target);
    static void CopyTreePrototypeEntry(const TreePrototypeEntry& source, TreePrototypeEntry& target);
    static void CopyDetailPrototypeEntry(const DetailPrototypeEntry& source, DetailPrototypeEntry& target);
    static void CopyTileSplatEntries(const TerrainTile& source, TerrainTile& target);
    static void CopyTileTreeEntries(const TerrainTile& source, TerrainTile& target);
    static void CopyTileDetailEntries(const TerrainTile& source, TerrainTile& target);
    static void SwapTileSplatEntries(TerrainTile& tile, int a, int b);
    static void SwapTileTreeEntries(TerrainTile& tile, int a, int b);
    static void SwapTileDetailEntries(TerrainTile& tile, int a, int b);

    // ---- Tools ------------------------------------------------------------------------------------------------------

    // Noise and curves
    /// Octaves of noise, the first from 0 to 1 and the others round 0, under the current layer's scale and offset.
    float FractalPerlin(float x, float y, float offsetX, float offsetY, float scale, float octaves,
                        float lacunarity) const;
    /// Seeds the random source, and draws new noise offsets for group 0's layers of that kind.
    void RandomizeLayerOffsets(LayerOutputKind kind, int offsetSeed, float min, float max);
    static AnimationCurve MakeLinearCurve(const AnimationCurve& curve) { return LinearCurveBuilder::makeLinear(curve); }
    static float InterpolateValue(float t, float from, float to) { return Mathf::LerpUnclamped(from, to, t); }
    static Vector4 TruncateFirstComponent(Vector4 value) { return {std::trunc(value.x), value.y, value.z, value.w}; }

    // Previews
    static Color PreviewColour(int index, float strength);
    /// Bit 0 of the flags paints each range in its preview colour, and bit 1 keeps the pixels that match none.
    void RenderColourRangePreview(int flags);
    /// Mode 0 draws `extent` pixels of noise at that resolution; mode 1, with `toPreview`, fills the raw file.
    void RenderNoisePreview(int resolution, int extent, int mode, bool toPreview);

    // Tiles as meshes
    /// Makes an object of each selected tile, and gives a message that says how it went.
    std::string ExportTerrainMesh();
    /// Unset for a tile without a terrain.
    Ref<Mesh> BuildTileMesh(const TerrainTile& tile, const Ref<GameObject>& parent) const;
    /// A mesh has `rowWidth` vertices to a side, `spacing` metres apart. Edges borrow from the tile's `neighbours`.
    static VertexFrame ComputeInteriorVertexNormal(const TileMeshVertices& mesh, int vertex, int rowWidth,
                                                   float spacing);
    static VertexFrame ComputeWestEdgeVertexNormal(const TerrainTile& tile, const List<TileMeshVertices>& meshes,
                                                   int row, int rowWidth, float spacing, float sizeX);
    static VertexFrame ComputeEastEdgeVertexNormal(const TerrainTile& tile, const List<TileMeshVertices>& meshes,
                                                   int row, int rowWidth, float spacing, float sizeX);
    static VertexFrame ComputeFarEdgeVertexNormal(const TerrainTile& tile, const List<TileMeshVertices>& meshes,
                                                  int column, int rowWidth, float spacing, float sizeX, float sizeZ);
    static VertexFrame ComputeNearEdgeVertexNormal(const TerrainTile& tile, const List<TileMeshVertices>& meshes,
                                                   int column, int rowWidth, float spacing, float sizeX, float sizeZ);

    // Meshes as a picture
    /// Draws the triangles below `outlineSource` from above into a new `outlineTexture`: 1, or -1 without a source.
    int BuildMeshTexture();
    static void DrawTextureLine(Texture2D& texture, int x0, int y0, int x1, int y1, Color colour);
    /// Does not apply the texture.
    static void FillTextureColour(Texture2D& texture, Color colour);

    // Stamps; the caller applies the target
    /// 1, or 0 when a stamp has no image.
    int PrepareStamps();
    /// True when no enabled stamp is left unfinished.
    bool PaintNextStamp();
    void ChooseStamp();
    void PaintCurrentStamp();

    // Finding things in the scene
    /// Finds terrains, prefabs and parents again by the names that were recorded for them.
    void RelinkSceneObjectsByName();
    void CollectMeshSources();
    /// Makes an entry of each run of like-named objects below `importRoot`: 1, or 0 without one.
    static int ImportChildObjects(ObjectOutputSettings& output);
    /// How many of the values are below the one at that index.
    static int CountSmallerEntries(const List<int>& values, int index);

    // clang-format off
    REFLECT(TerrainGenerator,
            (MonoBehaviour, GeneratorStack, GeneratorGround, GeneratorOutputs, GeneratorRun, GeneratorPixel,
             GeneratorTools),
            // The fields again, in the generator's own order rather than by concern
            stackScratch, subFilters, filters, textureCurves, groups, countLayersByKind, heightLayerCount,
            colourLayerCount, splatLayerCount, treeLayerCount, grassLayerCount, objectLayerCount, settings, dataVersion,
            stackCaption, stackName, resolutionLabels, sizeLabels, sizeLabelsLong, sizeLabelsShortReversed, sizeLabelsReversed, tilesCaption, tiles, allTilesSelected, allTilesExpanded, tilesToAdd,
            gridSizeDelta, nextGridSize, wantedGridSize, tileNamePrefix, meshPixelStep, meshSources,
            allMeshSourcesActive, allMeshSourcesExpanded, meshSourceTop, generatorArea, heightReference, areaSpan,
            tileChoiceNames, tileChoiceIndex, trackReferenceTerrain, gridWidth, rawFiles, colourMapResolution,
            detailBuffers, defaultSplatPrototype, heightmapOutputOn, heightLayerPresent, colourMapOutputOn,
            splatOutputOn, treeOutputOn, grassOutputOn, objectOutputOn, exportHeightmap, heightBuffer, treeInstances,
            runtimeClone, treeImportSource, grassImportSource, placedObjects, tintColours, colourTint,
            perChannelColourCurves, colourCurve, colourCurveRed, colourCurveGreen, colourCurveBlue, smoothIterations,
            smoothByCurves, smoothStrength, smoothAfterWrite, smoothHeightCurve, smoothSlopeCurve, groupParentTemplate,
            linkedGenerator, currentGroup, groupStack, pixelClaimed, currentLayer, currentFilter, currentSubFilter,
            editedTile, terrainRoot, tileParent, meshSourceRoot, meshSourceLayerFilter, currentTile, currentMeshSource,
            radiansToDegrees, pixelRandom, worldSpaceAreas, objectImagePrepared, exportTexture, seed, generating,
            rowBudget, useGroupArea, stepInProgress, sampledColour, driverSwitch, runStartTime, runElapsed,
            lastStepTime, targetFramesPerSecond, heightsOnly, treeColour, pixelLocalPosition, auxSettingsList,
            auxSettings, heightPixelX, heightPixelY, detailPixelX, detailPixelY, splatPixelX, splatPixelY,
            samplePixelNormal, placementPosition, placementScale, pixelHeight, pixelSlope, pixelNormal, pixelLocalX,
            pixelLocalZ, unrotatedLocalX, unrotatedLocalZ, referenceTerrainRect, referenceTerrain, templateGenerator,
            castHit, castHitLayerBit, layerValue, filterStrength, filterValue, deferredCarry, subFilterFactor,
            height24High, height16High, height16Low, helperObject, helperComponent, imagePixelX, imagePixelZ,
            outlineLineColour, colourPreview, stampPainter, noisePreview, outlineSource, outlineTexture, outlineCentre,
            outlineWidth, outlineHeight, outlineScale, outlineStoreScale, outlineShadeByNormal, outlineColour,
            outlineBackground, locatedRangeIndex, locatedRangeOwner, locatedTreeSettings, locatedTreeEntry,
            locatedObjectSettings, locatedObjectEntry, locatedEntryGroup, locatedEntry, fetchEntryGroup, fetchEntry,
            locatedLayerGroup, locatedLayer, fetchLayerGroup, fetchLayer, subFilterFetchState, editingFlags,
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
            UpgradeStackData, ResizeSplatWeightsToPrototypes,
            // Run start and validation
            StartGeneration, StartHeightsOnly, StartFromMeshSources, ClearOutputFlags, BeginTilePass,
            BeginMeshSourcePass, StoreMeshSourceFootprints, FitAreaToMeshSources,
            // Scan, filters and placement
            SelectTileImages, SplitHeight16, SplitHeight24, UpdateTilesToAdd, UpdateGridGrowth, FindHelperComponent,
            RecordSceneObjectNames, ResetTreeEntryCounters,
            // Write-back and read-back
            PrepareTileOutputs, ActivatePlacedObjects, ClearAllTileSplats, BindAllAlphamapTextures,
            ReleaseColourMapHolders, StitchAlphamapSeams, BlendTileHeightSeams, SmoothSelectedTiles,
            MeasureTerrainRanges, MeasureMeshSourceRange,
            // Tiles and prototypes
            ReadBackAllTiles, RefreshTileRects, AdoptNumberedTerrains, MatchSceneTerrainsToGrid, SortTilesByGrid,
            RemoveTile, BuildTileChoiceList, StoreGridWidth, BuildTileNeighbourTable, LinkTileNeighbours,
            SetQualitySettingsComponents, ReadAndCheckAllSplatPrototypes, CheckAllSplatPrototypes,
            RecheckAllSplatPrototypes, ApplySharedSplatPrototypesToAllTiles, CheckAllSharedSplatPrototypes,
            ShiftSplatPrototypeIndices, ReadAndCheckAllTreePrototypes, ReadAndCheckAllDetailPrototypes,
            // Tools
            RenderColourRangePreview, ExportTerrainMesh, BuildMeshTexture, PrepareStamps, PaintNextStamp, ChooseStamp,
            PaintCurrentStamp, RelinkSceneObjectsByName, CollectMeshSources,
    )
    // clang-format on
};

/// The name of the object under a tile's terrain that holds its placed objects.
inline constexpr std::string_view tileObjectParentName = "Placed objects";

// What `ExportTerrainMesh` makes and says: the object that it puts the tiles' meshes under, and its messages
inline constexpr std::string_view exportedMeshesName = "Terrain meshes";
inline constexpr std::string_view exportNoTerrainText = "A tile has no terrain";
inline constexpr std::string_view exportNoDataText = "A tile's terrain has no data";
inline constexpr std::string_view exportTooFineText = "A tile's heightmap has more than 129 samples to a side";
inline constexpr std::string_view exportNoneSelectedText = "No tile is selected";
inline constexpr std::string_view exportDoneTextStart = "Exported ", exportDoneTextEnd = " of the tiles";

}  // namespace orvenfold
