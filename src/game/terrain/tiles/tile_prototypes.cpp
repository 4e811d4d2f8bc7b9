// Moving ground textures, trees and grass between the tiles' entries and their terrains' prototypes.

#include "engine/render/texture.h"
#include "game/terrain/components/terrain_components.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/terrain_generator.h"
#include "game/terrain/tiles/tile_terrain.h"

namespace orvenfold {
namespace {

// Keeps three things in step for textures, trees and details: the entries on a tile, the
// prototypes in its terrain data, and a flag telling whether they agree. Applying writes entries
// to the terrain, reading refills the entries from it, and checking compares the two and sets the
// flag. Trees and details reach the other tiles through one shared routine that writes, reads back
// and checks. Textures take a longer path, because a tile with a colour source also holds its
// textures in the lists of a TileTexturing, which then take precedence when reading and checking.
// Layers refer to textures by index, so those indices are shifted when a first texture is put in
// or taken out.
constexpr Color bendChangedGlow{0.5f, 1, 0.5f, 0.5f};

// ---- What the three kinds share

template <class Entry>
void GrowTo(List<Shared<Entry>>& entries, int count) {
    while (entries.size() < count) entries.Add(MakeShared<Entry>());
}

// Copies values into the target's own entries, so the two tiles never share one. The target is not
// shortened: copying 2 entries onto 5 overwrites the first 2 and leaves 3 as they were.
template <class Entry>
void CopyEntries(const List<Shared<Entry>>& source, List<Shared<Entry>>& target, void (*copy)(const Entry&, Entry&)) {
    GrowTo(target, source.size());
    for (int i = 0; i < source.size(); ++i) copy(*source[i], *target[i]);
}

template <class Entry>
void SwapEntries(List<Shared<Entry>>& entries, int a, int b) {
    // Only b is tested, so that moving the first entry up or the last one down does nothing. The
    // caller must pass a valid a.
    if (b >= 0 && b < entries.size()) entries.Swap(a, b);
}

/// Entries without a source are passed over, and the layers' indices do not follow.
template <class Prototype, class Entry>
List<Prototype> PrototypesOf(const List<Shared<Entry>>& entries, Prototype (*make)(const Entry&)) {
    List<Prototype> prototypes;
    for (const auto& entry : entries) {
        // Of three entries whose second has no source, two prototypes result and the third entry's
        // is number 1. AllAgree then reports a difference until the entries are read back.
        if (entry->hasSource()) prototypes.Add(make(*entry));
    }
    return prototypes;
}

/// `agree` is given an entry, its prototype and their place.
template <class Entry, class Prototype, class Agree>
bool AllAgree(const List<Shared<Entry>>& entries, const List<Prototype>& prototypes, Agree agree) {
    // Comes first because the loop indexes both lists by one counter. Two empty lists agree.
    if (entries.size() != prototypes.size()) return false;
    for (int i = 0; i < entries.size(); ++i) {
        if (!agree(*entries[i], prototypes[i], i)) return false;
    }
    return true;
}

/// The operations of trees or of details, by which one tile's prototypes reach every tile.
template <class Prototype>
struct Distribution {
    // The pair of TerrainData members that fetch and replace the prototypes; read and check below
    // are the matching steps for a tile's entries.
    List<Prototype> (TerrainData::*get)() const;
    void (TerrainData::*set)(List<Prototype>);
    void (*read)(TerrainTile&);
    void (*check)(TerrainTile&);

