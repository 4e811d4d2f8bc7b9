/*
 * Turns a file's map into finished `TerrainData`. `ReadLandscape` parts the map into plain
 * settings and landscape rules, checks the rules, has `Relief` shape the heights and lets
 * `Planter` cover them. The heights must be in the data before planting starts, because `SpotAt`
 * reads height and steepness back from it. Layers must be painted before trees and grass, whose
 * habitats may ask for the weights of a layer. Random draws are seeded from the landscape's seed,
 * so the same rules give the same terrain.
 */
#include "engine/terrain/landscape/landscape.h"

#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/terrain/landscape/relief.h"

namespace orvenfold {
namespace {

constexpr float treeClearance = 2;  // metres that trees keep from paths and pads
constexpr float closestSpacing = 1;
// Beyond these a faulty file would plant for hours rather than say what is wrong.
constexpr float widestSide = 16384;  // metres
// Reached, for instance, by a spacing of 8 on the widest square: 2048 by 2048 places.
constexpr double mostTreePlaces = 1 << 22;

/// 1 well inside, 0 well outside, and a half on the edge itself.
float Inside(float depth, float softness) { return Mathf::SmoothStep(0, 1, 0.5f + depth / softness); }

/// A lower bound of 0 takes in level ground fully, so it is no edge at all.
float WithinSlope(float slope, Vector2 bounds) {
    // A softness of 6 spreads each edge over 3 degrees either way: with bounds (0, 30) a slope of
    // 27 gives 1, 30 gives a half and 33 gives 0.
    return Inside(Mathf::Min(bounds.x > 0 ? slope - bounds.x : 90, bounds.y - slope), 6);
}

/// Covers a landscape's shaped ground with its textures, trees and grass.
class Planter {
public:
    Planter(const Landscape& landscape, const Relief& relief, TerrainData& data)
        : landscape_(landscape), relief_(relief), data_(data) {}

    void PaintLayers() {
        List<SplatPrototype> prototypes;
        for (const Landscape::Layer& layer : landscape_.layers) {
            prototypes.Add({.texture = layer.texture, .tileSize = Vector2::one * layer.tileSize});
        }
        // Two texels to each heightmap cell, so 257 samples give 512 texels; the cap takes hold
        // from 513 samples.
        const int resolution = Mathf::Min(2 * (data_.heightmapResolution() - 1), 1024);
        data_.SetAlphamapResolution(resolution);
        data_.SetSplatPrototypes(prototypes);
        // `weights_` then stays empty. Nothing reads it, since `Check` refuses a plant that names
        // a layer which does not exist.
        if (prototypes.empty()) return;

        weights_ = Grid<float>(resolution, resolution, prototypes.size());
        for (int row = 0; row < resolution; ++row) {
            for (int column = 0; column < resolution; ++column) PaintPixel(row, column);
        }
        data_.SetAlphamaps(0, 0, weights_);
    }

    void PlantTrees() {
        List<TreePrototype> prototypes;
        List<TreeInstance> instances;
        for (const Landscape::Trees& trees : landscape_.trees) {
            // The size before `Add` is the index that this kind's prototype is about to get, so
            // `Scatter` has to come first.
            Scatter(trees, prototypes.size(), instances);
            prototypes.Add({.prefab = trees.prefab, .bendFactor = trees.bend});
        }
        data_.SetTreePrototypes(std::move(prototypes));
        data_.SetTreeInstances(std::move(instances));
    }

    void SowGrass() {
        List<DetailPrototype> prototypes;
        for (const Landscape::Grass& grass : landscape_.grass) prototypes.Add(PrototypeOf(grass));
        // One detail cell to each heightmap cell. `Sow` reads this resolution back, so it is set
        // before any layer is sown.
        data_.SetDetailResolution(data_.heightmapResolution() - 1, 16);
        data_.SetDetailPrototypes(std::move(prototypes));
        for (int layer = 0; layer < landscape_.grass.size(); ++layer) data_.SetDetailLayer(0, 0, layer, Sow(layer));
    }

private:
    /// What habitats ask about one place.
    struct Spot {
        Vector2 share;  // 0 to 1 across the terrain
        Vector2 place;
        float height, slope;
        float raggedness;  // about -1 to 1; moves every edge a little
    };

