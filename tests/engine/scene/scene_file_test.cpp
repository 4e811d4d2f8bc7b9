/*
 * Follows content from YAML text to live objects and back: reading fields, dumping, cloning,
 * prefabs, shared assets, the timing of loads and the wording of faults. One scene with many kinds
 * of field is checked by the same function after a load, after a dump and reload, and after a
 * clone, so all three paths must agree. Tests write their files into the content folder first and
 * then load them by name. Faults arrive as logged errors rather than exceptions. The last tests
 * cover event listeners, using the probes' journal.
 */
#include "engine/scene/scene_loader.h"
#include "probes.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using SceneFiles = ProbeTest;

// `count` is left out on purpose, so its default of 3 must survive. Two children are called Leaf:
// `./Leaf` means the first and `./Leaf#2` the second. The paint is spelled in place instead of
// being named as a file.
constexpr std::string_view everyKindOfField = R"(
    - name: Tree
      components:
        - Sampler:
            depth: 5
            speed: -2.25
            title: "true: or not"
            mood: angry
            offset: [1, 2, 3]
            tint: "#ff000080"
            glow: [1, 0.5, 0, 2]
            border: [1, 2, 3, 4]
            mask: [Water, 8]
            curve: [[0, 0], [2, 4], [3, 0]]
            flags: [false, true]
            weights: {leaf: 0.5}
            trunk: {anchor: ./Leaf#2, twigs: [{weight: 7, anchor: /Rock}, null]}
            object: /Rock
            probe: ./Leaf
            paint: {colour: [0, 1, 0]}
            member: .:Sampler.speed
            counted: [./Leaf:Probe.Count, {call: /Rock:GameObject.SetActive, with: false}]
      children: [{name: Leaf, components: [Probe]}, {name: Leaf}]
    - name: Rock)";

// Changes what it checks: it sets the speed to 4 and switches the rock off. A second run on the
// same sampler would fail, so call it after anything that needs the scene as loaded.
void ExpectEveryKindOfField(const Ref<Sampler>& sampler, const Ref<GameObject>& rock) {
    EXPECT_EQ(sampler->depth, 5);
    EXPECT_EQ(sampler->count, 3);
    EXPECT_EQ(sampler->title, "true: or not");
    EXPECT_EQ(sampler->mood, Mood::angry);
    EXPECT_EQ(sampler->offset, Vector3(1, 2, 3));
    // The last byte of the hex colour is 0x80, which is 128 / 255, about 0.502.
    EXPECT_THAT(sampler->tint, IsNear(Color(1, 0, 0, 0.502f)));
    // The file gives fractions: 0.5 * 255 = 127.5 is cut to 127, and an alpha of 2 is limited to
    // 1, which gives 255.
    EXPECT_EQ(sampler->glow, Color32(255, 127, 0, 255));
    EXPECT_EQ(sampler->border, (RectOffset{.left = 1, .right = 2, .top = 3, .bottom = 4}));
    // A mask mixes layer names and numbers: Water is layer 4, so the value is 16 + 256 = 272.
    EXPECT_EQ(sampler->mask.value, 1 << 4 | 1 << 8);
    // The first two keys are joined by a straight line: a quarter of the way from 0 to 4 is 1.
    EXPECT_FLOAT_EQ(sampler->curve.Evaluate(0.5f), 1);
    // A list in the file replaces the default list, while a map is merged: `root` is still there
    // beside `leaf`.
    EXPECT_THAT(sampler->flags, ElementsAre(false, true));
    EXPECT_THAT(sampler->weights, ElementsAre(Pair("leaf", 0.5f), Pair("root", 1)));
    EXPECT_EQ(sampler->trunk.anchor, sampler->transform()->GetChild(1));
    EXPECT_EQ(sampler->trunk.twigs[0]->weight, 7);
    EXPECT_EQ(sampler->trunk.twigs[0]->anchor, rock->transform());
    EXPECT_FALSE(sampler->trunk.twigs[1]);
    EXPECT_EQ(sampler->probe->transform(), sampler->transform()->GetChild(0));
    EXPECT_EQ(sampler->paint->colour, Color::green);

    // The member stands for the float speed of -2.25, which becomes -2 when read as an int.
    // Writing the int 4 through it changes the field itself.
    EXPECT_EQ(sampler->member.Get<int>(), -2);
    sampler->member.Set(4);
    EXPECT_EQ(sampler->speed, 4);

    bool heard = false;
    // Count passes "Count 6" to Note, so the hook's key includes the number.
    sampler->probe->on["Count 6"] = [&] { heard = true; };
    // The first listener receives the 6. The second has its own fixed argument, false, and so
    // switches the rock off.
    sampler->counted.Invoke(6);
    EXPECT_TRUE(heard);
    EXPECT_FALSE(rock->activeSelf());
}

