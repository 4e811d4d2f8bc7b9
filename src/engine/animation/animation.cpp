/*
 * Keeps one state for each clip name, and turns the enabled states into a pose once a frame.
 * Playing a clip only sets fade targets on the states; `Advance` then moves times and weights,
 * mixes the states layer by layer, and stops those that have run out. The states live in a deque
 * that only grows at its end, so pointers to them stay valid as clips are added.
 */
#include "engine/animation/animation.h"

#include <span>

#include "engine/core/text.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(Animation)

namespace {

template <class States>
auto* Named(States& states, std::string_view name) {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

std::string NoSuchClip(std::string_view name) { return Format("there is no animation clip '{}'", name); }

}  // namespace

AnimationState::AnimationState(Ref<AnimationClip> clip, std::string_view name, WrapMode wrapMode)
    : wrapMode(wrapMode), clip_(std::move(clip)), name_(name) {}

void AnimationState::FadeTo(float targetWeight, float seconds) {
    targetWeight_ = targetWeight;
    // The speed is for a full change of 1, so a 0.3 second fade from weight 0.5 to 0 ends after
    // 0.15 seconds.
    fadeSpeed_ = seconds > 0 ? 1 / seconds : 0;
    if (fadeSpeed_ > 0) return;
    weight = targetWeight;
    if (weight == 0) Stop();
}

void AnimationState::Stop() {
    enabled = false;
    time = weight = fadeSpeed_ = 0;
    // A target of 0 together with weight 0 counts as run out, so a stopped state must go back to 1
    // or it would end at once when enabled by hand.
    targetWeight_ = 1;
}

bool AnimationState::HasRunOut() const {
    if (targetWeight_ == 0 && weight == 0) return true;
    const bool playsOnce = wrapMode == WrapMode::Once || wrapMode == WrapMode::Default;
    return playsOnce && (speed < 0 ? time < 0 : time > length());
}

// Adopts the listed clips on demand. A name that is already known is left alone, so a clip put
// there by `AddClip` is not replaced.
std::deque<AnimationState>& Animation::states() {
    const auto adopt = [this](const Ref<AnimationClip>& listed) {
        if (listed && !Named(states_, listed->name)) AddClip(listed, listed->name);
    };
    adopt(clip);
    std::ranges::for_each(clips.items(), adopt);
    return states_;
}

AnimationState* Animation::FindState(std::string_view name) {
    AnimationState* const known = Named(states_, name);
    return known ? known : Named(states(), name);
}

AnimationState& Animation::State(std::string_view name) {
    AnimationState* const state = FindState(name);
    if (!state) throw NullReferenceError(NoSuchClip(name));
    return *state;
}

void Animation::AddClip(const Ref<AnimationClip>& newClip, std::string_view name) {
    const AnimationState state(newClip, name, WrapModeFor(*newClip));
    // Assigning in place keeps the state's address, but its time, weight, layer and fade start
    // afresh.
    if (AnimationState* const namesake = Named(states_, name)) {
        *namesake = state;
    } else {
        states_.push_back(state);
    }
}

WrapMode Animation::WrapModeFor(const AnimationClip& played) const {
    return wrapMode_ == WrapMode::Default ? played.wrapMode : wrapMode_;
}

void Animation::SetWrapMode(WrapMode mode) {
    wrapMode_ = mode;
    for (AnimationState& state : states()) state.wrapMode = WrapModeFor(*state.clip());
}

void Animation::Play() {
    if (clip) Play(clip->name);
}

// The chosen state keeps its time, which is why repeated calls do not restart it. With a fade of 0
// the others stop at once and the chosen one gets its full weight.
void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* const chosen = FindState(name);
    if (!chosen) return Debug::LogError(NoSuchClip(name), this);
    for (AnimationState& other : states_) {
        const bool givesWay = mode == PlayMode::StopAll || other.layer == chosen->layer;
        if (&other != chosen && other.enabled && givesWay) other.FadeTo(0, fadeLength);
    }
    chosen->enabled = true;
    chosen->FadeTo(1, fadeLength);
}

void Animation::Stop() {
    for (AnimationState& state : states_) {
        if (state.enabled) state.Stop();
    }
}

bool Animation::isPlaying() const { return std::ranges::any_of(states_, &AnimationState::enabled); }

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* const state = Named(states_, name);
    return state && state->enabled;
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (playAutomatically && !isPlaying()) Play();
}

void Animation::Advance(float deltaTime) {
    playing_.clear();
    for (AnimationState& state : states_) {
        if (!state.enabled) continue;
        AdvanceState(state, deltaTime);
        // Inserting at the upper bound sorts by layer, as `Pose` needs for its own search, and
        // keeps the order of the states within a layer.
        playing_.insert(std::ranges::upper_bound(playing_, state.layer, {}, &AnimationState::layer), &state);
    }
    // The pose comes before the stops, because stopping sets time and weight to 0 and the clip's
    // last moment would not be shown.
    Pose();
    for (AnimationState* const state : playing_) {
        if (state->HasRunOut()) state->Stop();
    }
}

void Animation::AdvanceState(AnimationState& state, float deltaTime) {
    const float from = std::exchange(state.time, state.time + state.speed * deltaTime);
    state.weight = Mathf::MoveTowards(state.weight, state.targetWeight_, state.fadeSpeed_ * deltaTime);
    // A state that is fading out sends no more events.
    if (state.targetWeight_ > 0) PassEvents(*state.clip(), state.wrapMode, from, state.time);
}

void Animation::Pose() {
    bool posed = false;
    for (auto first = playing_.begin(); first != playing_.end();) {
        const std::span layer(first, std::ranges::upper_bound(playing_, (*first)->layer, {}, &AnimationState::layer));
        first += std::ssize(layer);
        float total = 0;
        for (const AnimationState* const state : layer) total += state->weight;
        if (!(total > 0)) continue;

        // The lowest layer has nothing to fade in over, so it always counts in full.
        const float whole = posed ? Mathf::Max(total, 1) : total;
        for (const AnimationState* const state : layer) {
            Sample(*state->clip(), state->wrapMode, state->time, state->weight / whole);
        }
        rig_.FinishLayer();
        posed = true;
    }
    if (posed) rig_.Apply();
}

}  // namespace orvenfold