    // Adds the origin to the data's height, so that a habitat's bounds are compared in the same
    // terms as the rules for hills and pads.
    Spot SpotAt(Vector2 share) const {
        const Vector2 place = landscape_.origin.xz() + Vector2::Scale(share, landscape_.size.xz());
        return {share, place, landscape_.origin.y + data_.GetInterpolatedHeight(share.x, share.y),
                data_.GetSteepness(share.x, share.y), FractalNoise(place / 7, 2, landscape_.seed + 3)};
    }

    /// How well a spot suits, 0 to 1. `salt` gives each user of a habitat its own patches.
    float Suitability(const Landscape::Habitat& where, const Spot& spot, int salt) const {
        // Each condition multiplies in a factor from 0 to 1, so one that fails outright rules the
        // spot out, and soft edges combine.
        float fit = 1;
        if (where.layer) fit *= LayerWeight(*where.layer, spot.share);
        if (where.slope) fit *= WithinSlope(spot.slope + 4 * spot.raggedness, *where.slope);
        if (where.height) {
            // On a steep face a narrow band of heights would be a ruled line.
            const float blur = 0.5f + spot.slope / 12, height = spot.height + blur * spot.raggedness;
            // On level ground the edge is half a metre deep; on a slope of 60 degrees `blur` is
            // 5.5 and so is the edge.
            fit *= Inside(Mathf::Min(height - where.height->x, where.height->y - height), blur);
        }
        if (where.at) fit *= Inside(where.radius - Vector2::Distance(spot.place, *where.at) + 2 * spot.raggedness, 4);
        if (where.on != Landscape::Feature::Anything) {
            const bool onPaths = where.on == Landscape::Feature::Paths;
            const float distance = onPaths ? relief_.DistanceToPaths(spot.place) : relief_.DistanceToPads(spot.place);
            // Distances are negative on a path or pad, so their negation is the depth inside it.
            // Without any path or pad the distance is huge and the fit becomes 0.
            fit *= Inside(0.6f * spot.raggedness - distance, 1);
        }
        // A share of 1 means no gaps, so the noise is skipped, as it is where the fit is already
        // 0.
        if (where.patches < 1 && fit > 0) {
            const float noise = FractalNoise(spot.place / where.patchSize, 3, landscape_.seed * 1000 + salt);
            // The share becomes a threshold that the noise must stay below: 0.5 gives 0, which
            // takes about half the ground, and 0.2 gives -0.42, which leaves only the noise's
            // hollows.
            fit *= Inside((where.patches - 0.5f) * 1.4f - noise, 0.3f);
        }
        return fit;
    }

    // Takes the nearest texel, with the same spread from 0 to `last` that `PaintPixel` uses, so a
    // texel's own place leads back to that texel.
    float LayerWeight(int layer, Vector2 share) const {
        const int last = weights_.rows() - 1;
        return weights_(Mathf::RoundToInt(share.y * last), Mathf::RoundToInt(share.x * last), layer);
    }

    void PaintPixel(int row, int column) {
        const Spot spot = SpotAt(Vector2(column, row) / (weights_.rows() - 1));
        float uncovered = 1;
        // Works from the top layer down, each taking its part of what those above left bare, and
        // layer 0 gets the rest without its habitat being asked. The weights therefore add up to
        // 1: if layer 2 suits by 0.5 and layer 1 by 0.4, they get 0.5 and 0.2, and layer 0 gets
        // 0.3.
        for (int layer = landscape_.layers.size() - 1; layer > 0; --layer) {
            weights_(row, column, layer) = uncovered * Suitability(landscape_.layers[layer].where, spot, 100 + layer);
            uncovered -= weights_(row, column, layer);
        }
        weights_(row, column, 0) = uncovered;
    }