TEST_F(SceneFiles, EveryKindOfFieldIsRead) {
    AddObjects(everyKindOfField);
    ExpectEveryKindOfField(At<Sampler>("Tree"), At("Rock"));
}

TEST_F(SceneFiles, ADumpLoadsBackAsTheSameScene) {
    AddObjects(everyKindOfField);
    const std::string dump = DumpScene();
    WriteContent("scenes/dump.yaml", dump);
    LoadScene("dump");
    // Equal text shows that the reload lost nothing that a dump can express. The comparison must
    // come before the check below, which alters the scene.
    EXPECT_EQ(DumpScene(), dump);
    ExpectEveryKindOfField(At<Sampler>("Tree"), At("Rock"));
}

TEST_F(SceneFiles, ACloneRemapsWhatPointsInsideAndOwnsItsRecords) {
    AddObjects(everyKindOfField);
    const Ref<Sampler> original = At<Sampler>("Tree");
    const Shared<Branch> stranger = MakeShared<Branch>();
    // Sets up three cases: one record held from two places, a weak link to a record inside the
    // tree, and a weak link to one outside. Only the local `stranger` keeps the last one alive.
    original->favourite = original->trunk.twigs[0];
    original->favourite->link = stranger;
    original->trunk.link = original->favourite;
    // Passing false keeps the local pose, so the tree moves to the hill's height of 9.
    original->transform()->SetParent(MakeObject("Hill", {0, 9, 0})->transform(), false);

    const Ref<Sampler> clone = Instantiate(original);
    // The paths to the leaves must now lead to the clone's own children, while the rock lies
    // outside the tree and stays the same object.
    ExpectEveryKindOfField(clone, At("Rock"));
    EXPECT_EQ(clone->name(), "Tree(Clone)");
    EXPECT_FALSE(clone->transform()->parent());
    // The clone has no parent but keeps the world position that the original had under the hill.
    EXPECT_THAT(clone->transform()->position(), IsNear(0, 9, 0));
    EXPECT_EQ(clone->paint, original->paint);
    // The shared record is copied once: both holders and the inner link meet at the same new
    // record, while the link to the stranger still leads to the old one.
    EXPECT_NE(clone->favourite, original->favourite);
    EXPECT_EQ(clone->favourite, clone->trunk.twigs[0]);
    EXPECT_EQ(clone->trunk.link.Lock(), clone->favourite);
    EXPECT_EQ(clone->favourite->link.Lock(), stranger);
}

