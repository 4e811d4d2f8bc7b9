/*
 * Puts terrain components into a scene and checks what they write to a terrain or read from it,
 * running a frame first where they act on starting. AddTerrain supplies level terrains of known
 * size and height, so rectangles and heights can be worked out by hand. Fields that a component
 * needs when it starts are set beforehand, through the callback given to Make or while the object
 * is switched off. Where a component finds no terrain to work on, an error is expected.
 */
#include "game/terrain/components/terrain_components.h"
#include "engine/terrain/terrain.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::HasSubstr;

class TerrainComponents : public EngineTest {
protected:
    /// A level terrain of 100 x 100 metres, 40 high, with its ground at 10 metres.
    Ref<Terrain> AddTerrain(std::string_view name, Vector3 corner, const Ref<GameObject>& parent = {}) {
        const Ref<TerrainData> data = New<TerrainData>();
        data->SetHeightmapResolution(33);
        data->SetSize({100, 40, 100});
        Grid<float> heights(33, 33);
        // Heights are fractions of the 40 metres set above: 0.25 x 40 = 10.
        heights.Fill(0.25f);
        data->SetHeights(0, 0, heights);
        Ref<Terrain> terrain = Terrain::CreateTerrainGameObject(data)->GetComponent<Terrain>();
        terrain->gameObject()->SetName(name);
        if (parent) terrain->transform()->SetParent(parent->transform());
        // Set after the parent, so the terrain ends at this corner whatever SetParent did to its
        // position.
        terrain->transform()->SetPosition(corner);
        return terrain;
    }
};

TEST_F(TerrainComponents, GrassPresetsSetTheActiveTerrainsDensityAndDistance) {
    const Ref<Terrain> terrain = AddTerrain("Ground", {});
    const auto presets = Make<GrassDetailPresets>();
    struct Case {
        void (GrassDetailPresets::*choose)();
        float Terrain::*setting;
        float expected;
    };
    // Density rises by 0.25 a preset. The setting is put to -1 before each call, so a preset that
    // writes nothing cannot pass, not even the one that expects 0.
    for (const Case& c : {
             Case{&GrassDetailPresets::SetDetailDensity1, &Terrain::detailObjectDensity, 0.25f},
             Case{&GrassDetailPresets::SetDetailDensity3, &Terrain::detailObjectDensity, 0.75f},
             Case{&GrassDetailPresets::SetDetailDensity4, &Terrain::detailObjectDensity, 1},
             Case{&GrassDetailPresets::SetDetailDistance1, &Terrain::detailObjectDistance, 0},
             Case{&GrassDetailPresets::SetDetailDistance2, &Terrain::detailObjectDistance, 64},
             Case{&GrassDetailPresets::SetDetailDistance4, &Terrain::detailObjectDistance, 256},
         }) {
        *terrain.*c.setting = -1;
        (*presets.*c.choose)();
        EXPECT_EQ(*terrain.*c.setting, c.expected);
    }
}

TEST_F(TerrainComponents, GrassPresetsWithoutATerrainRaiseTheError) {
    // This test adds no terrain, so there is no active one for the preset to change.
    Make<GrassDetailPresets>()->SendMessage("SetDetailDensity2");
    ExpectError("GrassDetailPresets");
}

TEST_F(TerrainComponents, ThePlacerFindsTheFirstTerrainCollectedUnderAPosition) {
    const Ref<GameObject> root = MakeObject("Terrains");
    const Ref<Terrain> west = AddTerrain("West", {0, 5, 0}, root);
    const Ref<Terrain> overlapping = AddTerrain("Overlapping", {50, 0, 0}, root);
    // Not given the root as its parent, so the placer must not collect it.
    AddTerrain("Elsewhere", {500, 0, 0});
    const auto placer = Make<TerrainObjectPlacer>([&](TerrainObjectPlacer& p) { p.terrainRoot = root; });
    RunFrames(1);

    ASSERT_FALSE(placer->terrainTransforms.empty());
    EXPECT_EQ(placer->terrainRects.size(), placer->terrainTransforms.size());
    EXPECT_EQ(placer->terrainRects[0], Rect(0, 0, 100, 100));  // world x and z
    // x = 75 lies in both terrains, West spanning 0 to 100 and Overlapping 50 to 150, and the one
    // collected first wins. At 120 only Overlapping is left.
    EXPECT_EQ(placer->FindTerrainAt({75, 0, 10}), west);
    EXPECT_EQ(placer->FindTerrainAt({120, 0, 10}), overlapping);
    EXPECT_FALSE(placer->FindTerrainAt({510, 0, 10}));  // not below the root

    // Above the terrain's own position, and -1 past the far edge, which is not its own.
    EXPECT_FLOAT_EQ(placer->SampleHeightAt({20, 100, 20}), 10);
    // West stands at 5 metres, so the 10 above leaves that offset out; the world height would be
    // 15. Here x = 150 is where Overlapping ends, 50 + 100.
    EXPECT_FLOAT_EQ(placer->SampleHeightAt({150, 0, 20}), -1);
    EXPECT_FLOAT_EQ(placer->SampleHeightAt({20, 0, 100}), -1);
}

