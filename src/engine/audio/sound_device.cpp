/*
 * Plays sounds through OpenAL on a fixed pool of sources, either to the speakers or into memory.
 * `Start` picks a channel, finds or uploads the sound's buffer and plays it; `Adjust` can then
 * follow the hearing until `Stop` or `RingOut` gives the channel back. The `taken` flag says
 * whether a channel is in use by the caller, OpenAL's own state whether it still sounds, and
 * `FreeChannel` weighs both. Buffers stay uploaded until `ForgetUnusedSounds` clears them.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace orvenfold {
namespace {

// OpenAL caps a source's gain at 1 by default, so this limit is set on the sources as well as
// applied in `Adjust`.
constexpr float highestGain = 4;

ALint SourceProperty(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

bool IsPlaying(ALuint source) { return SourceProperty(source, AL_SOURCE_STATE) == AL_PLAYING; }

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() { return Open(alcOpenDevice(nullptr), nullptr); }

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    // Must agree with `Mix`, which makes room for two floats a frame. The zero ends the list.
    constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 loopbackRate,
                                 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

// Takes over the device, which is null if opening failed, and closes it again if no context can be
// made.
std::unique_ptr<SoundDevice> SoundDevice::Open(ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* const context = alcCreateContext(device, attributes)) {
        return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
    }
    alcCloseDevice(device);
    return nullptr;
}

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context), channels_(channelCount) {
    // The al calls below act on the current context, so this comes first. The destructor clears
    // that context for the whole process, so one device must be gone before the next is built.
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // distance is already part of a hearing's gain
    for (Channel& channel : channels_) {
        alGenSources(1, &channel.source);
        alSourcef(channel.source, AL_MAX_GAIN, highestGain);
    }
}

SoundDevice::~SoundDevice() {
    // OpenAL refuses to delete a buffer that a source still holds, so the sources go first.
    // Likewise the context goes before its device.
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (const Upload& upload : uploads_) alDeleteBuffers(1, &upload.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::optional<int> SoundDevice::Start(const std::shared_ptr<const Samples>& sound, float offset,
                                      const Hearing& hearing) {
    const std::optional<int> channel = FreeChannel();
    if (!channel) return std::nullopt;
    const ALuint source = channels_[*channel].source;
    channels_[*channel].taken = true;
    // A channel that is ringing out may still be playing, and a playing source refuses a new
    // buffer.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
    alSourcef(source, AL_SEC_OFFSET, offset);
    Adjust(*channel, hearing);
    alSourcePlay(source);
    return channel;
}

void SoundDevice::Adjust(int channel, const Hearing& hearing) {
    const ALuint source = channels_[channel].source;
    alSourcef(source, AL_GAIN, Mathf::Min(hearing.gain, highestGain));
    alSourcef(source, AL_PITCH, hearing.pitch);
    alSourcei(source, AL_LOOPING, hearing.loop);
    // The library's listener looks down -z. A source that is partly round the listener is only partly to one side.
    const Vector3 direction = hearing.direction;
    alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);
    // A direction of length 0.25 gives a radius of 0.75, and one of unit length gives a point.
    alSourcef(source, AL_SOURCE_RADIUS, Mathf::Max(0, 1 - direction.magnitude()));
}

void SoundDevice::Stop(int channel) {
    alSourceStop(channels_[channel].source);
    channels_[channel].taken = false;
}

void SoundDevice::RingOut(int channel) {
    // Otherwise a looping sound would never reach its end.
    alSourcei(channels_[channel].source, AL_LOOPING, false);
    channels_[channel].taken = false;
}

void SoundDevice::ForgetUnusedSounds() {
    std::erase_if(uploads_, [this](const Upload& upload) {
        if (!upload.sound.expired()) return false;
        for (const Channel& channel : channels_) {
            if (static_cast<ALuint>(SourceProperty(channel.source, AL_BUFFER)) != upload.buffer) continue;
            if (IsPlaying(channel.source)) return false;
            // A stopped source keeps its buffer attached, and the deletion below would fail.
            alSourcei(channel.source, AL_BUFFER, AL_NONE);
        }
        alDeleteBuffers(1, &upload.buffer);
        return true;
    });
}

std::vector<float> SoundDevice::Mix(int frames) {
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(device_, mix.data(), frames);
    return mix;
}

/// A silent one if there is any, else one that is ringing out.
std::optional<int> SoundDevice::FreeChannel() const {
    std::optional<int> ringing;
    for (int i = 0; i < channelCount; ++i) {
        if (channels_[i].taken) continue;
        if (!IsPlaying(channels_[i].source)) return i;
        ringing = i;
    }
    return ringing;
}

unsigned SoundDevice::BufferOf(const std::shared_ptr<const Samples>& sound) {
    for (const Upload& upload : uploads_) {
        // Compares identity, not content. An expired entry locks to null, so a new sound at an old
        // address is not mistaken for it.
        if (upload.sound.lock() == sound) return upload.buffer;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound->values.data(),
                 static_cast<ALsizei>(sound->values.size() * sizeof(std::int16_t)), sound->rate);
    uploads_.push_back({sound, buffer});
    return buffer;
}

}  // namespace orvenfold
