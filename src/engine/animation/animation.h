#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"

namespace orvenfold {

/// Which of the other clips give way to one that is played.
enum class PlayMode { StopSameLayer, StopAll };

/// One clip of an `Animation`, and how it is playing.
class AnimationState {
public:
    AnimationState(Ref<AnimationClip> clip, std::string_view name, WrapMode wrapMode);

    bool enabled = false;  ///< True while it plays, fades included.
    float time = 0;        ///< Seconds; it runs on past the clip's ends.
    float speed = 1;       ///< Negative plays backward.
    float weight = 0;
    int layer = 0;  ///< A higher layer covers the lower ones wherever its clips move something.
    WrapMode wrapMode;

    const std::string& name() const { return name_; }
    const Ref<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_->length; }
    float normalizedTime() const { return time / length(); }
    void SetNormalizedTime(float fraction) { time = fraction * length(); }

private:
    friend class Animation;

    void FadeTo(float targetWeight, float seconds);
    void Stop();
    bool HasRunOut() const;

    Ref<AnimationClip> clip_;
    std::string name_;
    float targetWeight_ = 1;
    float fadeSpeed_ = 0;  // weight a second
};

/// Plays clips by name, with cross-fades and layers. When nothing plays, the limbs stay as they were left.
class Animation : public ClipPlayer {
public:
    static constexpr float defaultFade = 0.3f;  ///< Seconds.

    Ref<AnimationClip> clip;         ///< The default clip.
    List<Ref<AnimationClip>> clips;  ///< The others. Each goes by its own name.
    bool playAutomatically = true;   ///< Plays the default clip on being enabled, unless something plays already.

    /// Raises `NullReferenceError` when there is no such clip.
    AnimationState& State(std::string_view name);
    /// Null when there is no such clip.
    AnimationState* FindState(std::string_view name);
    /// One for each clip. References to them last as long as the component.
    std::deque<AnimationState>& states();
    /// Adds a clip under that name, in place of any that has it.
    void AddClip(const Ref<AnimationClip>& newClip, std::string_view name);

    WrapMode wrapMode() const { return wrapMode_; }
    /// For every state. `Default` means each clip's own.
    void SetWrapMode(WrapMode mode);

    // Neither restarts a clip that is playing, so both may be called every frame. An unknown name is a logged error.
    void Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer) { CrossFade(name, 0, mode); }
    void CrossFade(std::string_view name, float fadeLength = defaultFade, PlayMode mode = PlayMode::StopSameLayer);
    /// Plays the default clip, if there is one.
    void Play();
    /// Stops and rewinds every clip that is playing.
    void Stop();
    void Rewind(std::string_view name) { State(name).time = 0; }

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

private:
    void OnEnable();
    void Advance(float deltaTime) override;
    void Reset() override { Stop(); }

    void AdvanceState(AnimationState& state, float deltaTime);
    void Pose();
    WrapMode WrapModeFor(const AnimationClip& played) const;

    WrapMode wrapMode_ = WrapMode::Default;
    std::deque<AnimationState> states_;
    std::vector<AnimationState*> playing_;  // kept between frames only for its storage

    REFLECT(Animation, ClipPlayer, clip, clips, playAutomatically, wrapMode_, Stop)
};

}  // namespace orvenfold