TEST_F(SceneFiles, AnInheritedFieldListedAgainTakesItsPlaceInLoadingDumpAndClone) {
    // `depth` comes from the base Tuning, but listing it again puts it between the class's own two
    // fields.
    EXPECT_THAT(Reordered::StaticClass().FieldNames(), ElementsAre("enabled", "first", "depth", "last"));

    // The file gives the fields in reverse, so the dump below can only get its order from the
    // class.
    AddObjects(R"(
    - name: Stone
      components: [Reordered: {last: 3, depth: 7, first: 1}])");
    const Ref<Reordered> stone = At<Reordered>("Stone");
    EXPECT_EQ(stone->depth, 7);
    const std::string dump = DumpScene();
    const size_t first = dump.find("first: 1"), depth = dump.find("depth: 7"), last = dump.find("last: 3");
    // A missing text gives npos, the largest value. The comparisons below fail by themselves when
    // `first` or `depth` is missing, but would pass without `last`, so that one is checked here.
    ASSERT_NE(last, std::string::npos) << dump;
    EXPECT_LT(first, depth) << dump;
    EXPECT_LT(depth, last) << dump;
    EXPECT_EQ(dump.find("depth", depth + 1), std::string::npos) << "listed once: " << dump;

    EXPECT_EQ(Instantiate(stone)->depth, 7);
}

TEST_F(SceneFiles, APrefabsPathNeedNotLeadAnywhereOnceItIsReplaced) {
    // No object called Player exists. The path would be a fault if it were followed, but the scene
    // replaces it before that matters, while the untouched count of 8 stays.
    WriteContent("prefabs/watcher.yaml", "components: [{Sampler: {count: 8, object: /Player}}]");
    AddObjects("- {name: Mine, prefab: prefabs/watcher, components: [{Sampler: {object: .}}]}");
    EXPECT_EQ(At<Sampler>("Mine")->object, At("Mine"));
    EXPECT_EQ(At<Sampler>("Mine")->count, 8);
}

TEST_F(SceneFiles, APrefabIsInertAndItsUserOverridesIt) {
    // `$` stands for the root of the prefab, so in an instance Bud's probe leads to the instance.
    // A field may name the prefab that it is in.
    WriteContent("prefabs/bush.yaml", R"(
        tag: Plant
        components: [{Sampler: {count: 8, speed: 9, object: prefabs/bush}}]
        children: [{name: Stem, children: [{name: Bud, components: [{Sampler: {probe: $}}]}]}])");
    // Values are merged field by field: speed becomes 2 and count stays 8. The child named by the
    // path `Stem/Bud` changes the existing one, while Thorn is added, which leaves two direct
    // children.
    AddObjects(R"(
        - name: Mine
          prefab: prefabs/bush
          components: [{Sampler: {speed: 2, probe: $/Stem/Bud}}, Dependant]
          children: [{name: Stem/Bud, scale: 2}, {name: Thorn}])");
    const Ref<Sampler> mine = At<Sampler>("Mine");
    // Nothing of the prefab itself wakes, only its instance. Mine wakes once because its Sampler
    // already is the Probe that Dependant requires.
    EXPECT_THAT(Journal("Awake"), ElementsAre("Mine.Awake", "Bud.Awake"));
    EXPECT_EQ(mine->count, 8);
    EXPECT_EQ(mine->speed, 2);
    EXPECT_EQ(mine->tag(), "Plant");
    EXPECT_EQ(mine->transform()->childCount(), 2);
    EXPECT_EQ(mine->probe.As<Sampler>()->probe, mine);
    EXPECT_EQ(mine->probe->transform()->localScale().x, 2);

    const Ref<Sampler> spawned = Instantiate(Resources::Load<Sampler>("prefabs/bush"), {1, 2, 3}, {});
    EXPECT_THAT(Journal("Awake"), ElementsAre("bush(Clone).Awake", "Bud.Awake"));
    // The speed is still the prefab's 9, so Mine's override did not reach the prefab.
    EXPECT_EQ(spawned->speed, 9);
    EXPECT_EQ(spawned->transform()->position(), Vector3(1, 2, 3));
}

