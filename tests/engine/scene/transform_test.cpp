/*
 * Checks how transforms combine poses down the hierarchy, change parents, treat degenerate
 * rotations and tell watchers of movement. The expected poses are worked out by hand and compared
 * with a tolerance.
 */
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using Transforms = EngineTest;

TEST_F(Transforms, AChildFollowsItsParentsTurnAndScale) {
    AddObjects(
        "[{name: A, position: [1, 2, 3], rotation: [0, 90, 0], scale: [2, 3, 4], children: [{name: B, position: [1, 1, "
        "1]}]}]");
    const Ref<Transform> parent = At<Transform>("A"), child = At<Transform>("A/B");
    // Scale, then turn, then shift: (1, 1, 1) becomes (2, 3, 4), the quarter turn about y makes it
    // (4, 3, -2), and adding (1, 2, 3) gives (5, 5, 1).
    EXPECT_THAT(child->position(), IsNear(5, 5, 1));
    EXPECT_THAT(child->forward(), IsNear(1, 0, 0));
    EXPECT_THAT(child->lossyScale(), IsNear(2, 3, 4));
    // The way back: (9, 5, 1) lies 4 along world x from the child, which is its forward axis, and
    // 4 divided by the z scale of 4 is 1.
    EXPECT_THAT(child->InverseTransformPoint({9, 5, 1}), IsNear(0, 0, 1));
    EXPECT_THAT(child->localToWorldMatrix().MultiplyPoint({0, 0, 1}), IsNear(9, 5, 1));

    // Translate follows the transform's own axes, and A's z axis points along world x. The scale
    // does not stretch the step.
    parent->Translate(0, 0, 10);
    EXPECT_THAT(child->position(), IsNear(15, 5, 1));
    // Seen from the pivot the child is at (0, 5, 1), which turns to (1, 5, 0).
    child->RotateAround({15, 0, 0}, Vector3::up, 90);
    EXPECT_THAT(child->position(), IsNear(16, 5, 0));
    EXPECT_THAT(child->forward(), IsNear(0, 0, -1));
}

TEST_F(Transforms, ANewParentKeepsTheWorldPoseAndACycleIsRefused) {
    AddObjects(R"(
        - {name: A, position: [5, 0, 0], rotation: [0, 90, 30], scale: 2, active: false}
        - {name: B, position: [0, 1, 2], rotation: [10, 20, 0], scale: 3})");
    const Ref<Transform> a = At<Transform>("A"), b = At<Transform>("B");
    b->SetParent(a);
    EXPECT_THAT(b->position(), IsNear(0, 1, 2));
    EXPECT_THAT(b->eulerAngles(), IsNear(10, 20, 0));
    // 3 / 2 = 1.5 keeps the world scale under a parent of scale 2. The inactive parent also takes
    // B out of play.
    EXPECT_THAT(b->localScale(), IsNear(1.5f, 1.5f, 1.5f));
    EXPECT_FALSE(b->gameObject()->activeInHierarchy());

    // B is already below A, so this is refused with a logged error and the hierarchy stays as it
    // was.
    a->SetParent(b);
    ExpectError("its own ancestor");
    a->DetachChildren();
    EXPECT_TRUE(b->gameObject()->activeInHierarchy());
    EXPECT_THAT(b->localScale(), IsNear(3, 3, 3));
}

TEST_F(Transforms, RotationsAreNormalisedAndNeverNaN) {
    const Ref<Transform> transform = MakeObject()->transform();
    // Of length sqrt(8), this normalises to a quarter turn about y. Looking at its own position
    // gives no direction, so the turn is kept.
    transform->SetRotation({0, 2, 0, 2});
    transform->LookAt(transform->position());
    EXPECT_THAT(transform->forward(), IsNear(1, 0, 0));
    // A zero quaternion cannot be normalised, so identity takes its place.
    transform->SetRotation({0, 0, 0, 0});
    EXPECT_TRUE(transform->rotation().Equals(Quaternion::identity));
}

TEST_F(Transforms, LookingAtATargetThatIsGoneIsANullReference) {
    const Ref<Transform> looker = MakeObject()->transform();
    const Ref<GameObject> target = MakeObject();
    target->transform()->SetPosition({0, 0, 5});
    looker->LookAt(target->transform());
    EXPECT_THAT(looker->forward(), IsNear(0, 0, 1));

    EXPECT_THROW(looker->LookAt(Ref<Transform>()), NullReferenceError);
    const Ref<Transform> gone = target->transform();
    DestroyImmediate(target);
    EXPECT_THROW(looker->LookAt(gone), NullReferenceError);
}

TEST_F(Transforms, AWatcherHearsOnceBetweenReadsAlsoOfAnAncestorsMove) {
    struct Counter final : TransformWatcher {
        void TransformMoved() override { ++moves; }
        int moves = 0;
    } counter;
    const Ref<GameObject> parent = MakeObject();
    const Ref<Transform> child = MakeChild(parent)->transform();
    child->AddWatcher(counter);
    // The second move is silent because nobody has read the child's pose since the first. Reading
    // the position below makes the watcher due for news again.
    parent->transform()->Translate(1, 0, 0);
    parent->transform()->Translate(1, 0, 0);
    EXPECT_EQ(counter.moves, 1);
    child->position();
    child->Rotate(0, 1, 0);
    EXPECT_EQ(counter.moves, 2);
    // The counter is a local, so it is taken off the child while it still exists.
    child->RemoveWatcher(counter);
}

}  // namespace
}  // namespace orvenfold
