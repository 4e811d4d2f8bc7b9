#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/math/animation_curve.h"

namespace orvenfold {

/// A movement of some limbs over time. It is told relative to their rest pose, so one clip suits many bodies.
/// docs/services/animation.md describes the file.
class AnimationClip : public Asset {
public:
    enum class Property { Position, Rotation, Scale };

    /// One coordinate of a limb: metres from its rest position, degrees from its rest rotation, or a factor on its
    /// scale.
    struct Channel {
        Property property;
        int axis;
        AnimationCurve curve;
    };

    struct Track {
        std::string limb;  ///< A name or path at any depth below the animated object, or "." for that object.
        std::vector<Channel> channels;
    };

    /// An operation that is called on the animated object whenever playing passes that time.
    struct Cue {
        float time;
        std::string operation;
    };

    float length = 1;  ///< Seconds; above 0.
    WrapMode wrapMode = WrapMode::Once;
    std::vector<Track> tracks;
    std::vector<Cue> events;

    static Ref<AnimationClip> ReadAsset(const Node& node, Reader& reader);

    REFLECT(AnimationClip, Asset)
};

}  // namespace orvenfold