TEST_F(TerrainComponents, ThePlacerLogsTheHeightUnderItsProbe) {
    const Ref<GameObject> root = MakeObject("Terrains");
    AddTerrain("Ground", {}, root);
    // None of the probe's own coordinates contains 10, so the text looked for below cannot come
    // from them.
    const Ref<GameObject> probe = MakeObject("Probe", {30, 50, 30});
    const auto placer = Make<TerrainObjectPlacer>([&](TerrainObjectPlacer& p) {
        p.terrainRoot = root;
        p.probe = probe->transform();
    });
    RunFrames(1);

    placer->LogProbeHeight();
    EXPECT_THAT(logLines().back(), HasSubstr("10"));
}

TEST_F(TerrainComponents, QualitySettingsReachTheTerrainBesideThem) {
    struct Case {
        bool drawVegetation;
        bool besideTexturing;
        float treeDistance, detailDistance, basemapDistance;
    };
    // drawVegetation decides the tree and detail distances, which are 0 without it. A
    // TileTexturing on the same object brings the base map distance to 5000.
    for (const Case& c : {
             Case{true, false, 20000, 250, 1000},  // the terrain keeps its own base map distance
             Case{false, true, 0, 0, 5000},
         }) {
        SCOPED_TRACE(testing::Message() << c.drawVegetation << c.besideTexturing);
        const Ref<Terrain> terrain = AddTerrain("Ground", {});
        if (c.besideTexturing) terrain->gameObject()->AddComponent<TileTexturing>();
        // Switched off while the component is added and its field set, so that it starts with this
        // case's value and not with the default.
        terrain->gameObject()->SetActive(false);
        const auto settings = terrain->gameObject()->AddComponent<TerrainQualitySettings>();
        settings->drawVegetationDistances = c.drawVegetation;
        terrain->gameObject()->SetActive(true);
        RunFrames(1);

        EXPECT_EQ(terrain->heightmapPixelError, 5);
        EXPECT_EQ(terrain->heightmapMaximumLOD, 0);
        EXPECT_FALSE(terrain->castShadows);
        EXPECT_EQ(terrain->treeDistance, c.treeDistance);
        EXPECT_EQ(terrain->detailObjectDistance, c.detailDistance);
        EXPECT_EQ(terrain->basemapDistance, c.basemapDistance);
        // From here on the values are the same in both cases: without vegetation the distances
        // drop to 0, but the density stays 1.
        EXPECT_EQ(terrain->detailObjectDensity, 1);
        EXPECT_EQ(terrain->treeBillboardDistance, 200);
        EXPECT_EQ(terrain->treeCrossFadeLength, 50);
        EXPECT_EQ(terrain->treeMaximumFullLODCount, 50);
    }
}

TEST_F(TerrainComponents, TheLinkerGivesItsTerrainItsNeighbours) {
    const Ref<Terrain> centre = AddTerrain("Centre", {});
    const Ref<Terrain> left = AddTerrain("Left", {-100, 0, 0});
    const Ref<Terrain> top = AddTerrain("Top", {0, 0, 100});
    // Off until both links are set, for the linker passes them on when it starts.
    centre->gameObject()->SetActive(false);
    const auto linker = centre->gameObject()->AddComponent<TerrainNeighbourLinker>();
    linker->leftNeighbour = left;
    linker->topNeighbour = top;
    centre->gameObject()->SetActive(true);
    RunFrames(1);

    EXPECT_EQ(centre->neighbors().left, left);
    EXPECT_EQ(centre->neighbors().top, top);
    // The linker was given nothing for these two sides, and they stay empty.
    EXPECT_FALSE(centre->neighbors().right);
    EXPECT_FALSE(centre->neighbors().bottom);
}

TEST_F(TerrainComponents, SettingsOrLinksWithoutATerrainRaiseTheError) {
    // Neither component has a terrain beside it, and each must raise an error under its own name.
    Make<TerrainQualitySettings>();
    Make<TerrainNeighbourLinker>();
    RunFrames(1);

    ExpectError("TerrainQualitySettings");
    ExpectError("TerrainNeighbourLinker");
}

}  // namespace
}  // namespace orvenfold
