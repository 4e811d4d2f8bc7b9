// The walk over a group's area, from its top row down and from left to right, that a run makes a slice at a time.

#include "engine/terrain/terrain.h"
#include "game/terrain/arithmetic/plane_rotation.h"
#include "game/terrain/model/stack/layer_group.h"
#include "game/terrain/model/tiles/terrain_tile.h"
#include "game/terrain/scan/pixel_outputs.h"
#include "game/terrain/scan/placement/placement_site.h"
#include "game/terrain/terrain_generator.h"

namespace orvenfold {
namespace {

// Generates or counts the pixels of one group's area in steps that can be resumed, each returning
// the reason why it ended. Every step builds a short-lived AreaScan, whose Walk locates a pixel,
// leaves the tile and local position in the generator, and hands over to GeneratePixel or
// CountPixel. Entering a sub-group pauses the walk, and the end of the sub-group's pass makes its
// parent current again through the generator's group stack. When the outermost pass ends, the next
// tile or mesh source is opened, or the generator's generating flag goes false. This constant is
// the row budget of a generating step.
constexpr int rowsInStep = 10000;

/// One step of the walk. The position lives in the group, so each step goes on where the last one stopped.
class AreaScan {
public:
    AreaScan(TerrainGenerator& generator, LayerGroup& group)
        : generator_(generator), group_(group), area_(*group.area), onTiles_(generator.settings.useTerrainTiles) {}

    StepResult Generate() {
        if (!Begin()) return StepResult::NoPixelStep;
        generator_.rowBudget = rowsInStep;
        const StepResult result = Walk<&AreaScan::GeneratePixel>();
        // LeaveSubGroup also pops the stack, so it may run only once the pass is complete. The
        // result is PassComplete for a sub-group as well.
        if (result == StepResult::PassComplete && !LeaveSubGroup()) FinishPass();
        return result;
    }

    // Sets no row budget of its own but uses the one the generator already holds.
    StepResult Count() {
        if (!Begin()) return StepResult::NoPixelStep;
        const StepResult result = Walk<&AreaScan::CountPixel>();
        if (result == StepResult::PassComplete && !LeaveSubGroup()) {
            generator_.generating = generator_.generating && !generator_.useGroupArea && OpenNextTile();
        }
        return result;
    }

private:
    /// What a pixel gives: nothing, or the reason to end the step after it.
    using Interruption = std::optional<StepResult>;

    bool Begin() {
        // A step of 0 would keep the walk on the same pixel for ever, so the run is ended instead.
        if (area_.pixelStep.x > 0 && area_.pixelStep.y > 0) {
            generator_.lastStepTime = Time::realtimeSinceStartup();
            return true;
        }
        generator_.generating = false;
        Debug::Log("The area cannot be generated: its pixel step must be greater than 0.", &generator_);
        return false;
    }

    template <Interruption (AreaScan::*VisitPixel)()>
    StepResult Walk() {
        const Rect rect = area_.areaRect;
        const float rowStep = generator_.currentGroup->area->pixelStep.y;
        // The row at the limit is still walked: from 100 with a budget of 10 and a step of 2 the
        // limit is 80, which gives 11 rows, and the next step starts at 78.
        const float lastRowInBudget = group_.scanStartZ - generator_.rowBudget * rowStep;
        float &x = group_.scanX, &z = group_.scanZ;

        // Both row tests are negated comparisons, so a position that is not a number falls through
        // to the one below and completes the pass.
        for (z = group_.scanStartZ; !(z < lastRowInBudget); z -= rowStep) {
            if (!(z >= rect.yMin())) return StepResult::PassComplete;
            // A paused row keeps its very position: rebuilt from the offset it would depend on where the pauses fell.
            if (x - rect.x != group_.scanXOffset) x = rect.x + group_.scanXOffset;
            for (; x <= rect.xMax(); x += area_.pixelStep.x) {
                if (!LocatePixel()) continue;
                if (const Interruption reason = (this->*VisitPixel)()) return PauseAfterPixel(*reason);
            }
            group_.scanXOffset = 0;
        }
        group_.scanStartZ = z;
        return StepResult::RowBudgetUsed;
    }

