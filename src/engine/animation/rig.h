#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "engine/scene/transform.h"

namespace orvenfold {

class AnimationClip;

/// The limbs of one animated object. Clips are blended into a pose, layer by layer from the lowest, which is then
/// applied.
class Rig {
public:
    /// Moves the clip's channels that share of the way from what the lower layers give to the clip's values.
    void Blend(const Transform& root, const AnimationClip& clip, float time, float weight);
    void FinishLayer();
    /// Sets what has been blended, returns to rest what no clip moves any longer, and starts a new pose.
    void Apply();

private:
    /// A local pose as offsets from rest, indexed by `AnimationClip::Property`.
    using Offsets = std::array<Vector3, 3>;
    static constexpr Offsets atRest{Vector3::zero, Vector3::zero, Vector3::one};

    struct Limb {
        Ref<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;

        Offsets pose = atRest, lowerLayers = atRest;
        std::array<bool, 3> moved{}, movedBefore{};

        // The last turn that was applied, from which rest, and the rotation it gave: many channels hold still, and a
        // turn costs three sines and cosines.
        Vector3 lastTurn{std::numeric_limits<float>::quiet_NaN(), 0, 0};
        Quaternion lastRest, lastRotation;

        void Apply();
        Quaternion Turned(Vector3 turn);

        RECORD(Limb, transform, restPosition, restRotation, restScale, movedBefore)
    };

    /// The limb that each of the clip's tracks moves; -1 where this body has none.
    const std::vector<int>& LimbsOf(const Transform& root, const AnimationClip& clip);
    int Adopt(const Ref<Transform>& transform);

    List<Limb> limbs_;
    std::map<int64_t, std::vector<int>> limbsByClip_;

    // Listed so that a copy made in mid-stride still knows its rest pose.
    RECORD(Rig, limbs_)
};

}  // namespace orvenfold
