#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/grid.h"
#include "engine/terrain/prototypes.h"

namespace orvenfold {

/// The shape and cover of a piece of ground: heights, splat weights, trees and grass.
///
/// Arrays are [row, column], rows along z and columns along x; arguments are (x, y), column first. A block that does
/// not fit its map raises `ArgumentError`. A file describes one by rules; see `Landscape`.
class TerrainData : public Asset {
public:
    /// Each part's count goes up when it changes, which tells the collider and the picture that they are out of date.
    struct Versions {
        int shape = 0;  ///< The heights, their resolution and the size.
        int trees = 0;
        int details = 0;

        bool operator==(const Versions&) const = default;
    };

    float wavingGrassSpeed = 0.5f;
    float wavingGrassAmount = 0.5f;             // how far grass and trees bend
    float wavingGrassStrength = 0.5f;           // how gusty the wind is
    Color wavingGrassTint{0.698f, 0.6f, 0.5f};  // of grass in a gust; mid grey changes nothing
    int baseMapResolution = 512;                // only stored

    TerrainData();
    ~TerrainData() override;

    const Versions& versions() const { return versions_; }

    /// Metres: width, greatest height and length.
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    // Heights

    /// Samples along each side.
    int heightmapResolution() const { return heightmapResolution_; }
    /// Rounds to the nearest 2^k + 1, up to 4097, and levels the ground. The size stays.
    void SetHeightmapResolution(int resolution);
    /// Metres between samples in x and z, and metres of height 1 in y.
    Vector3 heightmapScale() const;
    /// Every sample, 0 to 1, row after row.
    std::span<const float> heights() const { return heights_; }
    /// Which way the cell at a sample is cut into triangles: true from (x, y) to (x + 1, y + 1). It alternates.
    static constexpr bool HasRisingDiagonal(int x, int y) { return (x + y) % 2 == 0; }

    /// Metres; the indices are clamped.
    float GetHeight(int x, int y) const;
    /// 0 to 1.
    Grid<float> GetHeights(int xBase, int yBase, int width, int height) const;
    /// Clamps each to [0, 1].
    void SetHeights(int xBase, int yBase, const Grid<float>& heights);
    /// Metres, at a place given from 0 to 1 across the terrain, which is clamped.
    float GetInterpolatedHeight(float x, float y) const;
    Vector3 GetInterpolatedNormal(float x, float y) const;
    /// The slope in degrees.
    float GetSteepness(float x, float y) const;

    // Ground textures

    List<SplatPrototype> splatPrototypes() const { return splatPrototypes_; }
    /// Layers that stay keep their weights. The first layer of a bare terrain covers all of it.
    void SetSplatPrototypes(List<SplatPrototype> prototypes);
    int alphamapResolution() const { return alphamapResolution_; }
    /// Gives all the ground back to the first layer.
    void SetAlphamapResolution(int resolution);
    int alphamapWidth() const { return alphamapResolution_; }
    int alphamapHeight() const { return alphamapResolution_; }
    int alphamapLayers() const { return splatPrototypes_.size(); }
    /// The weights themselves, four layers to a texture: writing their pixels paints the terrain.
    static constexpr int layersPerAlphamapTexture = 4;
    List<Ref<Texture2D>> alphamapTextures() const { return alphamapTextures_; }
    /// [row, column, layer].
    Grid<float> GetAlphamaps(int x, int y, int width, int height) const;
    void SetAlphamaps(int x, int y, const Grid<float>& weights);

    // Trees

    List<TreePrototype> treePrototypes() const { return treePrototypes_; }
    void SetTreePrototypes(List<TreePrototype> prototypes);
    List<TreeInstance> treeInstances() const { return treeInstances_; }
    /// They are kept as given; those without a prototype, a size or a finite place are not drawn.
    void SetTreeInstances(List<TreeInstance> instances);

    // Grass and other details

    List<DetailPrototype> detailPrototypes() const { return detailPrototypes_; }
    /// Layers that stay keep their counts.
    void SetDetailPrototypes(List<DetailPrototype> prototypes);
    /// Cells along each side.
    int detailResolution() const { return detailResolution_; }
    /// Empties every layer, unless the resolution is the one it has. Patches are sized by the engine itself.
    void SetDetailResolution(int resolution, int resolutionPerPatch);
    /// How many of that prototype stand in each cell.
    Grid<int> GetDetailLayer(int xBase, int yBase, int width, int height, int layer) const;
    /// Clamps each count to [0, 255].
    void SetDetailLayer(int xBase, int yBase, int layer, const Grid<int>& counts);

    static Ref<TerrainData> ReadAsset(const Node& node, Reader& reader);
    /// Level, bare ground.
    static Ref<TerrainData> Placeholder();

    REFLECT(TerrainData, Asset, wavingGrassSpeed, wavingGrassAmount, wavingGrassStrength, wavingGrassTint)

private:
    void FitAlphamapTextures();
    void FitDetailLayers();

    Versions versions_;
    Vector3 size_{100, 50, 100};
    int heightmapResolution_ = 0;
    std::vector<float> heights_;

    List<SplatPrototype> splatPrototypes_;
    int alphamapResolution_ = 256;
    List<Ref<Texture2D>> alphamapTextures_;

    List<TreePrototype> treePrototypes_;
    List<TreeInstance> treeInstances_;

    List<DetailPrototype> detailPrototypes_;
    int detailResolution_ = 0;
    List<Grid<uint8_t>> detailLayers_;
};

}  // namespace orvenfold
