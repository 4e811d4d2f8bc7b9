/*
 * Places demo components in small YAML scenes, feeds them keys, taps or time, and compares their
 * fields, the objects they make and the text on screen. Each group has its own fixture, and most
 * fixtures build their scene or content before the test body starts. Scenes refer to objects by
 * path, such as /Flock or /Ground, so names in the YAML must match those looked up later. Some
 * components make or destroy objects over a frame, which is why many checks come after a call to
 * RunFrames.
 */
#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/overlay/gui_text.h"
#include "engine/ui/paint/widgets.h"
#include "engine/ui/screen_search.h"
#include "engine/ui/text_mesh.h"
#include "game/creatures/flocks/flyer_flock.h"
#include "game/creatures/flocks/perches.h"
#include "game/showcase/frame_rate_display.h"
#include "game/showcase/prefab_spawners.h"
#include "game/showcase/terrain_demos.h"
#include "game/terrain/model/tool_records.h"
#include "game/terrain/run/generation_driver.h"
#include "game/terrain/terrain_generator.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::HasSubstr;

// ---- The frame-rate label

using FrameRate = EngineTest;

TEST_F(FrameRate, ShowsTheMeanRateOfEachIntervalWhateverTheTimeScale) {
    struct Case {
        float frameSeconds, timeScale;
        float quietSeconds;  // real time with nothing shown yet
        std::string shown;
    };
    // The sample interval runs in scaled time: at scale 1 the label is filled between 0.45 and
    // 0.55 real seconds, at scale 0.5 between 0.95 and 1.05. The rate shown still counts real
    // frames, so half speed leaves it at 60.
    const Case cases[] = {
        {1.0f / 60, 1, 0.45f, "60 frames a second"},
        {1.0f / 30, 1, 0.45f, "30 frames a second"},
        {1.0f / 60, 0.5f, 0.95f, "60 frames a second"},
    };
    for (const Case& each : cases) {
        Time::SetTimeScale(each.timeScale);
        const Ref<FrameRateDisplay> display = Make<FrameRateDisplay>();
        display->gameObject()->AddComponent<TextMesh>();
        // In the first case about 27 frames pass with the label empty, and about 6 more carry it
        // past the half second.
        RunFrames(ToInt(each.quietSeconds / each.frameSeconds), each.frameSeconds);
        // Read through the display's own field, so this also needs the display to have found the
        // TextMesh beside it.
        EXPECT_EQ(display->label->text, "") << each.shown;
        RunFrames(ToInt(0.1f / each.frameSeconds), each.frameSeconds);
        EXPECT_EQ(display->label->text, each.shown);
        Destroy(display->gameObject());
    }
}

TEST_F(FrameRate, PausedFramesAreLeftOutOfTheMean) {
    const Ref<FrameRateDisplay> display = Make<FrameRateDisplay>([](FrameRateDisplay& it) { it.sampleInterval = 1; });
    display->gameObject()->AddComponent<TextMesh>();
    RunSeconds(0.5f);
    Time::SetTimeScale(0);
    RunFrames(20);
    // Half a second gives 30 frames. The 20 at time scale 0 add nothing; counted, they would raise
    // the mean above 60.
    EXPECT_EQ(display->frameCount, 30);
    Time::SetTimeScale(1);
    // Together with the first half second this makes 1.1 seconds of running time, just past the
    // interval of 1.
    RunSeconds(0.6f);
    EXPECT_EQ(display->label->text, "60 frames a second");
}

// ---- The flock's panel