    /// Tries one tree somewhere in each cell of a grid, which keeps them apart without lining them up.
    void Scatter(const Landscape::Trees& trees, int prototype, List<TreeInstance>& instances) const {
        // The count may be fractional: 100 m at a spacing of 12 is 8.33 cells, so the loop tries 9
        // and those trees that land past the border are dropped below.
        const Vector2 cells = landscape_.size.xz() / trees.spacing;
        RandomGenerator seeds(landscape_.seed * 1000 + 200 + prototype);
        for (int row = 0; row < cells.y; ++row) {
            for (int column = 0; column < cells.x; ++column) {
                // Each cell draws on its own, so that editing one place leaves the trees elsewhere where they are.
                RandomGenerator random(static_cast<int>(seeds.NextBits()));
                // The shift is at most 0.45 of a cell, so trees of one kind in adjacent cells stay
                // at least a tenth of the spacing apart, and no share falls below 0.
                const Vector2 cell = Vector2(column + 0.5f, row + 0.5f) + random.insideUnitCircle() * 0.45f;
                const Vector2 share(cell.x / cells.x, cell.y / cells.y);
                if (share.x > 1 || share.y > 1) continue;
                const Spot spot = SpotAt(share);
                if (random.value() < Suitability(trees.where, spot, 200 + prototype) && IsClear(spot.place)) {
                    instances.Add(Grow(trees, prototype, spot, random));
                }
            }
        }
    }

    // Both distances are measured from the edge of the path or pad, not from its middle.
    bool IsClear(Vector2 place) const {
        return Mathf::Min(relief_.DistanceToPaths(place), relief_.DistanceToPads(place)) > treeClearance;
    }

    // The draws are separate statements to fix their order. A new draw put between them changes
    // the rest of this tree's look, but no other tree, as the generator belongs to one cell.
    TreeInstance Grow(const Landscape::Trees& trees, int prototype, const Spot& spot, RandomGenerator& random) const {
        const float scale = random.Range(trees.scale.x, trees.scale.y);
        const float stretch = random.Range(0.9f, 1.1f);
        const float shade = random.Range(0.82f, 1.0f);
        const float warmth = random.Range(0.88f, 1.0f);
        // A tree's position is a share of the terrain's size on all three axes, so the origin that
        // `SpotAt` added is taken off the height again.
        return {.position = {spot.share.x, (spot.height - landscape_.origin.y) / landscape_.size.y, spot.share.y},
                .widthScale = scale,
                .heightScale = scale * stretch,
                .rotation = random.Range(0, 2 * Mathf::PI),
                .color = Color(shade * warmth, shade, shade * 0.95f),
                .lightmapColor = Color::white,
                .prototypeIndex = prototype};
    }

    // A texture wins where both a texture and a prefab are given. The one pair of scales bounds
    // width and height alike.
    static DetailPrototype PrototypeOf(const Landscape::Grass& grass) {
        return {.prototype = grass.prefab,
                .prototypeTexture = grass.texture,
                .usePrototypeMesh = !grass.texture,
                .renderMode = grass.waves ? DetailRenderMode::Grass : DetailRenderMode::VertexLit,
                .minWidth = grass.scale.x,
                .maxWidth = grass.scale.y,
                .minHeight = grass.scale.x,
                .maxHeight = grass.scale.y,
                .healthyColor = grass.color,
                .dryColor = grass.dryColor};
    }