    // Moves past the pixel just done before saving, so it is not visited twice. Paused at x 10
    // with a step of 2 and a left edge of 0, the offset becomes 12 and the row stays the same.
    StepResult PauseAfterPixel(StepResult reason) {
        group_.scanX += area_.pixelStep.x;
        group_.scanXOffset = group_.scanX - area_.areaRect.x;
        group_.scanStartZ = group_.scanZ;
        // After the row's last pixel the next row is set up here. A frame-time pause needs no such
        // step, as the next walk finds x beyond the edge and moves down by itself.
        if (reason == StepResult::EnteredSubGroup && group_.scanX > area_.areaRect.xMax()) {
            group_.scanXOffset = 0;
            group_.scanStartZ -= area_.pixelStep.y;
        }
        return reason;
    }

    // ---- One pixel

    /// False when no tile lies under it. The tile is chosen before the area's rotation.
    bool LocatePixel() {
        point_ = {group_.scanX, group_.scanZ};
        // The outermost group of a tile-by-tile run skips this search and keeps the tile that was
        // opened for its pass.
        if (onTiles_ && (generator_.useGroupArea || group_.groupIndex >= 1)) {
            const int tile = generator_.FindTileAt({point_.x, 0, point_.y});
            if (tile < 0) return false;
            generator_.currentTile = generator_.tiles[tile];
        }
        const Vector2 corner = onTiles_ ? generator_.currentTile->worldRect.position() : Vector2::zero;
        generator_.unrotatedLocalX = point_.x - corner.x;
        generator_.unrotatedLocalZ = point_.y - corner.y;
        if (area_.rotationReady) {
            point_ = RotatePointAroundCentre(point_.x, point_.y, area_.rotationCentre.x, area_.rotationCentre.y,
                                             area_.rotationEuler.y);
        }
        // The corner is that of the tile found before rotation, so a rotated pixel can get a local
        // position outside that tile.
        generator_.pixelLocalX = point_.x - corner.x;
        generator_.pixelLocalZ = point_.y - corner.y;
        return true;
    }

    Interruption GeneratePixel() {
        if (!generator_.heightsOnly) {
            if (onTiles_) {
                SampleTile(generator_.samplePixelNormal);
            } else if (!SampleMeshSource()) {
                return std::nullopt;
            }
        }
        DrawPixelRandom();
        if (onTiles_) LocatePixelInMaps(generator_);
        generator_.pixelClaimed = false;

        for (int i = 0; i < group_.layers.size(); ++i) {
            generator_.currentLayer = group_.layers[i];
            GeneratorLayer& layer = *generator_.currentLayer;
            BeginLayer(generator_, layer.kind);
            const PlacementSite site{generator_, group_, layer, i, point_.x, point_.y};
            site.EvaluateFilters(layer.filters);
            if (layer.kind == LayerOutputKind::Trees) {
                PlaceTree(site);
            } else if (layer.kind != LayerOutputKind::Objects) {
                AddLayerToPixel(generator_, layer);
            } else if (PlaceObject(site)) {
                // Ends the pixel at once: neither the layers after this one nor WritePixel run for
                // it, and the walk later resumes at the next pixel.
                return StepResult::EnteredSubGroup;
            }
        }
        WritePixel(generator_);
        // Tested after the work, so even a tiny time limit lets a pixel through. At a target of 50
        // frames per second the limit is 0.02 seconds.
        if (Time::realtimeSinceStartup() - generator_.lastStepTime > frameTime_) return StepResult::FrameTimeUsed;
        return std::nullopt;
    }

    Interruption CountPixel() {
        if (onTiles_) SampleTile(/*withNormal=*/false);
        DrawPixelRandom();
        if (group_.layers.empty()) return std::nullopt;

        // Only the last layer is counted, and it is begun as an object layer whatever its kind.
        generator_.currentLayer = group_.layers.Last();
        GeneratorLayer& layer = *generator_.currentLayer;
        BeginLayer(generator_, LayerOutputKind::Objects);
        const PlacementSite site{generator_, group_, layer, group_.layers.size() - 1, point_.x, point_.y};
        site.EvaluateFilters(layer.filters);
        if (CountObject(site)) return StepResult::EnteredSubGroup;
        return std::nullopt;
    }

    void DrawPixelRandom() { generator_.pixelRandom = Random::Range(0.0f, 1000.0f); }