class FlockPanel : public EngineTest {
protected:
    FlockPanel() {
        WriteContent("prefabs/test_bird.yaml", R"(
            name: Bird
            components: [FlyerAgent]
            children:
              - name: Model
                components:
                  - Animation: {clip: {name: soar, wrapMode: Loop}, clips: [{name: flap}, {name: perch}]}
            )");
        // Twelve birds for three perches leave plenty to fill them. No dives and no search delay
        // take some of the chance and waiting out of the results.
        AddObjects(R"(
            - name: Flock
              position: [0, 10, 0]
              components:
                - FlyerFlockSpawner: {memberPrefab: prefabs/test_bird, memberCount: 12, diveChance: 0, roamX: 10, roamY: 5}
            - name: Perches
              components: [PerchGroup: {spawner: /Flock, searchDelay: [0, 0]}]
              children:
                - {name: A, position: [-2, 0, 0], components: [PerchPoint]}
                - {name: B, position: [0, 0, 0], components: [PerchPoint]}
                - {name: C, position: [2, 0, 0], components: [PerchPoint]}
            - {name: Panel, components: [FlockControlPanel: {perchGroup: /Perches, flockSpawner: /Flock}]}
            )");
        flock = At<FlyerFlockSpawner>("Flock");
        RunSeconds(1);
    }

    // Finds a button by its caption, so the strings given here must match the panel's text.
    void Press(std::string_view caption) { Tap(FindGuiControl(caption).value()); }
    int Occupied() {
        int count = 0;
        for (const char* perch : {"A", "B", "C"}) count += At<PerchPoint>(Format("Perches/{}", perch))->occupied;
        return count;
    }

    Ref<FlyerFlockSpawner> flock;
};

TEST_F(FlockPanel, ShowsThePerchesAndTheBirdsAndSetsTheirNumberInWholeBirds) {
    EXPECT_THAT(TextsOnScreen(), testing::IsSupersetOf({"Perches: 3", "Birds: 12"}));
    const SliderTrack slider{{20, 140, 125, 18}, 14};  // as the panel places it, with the skin's knob
    // The track stands for 0 to 250 birds, and a fraction is dropped, not rounded: 100.9 gives 100
    // and 249.6 gives 249.
    for (const auto& [value, count] : {std::pair(100.9f, 100), std::pair(0.4f, 0), std::pair(249.6f, 249)}) {
        const Vector2 point = slider.HandleAt(value / 250).center();
        // The panel measures y from the top of the screen and Tap from the bottom, so y is turned
        // over.
        Tap({point.x, Screen::height() - point.y});
        EXPECT_EQ(flock->memberCount, count) << value;
    }
}

TEST_F(FlockPanel, FillsThePerchesAtOnceAndLetsTheBirdsGo) {
    Press("Fill perches now");
    RunFrames(2);
    EXPECT_EQ(Occupied(), 3);
    for (const char* perch : {"A", "B", "C"}) {
        const Ref<PerchPoint> point = At<PerchPoint>(Format("Perches/{}", perch));
        // A perch could be marked as taken while its bird is still in the air, so the bird's own
        // position is compared too.
        EXPECT_THAT(point->occupant->transform()->position(), IsNear(point->transform()->position(), 0.5f));
    }
    Press("Perched birds leave");
    RunSeconds(1.1f);
    EXPECT_EQ(Occupied(), 0);
}

TEST_F(FlockPanel, CallsTheBirdsDownAndClearsTheFlock) {
    Press("Call to perches");
    // Called birds have to fly there, so this waits up to 2.5 seconds, where filling the perches
    // at once had two frames.
    EXPECT_TRUE(RunUntil([&] { return Occupied() == 3; }, 2.5f));

    Press("Clear the flock");
    EXPECT_EQ(flock->memberCount, 0);
    EXPECT_TRUE(flock->members.empty());
    // The count and the member list are cleared by the button itself, but the birds' objects are
    // gone only after a frame.
    RunFrames();
    EXPECT_THAT(FindObjectsOfType<FlyerAgent>(), testing::IsEmpty());
    EXPECT_THAT(TextsOnScreen(), testing::Contains("Birds: 0"));
}

// ---- The prefab cycler and the click spawner

