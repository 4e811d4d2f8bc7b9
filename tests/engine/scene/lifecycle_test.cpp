/*
 * Pins down when messages reach components: waking, starting, the phases of a frame, switching on
 * and off, destruction and direct sends. Most tests build objects from YAML or in code, step
 * frames by hand and compare the journal that the probes write. Reading the journal also empties
 * it, so each expectation covers only what happened since the last read. A hook in a probe's `on`
 * map runs inside the message, which lets a test act in the middle of a phase.
 */
#include "engine/scene/enable_event.h"
#include "probes.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lifecycle = ProbeTest;

TEST_F(Lifecycle, AllWakeInHierarchyOrderBeforeAnyStarts) {
    // B's component is disabled, so it wakes but gets no OnEnable. D's object is inactive, so it
    // does not even wake.
    AddObjects(R"(
        - {name: A, components: [Probe], children: [{name: B, components: [{Probe: {enabled: false}}]}]}
        - {name: C, components: [Probe]}
        - {name: D, active: false, components: [Probe]})");
    EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "C.Awake", "C.OnEnable"));

    // The frame is long enough for one fixed step, which falls between Start and Update. Each
    // phase runs through all probes before the next phase begins.
    RunFrames(1, 0.03f);
    EXPECT_THAT(Journal(), ElementsAre("A.Start", "C.Start", "A.FixedUpdate", "C.FixedUpdate", "A.Update", "C.Update",
                                       "A.LateUpdate", "C.LateUpdate"));

    // D's Awake was put off until now. The second call changes nothing and so adds no lines, and B
    // stays silent when A goes because its component was already off.
    At("D")->SetActive(true);
    At("D")->SetActive(true);
    At("A")->SetActive(false);
    EXPECT_THAT(Journal(), ElementsAre("D.Awake", "D.OnEnable", "A.OnDisable"));
}

TEST_F(Lifecycle, TheOrderWithinAPhaseSurvivesSwitchingOffAndOn) {
    const Ref<Probe> first = MakeProbe("First"), second = MakeProbe("Second");
    RunFrames();
    first->SetEnabled(false);
    RunFrames(3);
    first->SetEnabled(true);
    Journal();
    RunFrames();
    // First was switched on after Second but still comes ahead of it: the order goes by the
    // original place, not by the latest enabling.
    EXPECT_THAT(Journal(".LateUpdate"), ElementsAre("First.LateUpdate", "Second.LateUpdate"));

    // Second is switched off in the middle of the phase, before its turn, and must miss the Update
    // of this very frame.
    first->on["Update"] = [&] { second->SetEnabled(false); };
    RunFrames();
    EXPECT_THAT(Journal(".Update"), ElementsAre("First.Update"));
}

TEST_F(Lifecycle, AnErrorEndsOnlyItsOwnMessageAndIsLoggedOnce) {
    const Ref<Probe> faulty = MakeChild(MakeObject("Mill"), "Sails")->AddComponent<Probe>();
    // An unset Ref throws on use. The error ends this Update only, so the probe fails again in
    // each of the five frames.
    faulty->on["Update"] = [] { Ref<Transform>()->position(); };
    MakeProbe("Sound");
    RunFrames(5);

    EXPECT_EQ(Journal("Sound.Update").size(), 5u);
    // Five equal failures give one entry, which names the object's path and the component. The
    // repeats appear as a count in the log.
    EXPECT_THAT(TakeErrors(), ElementsAre("/Mill/Sails [Probe]: null reference: the Transform is not set"));
    EXPECT_THAT(logLines().back(), testing::StartsWith("5 times"));
}

TEST_F(Lifecycle, ABranchingRunawayOfMessagesEnds) {
    // Each Recurse sends two more, so a limit that failed only the deepest call would still leave
    // about 2^n calls at depth n. The error has to stop the whole tree for the test to finish in
    // reasonable time.
    MakeProbe("Echo")->SendMessage("Recurse");
    ExpectError("runaway recursion");
}

