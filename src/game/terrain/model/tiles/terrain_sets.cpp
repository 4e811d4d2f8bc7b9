/*
 * Edits the list of terrain sets and the tiles in each, then brings labels and places up to date.
 * Code that changes `tiles`, `name` or `sets` directly must call the refreshing methods itself.
 */
#include "game/terrain/model/tiles/terrain_sets.h"

#include "engine/platform/application.h"

namespace orvenfold {

void TerrainSet::clearTiles() {
    tiles.Clear();
    refreshLabel();
}

void TerrainSet::keepFirstTile() {
    // The minimum keeps an empty list empty, where a plain 1 would add an entry.
    tiles.Resize(Mathf::Min(tiles.size(), 1));
    refreshLabel();
}

void TerrainSet::refreshLabel() {
    const std::string_view unnamed = tiles.size() > 1 ? severalTerrainsLabel : oneTerrainLabel;
    label = CountedLabel(name.empty() ? unnamed : name, tiles.size());
}

void TerrainSetList::insertSet(int index) {
    sets.Insert(index, MakeShared<TerrainSet>());
    renumberSets();
    refreshLabel();
    sets[index]->refreshLabel();
    sets[index]->folderPath = Application::dataPath();
}

void TerrainSetList::removeSet(int index) {
    sets.RemoveAt(index);
    renumberSets();
    refreshLabel();
}

void TerrainSetList::renumberSets() {
    for (int i = 0; i < sets.size(); ++i) sets[i]->setIndex = i;
}

void TerrainSetList::refreshLabel() { label = sets.size() > 1 ? severalSetsLabel : oneSetLabel; }

}  // namespace orvenfold