class PrefabSpawners : public EngineTest {
protected:
    PrefabSpawners() {
        for (int i = 0; i < 13; ++i) WriteContent(Format("prefabs/shape_{}.yaml", i), Format("{{name: Shape {}}}", i));
    }

    static std::string ThirteenShapes() {
        std::string list;
        // The index is zero, and so false, for the first entry alone; the later ones get a comma
        // in front.
        for (int i = 0; i < 13; ++i) list += Format("{}prefabs/shape_{}", i ? ", " : "", i);
        return Format("[{}]", list);
    }
};

TEST_F(PrefabSpawners, TheCyclerShowsOneOfThirteenAtItsPlaceAndWrapsAtTheEnds) {
    AddObjects(Format(R"(
        - {{name: Stand, position: [1, 2, 3], rotation: [0, 90, 0], components: [PrefabCycler: {{prefabs: {}}}]}})",
                      ThirteenShapes()));
    RunFrames();
    const Ref<PrefabCycler> cycler = At<PrefabCycler>("Stand");
    // From index 0 the left key wraps to 12 and then steps to 11; the right key goes back to 12
    // and wraps to 0.
    for (const auto& [key, shown] : {std::pair(KeyCode::LeftArrow, 12), std::pair(KeyCode::LeftArrow, 11),
                                     std::pair(KeyCode::RightArrow, 12), std::pair(KeyCode::RightArrow, 0)}) {
        PressKey(key);
        EXPECT_EQ(cycler->prefabIndex, shown);
        // One child means that the previous shape is gone, not just hidden behind the new one.
        ASSERT_EQ(At<Transform>("Stand")->childCount(), 1);
        // The cycler's instance bears the plain prefab name, unlike the click spawner's, which
        // keep the (Clone) ending.
        const Ref<GameObject> clone = At(Format("Stand/Shape {}", shown));
        EXPECT_EQ(clone, cycler->currentInstance);
        EXPECT_THAT(clone->transform()->position(), IsNear(1, 2, 3));
        EXPECT_THAT(clone->transform()->eulerAngles(), IsNear(0, 90, 0));
    }
    EXPECT_THAT(TextsOnScreen(), testing::Contains("Shape 0"));
}

TEST_F(PrefabSpawners, TheCyclerKeepsToThirteenWhateverItsList) {
    AddObjects("- {name: Stand, components: [PrefabCycler: {prefabs: [prefabs/shape_0, prefabs/shape_1]}]}");
    RunFrames();
    // With two prefabs listed, the step left from 0 still goes to 12. There is no prefab there, so
    // the step fails, but the index has already moved and stays.
    PressKey(KeyCode::LeftArrow);
    ExpectError("PrefabCycler");
    EXPECT_EQ(At<PrefabCycler>("Stand")->prefabIndex, 12);
}

// It wraps only from 12 to 0 and back: an index set outside steps on outside, and that step fails.
TEST_F(PrefabSpawners, TheCyclerWrapsOnlyAtItsTwoEnds) {
    AddObjects(Format("- {{name: Stand, components: [PrefabCycler: {{prefabs: {}}}]}}", ThirteenShapes()));
    RunFrames();
    const Ref<PrefabCycler> cycler = At<PrefabCycler>("Stand");
    for (const auto& [set, key, stepped] :
         {std::tuple(13, KeyCode::RightArrow, 14), std::tuple(-1, KeyCode::LeftArrow, -2)}) {
        cycler->prefabIndex = set;
        PressKey(key);
        EXPECT_EQ(cycler->prefabIndex, stepped);
        ExpectError("PrefabCycler");
    }
}