// Once for each component that a file builds, after the file's values, whether or not it names the field; a clone
// copies what the file made, and what code makes, or what is already in the scene, gets none.
TEST_F(SceneFiles, ACodecsLoadedHookRunsOnceOnEachComponentThatAFileBuilds) {
    const Ref<Built> made = MakeObject("Made")->AddComponent<Built>();
    WriteContent("prefabs/built.yaml", "components: [Built: {builds: {count: 10}}]");
    AddObjects(R"(
        - {name: Named, components: [Built: {builds: {count: 5}}]}
        - {name: Unnamed, components: [Built], children: [{name: Asleep, active: false, components: [Built]}]}
        - {name: Placed, prefab: prefabs/built}
        - {name: Overridden, prefab: prefabs/built, components: [Built: {builds: {count: 20}}]})");
    // Each count is the file's value plus one run of the hook, so 5 gives 6 and no value gives 1.
    // Overridden gets 21 and not 22: a prefab and a scene together still build one component. An
    // inactive object gets its run as well.
    const std::pair<const char*, int> cases[] = {
        {"Named", 6}, {"Unnamed", 1}, {"Unnamed/Asleep", 1}, {"Placed", 11}, {"Overridden", 21}};
    for (const auto& [path, count] : cases) EXPECT_EQ(At<Built>(path)->builds.count, count) << path;
    EXPECT_EQ(made->builds.count, 0);
    EXPECT_EQ(Instantiate(At<Built>("Named"))->builds.count, 6);
    EXPECT_EQ(Instantiate(made)->builds.count, 0);
    // The prefab was itself built from a file and stands at 11. Its clone copies that without
    // another run.
    EXPECT_EQ(Instantiate(Resources::Load<Built>("prefabs/built"))->builds.count, 11);
}

