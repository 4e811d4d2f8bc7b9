/*
 * Evaluates a curve through keys sorted by time, with one cubic for each pair of neighbours. The
 * coefficients are worked out in advance, so every change to the keys must end in `BuildPieces`.
 * Times strictly between the first and last key go straight to their piece; others pass through
 * the wrap modes first.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/math/mathf.h"

namespace orvenfold {
namespace {

float SlopeBetween(const Keyframe& from, const Keyframe& to) {
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float slope = SlopeBetween({timeStart, valueStart}, {timeEnd, valueEnd});
    // From (0, 1) to (2, 5) the slope is 2. The tangents that face away from the other key belong
    // to no piece and are 0.
    return {{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    return time > keys_.front().time && time < keys_.back().time ? EvaluateInside(time) : EvaluateOutside(time);
}

// `time` must lie strictly between the first and last key, which also means that there is a piece.
inline float AnimationCurve::EvaluateInside(float time) const {
    // Bisects without branching: terrain filters ask at unpredictable times.
    const Piece* piece = pieces_.data();
    // The number of rounds depends only on the number of pieces: 5 shrinks to 3, 2 and 1. The
    // result is the last piece that starts at or before `time`.
    for (std::size_t count = pieces_.size(); count > 1; count -= count / 2) {
        const Piece* middle = piece + count / 2;
        piece = middle->start <= time ? middle : piece;
    }
    const float t = (time - piece->start) * piece->inverseDuration;
    return ((piece->cubic * t + piece->quadratic) * t + piece->linear) * t + piece->constant;
}

float AnimationCurve::EvaluateOutside(float time) const {
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (time < first.time || time > last.time) {
        const WrapMode mode = time < first.time ? preWrapMode : postWrapMode;
        // With keys at 1 and 3, a time of 3.5 loops to 1.5, while ping-pong turns it back to 2.5.
        if (mode == WrapMode::Loop) time = first.time + Mathf::Repeat(time - first.time, last.time - first.time);
        if (mode == WrapMode::PingPong) time = first.time + Mathf::PingPong(time - first.time, last.time - first.time);
    }
    // A NaN fails this comparison and the next, and so yields the first value.
    if (time >= last.time) return last.value;
    return time > first.time ? EvaluateInside(time) : first.value;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // A time that is not a number has no place in any order.
    std::erase_if(keys_, [](const Keyframe& key) { return std::isnan(key.time); });
    // Keys at the same time keep their given order, which makes a jump: the first ends one piece
    // and the last begins the next.
    std::ranges::stable_sort(keys_, {}, &Keyframe::time);
    BuildPieces();
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index, length());
    return keys_[index];
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(keys_, key.time, {}, &Keyframe::time);
    if (std::isnan(key.time) || (place != keys_.end() && place->time == key.time)) return -1;
    // Taken before the insertion, which invalidates `place`.
    const auto index = static_cast<int>(place - keys_.begin());
    keys_.insert(place, key);
    BuildPieces();
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey({time, value});
    if (index < 0) return index;
    // The neighbours' slopes depend on the new key too.
    for (int i = Mathf::Max(index - 1, 0); i <= Mathf::Min(index + 1, length() - 1); ++i) SmoothTangents(i);
    return index;
}

void AnimationCurve::SmoothTangents(int index) {
    const Keyframe& key = (*this)[index];
    const bool first = index == 0, last = index == length() - 1;
    const float before = first ? 0 : SlopeBetween(keys_[index - 1], key);
    const float after = last ? 0 : SlopeBetween(key, keys_[index + 1]);
    // An end key has only one slope, the other being 0, so the sum is that slope. Between slopes
    // of 2 and 0 an inner key gets 1.
    keys_[index].inTangent = keys_[index].outTangent = first || last ? before + after : (before + after) / 2;
    BuildPieces();
}

void AnimationCurve::BuildPieces() {
    pieces_.clear();
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Keyframe& from = keys_[i - 1];
        const Keyframe& to = keys_[i];
        const float duration = to.time - from.time;
        const float rise = to.value - from.value;
        // Tangents are per second, but a piece runs from 0 to 1, hence the scaling by its
        // duration.
        const float leaving = from.outTangent * duration;
        const float arriving = to.inTangent * duration;
        // Keys at the same time, or so close that the inverse could overflow, fail this test, as
        // do infinite tangents.
        if (std::isnormal(duration) && std::isfinite(leaving) && std::isfinite(arriving)) {
            // At 0 the cubic gives `from.value` and at 1 the terms add up to `to.value`. With a
            // rise of 4 over 2 s and both tangents 2, the last two coefficients are 0, which
            // leaves a straight line.
            pieces_.push_back({from.time, 1 / duration, from.value, leaving, 3 * rise - 2 * leaving - arriving,
                               leaving + arriving - 2 * rise});
        } else {
            // Holds the earlier key's value until the next key, as a step.
            pieces_.push_back({from.time, 0, from.value, 0, 0, 0});
        }
    }
}

}  // namespace orvenfold