// Builds on the shape files of PrefabSpawners, which the base constructor writes before the scene
// below names them.
class ClickSpawning : public PrefabSpawners {
protected:
    ClickSpawning() {
        // The camera looks straight down at a box 0.2 thick that is centred on 0, so its top,
        // where the pointer's ray lands, is at y = 0.1. The cursor's turn of 45 degrees is there
        // to be found again on the spawned shapes.
        AddObjects(R"(
            - {name: Eye, tag: MainCamera, position: [0, 10, 0], rotation: [90, 0, 0], components: [Camera]}
            - {name: Ground, components: [BoxCollider: {size: [40, 0.2, 40]}]}
            - {name: Cursor, rotation: [0, 45, 0]}
            - name: Spawner
              components:
                - GUIText
                - ClickSpawner: {cursor: /Cursor, prefabs: [prefabs/shape_0, prefabs/shape_1, prefabs/shape_2], indexLabel: .}
            )");
        spawner = At<ClickSpawner>("Spawner");
        RunFrames();
    }

    // Searches the whole scene by exact name, so it does not matter which parent the clones have.
    static int Count(int shape) {
        int count = 0;
        for (const Ref<Transform>& transform : FindObjectsOfType<Transform>())
            count += transform->gameObject()->name() == Format("Shape {}(Clone)", shape);
        return count;
    }

    Ref<ClickSpawner> spawner;
};

TEST_F(ClickSpawning, TheCursorFollowsThePointerAndAHeldButtonSpawnsTenASecond) {
    // Projects a known point of the ground to the screen; the ray through that pixel must then
    // lead back to it.
    const Vector2 point = Camera::main()->WorldToScreenPoint({3, 0.1f, -2}).xy();  // on the ground's top
    TouchDown(point);
    EXPECT_THAT(At<Transform>("Cursor")->position(), IsNear(3, 0.1f, -2, 0.01f));
    RunSeconds(1);
    TouchUp();
    RunFrames(2);
    // Ten are expected, with one either way, as the first spawn and the frame at the end can shift
    // the count.
    EXPECT_THAT(Count(0), testing::AllOf(testing::Ge(9), testing::Le(11)));
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
        if (transform->gameObject()->name() != "Shape 0(Clone)") continue;
        EXPECT_THAT(transform->position(), IsNear(3, 0.1f, -2, 0.01f));
        EXPECT_THAT(transform->eulerAngles(), IsNear(0, 45, 0, 0.01f));
    }
}

TEST_F(ClickSpawning, KeysChooseThePrefabOnceATenthOfASecond) {
    const GUIText& label = *At<GUIText>("Spawner");
    EXPECT_EQ(label.text, "0");
    // Both keys choose the next prefab. Fed within one frame they must move the index by one step,
    // from 0 to 1, not by two.
    InputFeed::KeyDown(KeyCode::N);
    InputFeed::KeyDown(KeyCode::UpArrow);
    RunFrames();
    EXPECT_EQ(spawner->prefabIndex, 1);
    KeyUp(KeyCode::N);
    KeyUp(KeyCode::UpArrow);

    // With three prefabs and starting from 1: up gives 2, N wraps to 0, down wraps to 2 and then
    // gives 1.
    const std::pair<KeyCode, int> steps[] = {
        {KeyCode::UpArrow, 2}, {KeyCode::N, 0}, {KeyCode::DownArrow, 2}, {KeyCode::DownArrow, 1}};
    for (const auto& [key, index] : steps) {
        // Waits out the pause between two choices; without it the key would be ignored, as the
        // last press of this test is.
        RunSeconds(0.1f);
        PressKey(key);
        EXPECT_EQ(spawner->prefabIndex, index);
        EXPECT_EQ(label.text, Format("{}", index));
    }
    PressKey(KeyCode::DownArrow);  // too soon after the last
    EXPECT_EQ(spawner->prefabIndex, 1);
}

