/*
 * Scatters grass and small meshes over a terrain each frame from nothing but the counts in its
 * detail layers. The constructor cuts the layers into patches, each with running totals, a stride
 * and a box. Submit gathers those in range, finds the full distance that fits the triangle budget,
 * and has tufts posed and batched in the plant models, which draw last. Seeds depend on place and
 * kind alone, so a tuft keeps its place and look as long as its random numbers are drawn in the
 * same order.
 */
#include "engine/terrain/drawing/meadow.h"

#include <numeric>

#include "engine/math/random.h"

namespace orvenfold {
namespace {

constexpr float patchMetres = 12;
constexpr float triangleBudget = 36'000;  // all round the eye, of which a view sees about a quarter
constexpr float fullShare = 0.3f;         // of the detail distance, within which no tuft is left out
constexpr float fadeShare = 0.25f;        // of its distance, over which a tuft shrinks away
constexpr float goldenShare = 0.618034f;

// With 1024 cells over 500 m this gives 24.576, rounded to 25. The least is 1, since the
// constructor's loops step by it.
int PatchCells(const TerrainData& data) {
    return Mathf::Clamp(Mathf::RoundToInt(patchMetres * data.detailResolution() / data.size().x), 1, 64);
}

/// The share of the tufts that is drawn at a distance: about equally many on each part of the screen.
float ShareDrawn(float distance, float fullDistance) {
    // A full distance of 20 gives 400 / 1600, a quarter, at 40. The first case also keeps out 0 /
    // 0 when both are zero.
    return distance <= fullDistance ? 1 : fullDistance * fullDistance / (distance * distance);
}

PlantModel ModelOf(const DetailPrototype& prototype) {
    if (prototype.usePrototypeMesh) return PlantModel(prototype.prototype);
    if (!prototype.prototypeTexture) return PlantModel(Ref<GameObject>());
    const Ref<Material> material = Material::Create("shaders/cutout");
    material->SetMainTexture(prototype.prototypeTexture);
    return PlantModel(material);
}

/// Holds the ground of a square given in shares of the terrain.
Bounds GroundBox(const TerrainData& data, Vector2 from, Vector2 to) {
    const int cells = data.heightmapResolution() - 1;
    float low = Mathf::Infinity, high = 0;
    for (int y = ToInt(from.y * cells); y <= Mathf::CeilToInt(to.y * cells); ++y) {
        for (int x = ToInt(from.x * cells); x <= Mathf::CeilToInt(to.x * cells); ++x) {
            low = Mathf::Min(low, data.GetHeight(x, y));
            high = Mathf::Max(high, data.GetHeight(x, y));
        }
    }
    const Vector3 size = data.size();
    return Bounds::MinMax({from.x * size.x, low, from.y * size.z}, {to.x * size.x, high, to.y * size.z});
}

/// How far a tuft can reach from its foot.
float ReachOf(const DetailPrototype& prototype, const PlantModel& model) {
    const float scale = Mathf::Max(prototype.minWidth, prototype.maxWidth, prototype.minHeight, prototype.maxHeight);
    return (model.bounds().center.magnitude() + model.bounds().extents.magnitude()) * scale;
}

/// Healthy tufts are the large ones. `growth` is 0 to 1 as a tuft comes into range.
PlantPose PoseTuft(const TerrainView& seen, const Wind& wind, const DetailPrototype& prototype, Vector3 foot,
                   float growth, RandomGenerator& random) {
    const float noise = Mathf::PerlinNoise(foot.x * prototype.noiseSpread, foot.z * prototype.noiseSpread);
    // Noise by place gives neighbours a like health, and the random part sets them apart: noise
    // 0.6 and a draw of -0.1 give 0.5 + 0.16 - 0.1 = 0.56.
    const float health = Mathf::Clamp01(0.5f + (noise - 0.5f) * 1.6f + random.Range(-0.2f, 0.2f));
    const float width = Mathf::Max(0, Mathf::Lerp(prototype.minWidth, prototype.maxWidth, health)) * growth;
    const float height = Mathf::Max(0, Mathf::Lerp(prototype.minHeight, prototype.maxHeight, health)) * growth;

    const bool facesEye = prototype.renderMode == DetailRenderMode::GrassBillboard && !prototype.usePrototypeMesh;
    const float yaw =
        facesEye ? Mathf::Atan2(foot.x - seen.eye.x, foot.z - seen.eye.z) : random.Range(0, 2 * Mathf::PI);
    const bool waves = prototype.renderMode != DetailRenderMode::VertexLit;
    const Wind::Gust gust = waves ? wind.At(foot) : Wind::Gust{Vector2::zero, Color::white};

    PlantPose pose = PlantPose::Standing(foot, yaw, width, height, gust.lean);
    pose.tint = Color::Lerp(prototype.dryColor, prototype.healthyColor, health) * gust.tint;
    if (waves) pose.normal = seen.data.GetInterpolatedNormal(foot.x / seen.data.size().x, foot.z / seen.data.size().z);
    return pose;
}

}  // namespace

Meadow::Meadow(const TerrainData& data) {
    for (const DetailPrototype& prototype : data.detailPrototypes()) kinds_.push_back({prototype, ModelOf(prototype)});
    const int cells = PatchCells(data);
    for (int kind = 0; kind < std::ssize(kinds_); ++kind) {
        // An empty model keeps its place in kinds_, since the index is also the number of the
        // detail layer.
        if (kinds_[kind].model.triangleCount() == 0) continue;
        for (int row = 0; row < data.detailResolution(); row += cells) {
            for (int column = 0; column < data.detailResolution(); column += cells) AddPatch(data, kind, column, row);
        }
    }
}

void Meadow::AddPatch(const TerrainData& data, int kind, int firstColumn, int firstRow) {
    const int resolution = data.detailResolution();
    const int columns = Mathf::Min(PatchCells(data), resolution - firstColumn);
    const int rows = Mathf::Min(PatchCells(data), resolution - firstRow);
    std::vector<int> totals = data.GetDetailLayer(firstColumn, firstRow, columns, rows, kind).cells().items();
    // Counts of 2, 0, 3 become 2, 2, 5, so the last total is the patch's whole count.
    std::partial_sum(totals.begin(), totals.end(), totals.begin());
    const int count = totals.back();
    // A stored patch thus has at least one tuft, and AddTufts can divide by its total.
    if (count == 0) return;

    // A stride that shares no factor with the count meets every tuft once, and a golden one meets them evenly.
    int stride = Mathf::CeilToInt(count * goldenShare);
    while (std::gcd(stride, count) != 1) ++stride;
    const Vector2 first(firstColumn, firstRow);
    Bounds box = GroundBox(data, first / resolution, (first + Vector2(columns, rows)) / resolution);
    // Tufts rooted at the edge reach out past the ground, and without this their patch could be
    // culled while they still show.
    box.Expand(2 * ReachOf(kinds_[kind].prototype, kinds_[kind].model));
    patches_.push_back({kind, firstColumn, firstRow, columns, std::move(totals), stride, box});
}

void Meadow::Submit(const TerrainView& seen, const Wind& wind) {
    const std::vector<Nearby> nearby = FindNearby(seen);
    // Patches out of view count towards the budget too, so turning the eye on the spot does not
    // change how dense the grass is.
    const float fullDistance = FullDistance(nearby, seen.terrain.detailObjectDistance);
    for (const Nearby& each : nearby) {
        if (seen.Sees(each.patch->box)) AddTufts(seen, wind, each, fullDistance);
    }
    for (Kind& kind : kinds_) kind.model.Submit(seen, /*castShadows=*/false, /*receiveShadows=*/true);
}

std::vector<Meadow::Nearby> Meadow::FindNearby(const TerrainView& seen) const {
    const float density = Mathf::Clamp01(seen.terrain.detailObjectDensity);
    std::vector<Nearby> nearby;
    for (const Patch& patch : patches_) {
        const float distance = seen.DistanceTo(patch.box);
        if (distance < seen.terrain.detailObjectDistance)
            nearby.push_back({&patch, distance, patch.totals.back() * density});
    }
    return nearby;
}

float Meadow::FullDistance(const std::vector<Nearby>& nearby, float farthest) const {
    const auto fitsBudget = [&](float fullDistance) {
        float triangles = 0;
        for (const auto& [patch, distance, count] : nearby) {
            const float middle = distance + patch->box.extents.x / 2;
            triangles += count * ShareDrawn(middle, fullDistance) * kinds_[patch->kind].model.triangleCount();
        }
        return triangles <= triangleBudget;
    };
    // A larger full distance never means fewer triangles, so halving the gap works: `fits` stays
    // on the side within the budget, and from 24 m twelve rounds leave a gap of about 6 mm.
    float fits = 0, tooFar = farthest * fullShare;
    if (fitsBudget(tooFar)) return tooFar;
    for (int round = 0; round < 12; ++round) {
        const float between = (fits + tooFar) / 2;
        (fitsBudget(between) ? fits : tooFar) = between;
    }
    return fits;
}

void Meadow::AddTufts(const TerrainView& seen, const Wind& wind, const Nearby& nearby, float fullDistance) {
    const Patch& patch = *nearby.patch;
    Kind& kind = kinds_[patch.kind];
    const Vector3 size = seen.data.size(), extent = Vector3::one * (2 * ReachOf(kind.prototype, kind.model));
    const int seed =
        static_cast<int>(RandomGenerator((patch.firstRow * 4096 + patch.firstColumn) * 64 + patch.kind).NextBits());
    // The fraction differs between patches, so that sparse ones do not all lose their last tuft together.
    const float firstRank = RandomGenerator(seed - 1).Range(0.01f, 0.99f);
    const float drawn = nearby.count * ShareDrawn(nearby.distance, fullDistance);

    for (int tuft = 0; tuft + firstRank < drawn; ++tuft) {
        // Ten tufts have stride 7 and, from slot 0, come in the order 0, 7, 4, 1, 8, 5, 2, 9, 6,
        // 3. The product is taken in 64 bits against overflow, and the unsigned seed keeps the
        // slot from going negative.
        const int64_t slot = (int64_t{tuft} * patch.stride + static_cast<uint32_t>(seed)) % patch.totals.back();
        // Finds the first total above the slot: with totals 2, 2, 5, slots 0 and 1 fall in cell 0,
        // slots 2 to 4 in cell 2, and the empty cell is passed over.
        const int cell = static_cast<int>(std::ranges::upper_bound(patch.totals, slot) - patch.totals.begin());
        const int row = cell / patch.columns, column = cell % patch.columns;
        // Each tuft has its own generator, so leaving some out does not move the others.
        RandomGenerator random(seed + tuft);
        const float u = (patch.firstColumn + column + random.value()) / seen.data.detailResolution();
        const float v = (patch.firstRow + row + random.value()) / seen.data.detailResolution();
        const Vector3 foot(u * size.x, seen.data.GetInterpolatedHeight(u, v), v * size.z);

        // ShareDrawn turned round: the distance at which the share drawn just reaches this rank.
        // Tuft 24 of 100, with a first rank of 0.5 and a full distance of 20, gets 20 * sqrt(100 /
        // 24.5), about 40.4. A first rank above 0 keeps tuft 0 from dividing by zero.
        const float range = Mathf::Min(fullDistance * Mathf::Sqrt(nearby.count / (tuft + firstRank)),
                                       seen.terrain.detailObjectDistance);
        // Full size up to three quarters of the range, 0.4 at nine tenths and nothing at its end,
        // so that a tuft does not pop in or out.
        const float growth = Mathf::Clamp01((1 - Vector3::Distance(foot, seen.eye) / range) / fadeShare);
        if (growth > 0 && seen.Sees({foot, extent})) {
            kind.model.AddCopy(PoseTuft(seen, wind, kind.prototype, foot, growth, random));
        }
    }
}

}  // namespace orvenfold
