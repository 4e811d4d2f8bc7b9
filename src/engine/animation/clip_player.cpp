#include "engine/animation/clip_player.h"

#include "engine/core/stage.h"
#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "engine/scene/roster.h"

namespace orvenfold {

REGISTER(ClipPlayer)

namespace {

/// Whether playing from one time to the other meets the moment, which comes again every `period` unless that is 0.
/// The start counts and the end does not, whichever way it plays.
bool Passes(float moment, float period, float from, float to) {
    const float direction = to > from ? 1 : -1;
    // Counting rounds, and not measuring the gap, leaves no crack between two frames for an event to fall into.
    const auto meetingsBy = [&](float time) {
        const float beyond = (time - moment) * direction;
        return period > 0 ? Mathf::Ceil(beyond / period) : beyond > 0;
    };
    return meetingsBy(to) > meetingsBy(from);
}

}  // namespace

class ClipPlayer::Schedule {
public:
    Schedule() {
        Global<Stages>().Schedule(Stage::Animation, [this] {
            players.ForEach([](ClipPlayer& player) { Guard(&player, [&] { player.RunFrame(); }); });
        });
    }

    Roster<ClipPlayer> players;
};

void ClipPlayer::OnEnable() { Global<Schedule>().players.Add(*this); }

void ClipPlayer::OnDisable() {
    Global<Schedule>().players.Remove(*this);
    if (!gameObject()->activeInHierarchy()) Reset();
}

void ClipPlayer::RunFrame() {
    Advance(Time::deltaTime());
    for (const std::string& operation : std::exchange(dueEvents_, {})) {
        if (isActiveAndEnabled()) SendMessage(operation);
    }
}

void ClipPlayer::Sample(const AnimationClip& clip, WrapMode wrapMode, float time, float weight) {
    if (wrapMode == WrapMode::Loop) time = Mathf::Repeat(time, clip.length);
    if (wrapMode == WrapMode::PingPong) time = Mathf::PingPong(time, clip.length);
    rig_.Blend(*transform(), clip, Mathf::Clamp(time, 0, clip.length), weight);
}

void ClipPlayer::PassEvents(const AnimationClip& clip, WrapMode wrapMode, float from, float to) {
    const bool bounces = wrapMode == WrapMode::PingPong;
    const float period = bounces ? 2 * clip.length : wrapMode == WrapMode::Loop ? clip.length : 0;
    for (const auto& [time, operation] : clip.events) {
        if (Passes(time, period, from, to) || (bounces && Passes(-time, period, from, to)))
            dueEvents_.push_back(operation);
    }
}

}  // namespace orvenfold