    void operator()(const TerrainTile& source, const List<Shared<TerrainTile>>& tiles) const {
        // Taken once from the source's terrain, not from its entries, so the entries must have
        // been applied beforehand. The source needs a terrain.
        const List<Prototype> prototypes = (GroundOf(source).*get)();
        for (const auto& tile : tiles) {
            if (!tile->terrain) continue;
            (GroundOf(*tile).*set)(prototypes);
            // Reading precedes the check, so the flag describes the refreshed entries. If the
            // source is in the list its entries are refreshed too, which drops those that had no
            // source.
            read(*tile);
            tile->displayColour = changedTileColour;
            check(*tile);
        }
    }
};

// ---- Ground textures

/// Null when the tile has no colour source.
TileTexturing* TexturingOf(const TerrainTile& tile) {
    return tile.colourSource ? &*tile.colourSource.As<TileTexturing>() : nullptr;
}

// All three lists get the same length, filled with empty references, so that one index is valid in
// each of them.
void ResetTextureLists(TileTexturing& texturing, int count) {
    texturing.textures = texturing.secondTextures = texturing.thirdTextures = List<Ref<Texture2D>>(count);
}

// A display colour with a red of 1.5 or more is left alone; any other is replaced by the changed
// colour.
void MarkUnlessNeutral(TerrainTile& tile) {
    if (tile.displayColour.r < 1.5f) tile.displayColour = changedTileColour;
}

// Makes the tile's own overall texture its entry 0, either as an inserted entry or, without
// insertion, by refreshing the size and offset of the entry already there.
void PutWholeTileSplatFirst(TerrainGenerator& generator, TerrainTile& tile, bool insertEntry) {
    if (insertEntry) tile.insertSplatEntry(0);
    // The real terrain's width counts if there is one, otherwise the size entered in the tile.
    const float width = tile.terrain ? GroundOf(tile).size().x : tile.size.x;
    if (tile.splatEntries.empty()) return;
    SplatPrototypeEntry& wholeTile = *tile.wholeTileSplat;
    SplatPrototypeEntry& first = *tile.splatEntries[0];
    if (insertEntry) first.texture = wholeTile.texture;
    // One repeat is as wide as the terrain, so the texture spans it once instead of tiling. The
    // width is used for both directions.
    first.tileSize = wholeTile.tileSize = {width, width};
    first.tileOffset = wholeTile.tileOffset;
    // Applying without a texture would remove entry 0 again, as ApplySplatPrototypes drops entries
    // that have none.
    if (first.texture) generator.ApplySplatPrototypes(tile, tile);
}

void TakeWholeTileSplatOut(TerrainGenerator& generator, TerrainTile& tile) {
    if (tile.splatEntries.empty()) return;
    // The texture is kept in wholeTileSplat before the entry goes, so that PutWholeTileSplatFirst
    // can put it back later.
    tile.wholeTileSplat->texture = tile.splatEntries[0]->texture;
    tile.removeSplatEntry(0);
    generator.ApplySplatPrototypes(tile, tile);
}

// ---- Trees and details

TreePrototype TreePrototypeOf(const TreePrototypeEntry& entry) { return {entry.prefab, entry.bendFactor}; }

/// A mesh's sizes are entered as what is added to its own size, and its prototype holds them as factors.
float SizeBias(const DetailPrototypeEntry& entry) { return entry.usePrototypeMesh ? 1 : 0; }

// Only the source that fits the kind is passed on. For a mesh, an entered maximum of 0.5 becomes a
// factor of 1.5, and both minimums are fixed at -1 whatever the entry says.
DetailPrototype DetailPrototypeOf(const DetailPrototypeEntry& entry) {
    const bool isMesh = entry.usePrototypeMesh;
    return {.prototype = isMesh ? entry.prototype : nullptr,
            .prototypeTexture = isMesh ? nullptr : entry.prototypeTexture,
            .usePrototypeMesh = isMesh,
            .renderMode = entry.renderMode,
            .minWidth = isMesh ? -1 : entry.minWidth,
            .maxWidth = entry.maxWidth + SizeBias(entry),
            .minHeight = isMesh ? -1 : entry.minHeight,
            .maxHeight = entry.maxHeight + SizeBias(entry),
            .noiseSpread = entry.noiseSpread,
            .bendFactor = entry.bendFactor,
            .healthyColor = entry.healthyColour,
            .dryColor = entry.dryColour};
}

// The bias is removed before scaling, so the factor acts on the entered value: a mesh maximum of
// 1.5 with factor 2 gives (1.5 - 1) * 2 = 1. The entry's usePrototypeMesh must already be right,
// since SizeBias depends on it.
void ReadDetailSizes(DetailPrototypeEntry& entry, const DetailPrototype& prototype, float factor) {
    entry.minWidth = prototype.minWidth * factor;
    entry.maxWidth = (prototype.maxWidth - SizeBias(entry)) * factor;
    entry.minHeight = prototype.minHeight * factor;
    entry.maxHeight = (prototype.maxHeight - SizeBias(entry)) * factor;
}

void ReadDetail(DetailPrototypeEntry& entry, const DetailPrototype& prototype) {
    // Must be set first, as both the branch below and the size conversion go by it.
    entry.usePrototypeMesh = prototype.usePrototypeMesh;
    if (entry.usePrototypeMesh) {
        entry.prototype = prototype.prototype;
    } else {
        entry.prototypeTexture = prototype.prototypeTexture;
    }
    ReadDetailSizes(entry, prototype, 1);
    entry.noiseSpread = prototype.noiseSpread;
    entry.healthyColour = prototype.healthyColor;
    entry.dryColour = prototype.dryColor;
    entry.renderMode = prototype.renderMode;
    entry.bendFactor = prototype.bendFactor;
}

// The minimums are compared for textures only, because a mesh's prototype holds -1 there
// regardless of the entry. Sizes are compared exactly, and adding 1 to a mesh size and taking it
// off again can change the last digits, so reading before checking gives the dependable answer.
bool DetailAgrees(const DetailPrototypeEntry& entry, const DetailPrototype& prototype, int) {
    const bool sameKind = entry.usePrototypeMesh
                              ? entry.prototype == prototype.prototype
                              : entry.prototypeTexture == prototype.prototypeTexture &&
                                    entry.minWidth == prototype.minWidth && entry.minHeight == prototype.minHeight;
    return sameKind && entry.maxWidth == prototype.maxWidth - SizeBias(entry) &&
           entry.maxHeight == prototype.maxHeight - SizeBias(entry) && entry.noiseSpread == prototype.noiseSpread &&
           entry.healthyColour == prototype.healthyColor && entry.dryColour == prototype.dryColor &&
           entry.renderMode == prototype.renderMode && entry.bendFactor == prototype.bendFactor;
}

}  // namespace

// ---- Ground textures ------------------------------------------------------------------------------------------------

void TerrainGenerator::ApplySplatPrototypes(TerrainTile& source, const TerrainTile& target) {
    // Writes the source's entries to the target's terrain; the two may be the same tile. The
    // source needs a terrain although the target's is the one written, and the target must have
    // one too.
    if (!source.terrain) return;
    TileTexturing* const texturing = TexturingOf(source);
    // As long as the entries were, so that the slots of those dropped stay empty at the end.
    const int countBefore = source.splatEntries.size();
    List<Ref<Texture2D>> textures(countBefore), secondTextures(countBefore), thirdTextures(countBefore);

    // An entry without a texture is dropped as it is met; one that fails leaves those after it in place.
    List<SplatPrototype> prototypes;
    // The index only advances past a kept entry, since a removal moves the next one into its
    // place. Entries A, none, C become prototypes A and C, and the texture list becomes A, C and
    // one empty slot.
    for (int i = 0; i < source.splatEntries.size();) {
        const SplatPrototypeEntry& entry = *source.splatEntries[i];
        if (!entry.texture) {
            source.removeSplatEntry(i);
            continue;
        }
        // With sharedFirstSplat the first prototype is the target's own, so each tile can show a
        // different first texture while the rest come from the source. The target then needs at
        // least one entry.
        const SplatPrototypeEntry& shown = i == 0 && settings.sharedFirstSplat ? *target.splatEntries[0] : entry;
        prototypes.Add({shown.texture, shown.normalMap, shown.tileSize, shown.tileOffset});
        textures[i] = entry.texture;
        secondTextures[i] = entry.secondTexture;
        thirdTextures[i] = entry.thirdTexture;
        ++i;
    }
    GroundOf(target).SetSplatPrototypes(prototypes);

    // The lists belong to the source's colour source and record the source's textures, even where
    // the target showed its own first one.
    if (texturing) {
        texturing->textures = std::move(textures);
        texturing->secondTextures = std::move(secondTextures);
        texturing->thirdTextures = std::move(thirdTextures);
    }
    // Follows only when the source is the tile being edited, which is told by comparing addresses.
    if (&source == editedTile.get()) SyncPrototypesAndValidate("resizeSplatWeights", 0, /*includeInactive=*/true);
}

// With useSource every terrain gets the source's textures, otherwise each gets those of its own
// tile. The entries are then read back from the terrain, so each tile lists what its terrain now
// has.
void TerrainGenerator::ApplySplatPrototypesToAllTiles(TerrainTile& source, bool useSource, bool mark) {
    for (const auto& tile : tiles) {
        if (!tile->terrain) continue;
        ApplySplatPrototypes(useSource ? source : *tile, *tile);
        ReadSplatPrototypes(*tile);
        if (mark) MarkUnlessNeutral(*tile);
    }
}

void TerrainGenerator::ReadSplatPrototypes(TerrainTile& tile) {
    if (!tile.terrain) return;
    const TileTexturing* const texturing = TexturingOf(tile);
    const List<SplatPrototype> prototypes = GroundOf(tile).splatPrototypes();
    GrowTo(tile.splatEntries, prototypes.size());
    for (int i = 0; i < prototypes.size(); ++i) {
        SplatPrototypeEntry& entry = *tile.splatEntries[i];
        entry.tileSize = prototypes[i].tileSize;
        entry.tileOffset = prototypes[i].tileOffset;
        // The texture lists replace the prototypes as the origin here, so they must be at least as
        // long as the prototype list. In this case the entry's normalMap is left as it was; in the
        // other, its second and third textures are.
        if (texturing) {
            entry.texture = texturing->textures[i];
            entry.secondTexture = texturing->secondTextures[i];
            entry.thirdTexture = texturing->thirdTextures[i];
        } else {
            entry.texture = prototypes[i].texture;
            entry.normalMap = prototypes[i].normalMap;
        }
    }
    // Entries beyond the last prototype are cut off, which completes the match in number that
    // GrowTo began.
    tile.splatEntries.Resize(prototypes.size());
}

void TerrainGenerator::CheckSplatPrototypes(TerrainTile& tile) {
    if (!HasGround(tile)) return;
    const TileTexturing* const texturing = TexturingOf(tile);
    // With a colour source only the three textures count. Without one, the texture, normal map and
    // offset do; a different tileSize does not affect the flag in either case.
    const auto agree = [&](const SplatPrototypeEntry& entry, const SplatPrototype& prototype, int i) {
        if (texturing) {
            return entry.texture == texturing->textures[i] && entry.secondTexture == texturing->secondTextures[i] &&
                   entry.thirdTexture == texturing->thirdTextures[i];
        }
        return entry.texture == prototype.texture && entry.normalMap == prototype.normalMap &&
               entry.tileOffset == prototype.tileOffset;
    };
    tile.splatInSync = AllAgree(tile.splatEntries, GroundOf(tile).splatPrototypes(), agree);
}

void TerrainGenerator::ReadAndCheckAllSplatPrototypes() {
    for (const auto& tile : tiles) {
        ReadSplatPrototypes(*tile);
        RecheckSplatPrototypes(*tile);
    }
}

void TerrainGenerator::CheckAllSplatPrototypes() {
    for (const auto& tile : tiles) CheckSplatPrototypes(*tile);
}

// Uses the entries in the settings instead of the tile's own, and leaves the tile's entries
// untouched.
void TerrainGenerator::ApplySharedSplatPrototypes(const TerrainTile& tile) const {
    if (!tile.terrain) return;
    TileTexturing* const texturing = TexturingOf(tile);
    List<SplatPrototype> prototypes;
    for (const auto& entry : settings.defaultSplatEntries) {
        // An entry without a texture still yields a blank prototype, so the positions match the
        // settings. ApplySplatPrototypes instead drops such entries and closes the gap.
        prototypes.Add(entry->texture ? SplatPrototype{entry->texture, nullptr, entry->tileSize, entry->tileOffset}
                                      : SplatPrototype());
    }
    GroundOf(tile).SetSplatPrototypes(prototypes);

    if (!texturing) return;
    // Long enough for the tile's own entries as well as the shared ones. Only the first textures
    // are filled in below; the second and third stay empty.
    ResetTextureLists(*texturing, Mathf::Max(tile.splatEntries.size(), prototypes.size()));
    for (int i = 0; i < prototypes.size(); ++i) texturing->textures[i] = prototypes[i].texture;
}

void TerrainGenerator::ApplySharedSplatPrototypesToAllTiles(bool mark) {
    for (const auto& tile : tiles) {
        ApplySharedSplatPrototypes(*tile);
        if (mark) MarkUnlessNeutral(*tile);
    }
}

// Sets the same splatInSync flag as CheckSplatPrototypes but compares the terrain with the shared
// entries, so the flag reflects whichever of the two ran last.
void TerrainGenerator::CheckSharedSplatPrototypes(TerrainTile& tile) const {
    if (!HasGround(tile)) return;
    const TileTexturing* const texturing = TexturingOf(tile);
    const auto agree = [&](const SplatPrototypeEntry& entry, const SplatPrototype& prototype, int i) {
        if (texturing) return entry.texture == texturing->textures[i];
        return entry.texture == prototype.texture && entry.tileOffset == prototype.tileOffset;
    };
    tile.splatInSync = AllAgree(settings.defaultSplatEntries, GroundOf(tile).splatPrototypes(), agree);
}

void TerrainGenerator::CheckAllSharedSplatPrototypes() {
    for (const auto& tile : tiles) CheckSharedSplatPrototypes(*tile);
}

// Enabling puts each tile's overall texture in front and disabling takes it out again, after which
// the layers' indices are adjusted once for all tiles.
void TerrainGenerator::SetColourMapFirstSplat(bool enable, bool insertEntry) {
    for (const auto& tile : tiles) {
        if (enable) {
            PutWholeTileSplatFirst(*this, *tile, insertEntry);
        } else {
            TakeWholeTileSplatOut(*this, *tile);
        }
    }
    // Enabling without insertion only refreshes entry 0, so nothing has moved and the indices must
    // stay.
    if (!enable || insertEntry) ShiftSplatPrototypeIndices(enable);
}

// Keeps layers pointing at the same textures after entry 0 was put in or taken out. Indices 0 and
// 2 become 1 and 3 on insertion; on removal 2 becomes 1, while 0 stays 0 and does not go negative.
void TerrainGenerator::ShiftSplatPrototypeIndices(bool inserted) {
    for (const auto& group : groups) {
        for (const auto& layer : group->layers) {
            if (layer->kind != LayerOutputKind::Splat) continue;
            SplatOutputSettings& output = layer->splatSettings;
            for (int entry = 0; entry < output.prototypeIndices.size(); ++entry) {
                int& index = output.prototypeIndices[entry];
                // Tested before the index changes. On removal it switches off an output whose
                // texture is the one that went; on insertion it switches on an output that stood
                // at 0.
                if (index == 0) output.weights.enabled[entry] = inserted;
                if (inserted || index != 0) index += inserted ? 1 : -1;
            }
        }
    }
}

// ---- Trees ----------------------------------------------------------------------------------------------------------

void TerrainGenerator::ApplyTreePrototypes(TerrainTile& tile) {
    // Replaces the terrain's whole list, so the tile must have a terrain. The entries and the flag
    // are not touched.
    GroundOf(tile).SetTreePrototypes(PrototypesOf(tile.treeEntries, TreePrototypeOf));
}

void TerrainGenerator::ReadTreePrototypes(TerrainTile& tile) {
    // The entries are thrown away and made anew, as prefab and bend factor are all that is read
    // back. Textures and details refill existing entries instead, which keeps fields their
    // prototypes do not supply.
    tile.clearTreeEntries();
    for (const TreePrototype& prototype : GroundOf(tile).treePrototypes()) {
        TreePrototypeEntry& entry = *tile.treeEntries.Add(MakeShared<TreePrototypeEntry>());
        entry.prefab = prototype.prefab;
        entry.bendFactor = prototype.bendFactor;
    }
}

// Without ground there is nothing to compare, and the flag keeps its previous value.
void TerrainGenerator::CheckTreePrototypes(TerrainTile& tile) {
    if (!HasGround(tile)) return;
    const auto agree = [](const TreePrototypeEntry& entry, const TreePrototype& prototype, int) {
        return entry.prefab == prototype.prefab && entry.bendFactor == prototype.bendFactor;
    };
    tile.treesInSync = AllAgree(tile.treeEntries, GroundOf(tile).treePrototypes(), agree);
}

void TerrainGenerator::ReadAndCheckAllTreePrototypes() {
    for (const auto& tile : tiles) {
        ReadTreePrototypes(*tile);
        CheckTreePrototypes(*tile);
    }
}

void TerrainGenerator::CopyTreePrototypesToAllTiles(TerrainTile& source) {
    constexpr Distribution<TreePrototype> distribute{&TerrainData::treePrototypes, &TerrainData::SetTreePrototypes,
                                                     ReadTreePrototypes, CheckTreePrototypes};
    // The source's own terrain is written first, because the distribution takes the prototypes
    // from there.
    ApplyTreePrototypes(source);
    distribute(source, tiles);
}

// Gives every entry of this tile the bend factor of the chosen one. Only the entries change; the
// terrain keeps its old factors until they are applied.
void TerrainGenerator::SetTreeBendFactorOnAllEntries(TerrainTile& tile, int entryIndex) {
    for (const auto& entry : tile.treeEntries) entry->bendFactor = tile.treeEntries[entryIndex]->bendFactor;
    Brighten(tile.displayColour, bendChangedGlow);
}

void TerrainGenerator::SetTreeBendFactorOnAllTiles(const TerrainTile& source, int entryIndex) {
    for (const auto& tile : tiles) {
        // Entries are paired only as far as both lists reach, and a tile's further entries keep
        // their own factor.
        const int count = Mathf::Min(source.treeEntries.size(), tile->treeEntries.size());
        for (int i = 0; i < count; ++i) tile->treeEntries[i]->bendFactor = source.treeEntries[entryIndex]->bendFactor;
        // The terrains have not been written, so the flag turns false where the new factor differs
        // from the terrain's.
        CheckTreePrototypes(*tile);
        Brighten(tile->displayColour, bendChangedGlow);
    }
}

// ---- Details --------------------------------------------------------------------------------------------------------

void TerrainGenerator::ApplyDetailPrototypes(TerrainTile& tile) {
    GroundOf(tile).SetDetailPrototypes(PrototypesOf(tile.detailEntries, DetailPrototypeOf));
    // The sizes just written are the new basis, so the factor starts over. If it stayed at 2, an
    // entry scaled from 1 to 2 and applied would be read as 4 the next time.
    tile.detailSizeFactor = 1;
}

void TerrainGenerator::ReadDetailPrototypes(TerrainTile& tile) {
    const List<DetailPrototype> prototypes = GroundOf(tile).detailPrototypes();
    auto& entries = tile.detailEntries;
    GrowTo(entries, prototypes.size());
    for (int i = 0; i < prototypes.size(); ++i) {
        // Takes out one surplus entry per pass, at the current place. With 3 entries and 2
        // prototypes, entry 0 goes and the other two are refilled from prototypes 0 and 1. Any
        // surplus left after the loop is cut off at the end.
        if (entries.size() > prototypes.size()) entries.RemoveAt(i);
        ReadDetail(*entries[i], prototypes[i]);
    }
    entries.Resize(prototypes.size());
}

void TerrainGenerator::CheckDetailPrototypes(TerrainTile& tile) {
    if (!HasGround(tile)) return;
    // Any entry without a source makes the lists differ in length, as applying skips it, and so
    // counts as out of sync.
    tile.detailInSync = AllAgree(tile.detailEntries, GroundOf(tile).detailPrototypes(), DetailAgrees);
}

void TerrainGenerator::ReadAndCheckAllDetailPrototypes() {
    for (const auto& tile : tiles) {
        ReadDetailPrototypes(*tile);
        CheckDetailPrototypes(*tile);
    }
}

void TerrainGenerator::CopyDetailPrototypesToAllTiles(TerrainTile& source) {
    constexpr Distribution<DetailPrototype> distribute{
        &TerrainData::detailPrototypes, &TerrainData::SetDetailPrototypes, ReadDetailPrototypes, CheckDetailPrototypes};
    // As with trees, the source's terrain must hold its entries before they are handed on; this
    // also resets the source's size factor.
    ApplyDetailPrototypes(source);
    distribute(source, tiles);
}

// Works from the sizes on the terrain, not from the entries, so repeated calls do not build up: a
// width of 2 with factor 1.5 gives 3 each time.
void TerrainGenerator::ReadScaledDetailSizes(TerrainTile& tile) {
    const List<DetailPrototype> prototypes = GroundOf(tile).detailPrototypes();
    // With fewer prototypes than entries the loop would run past the end, so all sizes are left
    // alone. More prototypes than entries do no harm.
    if (prototypes.size() < tile.detailEntries.size()) return;
    for (int i = 0; i < tile.detailEntries.size(); ++i) {
        ReadDetailSizes(*tile.detailEntries[i], prototypes[i], tile.detailSizeFactor);
    }
}

// ---- Entries --------------------------------------------------------------------------------------------------------

void TerrainGenerator::CopySplatPrototypeEntry(const SplatPrototypeEntry& source, SplatPrototypeEntry& target) {
    // The target keeps its own `tileSize` and `normalMap`.
    target.texture = source.texture;
    target.secondTexture = source.secondTexture;
    target.thirdTexture = source.thirdTexture;
    target.tileOffset = source.tileOffset;
    target.vectorA = source.vectorA;
    target.vectorB = source.vectorB;
}

void TerrainGenerator::CopyTreePrototypeEntry(const TreePrototypeEntry& source, TreePrototypeEntry& target) {
    target.prefab = source.prefab;
    target.bendFactor = source.bendFactor;
}

void TerrainGenerator::CopyDetailPrototypeEntry(const DetailPrototypeEntry& source, DetailPrototypeEntry& target) {
    // The whole entry is copied and the target's entrySwitch and detailRefB are put back, so a
    // field added to the type later is carried over unless it is excepted here.
    DetailPrototypeEntry copy = source;
    copy.entrySwitch = target.entrySwitch;
    copy.detailRefB = target.detailRefB;
    target = copy;
}

// Changes the target's entries only; its terrain and its flag stay as they are until the entries
// are applied and checked.
void TerrainGenerator::CopyTileSplatEntries(const TerrainTile& source, TerrainTile& target) {
    CopyEntries(source.splatEntries, target.splatEntries, CopySplatPrototypeEntry);
}

void TerrainGenerator::CopyTileTreeEntries(const TerrainTile& source, TerrainTile& target) {
    CopyEntries(source.treeEntries, target.treeEntries, CopyTreePrototypeEntry);
}

void TerrainGenerator::CopyTileDetailEntries(const TerrainTile& source, TerrainTile& target) {
    CopyEntries(source.detailEntries, target.detailEntries, CopyDetailPrototypeEntry);
}

// Swaps the entries without writing the terrain, and the layers' prototype indices do not follow
// the move.
void TerrainGenerator::SwapTileSplatEntries(TerrainTile& tile, int a, int b) { SwapEntries(tile.splatEntries, a, b); }

void TerrainGenerator::SwapTileTreeEntries(TerrainTile& tile, int a, int b) { SwapEntries(tile.treeEntries, a, b); }

void TerrainGenerator::SwapTileDetailEntries(TerrainTile& tile, int a, int b) { SwapEntries(tile.detailEntries, a, b); }

}  // namespace orvenfold
