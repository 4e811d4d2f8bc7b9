#pragma once

#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "kits/tween/ease_curve.h"

namespace orvenfold {

enum class TweenLoop {
    None,
    Loop,      ///< Jumps back to the start after each round.
    PingPong,  ///< There and back again.
};

/// `{.x = 0, .time = 0.3f, .delay = 0.2f, .ease = EaseCurve::EaseOutBack}`. Coordinates that are not given are left
/// alone.
struct TweenOptions {
    std::optional<Vector3> xyz;  ///< All three coordinates at once.
    std::optional<float> x, y, z;
    float time = 1;   ///< Seconds.
    float delay = 0;  ///< Seconds, before each round.
    EaseCurve ease = defaultEaseCurve;
    TweenLoop loop = TweenLoop::None;
    bool realTime = false;       ///< Ignores the time scale.
    std::optional<Space> space;  ///< Each operation says what it takes when this is unset.
    std::string onComplete;      ///< An operation to call on the object after each round.
};

/// One running tween, added to the object that it moves and removed when it ends. It waits while the object is
/// inactive.
///
/// A tween first runs once its delay is over: without one, later in the frame of the call. Only then does it take its
/// start value and replace the object's older tweens of its kind (position, rotation or scale).
class TweenComponent : public Behaviour {
public:
    /// To a world position, or with `Space::Self` a local one.
    static void TweenPositionTo(const Ref<GameObject>& target, TweenOptions options);
    /// By that many metres along the object's own axes.
    static void TweenPositionBy(const Ref<GameObject>& target, TweenOptions options);
    /// By that many whole turns about the object's own axes.
    static void TweenRotationBy(const Ref<GameObject>& target, TweenOptions options);
    /// To a local scale.
    static void TweenScaleTo(const Ref<GameObject>& target, TweenOptions options);

    // What is stopped stays where it is, and calls nothing back.
    static void StopTweens(const Ref<GameObject>& target);
    static void StopAllTweens();

    const TweenOptions& options() const { return options_; }

    REFLECT(TweenComponent, Behaviour)

private:
    enum class Motion { PositionTo, PositionBy, RotationBy, ScaleTo };
    class Schedule;

    static void Add(const Ref<GameObject>& target, Motion motion, TweenOptions options);

    void PassTime();
    void Begin();
    void Move();
    void FinishRound();
    void Show(float progress);
    /// The position or scale that a tween toward a value works on.
    Vector3 Current() const;
    Vector3 Toward(float progress) const;
    Vector3 Amount() const;

    Motion motion_ = Motion::PositionTo;
    TweenOptions options_;
    double elapsed_ = 0;  // seconds into this round, its delay included
    bool begun_ = false, returning_ = false;
    Vector3 start_;
    float shownProgress_ = 0;
};

}  // namespace orvenfold
