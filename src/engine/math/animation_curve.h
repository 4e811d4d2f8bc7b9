#pragma once

#include <initializer_list>
#include <vector>

namespace orvenfold {

/// A point of a curve with the slopes on either side of it. An infinite slope makes that stretch a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value, float inTangent = 0, float outTangent = 0)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// What a curve or a clip does beyond its ends. A curve holds its end value in every mode but Loop and PingPong.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// A function of one variable: cubic Hermite pieces through keys that are kept in order of time.
class AnimationCurve {
public:
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    AnimationCurve() = default;
    AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    /// A straight line between two points.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// 0 when there is no key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    /// Keys of equal time keep their order.
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const;

    /// Adds the key with its tangents as they are. Returns its index, or -1 when there is a key at that time already.
    int AddKey(Keyframe key);
    /// Adds a key and smooths the curve through it and its neighbours.
    int AddKey(float time, float value);
    /// Gives a key the mean of the slopes to its neighbours.
    void SmoothTangents(int index);

    friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) {
        return a.keys_ == b.keys_ && a.preWrapMode == b.preWrapMode && a.postWrapMode == b.postWrapMode;
    }

private:
    /// The stretch from one key to the next, as a polynomial in the fraction of the way along it.
    struct Piece {
        float start, inverseDuration;
        float constant, linear, quadratic, cubic;
    };

    void BuildPieces();
    float EvaluateInside(float time) const;
    float EvaluateOutside(float time) const;

    std::vector<Keyframe> keys_;
    std::vector<Piece> pieces_;
};

}  // namespace orvenfold
