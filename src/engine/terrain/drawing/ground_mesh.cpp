/*
 * Turns a terrain's height samples into triangles for one view, finer where the ground is near or
 * rough. The constructor measures once how far the ground may stray if a triangle is left
 * unhalved. Submit then halves the terrain's two great triangles recursively, sorts what comes out
 * into bands by how it is drawn, joins small bands and hands their meshes to the view. The vertex
 * and triangle lists last for one Submit only, while the bands' meshes and the slot table carry
 * over to the next. Nothing measures the heights again later, so changed heights need a new
 * object.
 */
#include "engine/terrain/drawing/ground_mesh.h"

#include <bit>

#include "engine/render/quality_settings.h"

namespace orvenfold {
namespace {

constexpr float leastPixelError = 1;
// A band of fewer triangles than this joins another, and both take the layers of either: a draw costs more than so
// many triangles' worth of a texture does.
constexpr int fewestTrianglesOfABand = 400;

/// Metres that the drawn ground may stray at that distance.
float Tolerance(const TerrainView& seen, float distance) {
    // The floor keeps the tolerance above zero; at zero, the slightest unevenness would be cut
    // down to single cells.
    const float pixels = Mathf::Max(seen.terrain.heightmapPixelError, leastPixelError);
    return pixels / seen.view.PixelsPerMetre(Mathf::Max(distance, 0.1f));
}

}  // namespace

// Halving needs a power of two in cells_, such as 512 for 513 samples a side. The tables take
// their size from heights_, which must therefore stay declared before them.
GroundMesh::GroundMesh(const TerrainData& data)
    : cells_(data.heightmapResolution() - 1),
      scale_(data.heightmapScale()),
      heights_(data.heights()),
      middles_(heights_.size()),
      slots_(heights_.size()) {
    // Runs from the finest step to the coarsest, because Measure reads results that must already
    // be final. Within a step, the middles of upright and level sides come first and those of
    // diagonals second, as each kind depends on the other. At step 1, half is 0, so a middle only
    // looks up its own still empty entry, which adds nothing.
    for (int step = 1; step < cells_; step *= 2) {
        const int half = step / 2;
        for (int z = 0; z <= cells_; z += step) {
            const bool betweenRows = z / step % 2 == 1;
            for (int x = betweenRows ? 0 : step; x <= cells_; x += 2 * step) {
                Measure({x, z}, betweenRows ? Sample{0, step} : Sample{step, 0},
                        {{-half, -half}, {half, -half}, {-half, half}, {half, half}});
            }
        }
        for (int z = step; z < cells_; z += 2 * step) {
            for (int x = step; x < cells_; x += 2 * step) {
                // The diagonal must be the one that Cut arrives at for this square, or the error
                // would be measured against an edge that is never drawn.
                const bool rising = TerrainData::HasRisingDiagonal(x / (2 * step), z / (2 * step));
                Measure({x, z}, {step, rising ? step : -step}, {{-step, 0}, {step, 0}, {0, -step}, {0, step}});
            }
        }
    }
}

// Adding its own error to the worst below it, and stretching the sphere around all the spheres
// below it, makes a middle need halving whenever one of its dependants does.
void GroundMesh::Measure(Sample at, Sample toEnd, std::initializer_list<Sample> toDependants) {
    const Vector3 place = PlaceOf(at);
    Middle middle;
    for (const Sample offset : toDependants) {
        const Sample other{at.x + offset.x, at.z + offset.z};
        if (Mathf::Min(other.x, other.z) < 0 || Mathf::Max(other.x, other.z) > cells_) continue;
        const Middle& dependant = middles_[IndexOf(other)];
        middle.error = Mathf::Max(middle.error, dependant.error);
        middle.radius = Mathf::Max(middle.radius, Vector3::Distance(place, PlaceOf(other)) + dependant.radius);
    }
    // The height that the unhalved long side has here. With ends at 10 and 14 m and a true height
    // of 13 m, 1 m is added to the dependants' worst error.
    const float ends = PlaceOf({at.x - toEnd.x, at.z - toEnd.z}).y + PlaceOf({at.x + toEnd.x, at.z + toEnd.z}).y;
    middle.error += Mathf::Abs(place.y - ends / 2);
    middles_[IndexOf(at)] = middle;
}

void GroundMesh::Submit(const TerrainView& seen, GroundMaterial* splats, const Material& textured,
                        const Material& plain) {
    splats_ = splats;
    // The two triangles share the diagonal from corner to corner, and both are wound the same way.
    Cut(seen, {0, cells_}, {cells_, cells_}, {0, 0});
    Cut(seen, {cells_, 0}, {0, 0}, {cells_, cells_});
    JoinSmallBands();
    for (auto& [key, band] : bands_) {
        // Bands that got nothing in this view are set as well, which empties the mesh they kept
        // from the last one.
        band.mesh->SetVertices(std::exchange(band.vertices, {}));
        band.mesh->SetTriangles(std::exchange(band.triangles, {}));
        if (band.mesh->vertexCount() == 0) continue;
        const bool shadowed = key & shadowedBand;
        const uint8_t layers = key >> layersShift;
        const Material& material = !(key & texturedBand) ? plain : splats ? splats->textured(layers) : textured;
        seen.Add(*band.mesh, material,
                 {.castShadows = shadowed && seen.terrain.castShadows,
                  .receiveShadows = shadowed,
                  .pointLit = (key & pointLitBand) != 0,
                  .nearShadow = (key & nearShadowBand) != 0,
                  .inView = !(key & unseenBand)});
    }
}

// Each round takes away at least one key, so the loop ends: small and large go, and at most their
// union comes back. Must run after the last Cut and before the lists move into the meshes.
void GroundMesh::JoinSmallBands() {
    constexpr int drawnAlike = (1 << layersShift) - 1;
    const auto triangles = [&](int key) { return bands_.at(key).triangles.size() / 3; };
    const auto extraLayers = [](int key, int layers) {
        return std::popcount(unsigned(layers & ~(key >> layersShift)));
    };

    std::map<int, std::vector<int>> alike;  // the keys of the bands that differ in their layers only
    for (const auto& [key, band] : bands_) {
        if (!band.triangles.empty()) alike[key & drawnAlike].push_back(key);
    }
    for (auto& [look, keys] : alike) {
        while (keys.size() > 1) {
            const auto smallest = std::ranges::min_element(keys, {}, triangles);
            if (triangles(*smallest) >= fewestTrianglesOfABand) break;
            const int small = *smallest;
            keys.erase(smallest);
            // The band that it costs the fewest extra layers to join, counted over the triangles of both.
            const auto cost = [&](int key) {
                // For a small band of 100 triangles with layer 0, joining 1000 triangles with
                // layers 0 and 1 costs 100, while joining 500 with layer 2 costs 600, so the first
                // is chosen.
                const int layers = (key | small) >> layersShift;
                return triangles(key) * extraLayers(key, layers) + triangles(small) * extraLayers(small, layers);
            };
            const int large = *std::ranges::min_element(keys, {}, cost);
            const int joined = look | ((large | small) >> layersShift) << layersShift;
            // The union may be large itself, a third band that already has triangles, or a new
            // one. A map keeps references valid when it grows, so `into` survives the lookups
            // below.
            Band& into = bands_[joined];
            for (const int key : {large, small}) {
                if (key == joined) continue;
                Band& from = bands_[key];
                // Indices count from the start of their own band's vertices, so they shift by what
                // is already there: after 120 vertices, index 5 becomes 125.
                const int offset = into.vertices.size();
                into.vertices.AddRange(from.vertices);
                for (const int index : from.triangles) into.triangles.Add(index + offset);
                from.vertices.Clear();
                from.triangles.Clear();
            }
            std::erase(keys, large);
            if (std::ranges::find(keys, joined) == keys.end()) keys.push_back(joined);
        }
    }
}

// Takes in skirts and the triangles drawn only for their shadow.
int GroundMesh::triangleCount() const {
    int count = 0;
    for (const auto& [key, band] : bands_) count += band.mesh->GetTriangles(0).size() / 3;
    return count;
}

void GroundMesh::Cut(const TerrainView& seen, Sample apex, Sample left, Sample right, bool inSight) {
    const Sample middle{(left.x + right.x) / 2, (left.z + right.z) / 2};
    // Legs of one cell mean that the long side crosses a single cell, where no sample lies at its
    // middle and there is no error to look up.
    const bool isSmallest = Mathf::Abs(apex.x - left.x) + Mathf::Abs(apex.z - left.z) == 1;
    const float error = isSmallest ? 0 : middles_[IndexOf(middle)].error;

    // The halves' boxes lie within this one's, since its margin takes in every error below it.
    const Vector3 a = PlaceOf(apex), b = PlaceOf(left), c = PlaceOf(right), margin(0, error, 0);
    const Bounds box =
        Bounds::MinMax(Vector3::Min(a, Vector3::Min(b, c)) - margin, Vector3::Max(a, Vector3::Max(b, c)) + margin);
    const bool isSeen = inSight || seen.Sees(box);
    if (!isSeen && !(seen.terrain.castShadows && seen.SeesShadowOf(box))) return;
    if (isSmallest || !NeedsHalving(seen, middle, left)) return Emit(seen, {apex, left, right}, box, isSeen);
    inSight = inSight || seen.SeesWhole(box);

    // The nearer half goes first, so that it hides what lies behind it before that is shaded.
    const bool leftIsNearer = (b - seen.eye).sqrMagnitude() < (c - seen.eye).sqrMagnitude();
    // Each half has the old middle as its apex and an old leg as its long side. This order of
    // corners keeps the winding, so every triangle faces the same way.
    if (leftIsNearer) Cut(seen, middle, apex, left, inSight);
    Cut(seen, middle, right, apex, inSight);
    if (!leftIsNearer) Cut(seen, middle, apex, left, inSight);
}

// Depends only on the long side, so the two triangles that share it decide alike.
bool GroundMesh::NeedsHalving(const TerrainView& seen, Sample middle, Sample end) const {
    const int step = Mathf::Max(Mathf::Abs(end.x - middle.x), Mathf::Abs(end.z - middle.z));
    // At a maximum LOD of 2, a long side reaching fewer than 4 samples from its middle is no
    // longer halved.
    if (step < 1 << Mathf::Clamp(seen.terrain.heightmapMaximumLOD, 0, 12)) return false;
    const auto [error, radius] = middles_[IndexOf(middle)];
    // Measures from the sphere's nearest point. This is negative when the eye is inside, which
    // Tolerance turns into its least distance.
    return error > Tolerance(seen, Vector3::Distance(seen.eye, PlaceOf(middle)) - radius);
}

void GroundMesh::Emit(const TerrainView& seen, const std::array<Sample, 3>& corners, const Bounds& box, bool inSight) {
    std::array<bool, 3> onBorder{};
    for (int i = 0; i < 3; ++i) {
        const Sample from = corners[i], to = corners[(i + 1) % 3];
        onBorder[i] = (from.x == to.x && from.x % cells_ == 0) || (from.z == to.z && from.z % cells_ == 0);
    }
    // A skirt hangs below the triangle's box, and sight, lights and shadows must be judged for all that is drawn.
    Bounds reach = box;
    if (std::ranges::find(onBorder, true) != onBorder.end()) {
        reach.Encapsulate(box.min() - SkirtDrop(seen, box));
        inSight = inSight || seen.Sees(reach);
    }
    const float distance = seen.DistanceTo(box);
    const bool isShadowed = distance < QualitySettings::shadowDistance();
    // Out of sight, only a shadow is drawn.
    if (!inSight && !(isShadowed && seen.terrain.castShadows)) return;

    // Shadowed, textured ground with the first two layers and no other bit set gets 1 + 2 + (3 <<
    // 5) = 99.
    int key = (isShadowed ? shadowedBand : 0) | (isShadowed && seen.IsInNearShadow(reach) ? nearShadowBand : 0);
    if (inSight) {
        const bool isTextured = distance < seen.terrain.basemapDistance;
        // Ground that isn't split by layer takes the full set, so that it doesn't scatter over
        // several bands.
        const uint8_t layers = isTextured && splats_ ? splats_->LayersWithin(box) : SplatCover::allLayers;
        key |= (isTextured ? texturedBand : 0) | (seen.IsPointLit(reach) ? pointLitBand : 0) | layers << layersShift;
    } else {
        // A shadow is depth alone, whatever the ground's look.
        key |= unseenBand | SplatCover::allLayers << layersShift;
    }
    Band& band = bands_[key];
    for (const Sample corner : corners) band.triangles.Add(VertexIn(band, corner));
    for (int i = 0; i < 3; ++i) {
        if (onBorder[i]) HangSkirt(seen, band, corners[i], corners[(i + 1) % 3], box);
    }
}

// Takes the tolerance beyond the far side of the box, where it is largest.
Vector3 GroundMesh::SkirtDrop(const TerrainView& seen, const Bounds& box) {
    return {0, box.size().y + Tolerance(seen, seen.DistanceTo(box) + box.size().magnitude()), 0};
}

/// The next terrain cuts the shared border in its own way; a strip that hangs down from it hides the gaps.
void GroundMesh::HangSkirt(const TerrainView& seen, Band& band, Sample from, Sample to, const Bounds& box) {
    const Vector3 drop = SkirtDrop(seen, box);
    // `below` must be read last, since VertexIn may add vertices.
    const int start = VertexIn(band, from), end = VertexIn(band, to), below = band.vertices.size();
    band.vertices.Add(PlaceOf(from) - drop);
    band.vertices.Add(PlaceOf(to) - drop);
    band.triangles.AddRange({end, start, below, end, below, below + 1});
}

// One slot table serves all bands and is never cleared, so a slot may stem from another band or an
// earlier view. It counts only if this band holds the very same place there; otherwise the vertex
// is added anew.
int GroundMesh::VertexIn(Band& band, Sample sample) {
    const Vector3 place = PlaceOf(sample);
    int& slot = slots_[IndexOf(sample)];
    if (slot >= band.vertices.size() || !band.vertices[slot].Equals(place)) {
        slot = band.vertices.size();
        band.vertices.Add(place);
    }
    return slot;
}

}  // namespace orvenfold
