/*
 * Reads a clip from its asset node. Each limb's entry becomes a track, and each property in it
 * becomes one curve, or three equal ones for a plain `scale`. Curves can be written as a sine
 * swing, as full keyframes, or as bare values whose tangents are worked out here. Length and wrap
 * mode must be read before the tracks, since key times and the smoothing at the ends depend on
 * them.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/text.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(AnimationClip)

namespace {

using Keys = std::vector<Keyframe>;

float ReadTime(const Node& entry, float length) {
    const std::optional<float> time = ParseFloat(entry.key);
    // The test is negated so that NaN fails as well.
    if (!time || !(*time >= 0 && *time <= length)) entry.Fail(Format("expected a time from 0 to {} seconds", length));
    return *time;
}

float ReadOr(const Node& map, std::string_view key, float fallback) {
    const Node* const entry = map.Find(key);
    return entry ? entry->AsFloat() : fallback;
}

/// A sine wave about a middle value.
Keys ReadSwing(const Node& node, float length, float neutral) {
    node.AllowKeys({"swing", "about", "cycles", "phase"});
    const float reach = node.Require("swing").AsFloat();
    const float middle = ReadOr(node, "about", neutral);
    const float cycles = ReadOr(node, "cycles", 1);
    const float phase = ReadOr(node, "phase", 0);
    // The upper limit also bounds the curve, at 801 keys.
    if (!(cycles > 0 && cycles <= 100)) node.Fail("cycles must be above 0 and at most 100");

    // Eight steps to a cycle, rounded up: one cycle gives 9 keys, both ends included.
    const int steps = Mathf::CeilToInt(cycles * 8);
    // The slope of the sine where it crosses the middle, in value per second. A reach of 10 with
    // one cycle in 2 seconds gives about 31.4; the cosine below scales it for each key.
    const float steepest = reach * 2 * Mathf::PI * cycles / length;
    Keys keys;
    for (int step = 0; step <= steps; ++step) {
        const float fraction = static_cast<float>(step) / steps;
        const float radians = (phase + fraction * cycles) * 2 * Mathf::PI;
        const float slope = steepest * Mathf::Cos(radians);
        keys.emplace_back(fraction * length, middle + reach * Mathf::Sin(radians), slope, slope);
    }
    return keys;
}

/// One value, values spread evenly over the clip, or values by time.
Keys ReadValues(const Node& node, float length) {
    if (node.isScalar()) return {{0, node.AsFloat()}};
    if (node.items.empty()) node.Fail("expected at least one value");
    // Three values over 2 seconds fall at 0, 1 and 2. The maximum avoids dividing by zero for a
    // single value, which then sits at 0.
    const float spacing = length / Mathf::Max(node.items.size() - 1, 1);
    Keys keys;
    for (const Node& item : node.items) {
        const float time = node.isMap() ? ReadTime(item, length) : keys.size() * spacing;
        // Equal times are refused too, because `Smoothed` divides by the time between neighbours.
        if (!keys.empty() && time <= keys.back().time) item.Fail("times must rise");
        keys.emplace_back(time, item.AsFloat());
    }
    return keys;
}

/// Rounds the corners without overshooting any value. A loop flows through its seam; anything else starts and ends at
/// a standstill.
Keys Smoothed(Keys keys, bool loops) {
    const int stretches = static_cast<int>(keys.size()) - 1;
    const auto slopeOf = [&](int stretch) {
        if (stretches == 0 || (!loops && (stretch < 0 || stretch == stretches))) return 0.0f;
        // In a loop, stretch -1 wraps to the last one and the stretch after the last wraps to the
        // first, so both ends of the clip get the same tangent.
        const int from = (stretch + stretches) % stretches;
        return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
    };
    for (int i = 0; i <= stretches; ++i) {
        const float before = slopeOf(i - 1), after = slopeOf(i);
        // The harmonic mean of the two slopes stays near the gentler one: 1 and 3 give 1.5. Where
        // the slopes differ in sign or one is 0, the key is a peak, a dip or the edge of a
        // plateau, and a flat tangent keeps the curve from passing its value.
        keys[i].inTangent = keys[i].outTangent = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return keys;
}

AnimationCurve ReadCurve(const Node& node, const AnimationClip& clip, float neutral, Reader& reader) {
    if (node.isMap() && node.Find("swing")) return ReadSwing(node, clip.length, neutral);
    // A list of lists holds complete keyframes, whose tangents are kept as written.
    if (node.isSequence() && !node.items.empty() && node.items[0].isSequence())
        return reader.Read<AnimationCurve>(node);
    return Smoothed(ReadValues(node, clip.length), clip.wrapMode == WrapMode::Loop);
}

AnimationClip::Track ReadTrack(const Node& node, const AnimationClip& clip, Reader& reader) {
    using enum AnimationClip::Property;
    node.AllowKeys({"position.x", "position.y", "position.z", "rotation.x", "rotation.y", "rotation.z", "scale.x",
                    "scale.y", "scale.z", "scale"});
    AnimationClip::Track track{node.key, {}};
    for (const Node& entry : node.AsMap()) {
        const auto property = entry.key.starts_with("position")   ? Position
                              : entry.key.starts_with("rotation") ? Rotation
                                                                  : Scale;
        // A swing without `about` centres on the value that changes nothing: 1 for a scale factor,
        // 0 for an offset.
        const AnimationCurve curve = ReadCurve(entry, clip, property == Scale ? 1 : 0, reader);
        for (int axis = 0; axis < 3; ++axis) {
            if (entry.key == "scale" || entry.key.back() == "xyz"[axis])
                track.channels.push_back({property, axis, curve});
        }
    }
    return track;
}

}  // namespace

Ref<AnimationClip> AnimationClip::ReadAsset(const Node& node, Reader& reader) {
    node.AllowKeys({"name", "length", "wrapMode", "tracks", "events"});
    Ref<AnimationClip> clip = New<AnimationClip>();
    if (const Node* const name = node.Find("name")) clip->name = name->AsText();
    if (const Node* const mode = node.Find("wrapMode")) reader.Read(clip->wrapMode, *mode);
    clip->length = ReadOr(node, "length", clip->length);
    // The default length passes this test, so a failure means that the node has a `length` to
    // report against.
    if (!(clip->length > 0 && std::isfinite(clip->length))) node.Require("length").Fail("must be above 0");

    if (const Node* const tracks = node.Find("tracks")) {
        for (const Node& track : tracks->AsMap()) clip->tracks.push_back(ReadTrack(track, *clip, reader));
    }
    if (const Node* const events = node.Find("events")) {
        for (const Node& event : events->AsMap())
            clip->events.push_back({ReadTime(event, clip->length), event.AsText()});
    }
    return clip;
}

}  // namespace orvenfold