// The last hit is one of its fields: a scene can give it, and a clone keeps it.
TEST_F(ClickSpawning, TheLastHitIsAFieldThatASceneSetsAndACloneKeeps) {
    AddObjects(R"(
        - name: Given
          active: false
          components: [ClickSpawner: {hit: {point: [1, 2, 3], normal: [0, 1, 0], distance: 4, collider: /Ground}}]
        )");
    // The first holder is the object from the scene and the second its clone, so both must carry
    // the same values.
    for (const Ref<GameObject>& holder : {At("Given"), Instantiate(At("Given"))}) {
        const RaycastHit& hit = holder->GetComponent<ClickSpawner>()->hit;
        EXPECT_EQ(hit.point, Vector3(1, 2, 3));
        EXPECT_EQ(hit.normal, Vector3::up);
        EXPECT_EQ(hit.distance, 4);
        // The collider belongs to an object outside the clone, so the clone refers to the same
        // Ground and not to a copy of it.
        EXPECT_EQ(hit.collider, At<Collider>("Ground"));
    }
}

// ---- The terrain generator's key and the map's markers

using TerrainKeys = EngineTest;

TEST_F(TerrainKeys, TheKeyRunsTheStagesWithoutBuildingTheGrid) {
    AddObjects(R"(
        - {name: Terrain Generator, components: [TerrainGenerator]}
        - {name: Driver, components: [RuntimeTerrainGenerationDriver: {runOnStart: false, buildGridFirst: true}]}
        - {name: Key, components: [KeyTriggeredCoroutine: {driver: /Driver}]}
        )");
    RunFrames();
    const Ref<RuntimeTerrainGenerationDriver> driver = At<RuntimeTerrainGenerationDriver>("Driver");
    EXPECT_EQ(driver->stageIndex, 0);
    PressKey(KeyCode::G);
    // The scene sets this flag to true, so finding it false shows that the key cleared it before
    // the stages ran.
    EXPECT_FALSE(driver->buildGridFirst);
    EXPECT_EQ(driver->stageIndex, 5);  // every stage had its turn; none is switched on
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

class MapMarkers : public EngineTest {
protected:
    void AddSpawner(std::string_view points) {
        AddObjects(Format(R"(
            - {{name: Map, components: [TerrainAreaMapComponent]}}
            - {{name: Markers, components: [PointMarkerSpawner: {{map: /Map, points: {}}}]}})",
                          points));
        // The cubes are there after this call, so Marker can look them up by number.
        RunFrames();
    }
    Vector3 Marker(int i) { return At<Transform>(Format("Marker {}", i))->position(); }
};

TEST_F(MapMarkers, EachPointGetsACubeWhoseWayBackIsLogged) {
    AddSpawner(R"([{latitude: 0, longitude: 0}, {latitude: 0.001, longitude: -0.002},
                   {latitude: 45, longitude: 90}, {latitude: -0.0005, longitude: 0.0005}])");
    const Ref<PointMarkerSpawner> spawner = At<PointMarkerSpawner>("Markers");
    // At zoom 19 a pixel of the equator is 156543.05 / 2^19 metres, and a thousandth of a degree of longitude is
    // 2^27 / 360 / 1000 pixels.
    const double metresPerPixel = 156543.05 / 524288, pixelsPerDegree = 134217728.0 / 360;
    // About 0.2986 metres a pixel times 372.8 pixels gives roughly 111.3 metres for a thousandth
    // of a degree.
    const float thousandth = static_cast<float>(metresPerPixel * pixelsPerDegree / 1000);
    // The point at latitude 0 and longitude 0 sits at z = -27, and the expectations for the other
    // markers carry the same shift.
    EXPECT_THAT(Marker(0), IsNear(0, 0, -27));
    // Latitudes go through sines in single precision, which is good to a few centimetres here.
    EXPECT_THAT(Marker(1), IsNear(Vector3(-2 * thousandth, 0, thousandth - 27), 0.2f));
    // Longitude runs along x and latitude along z. Half a thousandth is about 55.7 metres, so this
    // marker is near x = 55.7 and z = -55.7 - 27 = -82.7.
    EXPECT_THAT(Marker(3), IsNear(Vector3(0.5f * thousandth, 0, -0.5f * thousandth - 27), 0.2f));
    EXPECT_NE(spawner->points[2].latitude, 45);  // the third is replaced
    // The replacement's exact place is left open; it has to lie within 100 of where the first
    // marker stands.
    EXPECT_THAT(Marker(2), IsNear(Vector3(0, 0, -27), 100));

    // Compares with the spawner's own points and not the scene's text, so the third is held to its
    // replaced values. The way back gives longitude as x and latitude as y, and 1e-5 degrees is
    // about 1.1 metres.
    for (int i = 0; i < 4; ++i) {
        const Vector2 back = spawner->worldToGeo(Marker(i));
        EXPECT_NEAR(back.x, spawner->points[i].longitude, 1e-5) << i;
        EXPECT_NEAR(back.y, spawner->points[i].latitude, 1e-5) << i;
    }
    // The numbers are formatted from the same call, so they match the log digit for digit,
    // longitude first.
    EXPECT_THAT(logLines(), testing::Contains(HasSubstr(
                                Format("{}, {}", spawner->worldToGeo(Marker(1)).x, spawner->worldToGeo(Marker(1)).y))));
}

