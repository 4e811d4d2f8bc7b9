/*
 * Each `Blend` adds weighted offsets from rest to the poses of the limbs that a clip moves, and
 * `Apply` writes the sums to the transforms and clears them for the next frame. A layer's blends
 * must all come before its `FinishLayer`, since the next layer measures from that result. Clips
 * that move the same transform share one limb, and with it one rest pose.
 */
#include "engine/animation/rig.h"

#include "engine/animation/animation_clip.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"

namespace orvenfold {
namespace {

Ref<Transform> FindLimb(const Transform& root, std::string_view path) {
    if (path == ".") return root.transform();
    for (const GameObject* const object : root.gameObject()->Subtree(true)) {
        if (Ref<Transform> limb = object->transform()->Find(path)) return limb;
    }
    return nullptr;
}

}  // namespace

void Rig::Blend(const Transform& root, const AnimationClip& clip, float time, float weight) {
    // Looking limbs up may add to `limbs_`, so it comes before any reference into that list is
    // taken.
    const std::vector<int>& limbs = LimbsOf(root, clip);
    for (size_t track = 0; track < limbs.size(); ++track) {
        if (limbs[track] < 0) continue;
        Limb& limb = limbs_[limbs[track]];
        for (const auto& [property, axis, curve] : clip.tracks[track].channels) {
            const auto index = static_cast<size_t>(property);
            const float below = limb.lowerLayers[index][axis];
            const float value = curve.Evaluate(time);
            const bool isAngle = property == AnimationClip::Property::Rotation;
            // Measured from the lower layers and not from the pose so far, so the order of clips
            // within a layer does not matter: over 0, values 10 and 30 at weight 0.5 each give 20.
            // Angles take the short way round, so 350 to 10 adds 20.
            limb.pose[index][axis] += (isAngle ? Mathf::DeltaAngle(below, value) : value - below) * weight;
            limb.moved[index] = true;
        }
    }
}

void Rig::FinishLayer() {
    for (Limb& limb : limbs_.items()) limb.lowerLayers = limb.pose;
}

void Rig::Apply() {
    for (Limb& limb : limbs_.items()) {
        if (limb.transform) limb.Apply();
    }
}

void Rig::Limb::Apply() {
    const auto& [shift, turn, stretch] = pose;
    // A channel is written for one more frame after its last clip lets go. Its pose is at rest by
    // then, which puts the limb back; after that the transform is left alone.
    if (moved[0] || movedBefore[0]) transform->SetLocalPosition(restPosition + shift);
    if (moved[1] || movedBefore[1]) transform->SetLocalRotation(Turned(turn));
    if (moved[2] || movedBefore[2]) transform->SetLocalScale(Vector3::Scale(restScale, stretch));
    movedBefore = std::exchange(moved, {});
    pose = lowerLayers = atRest;
}

Quaternion Rig::Limb::Turned(Vector3 turn) {
    if (!turn.Equals(lastTurn) || !restRotation.Equals(lastRest)) {
        lastTurn = turn;
        lastRest = restRotation;
        lastRotation = restRotation * Quaternion::Euler(turn);
    }
    return lastRotation;
}

const std::vector<int>& Rig::LimbsOf(const Transform& root, const AnimationClip& clip) {
    std::vector<int>& limbs = limbsByClip_[clip.GetInstanceID()];
    // Limbs that were not found are stored as -1 and count here too, so the search and its warning
    // happen once for a clip. A clip without tracks returns here, unwarned.
    if (limbs.size() == clip.tracks.size()) return limbs;

    limbs.clear();
    for (const AnimationClip::Track& track : clip.tracks) limbs.push_back(Adopt(FindLimb(root, track.limb)));
    if (std::ranges::all_of(limbs, [](int limb) { return limb < 0; })) {
        Debug::LogWarning(Format("the clip '{}' finds none of its limbs here", clip.name), root.gameObject().get());
    }
    return limbs;
}

int Rig::Adopt(const Ref<Transform>& transform) {
    if (!transform) return -1;
    // Rest is whatever the transform holds when first adopted. Adding it again for a second clip
    // would take an animated pose for rest.
    for (int i = 0; i < limbs_.size(); ++i) {
        if (limbs_[i].transform == transform) return i;
    }
    limbs_.Add({transform, transform->localPosition(), transform->localRotation(), transform->localScale()});
    return limbs_.size() - 1;
}

}  // namespace orvenfold
