/*
 * Runs tweens on objects frame by frame and checks where they stand at chosen times. A tween
 * begins after its delay, takes its starting value then, and replaces running tweens of its kind
 * on the same object. Unless a time is given it lasts one second, on which many of the expected
 * positions rest.
 */
#include "kits/tween/tween_component.h"
#include "support/engine_test.h"

namespace orvenfold {

/// Starts a tween from inside a frame, as the game does, and then places the object.
class TweenCaller : public MonoBehaviour {
public:
    int arrivals = 0;

    Routine Start() {
        co_await WaitForSeconds(0);
        TweenComponent::TweenPositionTo(gameObject(), {.x = 70, .ease = EaseCurve::Linear, .onComplete = "Arrive"});
        transform()->SetPosition({10, 0, 0});
    }
    void Arrive() { ++arrivals; }

    // Arrive is listed here because onComplete refers to it by name.
    REFLECT(TweenCaller, MonoBehaviour, Arrive)
};

REGISTER(TweenCaller)

namespace {

class Tween : public EngineTest {
protected:
    static constexpr EaseCurve linear = EaseCurve::Linear;
    Ref<GameObject> object = MakeObject();
    Ref<Transform> place = object->transform();
};

TEST_F(Tween, StartsInTheFrameOfTheCallFromWhereTheObjectIsThenAndCallsBackOnce) {
    const Ref<TweenCaller> caller = Make<TweenCaller>();
    ASSERT_TRUE(RunUntil([&] { return caller->transform()->position().x != 0; }));
    // The tween starts from 10, set after the call, and covers 60 in one second, so a frame of
    // 1/60 s brings it to 11. From 0 it would have reached about 1.17.
    EXPECT_THAT(caller->transform()->position(), IsNear(11, 0, 0));
    RunSeconds(2);
    EXPECT_EQ(caller->transform()->position().x, 70);
    EXPECT_EQ(caller->arrivals, 1);
    EXPECT_FALSE(caller->GetComponent<TweenComponent>());
}

TEST_F(Tween, WaitsOutItsDelayAndMovesOnlyTheGivenCoordinates) {
    TweenComponent::TweenPositionTo(object, {.y = 4, .time = 0.5f, .delay = 0.25f, .ease = linear});
    RunSeconds(0.25f);
    EXPECT_THAT(place->position(), IsNear(0, 0, 0));
    RunSeconds(0.25f);
    EXPECT_THAT(place->position(), IsNear(0, 2, 0));
    // A push along x in mid-flight has to last, since the tween writes y alone.
    place->Translate(3, 0, 0);
    RunSeconds(0.25f);
    EXPECT_TRUE(place->position().Equals({3, 4, 0}));
}

TEST_F(Tween, ReplacesOlderOnesOfItsKindWhenItBegins) {
    TweenComponent::TweenScaleTo(object, {.xyz = Vector3(2, 3, 4), .time = 3});
    TweenComponent::TweenPositionTo(object, {.z = 50, .time = 9});
    TweenComponent::TweenPositionTo(object, {.x = 4, .time = 4, .ease = linear});
    TweenComponent::TweenPositionBy(object, {.y = 1, .delay = 1});
    RunSeconds(5);
    // The tween along x ends the one along z at once and is itself ended after 1 s of its 4, at x
    // = 1. The tolerance covers a frame's movement, about 0.017. The scale is of another kind and
    // runs to its end.
    EXPECT_THAT(place->position(), IsNear(1, 1, 0, 0.02f));
    EXPECT_THAT(place->localScale(), IsNear(2, 3, 4));
}

TEST_F(Tween, OnlyRealTimeRunsWhileTheGameStandsStill) {
    Time::SetTimeScale(0);
    TweenComponent::TweenPositionTo(object, {.x = 1, .delay = 0.2f, .realTime = true});
    TweenComponent::TweenScaleTo(object, {.x = 5});
    RunSeconds(2);
    EXPECT_EQ(place->position().x, 1);
    EXPECT_EQ(place->localScale().x, 1);
}

TEST_F(Tween, MovesAndTurnsByItsOwnAxesAndLoops) {
    const Quaternion facingRight = Quaternion::Euler(0, 90, 0);
    place->SetRotation(facingRight);
    TweenComponent::TweenPositionBy(object, {.x = 2, .ease = linear, .loop = TweenLoop::Loop});
    TweenComponent::TweenRotationBy(object, {.x = 0.25f, .loop = TweenLoop::PingPong});
    RunSeconds(1);
    // After the turn the object's own x axis points along world -z. Turning about that same axis
    // does not change it, so both tweens can run together. A rotation of 0.25 is a quarter turn,
    // which points forward down.
    EXPECT_THAT(place->position(), IsNear(0, 0, -2));
    EXPECT_THAT(place->forward(), IsNear(Vector3::down));
    RunSeconds(0.5f);
    EXPECT_THAT(place->position(), IsNear(0, 0, -1));
    RunSeconds(0.5f);
    EXPECT_THAT(place->rotation(), IsNear(facingRight, 0.01f));
}

TEST_F(Tween, StoppingReachesInactiveObjectsAndSurvivesDestroyedOnes) {
    const Ref<GameObject> hidden = MakeObject(), doomed = MakeObject();
    for (const auto& target : {object, hidden, doomed})
        TweenComponent::TweenPositionTo(target, {.x = 2, .ease = linear});
    hidden->SetActive(false);
    RunSeconds(0.5f);
    DestroyImmediate(doomed);
    TweenComponent::StopAllTweens();
    // Switched on again, because an inactive object would stand still even if its tween had not
    // been stopped.
    hidden->SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(place->position(), IsNear(1, 0, 0));
    EXPECT_THAT(hidden->transform()->position(), IsNear(0, 0, 0));
}

TEST_F(Tween, EaseCurvesRunUnbrokenFromNoughtToOneAndGoByName) {
    for (const Enumerator& named : Enumerators<EaseCurve>()) {
        const EaseCurve curve = EaseCurveNamed(ToLower(named.name));
        // Steps of 1/2000 that change the value by no more than 0.035 rule out a jump in each
        // curve.
        for (int step = 0; step < 2000; ++step) {
            ASSERT_NEAR(Eased(curve, step / 2000.0f), Eased(curve, (step + 1) / 2000.0f), 0.035f) << named.name;
        }
    }
    // By hand: 0.5 squared is 0.25, 1 - 0.5 cubed is 0.875, and (1 - cos 60°) / 2 is 0.25.
    // EaseOutBack passes 1 before it settles.
    EXPECT_EQ(Eased(EaseCurve::EaseInQuad, 0.5f), 0.25f);
    EXPECT_EQ(Eased(EaseCurve::EaseOutCubic, 0.5f), 0.875f);
    EXPECT_NEAR(Eased(EaseCurve::EaseInOutSine, 1 / 3.0f), 0.25f, 1e-6f);
    EXPECT_GT(Eased(EaseCurve::EaseOutBack, 0.6f), 1);
    EXPECT_EQ(EaseCurveNamed("wobbly"), defaultEaseCurve);
    ExpectWarning("wobbly");
}

}  // namespace
}  // namespace orvenfold