TEST_F(SceneFiles, AFaultIsOneMessageWithItsPlaceAndLeavesTheOldScene) {
    // Must outlive each failed load below, which the last line checks.
    const Ref<GameObject> old = MakeObject();
    WriteContent("prefabs/loop.yaml", "children:\n  - prefab: prefabs/loop");
    // Each left side becomes the third line of the scene file, hence `bad.yaml:3`. The looping
    // prefab is reported at its own second line instead. `name: Again` clashes with the name on
    // the line before it, and 4000000000 is beyond the 2147483647 that an int can hold.
    const std::pair<const char*, const char*> cases[] = {
        {"components: [Prob]", "bad.yaml:3: components: unknown component 'Prob' (did you mean 'Probe'?)"},
        {"components: [Sampler: {sped: 1}]", "bad.yaml:3: sped: unknown Sampler field 'sped' (did you mean 'speed'?)"},
        {"components: [Sampler: {count: 1.5}]", "bad.yaml:3: count: expected a whole number, found '1.5'"},
        {"components: [Sampler: {count: 4000000000}]", "count: 4000000000 is not within"},
        {"components: [Sampler: {mood: warry}]", "mood: unknown value 'warry' (did you mean 'wary'?)"},
        {"components: [Sampler: {offset: [1, 2]}]", "offset: expected a list of 3, found 2"},
        {"components: [Sampler: {object: /Tre}]",
         "object: '/Tre' leads to an unknown object 'Tre' (did you mean 'Tree'?)"},
        {"components: [Sampler: {object: ../..}]", "object: '../..' leads to no object"},
        {"components: [Sampler: {counted: .:Sampler.Pin}]", "unknown Sampler operation 'Pin' (did you mean 'Ping'?)"},
        {"components: [Sampler: {object: prefabs/lop}]", "unknown prefab 'prefabs/lop' (did you mean 'prefabs/loop'?)"},
        {"components: [Sampler: {object: prefabs/../../secret}]", "leads outside the content folder"},
        {"components: [Transform]", "unknown component 'Transform'"},
        {"prefab: prefabs/loop", "prefabs/loop.yaml:2: prefab: the prefab 'prefabs/loop' contains itself"},
        {"name: Again", "bad.yaml:3: objects: 'name' is given twice"},
        {"layer: 32", "layer: 32 is not within 0 and 31"},
        {"children: &a [*a]", "an alias cannot stand inside its own anchor"},
        {"position: [1, 2", "bad syntax"},
        {"components: [Sampler: {count: \"1\\0\"}]", "count: expected a whole number, found '1\\x00'"},
    };
    for (const auto& [line, message] : cases) {
        WriteContent("scenes/bad.yaml", Format("objects:\n  - name: Tree\n    {}\n", line));
        EXPECT_FALSE(Global<SceneLoader>().LoadNow("bad")) << line;
        // Exactly one message is allowed, so a fault must not set off further complaints.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
    // The loop above wrote `scenes/bad.yaml`, which is why that name can be suggested.
    EXPECT_FALSE(Global<SceneLoader>().LoadNow("bat"));
    ExpectError("unknown scene 'bat' (did you mean 'bad'?)");
    EXPECT_THAT(FindObjectsOfType<GameObject>(true), ElementsAre(old));
}

// A megabyte-long name was measured against every known one for minutes, and the whole of it was logged.
TEST_F(SceneFiles, AFaultQuotesALongTextShortlyAndAtOnce) {
    // 1048576 letters. The message quotes only the beginning and gives the length, of which
    // `(1048` is the start.
    const std::string name(1 << 20, 'a');
    for (const std::string& line : {"prefab: " + name, "components: [Sampler: {object: prefabs/" + name + "}]",
                                    "components: [" + name + "]", "components: [Sampler: {paint: " + name + "}]"}) {
        WriteContent("scenes/bad.yaml", Format("objects:\n  - name: Tree\n    {}\n", line));
        Global<SceneLoader>().LoadNow("bad");  // a missing asset is only logged
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_THAT(errors, ElementsAre(HasSubstr("bad.yaml:3:"))) << line.substr(0, 40);
        EXPECT_THAT(errors[0], AllOf(HasSubstr("aaa...' (1048"), testing::SizeIs(testing::Lt(300))));
    }
}

TEST_F(SceneFiles, AssetsAreSharedAndGoWithTheirLastHandleAndAMissingOneIsAPlaceholder) {
    WriteContent("paints/red.yaml", "colour: [1, 0, 0]");
    AddObjects(R"(
        - {name: A, components: [{Sampler: {paint: paints/red}}]}
        - {name: B, components: [{Sampler: {paint: paints/lost}}, {Sampler: {paint: paints/lost}}]})");
    // Two samplers name the lost file, yet it is reported once, together with the object that
    // asked for it.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("paints/lost.yaml"), HasSubstr("/B [Sampler]"))));
    EXPECT_EQ(At<Sampler>("B")->paint->colour, Color::magenta);
    EXPECT_EQ(At<Sampler>("A")->paint, Resources::Load<Paint>("paints/red"));

    // Only the id is kept, since a Ref held here would keep the paint alive. A different id after
    // the unload shows that the file was read anew.
    const int64_t first = At<Sampler>("A")->paint.id();
    At<Sampler>("A")->paint = nullptr;
    Resources::UnloadUnusedAssets();
    EXPECT_NE(Resources::Load<Paint>("paints/red").id(), first);

    const Ref<Paint> made = Instantiate(Resources::Load<Paint>("paints/red"));
    EXPECT_EQ(made->colour, Color::red);
    // A copy made by code can be destroyed directly, even while a Ref to it is held.
    DestroyImmediate(made);
    EXPECT_FALSE(made);
}

// A prefab is kept while the scene that replaces the old one names it, and goes once none does.
TEST_F(SceneFiles, APrefabGoesWithTheLastSceneThatNamedIt) {
    WriteContent("prefabs/spark.yaml", "name: Spark");
    WriteContent("scenes/sparks.yaml", "objects: [{name: S, components: [{Sampler: {object: prefabs/spark}}]}]");
    WriteContent("scenes/plain.yaml", "objects: [{name: P}]");
    LoadScene("sparks");
    const Ref<GameObject> spark = At<Sampler>("S")->object;
    // The new scene names the prefab before the old one lets go of it, so the same object is used
    // again instead of being rebuilt.
    LoadScene("sparks");
    EXPECT_EQ(At<Sampler>("S")->object, spark);
    LoadScene("plain");
    // The test's own Ref does not keep the prefab alive: only scenes that name it do.
    EXPECT_FALSE(spark);
    EXPECT_EQ(ClassInfo::Census().count("Sampler"), 0);
}

TEST_F(SceneFiles, ALoadHappensAtTheFramesEndAndMayAddOrRunInTheBackground) {
    WriteContent("scenes/next.yaml", "objects: [{name: New, components: [Probe]}]");
    SceneLoader& loader = Global<SceneLoader>();
    const Ref<Probe> old = MakeProbe("Old");
    loader.Load("next", LoadMode::Additive);
    // The load has only been asked for. The object appears once the frame has run, and Old stays
    // because the load is additive.
    EXPECT_FALSE(GameObject::Find("New"));
    RunFrames();
    EXPECT_TRUE(GameObject::Find("New") && old);

    const Shared<AsyncOperation> load = loader.LoadInBackground("next");
    // Holds the finished load back: progress stops at 0.9 and the old scene keeps running, along
    // with the coroutine that waits for the load.
    load->allowSceneActivation = false;
    const Coroutine waiting = old->StartCoroutine(load->Finished());
    RunSeconds(1);
    EXPECT_TRUE(old && waiting.isRunning());
    EXPECT_FLOAT_EQ(load->progress, 0.9f);

    load->allowSceneActivation = true;
    RunFrames(2);
    EXPECT_TRUE(load->isDone);
    // This load replaces the scene, so Old goes and its waiting coroutine with it. The New from
    // the additive load goes as well, which leaves one probe.
    EXPECT_FALSE(old || waiting.isRunning());
    EXPECT_EQ(loader.loadedName(), "next");
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1);
    // More than a second has been run, so a small value shows that the clock started again with
    // the new scene.
    EXPECT_LT(Time::timeSinceLevelLoad(), 0.1f);
}

