/*
 * Decides for one scanned pixel whether a tree stands there, and adds it to the generator's
 * `treeInstances`. `PlaceTree` turns away claimed pixels and zero chances, picks an entry, reseeds
 * and rolls, then hands over to `TreePlacement`. Size and position come first because the spacing
 * claim and the surface cast read them. Most working values are references into the generator, so
 * each step sees what earlier ones left there.
 */
#include "engine/terrain/terrain.h"
#include "game/terrain/arithmetic/colour_arithmetic.h"
#include "game/terrain/scan/placement/placement_site.h"
#include "game/terrain/scan/surface_probe.h"

namespace orvenfold {
namespace {

/// One tree on its way into the tile's list. The order of its steps is that of the random draws.
class TreePlacement {
public:
    TreePlacement(const PlacementSite& site, PrefabBoundsEntry& entry) : site_(site), entry_(entry) {}

    void Run() {
        DrawSize();
        DrawPosition();
        const bool hasRoom = ClaimRoom();  // the record stays even if the cast then refuses the tree
        // The cast comes first in the test, so `castHit` is refreshed even for a tree without
        // room.
        if (!MeetSurface() || !hasRoom) return;
        DrawColour();
        Plant();
    }

private:
    void DrawSize() {
        // The filters must start from zero here; `PlaceTree` has already used the old value to
        // pick the entry.
        generator_.layerValue = 0;
        site_.EvaluateFilters(entry_.filters);
        // Heights 0.8 to 1.2 with a layer value of 0.5 give a growth of 0.2, so a height of 1.0.
        const float span = entry_.heightMax - entry_.heightMin, growth = span * generator_.layerValue;
        const float width = DrawInProportion(entry_.widthMin, entry_.widthMax, growth, span, entry_.widthSpread);
        scale_ = {width, entry_.heightMin + growth, width};
    }

    void DrawPosition() {
        if (entry_.jitter) {
            // Half a step either way keeps the tree in its own pixel: a step of 2 gives -1 to 1.
            const Vector2 reach = site_.group.area->pixelStep * 0.5f;
            jitter_.x = Random::Range(-reach.x, reach.x);
            jitter_.y = Random::Range(-reach.y, reach.y);
        }
        position_ = {generator_.pixelLocalX + jitter_.x, site_.GroundHeight(jitter_.x, jitter_.y) + entry_.heightOffset,
                     generator_.pixelLocalZ + jitter_.y};
    }

    bool ClaimRoom() {
        if (!KeepsDistance(entry_, entry_.spacing)) return true;
        Vector3 spacing = entry_.spacing;
        if (entry_.scaleSpacingBySize) spacing = Vector3::Scale(spacing, scale_);
        if (entry_.scaleSpacingBySettings) spacing *= trees_.instanceScale;
        // Adding the tile's corner makes x and z world positions, while y stays relative to the
        // terrain.
        return site_.ClaimRoom(entry_, position_ + Vector3(tile_.worldRect.x, 0, tile_.worldRect.y), spacing);
    }

    /// A sphere's hit refuses the tree; a ray's is what it stands on.
    bool MeetSurface() {
        if (!entry_.castToSurface) return true;
        if (!ProbeSurface(generator_, entry_, site_.x + jitter_.x, site_.z + jitter_.y, entry_.castRadius)) return true;
        if (entry_.castKind == CastKind::Sphere) return false;
        // The hit is in world space: 130 over a terrain at 100 becomes 30, replacing the ground
        // height and `heightOffset`.
        position_.y = generator_.castHit.point.y - tile_.terrain->transform()->position().y;
        return true;
    }

    /// Without colour ranges it keeps the last tree's colour, or the one that a sub-filter has read from an image.
    void DrawColour() {
        const TextureCurve& ramp = *entry_.colourRamp;
        if (ramp.colourKeys.empty()) return;
        const auto& range =
            ramp.colourKeys[PickEntry(ramp.weights, generator_.subFilterFactor, ramp.colourKeys.size())];
        generator_.treeColour = RandomColourBetween(range->fromColour, range->toColour);
    }

    void Plant() {
        generator_.treeInstances.Add({
            .position = {position_.x / tile_.size.x, position_.y / tile_.size.y, position_.z / tile_.size.z},
            .widthScale = scale_.x * trees_.instanceScale,
            .heightScale = scale_.y * trees_.instanceScale,
            .rotation = Random::Range(0, 2 * Mathf::PI),
            .color = generator_.treeColour,
            .lightmapColor = generator_.treeColour,
            .prototypeIndex = entry_.prototypeIndex,
        });
        CountPlacement(entry_, entry_.copySource);
        CountPlacement(trees_, trees_.copySource);
        // Set only once a tree is planted, so a refused one leaves the pixel free.
        if (site_.layer.claimsPixel) generator_.pixelClaimed = true;
    }

    const PlacementSite& site_;
    PrefabBoundsEntry& entry_;
    // Initialised from `site_`, and `tile_` from this, so the declaration order matters.
    TerrainGenerator& generator_ = site_.generator;
    TreeOutputSettings& trees_ = *site_.layer.treeSettings;
    const TerrainTile& tile_ = *generator_.currentTile;
    Vector3& position_ = generator_.placementPosition;  // within the tile
    Vector3& scale_ = generator_.placementScale;
    Vector2 jitter_;
};

}  // namespace

void PlaceTree(const PlacementSite& site) {
    const TreeOutputSettings& trees = *site.layer.treeSettings;
    // A factor of 0.5 and a strength of 0.6 plant about 3 pixels in 10.
    const float chance = site.generator.subFilterFactor * site.layer.strength;
    if (site.generator.pixelClaimed || chance <= 0 || trees.treeEntries.empty()) return;
    const int entry = PickEntry(trees.weights, site.generator.layerValue, trees.treeEntries.size());
    site.Reseed();
    if (Random::value() <= chance) TreePlacement(site, *trees.treeEntries[entry]).Run();
}

}  // namespace orvenfold