TEST_F(Lifecycle, DestructionWaitsForTheFramesEndAndChildrenOutliveTheLastMessages) {
    const Ref<Probe> parent = MakeProbe("Parent");
    const Ref<Probe> child = MakeChild(parent->gameObject())->AddComponent<Probe>();
    bool childLived = false;
    // A Ref turns false once its target is destroyed, so this records whether the child was still
    // usable during the parent's last message.
    parent->on["OnDestroy"] = [&] { childLived = child && child->gameObject(); };

    // Destroy only schedules: the parent still counts as alive below, until the frame has run.
    // Null is accepted.
    Destroy(parent->gameObject());
    Destroy(nullptr);
    EXPECT_TRUE(parent);
    RunFrames();

    EXPECT_TRUE(childLived);
    // The filter matches both OnDisable and OnDestroy. The whole hierarchy is disabled, parent
    // first, before the first OnDestroy.
    EXPECT_THAT(Journal(".OnD"),
                ElementsAre("Parent.OnDisable", "Child.OnDisable", "Parent.OnDestroy", "Child.OnDestroy"));
    EXPECT_FALSE(child);
    // A Ref to something destroyed equals an empty one, and using it throws.
    EXPECT_EQ(parent, Ref<Probe>());
    EXPECT_THROW(parent->name(), NullReferenceError);
}

TEST_F(Lifecycle, ADelayedDestroyOutlivesItsCallerAndAComponentLeavesItsObject) {
    const Ref<Probe> probe = MakeProbe("Fuse");
    const Ref<GameObject> object = probe->gameObject();
    // The delay is one second: 59 default frames leave the object alive and the 60th ends it.
    // Removing the component meanwhile does not cancel the wait.
    Destroy(object, 1);
    DestroyImmediate(probe);
    EXPECT_FALSE(object->GetComponent<Probe>());
    RunFrames(59);
    EXPECT_TRUE(object);
    RunFrames();
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, HandlersMayTearDownAndBuildOnWhatIsBeingDestroyed) {
    const Ref<GameObject> parent = MakeObject("Parent");
    const Ref<Probe> child = MakeChild(parent)->AddComponent<Probe>();
    const Ref<GameObject> latecomer = MakeObject("Latecomer");
    // Runs while the child is already being destroyed: it hangs another object beneath the child
    // and then destroys the parent, which re-enters the teardown from above.
    child->on["OnDestroy"] = [&] {
        latecomer->transform()->SetParent(child->transform());
        DestroyImmediate(parent);
    };
    DestroyImmediate(child->gameObject());
    RunFrames();
    // The latecomer goes too, since it joined the hierarchy before the teardown was over.
    EXPECT_FALSE(parent || child || latecomer);
    EXPECT_THAT(FindObjectsOfType<GameObject>(true), IsEmpty());
}

TEST_F(Lifecycle, RequiredComponentsComeFirst) {
    AddObjects("[{name: Placed, components: [Dependant]}]");
    // Dependant lists Probe as required, and neither the file nor the code adds one. Both ways of
    // building must supply it and place it ahead of Dependant.
    for (const Ref<GameObject>& object : {At("Placed"), Make<Dependant>()->gameObject()}) {
        const List<Ref<MonoBehaviour>> components = object->GetComponents<MonoBehaviour>();
        ASSERT_EQ(components.size(), 2);
        EXPECT_TRUE(components[0].As<Probe>());
    }
}

