/*
 * Runs tweens as components on the objects that they move. The four Tween functions add a
 * component with its options and list it in the shared Schedule. In the animation stage, PassTime
 * first runs on the active tweens and begins those that are due; then Move eases their progress,
 * shows it and closes finished rounds. A destroyed tween keeps its place in the list, as an empty
 * reference, until both passes are over.
 */
#include "kits/tween/tween_component.h"

#include "engine/core/stage.h"
#include "engine/engine.h"

namespace orvenfold {

REGISTER(TweenComponent)

namespace {

/// Seconds. Frame times that add up to a tween's time must end it, whichever way they were rounded.
constexpr double timeSlack = 1e-5;

// A single coordinate wins over `xyz`: {1, 2, 3} with a `y` of 5 gives 1, 5 and 3. The result is
// empty when neither names the axis.
std::optional<float> Given(const TweenOptions& options, int axis) {
    const std::optional<float> single = axis == 0 ? options.x : axis == 1 ? options.y : options.z;
    return single || !options.xyz ? single : (*options.xyz)[axis];
}

}  // namespace

/// Every tween, oldest first. They run with the animations, after the scripts that start them.
class TweenComponent::Schedule {
public:
    Schedule() {
        Global<Stages>().Schedule(Stage::Animation, [this] {
            // All that are due begin before any moves, so that one which is replaced takes no last step.
            ForEachRunning(&TweenComponent::PassTime);
            ForEachRunning(&TweenComponent::Move);
            tweens.RemoveAll([](const Ref<TweenComponent>& tween) { return !tween; });
        });
    }

    List<Ref<TweenComponent>> tweens;

private:
    void ForEachRunning(void (TweenComponent::*step)()) {
        for (const Ref<TweenComponent>& tween : tweens) {
            if (tween && tween->isActiveAndEnabled()) (tween.get()->*step)();
        }
    }
};

void TweenComponent::TweenPositionTo(const Ref<GameObject>& target, TweenOptions options) {
    Add(target, Motion::PositionTo, std::move(options));
}

void TweenComponent::TweenPositionBy(const Ref<GameObject>& target, TweenOptions options) {
    Add(target, Motion::PositionBy, std::move(options));
}

void TweenComponent::TweenRotationBy(const Ref<GameObject>& target, TweenOptions options) {
    Add(target, Motion::RotationBy, std::move(options));
}

void TweenComponent::TweenScaleTo(const Ref<GameObject>& target, TweenOptions options) {
    Add(target, Motion::ScaleTo, std::move(options));
}

void TweenComponent::StopTweens(const Ref<GameObject>& target) {
    for (const Ref<TweenComponent>& tween : target->GetComponents<TweenComponent>()) DestroyImmediate(tween);
}

void TweenComponent::StopAllTweens() {
    for (const Ref<TweenComponent>& tween : Global<Schedule>().tweens) DestroyImmediate(tween);
}

void TweenComponent::Add(const Ref<GameObject>& target, Motion motion, TweenOptions options) {
    const Ref<TweenComponent> tween = target->AddComponent<TweenComponent>();
    tween->motion_ = motion;
    tween->options_ = std::move(options);
    Global<Schedule>().tweens.Add(tween);
}

void TweenComponent::PassTime() {
    elapsed_ += options_.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!begun_ && elapsed_ + timeSlack >= options_.delay) Begin();
}

void TweenComponent::Begin() {
    // Both position motions count as one kind, so either replaces the other.
    const auto kind = [](Motion motion) { return motion == Motion::PositionBy ? Motion::PositionTo : motion; };
    for (const Ref<TweenComponent>& older : GetComponents<TweenComponent>()) {
        // Tweens added later are spared; one of the same kind replaces this one when it begins
        // itself.
        if (older == this) break;
        if (kind(older->motion_) == kind(motion_)) DestroyImmediate(older);
    }
    begun_ = true;
    // Taken only once, so later rounds set off from the same place.
    start_ = Current();
}

void TweenComponent::Move() {
    const double moving = elapsed_ - options_.delay;
    // `begun_` stays set after the first round, so the second test is what holds later rounds back
    // during their delay.
    if (!begun_ || moving + timeSlack < 0) return;
    // A time of 0 has arrived at once, so the division below never meets it.
    const bool arrived = !(moving + timeSlack < options_.time);
    const float progress = arrived ? 1 : Eased(options_.ease, static_cast<float>(moving / options_.time));
    Show(returning_ ? 1 - progress : progress);
    if (arrived) FinishRound();
}

void TweenComponent::FinishRound() {
    // Time that ran over counts toward the next round: with a delay of 0.2 and a time of 0.3, 0.52
    // leaves 0.02. The lower bound catches a round that the slack ended early; the upper one keeps
    // very short rounds from piling up time.
    elapsed_ = Mathf::Clamp(elapsed_ - options_.delay - options_.time, 0, Clock::longestFrame);
    returning_ = options_.loop == TweenLoop::PingPong && !returning_;
    const Ref<GameObject> target = gameObject();
    // Destroyed before the message goes out, so the operation called does not find the finished
    // tween still running.
    if (options_.loop == TweenLoop::None) DestroyImmediate(this);
    if (!options_.onComplete.empty()) target->SendMessage(options_.onComplete);
}

void TweenComponent::Show(float progress) {
    Transform& moved = *transform();
    // PositionBy moves by the difference between the two, which keeps movement from elsewhere.
    // When a loop starts over, the difference is negative and takes the object back.
    const float before = std::exchange(shownProgress_, progress);
    const Space space = options_.space.value_or(Space::Self);
    switch (motion_) {
        case Motion::PositionTo:
            // An unset space means the world here, but the object's own axes for the two By
            // motions.
            return options_.space == Space::Self ? moved.SetLocalPosition(Toward(progress))
                                                 : moved.SetPosition(Toward(progress));
        case Motion::ScaleTo: return moved.SetLocalScale(Toward(progress));
        case Motion::PositionBy: return moved.Translate(Amount() * (progress - before), space);
        case Motion::RotationBy: {
            // Angles about several axes do not simply add up, so the turn shown so far is undone
            // in full before the new one is made. For an amount of 0.5 at progress 0.5, that is 90
            // degrees.
            const Quaternion undo = Quaternion::Inverse(Quaternion::Euler(Amount() * 360 * before));
            const Quaternion turn = Quaternion::Euler(Amount() * 360 * progress);
            return moved.SetRotation(space == Space::Self ? moved.rotation() * undo * turn
                                                          : turn * undo * moved.rotation());
        }
    }
}

Vector3 TweenComponent::Current() const {
    if (motion_ == Motion::ScaleTo) return transform()->localScale();
    return options_.space == Space::Self ? transform()->localPosition() : transform()->position();
}

Vector3 TweenComponent::Toward(float progress) const {
    // Read afresh each time, so an axis without a goal keeps what other code gave it meanwhile.
    Vector3 value = Current();
    for (int axis = 0; axis < 3; ++axis) {
        if (const std::optional<float> goal = Given(options_, axis))
            value[axis] = std::lerp(start_[axis], *goal, progress);
    }
    return value;
}

Vector3 TweenComponent::Amount() const {
    return {Given(options_, 0).value_or(0), Given(options_, 1).value_or(0), Given(options_, 2).value_or(0)};
}

}  // namespace orvenfold
