/*
 * Group volumes are added up in decibels from a group to the root and turned into one factor.
 * Nothing runs each frame: a group stores the two ends of its fade, the mixer stores the one start
 * and duration that they share, and the volume is worked out when asked for. `GainOf` relies on
 * the parent indices that loading sets.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

// The comparison is false for NaN as well, which therefore becomes silence.
float Limited(float decibels) {
    return decibels > AudioMixer::silence ? Mathf::Min(decibels, AudioMixer::loudest) : AudioMixer::silence;
}

}  // namespace

REGISTER(AudioMixer, AudioMixerSnapshot)

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    bool found = false;
    for (Group& group : groups_) {
        if (parameter.empty() || group.parameter != parameter) continue;
        // With both ends equal, the value holds at once, however far a running fade has come.
        group.fadeFrom = group.fadeTo = Limited(decibels);
        group.setByParameter = found = true;
    }
    if (!found) Debug::LogWarning(Format("the mixer exposes no parameter '{}'", parameter), this);
    return found;
}

void AudioMixer::TransitionTo(const Volumes& volumes, float seconds) {
    for (Group& group : groups_) {
        if (group.setByParameter) continue;
        const auto named = volumes.find(group.name);
        // Read while the old fade's start and duration still stand, so an interrupted fade goes on
        // from where it is: halfway from 0 to -20, the new one begins at -10.
        group.fadeFrom = VolumeNow(group);
        group.fadeTo = Limited(named != volumes.end() ? named->second : group.volume);
    }
    fadeStart_ = Time::unscaledTime();
    fadeSeconds_ = seconds;
}

float AudioMixer::GainOf(std::string_view group) const {
    if (groups_.empty()) return 1;
    float decibels = 0;
    for (int i = Mathf::Max(IndexOf(group), 0); i >= 0; i = groups_[i].parentIndex) {
        const float volume = VolumeNow(groups_[i]);
        // One silent group mutes the whole branch; -80 put through the formula would still leave
        // 0.0001. Otherwise -6 under -14 makes -20, a factor of 0.1.
        if (volume <= silence) return 0;
        decibels += volume;
    }
    return Mathf::Pow(10, decibels / 20);
}

void AudioMixer::Loaded(const Node& node) {
    for (int i = 0; i < groups_.size(); ++i) {
        Group& group = groups_[i];
        group.fadeFrom = group.fadeTo = Limited(group.volume);
        if (i == 0 && group.parent.empty()) continue;
        group.parentIndex = group.parent.empty() ? 0 : IndexOf(group.parent);
        // A parent must have a lower index than its child, which rules out cycles and lets the
        // walk in `GainOf` end.
        if (group.parentIndex < 0 || group.parentIndex >= i) {
            node.Require("groups").AsSequence()[i].Fail(Format("no group '{}' comes before this one", group.parent));
        }
    }
}

int AudioMixer::IndexOf(std::string_view group) const {
    for (int i = 0; i < groups_.size(); ++i) {
        if (groups_[i].name == group) return i;
    }
    return -1;
}

float AudioMixer::VolumeNow(const Group& group) const {
    const float progress = fadeSeconds_ > 0 ? (Time::unscaledTime() - fadeStart_) / fadeSeconds_ : 1;
    return Mathf::Lerp(group.fadeFrom, group.fadeTo, progress);
}

void AudioMixerSnapshot::Loaded(const Node& node) {
    if (!audioMixer) node.Fail("a snapshot needs an 'audioMixer'");
    for (const auto& [group, volume] : volumes) {
        if (!audioMixer->HasGroup(group)) node.Require("volumes").Fail(Format("the mixer has no group '{}'", group));
    }
}

}  // namespace orvenfold