TEST_F(Lifecycle, MessagesReachDisabledComponentsOfActiveObjectsAndConvertNumbers) {
    AddObjects(R"(
        - name: A
          components: [{Probe: {enabled: false}}]
          children: [{name: B, components: [Probe]}, {name: C, active: false, components: [Probe]}])");
    // 2.9 is cut to 2 and true becomes 1. A's disabled component still hears the message, but C's
    // inactive object does not.
    At("A")->BroadcastMessage("Count", 2.9f);
    At("A/B")->SendMessage("Count", true);
    EXPECT_THAT(Journal("Count"), ElementsAre("A.Count 2", "B.Count 2", "B.Count 1"));

    At("A")->SendMessage("Nothing", {}, SendMessageOptions::DontRequireReceiver);
    // C has a Probe with a Ping method, yet an inactive object counts as having no receiver. Text,
    // unlike the numbers above, is not converted.
    At("A/C")->SendMessage("Ping");
    ExpectError("'Ping' has no receiver");
    At("A")->SendMessage("Count", "three");
    ExpectError("invalid cast");
}

TEST_F(Lifecycle, SearchesSeeActiveObjectsAndPathsSeeAll) {
    AddObjects(R"(
        - {name: Barn, active: false, children: [{name: Door, tag: Way, components: [Probe]}]}
        - {name: Mill, children: [{name: Door, tag: Way, components: [Sampler]}, {name: Loft, active: false, components: [Probe]}]})");
    // Both doors share a name and a tag, but Barn is inactive, so its door stays out of the
    // searches. A leading slash starts at the root, where there is no Door.
    EXPECT_EQ(GameObject::Find("Door"), At("Mill/Door"));
    EXPECT_EQ(GameObject::Find("/Mill/Door"), At("Mill/Door"));
    EXPECT_FALSE(GameObject::Find("/Door"));
    EXPECT_THAT(GameObject::FindGameObjectsWithTag("Way"), ElementsAre(At("Mill/Door")));
    // Sampler derives from Probe, so asking for the base class finds it, by type and by name
    // alike.
    EXPECT_EQ(FindObjectOfType<Probe>(), At<Sampler>("Mill/Door"));
    EXPECT_EQ(At("Mill/Door")->GetComponent("Probe"), At<Sampler>("Mill/Door"));
    EXPECT_TRUE(At("Mill")->transform()->Find("Loft"));
    EXPECT_EQ(At("Mill")->GetComponentsInChildren<Probe>().size(), 1);
    EXPECT_EQ(At("Mill")->GetComponentsInChildren<Probe>(true).size(), 2);
}

TEST_F(Lifecycle, AnEnableEventCallsAsItComesIntoPlayAndGoesOutOfItAlsoWithItsScene) {
    AddObjects(R"(
        - name: Panel
          active: false
          components:
            - EnableEvent: {onEnable: {call: /Ear:Probe.Count, with: 1}, onDisable: {call: /Ear:Probe.Count, with: 0}}
        - {name: Ear, components: [Probe]})");
    Journal();
    At("Panel")->SetActive(true);
    // Already active, so there is no second call. Switching the component off and on counts just
    // like the object's own activity.
    At("Panel")->SetActive(true);
    At<EnableEvent>("Panel")->SetEnabled(false);
    At<EnableEvent>("Panel")->SetEnabled(true);
    EXPECT_THAT(Journal("Count"), ElementsAre("Ear.Count 1", "Ear.Count 0", "Ear.Count 1"));

    WriteContent("scenes/empty.yaml", "objects: []");
    // Replacing the scene takes the panel out of play, and Ear must still be there to hear it
    // although it leaves with the same scene.
    LoadScene("empty");
    EXPECT_THAT(Journal("Count"), ElementsAre("Ear.Count 0"));
}

TEST_F(Lifecycle, ClassWideStateOutlivesScenesButNotTheRuntime) {
    struct Tally {
        int count = 0;
    };
    Global<Tally>().count = 7;
    WriteContent("scenes/empty.yaml", "objects: []");
    LoadScene("empty");
    EXPECT_EQ(Global<Tally>().count, 7);
    // Global keeps one value for each type. A restarted runtime begins with a fresh one, so the
    // count is back at its initial 0.
    Restart();
    EXPECT_EQ(Global<Tally>().count, 0);
}

}  // namespace
}  // namespace orvenfold