    Grid<int> Sow(int layer) const {
        const Landscape::Grass& grass = landscape_.grass[layer];
        const int cells = data_.detailResolution();
        const Vector2 cellSize = landscape_.size.xz() / cells;
        // The number of plants a fully suitable cell should hold on average: 0.5 to the square
        // metre on cells of 1.5625 m is about 1.22.
        const float perCell = grass.density * cellSize.x * cellSize.y;
        RandomGenerator random(landscape_.seed * 1000 + 300 + layer);
        Grid<int> counts(cells, cells);
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                const Spot spot = SpotAt(Vector2(column + 0.5f, row + 0.5f) / cells);
                // Tests the cell's middle, with a third of a cell to spare beyond the path's edge.
                // Plants whose habitat is the paths themselves are let through.
                const bool trodden = relief_.DistanceToPaths(spot.place) < cellSize.x / 3;
                if (trodden && grass.where.on != Landscape::Feature::Paths) continue;
                // Adding a random fraction before cutting to a whole number keeps the average
                // right: 1.22 gives 1 mostly and 2 in about 22 cells of 100. Plain rounding would
                // leave sparse grass out altogether.
                counts(row, column) = ToInt(perCell * Suitability(grass.where, spot, 300 + layer) + random.value());
            }
        }
        return counts;
    }

    const Landscape& landscape_;
    const Relief& relief_;
    TerrainData& data_;
    Grid<float> weights_;
};

// Runs before anything is built, so that the divisions by size and spacing and the lookups by
// layer can rely on what it requires.
void Check(const Landscape& landscape, const Node& node) {
    const auto require = [&](bool holds, std::string_view key, std::string_view problem) {
        if (!holds) node.Require(key).Fail(problem);
    };
    const auto requireLayer = [&](const Landscape::Habitat& where, std::string_view key) {
        // The message is put together even when the condition holds, hence `value_or` for a
        // habitat that names no layer.
        require(!where.layer || (*where.layer >= 0 && *where.layer < landscape.layers.size()), key,
                Format("there is no layer {}; they count from 0", where.layer.value_or(0)));
    };
    const Vector3 size = landscape.size;
    require(size.IsFinite() && Mathf::Min(size.x, size.y, size.z) > 0, "size", "must be above 0 on every axis");
    require(Mathf::Max(size.x, size.z) <= widestSide, "size", Format("must be at most {} m across", widestSide));
    for (const Landscape::Layer& layer : landscape.layers) {
        // A ground layer may not ask for another's weight, because the weights are still being
        // painted when its habitat is judged.
        require(layer.texture && !layer.where.layer, "layers", "each needs a texture, and only plants name a layer");
    }
    for (const Landscape::Trees& trees : landscape.trees) {
        require(trees.prefab && trees.spacing >= closestSpacing, "trees",
                "each needs a prefab and a spacing of 1 or more");
        const double places = static_cast<double>(size.x / trees.spacing) * (size.z / trees.spacing);
        require(places <= mostTreePlaces, "trees",
                Format("a spacing of {} m gives {:.0f} places to try on this size, and at most {:.0f} are allowed",
                       trees.spacing, places, mostTreePlaces));
        requireLayer(trees.where, "trees");
    }
    for (const Landscape::Grass& grass : landscape.grass) {
        require(grass.prefab || grass.texture, "grass", "each needs a prefab or a texture");
        requireLayer(grass.where, "grass");
    }
}

}  // namespace

Ref<TerrainData> ReadLandscape(const Node& node, Reader& reader) {
    Ref<TerrainData> data = New<TerrainData>();
    Node rules = node, settings = Node::Map();
    rules.items.clear();
    // A key that names a field of `TerrainData` is a setting, and any other is a rule. A field
    // added there under the name of a rule would take that key away from the rules.
    for (const Node& entry : node.AsMap()) {
        (data->classInfo().FindField(entry.key) ? settings : rules).items.push_back(entry);
    }
    reader.ReadFields(*data, settings);
    const auto landscape = reader.Read<Landscape>(rules);
    Check(landscape, node);

    data->SetHeightmapResolution(landscape.resolution);
    data->SetSize(landscape.size);
    // The grid takes its resolution from the data, not from the rules, so that it has the size the
    // data really uses.
    const Relief relief(landscape, data->heightmapResolution());
    data->SetHeights(0, 0, relief.NormalisedHeights());

    Planter planter(landscape, relief, *data);
    planter.PaintLayers();
    planter.PlantTrees();
    planter.SowGrass();
    return data;
}

}  // namespace orvenfold
