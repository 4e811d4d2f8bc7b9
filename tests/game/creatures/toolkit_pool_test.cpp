/*
 * Exercises a pool that makes its copies up front and hands them out by a cursor, and the particle
 * component that can give them back. A copy is free while it is inactive, so the tests mark one as
 * used by activating it, and deactivating it is all that returns it. With no free copy the pool
 * warns and takes one back. The last two tests follow ParticleAutoDestroy, which looks every half
 * second and either deactivates or destroys its object.
 */
#include <algorithm>

#include "engine/particles/particle_system.h"
#include "game/creatures/toolkit/prefab_pool.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

// Writes three small prefabs: P and Q to tell two pools apart, and Flare, whose particles end by
// themselves.
class PrefabPoolTest : public EngineTest {
protected:
    PrefabPoolTest() {
        WriteContent("prefabs/p.yaml", "{name: P}");
        WriteContent("prefabs/q.yaml", "{name: Q}");
        // Plays for 0.2 s after each activation.
        WriteContent("prefabs/flare.yaml", R"(
          {name: Flare, components: [ParticleSystem: {loop: false, duration: 0.1, startLifetime: 0.1}, ParticleAutoDestroy]}
        )");
    }

    static Ref<GameObject> Prefab(std::string_view name) { return Resources::Load<GameObject>(name); }
    static std::vector<std::string> Names(const PrefabPool& pool) {
        std::vector<std::string> names;
        for (const Ref<GameObject>& copy : pool.objects) names.push_back(copy->name());
        return names;
    }
    /// Sets each copy's active flag from the text: "10" is copy 0 in use and copy 1 free.
    static void Use(const PrefabPool& pool, std::string_view flags) {
        // The text needs a character for each copy, since the index into it is not checked.
        for (int i = 0; i < pool.objects.size(); ++i) pool.objects[i]->SetActive(flags[i] == '1');
    }
};

TEST_F(PrefabPoolTest, MakesNamedInactiveCopiesUnderOneSharedParent) {
    const PrefabPool p(Prefab("prefabs/p"), 3);
    const PrefabPool q(Prefab("prefabs/q"), 2);
    EXPECT_THAT(Names(p), testing::ElementsAre("P0", "P1", "P2"));
    EXPECT_THAT(Names(q), testing::ElementsAre("Q0", "Q1"));
    const Ref<GameObject> root = GameObject::Find(prefabPoolRootName);
    ASSERT_TRUE(root);
    // Three copies of P and two of Q under a single parent: the second pool found the root that
    // the first one made.
    EXPECT_EQ(root->transform()->childCount(), 5);
    for (const Ref<GameObject>& copy : p.objects) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->parent(), root->transform());
    }
    EXPECT_EQ(p.cursor, 0);
    EXPECT_EQ(p.name, "P");

    // A new scene takes the parent and the copies away; the next pool makes a new parent.
    WriteContent("scenes/bare.yaml", "objects: []");
    LoadScene("bare");
    const PrefabPool again(Prefab("prefabs/p"), 1);
    EXPECT_EQ(again.objects[0]->transform()->parent()->name(), prefabPoolRootName);
}

TEST_F(PrefabPoolTest, HandsOutTheFirstFreeCopyFromItsCursorOn) {
    PrefabPool pool(Prefab("prefabs/p"), 3);
    // The search starts at the cursor, goes round past the end, and leaves the cursor one after
    // the copy it found. With "110" from 0 it finds copy 2, and 2 + 1 wraps to 0. With "011" from
    // 1 it passes 1 and 2, wraps to copy 0 and leaves the cursor at 1.
    const struct {
        const char* inUse;
        int cursor;
        int copy;
        int cursorAfter;
    } cases[] = {
        {"000", 0, 0, 1}, {"110", 0, 2, 0}, {"010", 1, 2, 0}, {"011", 1, 0, 1}, {"001", 2, 0, 1},
    };
    for (const auto& [inUse, cursor, copy, cursorAfter] : cases) {
        // Both the flags and the cursor are set anew for each row, because get() moves the cursor.
        Use(pool, inUse);
        pool.cursor = cursor;
        EXPECT_EQ(pool.get(), pool.objects[copy]) << inUse << " from " << cursor;
        EXPECT_EQ(pool.cursor, cursorAfter) << inUse << " from " << cursor;
    }
    EXPECT_TRUE(TakeErrors().empty());
    for (const std::string& line : logLines()) EXPECT_THAT(line, testing::Not(testing::HasSubstr("no free copy")));
}

