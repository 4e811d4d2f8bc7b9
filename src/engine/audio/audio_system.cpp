#include "engine/audio/audio_system.h"

#include "engine/core/holdings.h"
#include "engine/core/stage.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"

namespace orvenfold {
namespace {

constexpr float faintestGain = 0.001f;

}  // namespace

AudioSystem::AudioSystem() {
    // On the simulated clock the game races ahead of anything that could be heard.
    if (!Runtime::options().headless && !Runtime::options().simulatedClock) {
        device_ = SoundDevice::OpenSpeakers();
        if (!device_) Debug::LogWarning("There is no sound device, so the game runs silent.");
    }
    // At the frame's two ends, so that a sound started anywhere within it is heard from its first sample.
    Global<Stages>().Schedule(Stage::Input, [this] { Advance(); });
    Global<Stages>().Schedule(Stage::FrameEnd, [this] { Output(); });
    Global<Holdings>().Count("audio voices", [this] {
        long voices = 0;
        sources.ForEach([&](const AudioSource& source) { voices += static_cast<long>(source.voices_.size()); });
        return voices;
    });
}

SoundDevice& AudioSystem::UseLoopback() {
    device_.reset();
    device_ = SoundDevice::OpenLoopback();
    if (!device_) throw std::runtime_error("the sound library has no loopback device");
    return *device_;
}

void AudioSystem::Silence(Voice& voice) {
    if (const auto channel = std::exchange(voice.channel, std::nullopt)) device_->Stop(*channel);
}

void AudioSystem::LetRingOut(Voice& voice) {
    if (const auto channel = std::exchange(voice.channel, std::nullopt)) device_->RingOut(*channel);
}

void AudioSystem::Advance() {
    const float seconds = Time::unscaledDeltaTime();
    sources.ForEach([&](AudioSource& source) {
        if (source.isPlaying()) source.Advance(seconds);
    });
}

void AudioSystem::Output() {
    if (!device_) return;
    const Ref<Transform> ears = Ears();
    heard_.clear();
    sources.ForEach([&](AudioSource& source) {
        if (source.isPlaying()) Hear(source, ears.get());
    });
    KeepLoudest();
    for (const auto& [voice, hearing] : heard_) {
        if (voice->channel) {
            device_->Adjust(*voice->channel, hearing);
        } else {
            voice->channel = device_->Start(voice->clip->samples(), static_cast<float>(voice->position), hearing);
        }
    }
    device_->ForgetUnusedSounds();
}

Ref<Transform> AudioSystem::Ears() {
    Ref<Transform> ears;
    listeners.ForEach([&](const AudioListener& listener) {
        if (!ears) ears = listener.transform();
    });
    if (ears) return ears;
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->transform() : nullptr;
}

void AudioSystem::Hear(AudioSource& source, const Transform* ears) {
    Vector3 offset = source.transform()->position();
    if (ears) offset = ears->InverseTransformDirection(offset - ears->position());
    if (!offset.IsFinite()) offset = Vector3::zero;
    const float distance = offset.magnitude();
    // Within its `minDistance` a sound closes round the listener, and does not flip from ear to ear.
    const float sharpness = Mathf::Clamp01(source.spatialBlend) * Mathf::InverseLerp(0, source.minDistance, distance);
    const float gain = source.GainAt(distance);

    for (Voice& voice : source.voices_) {
        const Hearing hearing{gain * voice.volume, source.Speed(), source.Loops(voice),
                              offset.normalized() * sharpness};
        if (hearing.gain >= faintestGain && hearing.pitch > 0 && voice.delay == 0 && !voice.ended()) {
            heard_.push_back({&voice, hearing});
        } else {
            Silence(voice);
        }
    }
}

void AudioSystem::KeepLoudest() {
    if (heard_.size() <= SoundDevice::channelCount) return;
    // A voice that has a channel counts a little more, so that two about as loud do not keep trading it.
    std::ranges::nth_element(
        heard_, heard_.begin() + SoundDevice::channelCount, std::greater(),
        [](const HeardVoice& heard) { return heard.hearing.gain * (heard.voice->channel ? 1.25f : 1); });
    for (; heard_.size() > SoundDevice::channelCount; heard_.pop_back()) Silence(*heard_.back().voice);
}

}  // namespace orvenfold