TEST_F(MapMarkers, FewerThanThreePointsMakeNoCube) {
    AddSpawner("[{latitude: 0, longitude: 0}, {latitude: 0.001, longitude: 0}]");
    ExpectError("PointMarkerSpawner");
    // Not even the two points that were given get a cube, so the first name must be missing.
    EXPECT_FALSE(GameObject::Find("Marker 0"));
}

// ---- The terrain tools on show

class TerrainTools : public EngineTest {
protected:
    // A flat field, a cube to draw from above, a white stamp, and three quads.
    void AddShowcase(std::string_view tiles, std::string_view stampImage) {
        WriteContent("textures/white_square.yaml", "{size: 8, layers: [fill: {color: [1, 1, 1]}]}");
        // The two arguments are the parts that a test varies, the tile list and the stamp's image;
        // an empty list or null makes that step fail. Equal rotation limits keep the stamps
        // unturned.
        AddObjects(Format(R"(
            - {{name: Field, position: [-8, 0, 4], components: [Terrain: {{terrainData: {{size: [16, 4, 16], resolution: 17}}}}]}}
            - {{name: Stand, position: [20, 1, 0], scale: 0.5}}
            - {{name: Block, position: [0, 0, 50], components: [MeshFilter: {{mesh: cube}}]}}
            - {{name: Outline, components: [MeshFilter: {{mesh: quad}}, MeshRenderer: {{material: {{shader: shaders/unlit}}}}]}}
            - {{name: Noise, components: [MeshFilter: {{mesh: quad}}, MeshRenderer: {{material: {{shader: shaders/unlit}}}}]}}
            - {{name: Stamps, components: [MeshFilter: {{mesh: quad}}, MeshRenderer: {{material: {{shader: shaders/unlit}}}}]}}
            - name: Generator
              components:
                - TerrainGenerator:
                    tiles: {}
                    outlineSource: /Block
                    outlineWidth: 32
                    outlineHeight: 32
                    outlineScale: 10
                    noisePreview: {{noise: {{scale: 8}}}}
                    stampPainter:
                      targetSize: [32, 32]
                      stamps:
                        - {{image: {}, maxCount: 20, blendMode: Replace, minRotation: 0, maxRotation: 0,
                           ranges: {{colourKeys: [{{fromColour: [0.9, 0.9, 0.9], toColour: [1, 1, 1]}}]}}}}
            - name: Showcase
              components:
                - TerrainToolShowcase: {{generator: /Generator, meshStand: /Stand, outlineQuad: /Outline,
                                        noiseQuad: /Noise, stampQuad: /Stamps, noiseResolution: 16, noiseExtent: 64}}
            )",
                          tiles, stampImage));
        // The showcase does its work within this call, so the quads, the stand and the log can be
        // read as soon as it returns.
        RunFrames();
        generator = At<TerrainGenerator>("Generator");
    }
    // Gives a null texture when nothing was put on the quad, which is how a failed stamp is
    // recognised.
    Ref<Texture> Shown(std::string_view quad) { return At<Renderer>(quad)->sharedMaterial()->mainTexture(); }

    // Set at the end of AddShowcase, so a test has to call that before it uses this.
    Ref<TerrainGenerator> generator;
};