TEST_F(PrefabPoolTest, WithEveryCopyInUseTakesBackTheOneBeforeWhereItsSearchBegan) {
    PrefabPool pool(Prefab("prefabs/p"), 3);
    const Ref<GameObject> elsewhere = MakeObject("Elsewhere");
    const Ref<Transform> root = pool.objects[0]->transform()->parent();
    // The cursor runs 0, 1, 2, 0 over the four rounds, and the copy before it is P2, P0, P1, P2.
    // The first and last rounds cover the wrap below zero.
    for (const char* expected : {"P2", "P0", "P1", "P2"}) {
        // Copies in use may have been moved under other objects. Activating and moving them all in
        // each round shows that the one taken back is switched off and returned to the pool's
        // root.
        for (const Ref<GameObject>& copy : pool.objects) {
            copy->SetActive(true);
            copy->transform()->SetParent(elsewhere->transform());
        }
        // Read before get(), which advances it by one even when nothing is free.
        const int cursor = pool.cursor;
        const Ref<GameObject> copy = pool.get();
        ExpectWarning("The pool of P has no free copy among its 3");
        EXPECT_EQ(copy->name(), expected) << "from " << cursor;
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->parent(), root);
        EXPECT_EQ(pool.cursor, (cursor + 1) % 3);
    }
    const auto warnings = std::ranges::count_if(
        logLines(), [](const std::string& line) { return line.find("no free copy") != std::string::npos; });
    EXPECT_EQ(warnings, 4) << "one warning for each";
    EXPECT_THAT(Names(pool), testing::ElementsAre("P0", "P1", "P2")) << "copies keep their names";
}

TEST_F(PrefabPoolTest, FailsWithoutAPrefabOrWithoutCopies) {
    EXPECT_THROW(PrefabPool(nullptr, 3), NullReferenceError);
    EXPECT_THROW(PrefabPool().get(), NullReferenceError);
    ExpectWarning("no free copy among its 0");  // first, and then it fails to take back a copy that is not there

    PrefabPool cleared(Prefab("prefabs/p"), 2);
    const Ref<GameObject> first = cleared.objects[0];
    // clear() empties the entries but keeps their number, so get() meets null references instead
    // of an empty list. The objects themselves are not destroyed.
    cleared.clear();
    EXPECT_EQ(cleared.objects.size(), 2);
    EXPECT_FALSE(cleared.objects[0]);
    EXPECT_THROW(cleared.get(), NullReferenceError);
    EXPECT_TRUE(first) << "the copies stay in the scene";
}

TEST_F(PrefabPoolTest, ParticlesThatHaveDiedOutFreeTheirObject) {
    PrefabPool pool(Prefab("prefabs/flare"), 2);
    // Without this flag the component destroys its object, as the next test shows, and the pool
    // would be left holding references to copies that are gone.
    for (const Ref<GameObject>& copy : pool.objects) copy->GetComponent<ParticleAutoDestroy>()->onlyDeactivate = true;
    const Ref<GameObject> first = pool.get();
    first->SetActive(true);
    EXPECT_EQ(pool.get(), pool.objects[1]);
    pool.objects[1]->SetActive(true);
    RunSeconds(0.45f);
    EXPECT_TRUE(first->activeSelf()) << "the first look comes after half a second";
    RunSeconds(0.1f);
    EXPECT_FALSE(first->activeSelf());
    // Two calls on a pool of two have brought the cursor back to 0, and copy 0 is free again.
    EXPECT_EQ(pool.get(), first);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PrefabPoolTest, ParticleAutoDestroyWaitsForLongLivedParticlesAndThenDestroys) {
    // Fire's last particle dies at 0.4 + 1 = 1.4 s, so the look at 1.5 s destroys it. Embers is
    // spent at 0.2 s, but its child Glow lasts until 1.8 s and keeps it alive until the look at 2
    // s. Bare has no particle system, which is reported as an error at the first look, at 0.5 s.
    AddObjects(R"(
      - {name: Fire, components: [ParticleSystem: {loop: false, duration: 0.4, startLifetime: 1}, ParticleAutoDestroy]}
      - name: Embers
        components: [ParticleSystem: {loop: false, duration: 0.1, startLifetime: 0.1}, ParticleAutoDestroy]
        children: [{name: Glow, components: [ParticleSystem: {loop: false, duration: 1.6, startLifetime: 0.2}]}]
      - {name: Bare, components: [ParticleAutoDestroy]}
    )");
    const Ref<GameObject> fire = At("Fire"), embers = At("Embers");
    RunSeconds(0.45f);
    EXPECT_TRUE(TakeErrors().empty());
    RunSeconds(0.1f);
    ExpectError("ParticleSystem");
    RunSeconds(0.5f);
    EXPECT_TRUE(fire) << "alive at 0.5 s and at 1 s";
    RunSeconds(0.5f);
    EXPECT_FALSE(fire);
    EXPECT_TRUE(embers) << "its child still plays";
    ASSERT_TRUE(RunUntil([&] { return !embers; }, 1.5f));
}

}  // namespace
}  // namespace orvenfold
