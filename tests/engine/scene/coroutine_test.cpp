/*
 * Checks when coroutines and delayed calls run, in what order they resume and what ends them.
 * Probes note their messages in a journal, and reading it takes the entries out, so each check
 * sees only what happened since the last. Frames advance only through RunFrames and RunSeconds,
 * which makes counts and orders exact. The small routines below are shared by the tests as things
 * to wait for or to fail.
 */
#include "engine/core/holdings.h"
#include "probes.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Coroutines = ProbeTest;
using Invokes = ProbeTest;

// Parameters are taken by value because they are copied into the coroutine's frame; a reference
// could dangle after the first wait.
Routine NoteAfter(Ref<Probe> probe, float seconds, std::string what) {
    co_await WaitForSeconds(seconds);
    probe->Note(what);
}

Routine NoteAfter(Ref<Probe> probe, Coroutine other, std::string what) {
    co_await other;
    probe->Note(what);
}

Routine FailAfterAFrame() {
    co_await NextFrame();
    // Indexing an empty list raises the "index out of range" error the tests expect, one frame
    // after the start.
    List<int>()[0];
}

TEST_F(Coroutines, TheFirstStepRunsInTheCallAndTimedWaitsUseScaledTime) {
    const Ref<Probe> probe = MakeProbe("P");
    // Making a routine runs none of it, so the journal below holds one entry and not two.
    const Routine neverStarted = probe->Tick(0);
    probe->StartCoroutine(probe->Tick(0.5f));
    EXPECT_EQ(Journal("Tick").size(), 1u);

    Time::SetTimeScale(0.5f);
    // At half speed 0.5 seconds take 60 frames of a sixtieth, so the 59th is one too early.
    RunFrames(59);
    EXPECT_THAT(Journal("Tick"), IsEmpty());
    RunFrames();
    EXPECT_EQ(Journal("Tick").size(), 1u);
}

TEST_F(Coroutines, AWaitLastsAFrameAtLeastAndNeverCatchesUp) {
    const Ref<Probe> probe = MakeProbe("P");
    probe->on["Start"] = [&] { probe->StartCoroutine(probe->Tick(0.001f)); };
    RunFrames(3, 0.25f);
    // One note comes from Start and one from each later frame, although 0.25 seconds would hold
    // 250 such waits.
    EXPECT_EQ(Journal("Tick").size(), 3u);
}

TEST_F(Coroutines, ThoseDueTogetherResumeInStartOrder) {
    const Ref<Probe> probe = MakeProbe("P");
    probe->StartCoroutine(NoteAfter(probe, 0.2f, "due 1"));
    probe->StartCoroutine(NoteAfter(probe, 0.1f, "due 2"));
    RunFrames(1, 0.3f);
    // Both waits end in the same long frame, and the start order decides, not the earlier due
    // time.
    EXPECT_THAT(Journal("due"), ElementsAre("P.due 1", "P.due 2"));
}

TEST_F(Coroutines, EachKindOfWaitEndsAtItsPlaceInTheFrame) {
    const Ref<Probe> probe = MakeProbe("P");
    RunFrames(1, 0);
    // The probe is passed as a parameter, not captured: the lambda is gone after this statement
    // while its coroutine runs on.
    probe->StartCoroutine([](Ref<Probe> self) -> Routine {
        co_await WaitForFixedUpdate();
        self->Note("fixed");
        co_await WaitForEndOfFrame();
        self->Note("end");
    }(probe));
    probe->StartCoroutine(NoteAfter(probe, 0, "timed"));
    probe->Invoke("Ping", 0);
    // Drops what was noted so far, leaving exactly one frame to compare.
    Journal();
    RunFrames(1, 0.03f);
    EXPECT_THAT(Journal(),
                ElementsAre("P.FixedUpdate", "P.fixed", "P.Update", "P.Ping", "P.timed", "P.LateUpdate", "P.end"));
}

TEST_F(Coroutines, DisablingDoesNotStopOneAndDeactivatingDoesForGood) {
    const Ref<Probe> probe = MakeProbe("P");
    const Coroutine ticking = probe->StartCoroutine(probe->Tick(0));
    probe->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(Journal("Tick").size(), 3u);

    probe->gameObject()->SetActive(false);
    probe->StartCoroutine(probe->Tick(0));
    ExpectWarning("inactive object");
    probe->gameObject()->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(ticking.isRunning());
    // Neither the stopped routine nor the refused one goes on after reactivation; the refused one
    // never ran even its first step.
    EXPECT_THAT(Journal("Tick"), IsEmpty());
}

TEST_F(Coroutines, OneBelongsToItsHostAndKeepsItsMakersStorage) {
    const Ref<Probe> host = MakeProbe("Host"), maker = MakeProbe("Maker");
    host->StartCoroutine(maker->Tick(0));
    const auto held = std::make_shared<int>();
    // This callback is never called. It only ties the count of held to the maker's storage, so the
    // count tells when that storage is freed.
    maker->on["never"] = [held] {};
    DestroyImmediate(maker->gameObject());
    RunFrames(3);
    // The maker is destroyed, but its routine still runs on the host and keeps the storage alive.
    // Once the host goes, the count drops to 1 although the Ref named maker still exists.
    ASSERT_EQ(held.use_count(), 2);
    EXPECT_EQ(Journal("Maker.Tick").size(), 4u);
    DestroyImmediate(host);
    RunFrames();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(Journal("Tick"), IsEmpty());
}