TEST_F(TerrainTools, ShowsTheExportedTileOnItsStandAndEachPictureOnItsQuad) {
    AddShowcase("[{terrain: /Field, terrainName: Field mesh}]", "textures/white_square");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // The tile's mesh keeps its place relative to the stand, at the stand's scale.
    const Ref<GameObject> tile = At(Format("Stand/{}/Field mesh", exportedMeshesName));
    // The field is at (-8, 0, 4). At the stand's scale of 0.5 that becomes (-4, 0, 2), and the
    // stand's own (20, 1, 0) is added.
    EXPECT_THAT(tile->transform()->position(), IsNear(20 - 4, 1, 2));
    // The field's resolution of 17 gives one vertex for each height sample, 17 * 17 = 289.
    EXPECT_EQ(tile->GetComponent<MeshFilter>()->sharedMesh()->vertices().size(), 17 * 17);

    // The cube's top, 10 pixels across, is drawn round the middle of the outline.
    ASSERT_EQ(Shown("Outline"), generator->outlineTexture);
    // Ten pixels round the middle of a 32-pixel picture reach from 16 - 5 = 11 to 16 + 5 = 21, so
    // both corners are white and (5, 27) is outside. The block's place at z = 50 plays no part; at
    // this scale it would put the cube far off the picture.
    EXPECT_EQ(generator->outlineTexture->GetPixel(11, 11), Color::white);
    EXPECT_EQ(generator->outlineTexture->GetPixel(21, 21), Color::white);
    EXPECT_EQ(generator->outlineTexture->GetPixel(5, 27), Color::black);

    ASSERT_EQ(Shown("Noise"), generator->noisePreview->previewTexture);
    const Texture2D& noise = *generator->noisePreview->previewTexture;
    EXPECT_EQ(noise.width(), 16);
    // Two opposite corners differ, so the picture holds some pattern and was not filled with one
    // value.
    EXPECT_NE(noise.GetPixel(0, 0).r, noise.GetPixel(15, 15).r);

    // Every copy of the stamp has been painted, and they have left white on the black.
    StampPainter& painter = *generator->stampPainter;
    ASSERT_EQ(Shown("Stamps"), painter.target);
    EXPECT_TRUE(painter.stamps[0]->done);
    EXPECT_EQ(painter.stamps[0]->placements.size(), 20);
    const List<Color> pixels = painter.target->GetPixels();
    // Both colours are needed: white shows that stamps were painted, black that the ground below
    // them was kept where none fell.
    EXPECT_TRUE(std::ranges::count(pixels.items(), Color::white) > 0);
    EXPECT_TRUE(std::ranges::count(pixels.items(), Color::black) > 0);
}

TEST_F(TerrainTools, AnExportOrAStampThatCannotBeMadeIsLoggedAndTheRestIsShown) {
    // Both steps fail in the same scene: no tile can be selected from an empty list, and the stamp
    // has no image. Neither failure may keep the outline and the noise from reaching their quads.
    AddShowcase("[]", "null");
    ExpectError("No tile is selected");
    ExpectError("A stamp has no image");
    EXPECT_FALSE(GameObject::Find(exportedMeshesName));
    EXPECT_FALSE(Shown("Stamps"));
    EXPECT_EQ(Shown("Outline"), generator->outlineTexture);
    EXPECT_EQ(Shown("Noise"), generator->noisePreview->previewTexture);
}

}  // namespace
}  // namespace orvenfold
