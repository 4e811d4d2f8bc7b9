#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/list.h"

namespace orvenfold {

/// A tree of named groups with a volume each, through which audio sources play. Volumes are in decibels.
class AudioMixer : public Asset {
public:
    static constexpr float silence = -80;
    static constexpr float loudest = 20;

    using Volumes = std::map<std::string, float>;

    /// Sets the volume of the group that exposes this parameter, which snapshots leave alone from then on.
    /// An unknown name gives a warning and false.
    bool SetFloat(std::string_view parameter, float decibels);
    /// Fades to these volumes, by group name; the other groups return to their own.
    void TransitionTo(const Volumes& volumes, float seconds);

    bool HasGroup(std::string_view group) const { return IndexOf(group) >= 0; }
    /// The factor by which a group and those above it scale a sound. Any other name stands for the first group.
    float GainOf(std::string_view group) const;

    REFLECT(AudioMixer, Asset, groups_)

private:
    struct Group {
        std::string name;
        std::string parent;  // an earlier group; the first one when empty
        std::string parameter;
        float volume = 0;

        RECORD(Group, name, parent, parameter, volume)

        int parentIndex = -1;
        float fadeFrom = 0;
        float fadeTo = 0;
        bool setByParameter = false;
    };

    void Loaded(const Node& node) override;
    int IndexOf(std::string_view group) const;
    float VolumeNow(const Group& group) const;

    List<Group> groups_;
    float fadeStart_ = 0;
    float fadeSeconds_ = 0;
};

/// A set of volumes that a mixer can fade to.
class AudioMixerSnapshot : public Asset {
public:
    Ref<AudioMixer> audioMixer;
    AudioMixer::Volumes volumes;

    void TransitionTo(float seconds) { audioMixer->TransitionTo(volumes, seconds); }

    REFLECT(AudioMixerSnapshot, Asset, audioMixer, volumes)

private:
    void Loaded(const Node& node) override;
};

}  // namespace orvenfold