TEST_F(Coroutines, StoppedFromInsideOneRunsToItsNextWaitAndThenItsDestructors) {
    const Ref<Probe> probe = MakeProbe("P");
    const auto held = std::make_shared<int>();
    probe->StartCoroutine([](Ref<Probe> self, std::shared_ptr<int>) -> Routine {
        self->StopAllCoroutines();
        self->Note("step 1");
        co_await NextFrame();
        self->Note("step 2");
    }(probe, held));
    // The frame and its copy of held are already destroyed when StartCoroutine returns, without
    // any further frame.
    EXPECT_EQ(held.use_count(), 1);
    RunFrames(2);
    EXPECT_THAT(Journal("step"), ElementsAre("P.step 1"));
}

TEST_F(Coroutines, StoppingByNameStopsOnlyThoseStartedByName) {
    const Ref<Probe> probe = MakeProbe("P");
    const Coroutine direct = probe->StartCoroutine(probe->Tick(1)), named = probe->StartCoroutine("Tick", 1);
    probe->StopCoroutine("Tick");
    EXPECT_TRUE(direct.isRunning());
    EXPECT_FALSE(named.isRunning());
}

TEST_F(Coroutines, AWaiterGoesOnWhenTheOtherEndsFailsOrIsStopped) {
    const Ref<Probe> probe = MakeProbe("P");
    const Coroutine endless = probe->StartCoroutine(probe->Tick(9));
    // An empty handle counts as already ended, so this waiter is not left hanging.
    probe->StartCoroutine(NoteAfter(probe, Coroutine(), "after none"));
    probe->StartCoroutine(NoteAfter(probe, probe->StartCoroutine(NoteAfter(probe, 0, "-")), "after end"));
    probe->StartCoroutine(NoteAfter(probe, probe->StartCoroutine(FailAfterAFrame()), "after failure"));
    probe->StartCoroutine(NoteAfter(probe, endless, "after stop"));
    RunFrames(5);
    // Waiting on a started coroutine does not pass its failure on; the waiter simply continues.
    EXPECT_THAT(Journal("after"), ElementsAre("P.after none", "P.after end", "P.after failure"));
    ExpectError("index out of range");
    endless.Stop();
    RunFrames();
    EXPECT_THAT(Journal("after"), ElementsAre("P.after stop"));
}

TEST_F(Coroutines, AnAwaitedRoutineIsPartOfTheOneThatAwaitsIt) {
    const Ref<Probe> probe = MakeProbe("P");
    probe->StartCoroutine([](Ref<Probe> self) -> Routine {
        co_await NoteAfter(self, 0, "step inner");
        self->Note("step outer");
        // Awaiting the routine itself, unlike a started coroutine, lets its failure end the outer
        // one too, so the next note is never reached.
        co_await FailAfterAFrame();
        self->Note("step unreached");
    }(probe));
    RunFrames(5);
    EXPECT_THAT(Journal("step"), ElementsAre("P.step inner", "P.step outer"));
    ExpectError("index out of range");
}

TEST_F(Coroutines, TheRunningAndThePendingAreCountedUntilTheyEnd) {
    const auto held = [](const char* what) {
        const auto now = Global<Holdings>().Now();
        // A kind with nothing held may be absent from the map, which counts as zero.
        return now.contains(what) ? now.at(what) : 0;
    };
    const Ref<Probe> probe = MakeProbe("P");
    const Coroutine stopped = probe->StartCoroutine(probe->Tick(9));
    probe->StartCoroutine(probe->Tick(9));
    probe->StartCoroutine(NoteAfter(probe, 0, "-"));
    probe->StartCoroutine(FailAfterAFrame());
    probe->Invoke("Ping", 0);
    probe->InvokeRepeating("Ping", 1, 1);
    EXPECT_EQ(held("running coroutines"), 4);
    EXPECT_EQ(held("pending invokes"), 2);

    stopped.Stop();
    RunFrames(2);
    ExpectError("index out of range");
    // Stopping, finishing and failing each took one off the four, leaving the second Tick. Of the
    // invokes only the repeating one remains.
    EXPECT_EQ(held("running coroutines"), 1);
    EXPECT_EQ(held("pending invokes"), 1);
    Destroy(probe);
    RunFrames();
    EXPECT_EQ(held("running coroutines"), 0);
    EXPECT_EQ(held("pending invokes"), 0);
}

TEST_F(Invokes, TheyGoOnWhileInactiveAndEndWithACancelOrDestruction) {
    const Ref<Probe> probe = MakeProbe("P");
    probe->InvokeRepeating("Ping", 0.5f, 0.25f);
    probe->gameObject()->SetActive(false);
    RunSeconds(1);
    // Calls fall at 0.5, 0.75 and 1 second, the last exactly at the end of the span.
    EXPECT_EQ(Journal("Ping").size(), 3u);

    probe->CancelInvoke("Ping");
    EXPECT_FALSE(probe->IsInvoking());
    probe->Invoke("Ping", 0.5f);
    Destroy(probe);
    RunSeconds(1);
    EXPECT_THAT(Journal("Ping"), IsEmpty());
}

TEST_F(Invokes, ARepeatFiresOnceAFrameAtMostAndDelayZeroFiresWhileTimeRests) {
    const Ref<Probe> probe = MakeProbe("P");
    probe->InvokeRepeating("Ping", 0, 0.001f);
    RunFrames(3, 0.25f);
    EXPECT_EQ(Journal("Ping").size(), 3u);

    Time::SetTimeScale(0);
    probe->Invoke("Ping", 0);
    RunFrames(3);
    // With time at rest the repeat never becomes due again, so the single entry is the call with
    // delay zero.
    EXPECT_EQ(Journal("Ping").size(), 1u);
    // An unknown method name is refused at the call, not when it would fall due.
    EXPECT_THROW(probe->Invoke("Pong", 0), ArgumentError);
}

}  // namespace
}  // namespace orvenfold