TEST_F(SceneFiles, EventListenersGoWhenTheirOwnerRemovesThemOrEnds) {
    const Ref<Probe> kept = MakeProbe("K"), removed = MakeProbe("R");
    Event<int> event;
    int sum = 0;
    event.AddListener([&](int number) {
        // A removal during a call counts from the next one.
        if (sum == 0) event.RemoveListeners(removed.get());
        sum += number;
    });
    event.AddListener(kept.get(), &Probe::Count);
    event.AddListener(removed.get(), &Probe::Count);
    event.Invoke(1);
    event.Invoke(2);
    DestroyImmediate(kept);
    RunFrames();
    event.Invoke(3);
    // The lambda has no owner and hears all three calls: 1 + 2 + 3 = 6. R still gets the first
    // call, during which it is removed, and K drops out by being destroyed.
    EXPECT_EQ(sum, 6);
    EXPECT_THAT(Journal("Count"), ElementsAre("K.Count 1", "R.Count 1", "K.Count 2"));
}

TEST_F(SceneFiles, RemovingAListenerTakesBackOnlyItsLatestOccurrence) {
    const Ref<Probe> twice = MakeProbe("T"), once = MakeProbe("O");
    Event<int> event;
    event.AddListener(twice.get(), &Probe::Count);
    event.AddListener(once.get(), &Probe::Count);
    event.AddListener(twice.get(), &Probe::Count);
    // The list is T, O, T. Taking back the last T leaves T, O, whereas taking the first would put
    // O ahead in the journal.
    event.RemoveListener(twice.get(), &Probe::Count);
    event.RemoveListener(twice.get(), &Probe::Ping);  // another method: nothing to take back
    event.Invoke(1);
    event.RemoveListener(once.get(), &Probe::Count);
    // Removing a listener that is already gone has no effect, and T still hears the next call.
    event.RemoveListener(once.get(), &Probe::Count);
    event.Invoke(2);
    EXPECT_THAT(Journal("Count"), ElementsAre("T.Count 1", "O.Count 1", "T.Count 2"));
}

}  // namespace
}  // namespace orvenfold