    void SampleTile(bool withNormal) {
        const TerrainTile& tile = *generator_.currentTile;
        const TerrainData& ground = *tile.terrain->terrainData;
        const GeneratorSettings& settings = generator_.settings;
        const float x = generator_.pixelLocalX, z = generator_.pixelLocalZ;

        const float slope = generator_.SampleTerrainSlope(tile, settings.slopeSampleRadius, x, z);
        generator_.pixelSlope = slope * settings.slopeScale + settings.slopeOffset;
        const float metres =
            ground.GetHeight(ToInt(x / tile.heightmapPixelSize.x), ToInt(z / tile.heightmapPixelSize.y));
        // The height is a share of the tile's own: 150 metres on a tile 600 high gives 0.25 with a
        // scale of 1 and no offset.
        generator_.pixelHeight = settings.heightOffset + settings.heightScale * metres / tile.size.y;
        if (withNormal) generator_.pixelNormal = ground.GetInterpolatedNormal(x / tile.size.x, z / tile.size.z);
    }

    /// False when there is no mesh under the pixel.
    bool SampleMeshSource() {
        generator_.SampleMeshSourceAt(*generator_.currentMeshSource, point_.x, point_.y);
        const HeightReference& ground = generator_.heightReference;
        if (!ground.hit) return false;
        const float top = generator_.meshSourceTop;
        generator_.pixelSlope = ground.steepness * 90;
        // A hit at 12 over a base at 2 with a top of 40 gives 0.25; a top of 0 gives 0 rather than
        // a division by zero.
        generator_.pixelHeight = top == 0 ? 0 : (ground.hitHeight - ground.hitTransform->position().y) / top;
        generator_.pixelNormal = ground.hitNormal;
        return true;
    }

    // ---- The end of a pass

    /// False when the pass was the outermost group's.
    bool LeaveSubGroup() {
        List<int>& stack = generator_.groupStack;
        if (stack.size() < 2) return false;
        stack.RemoveAt(stack.size() - 1);
        generator_.currentGroup = generator_.groups[stack.Last()];
        // The sub-group's pixels may have changed the current tile, and the outermost group does
        // not look its tile up in this mode, so it is restored here.
        if (stack.Last() == 0 && onTiles_ && !generator_.useGroupArea) {
            generator_.currentTile = generator_.tiles[generator_.currentGroup->scanTileIndex];
        }
        return true;
    }

    /// Whether the run goes on is settled before the write-back, so a write-back that fails ends the run.
    void FinishPass() {
        if (generator_.useGroupArea) {
            generator_.generating = false;
            for (const auto& tile : generator_.tiles) generator_.ApplyOutputsToTile(*tile);
        } else {
            const int passes = onTiles_ ? generator_.tiles.size() : generator_.meshSources.size();
            // The index counts from 0, so with 4 tiles the pass at index 3 is the last.
            if (group_.scanTileIndex >= passes - 1) generator_.generating = false;
            if (onTiles_) generator_.ApplyOutputsToTile(*generator_.tiles[group_.scanTileIndex]);
        }
        if (generator_.generating) {
            generator_.generating = onTiles_ ? OpenNextTile() : OpenNextMeshSource();
            if (generator_.generating) return;
        }
        // Reached only when no pass is left, so neighbours are linked and objects activated once
        // the whole run is over.
        if (onTiles_) generator_.LinkTileNeighbours(1);
        generator_.ActivatePlacedObjects();
    }

    bool OpenNextTile() {
        ++group_.scanTileIndex;
        if (!generator_.PrepareTileOutputs(/*keepBuffers=*/false)) return false;
        generator_.currentTile = generator_.tiles[group_.scanTileIndex];
        generator_.BeginTilePass();
        return true;
    }

    bool OpenNextMeshSource() {
        // The index moves on even when no source is left; false then ends the run.
        ++group_.scanTileIndex;
        if (!generator_.HasNextMeshSource()) return false;
        generator_.BeginMeshSourcePass();
        return true;
    }

    TerrainGenerator& generator_;
    LayerGroup& group_;
    const GenerationArea& area_;
    const bool onTiles_;
    const float frameTime_ = 1.0f / generator_.targetFramesPerSecond;
    Vector2 point_;  // the pixel's world x and z, after the area's rotation
};

}  // namespace

StepResult TerrainGenerator::GenerateStep(LayerGroup& group) {
    stepInProgress = true;
    const StepResult result = AreaScan(*this, group).Generate();
    stepInProgress = false;
    return result;
}

StepResult TerrainGenerator::CountObjectPlacements(LayerGroup& group) {
    const StepResult result = AreaScan(*this, group).Count();
    // The flag is cleared only by a completed pass, so it keeps its value across steps that merely
    // pause.
    if (result == StepResult::PassComplete) stepInProgress = false;
    return result;
}

}  // namespace orvenfold
