#pragma once

#include <AL/alc.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/samples.h"
#include "engine/math/vector3.h"

namespace orvenfold {

/// How a sound reaches the listener's ears at this moment.
struct Hearing {
    float gain = 0;
    float pitch = 1;
    bool loop = false;
    Vector3 direction;  // in the listener's axes: zero is in the middle, unit length is wholly to that side
};

/// The loudspeakers: a few channels, each of which plays one sound at a time.
class SoundDevice {
public:
    static constexpr int channelCount = 48;
    static constexpr int loopbackRate = 44100;

    /// Null when the machine has none.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    /// A device that plays only into `Mix`.
    static std::unique_ptr<SoundDevice> OpenLoopback();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Takes a channel and starts it `offset` seconds into the sound. Gives nothing when all are taken.
    std::optional<int> Start(const std::shared_ptr<const Samples>& sound, float offset, const Hearing& hearing);
    void Adjust(int channel, const Hearing& hearing);
    /// Silences a channel and gives it back.
    void Stop(int channel);
    /// Gives a channel back but lets it reach its sound's end: the device runs a little behind the game.
    void RingOut(int channel);
    /// Frees the sounds that no channel plays and nobody else holds.
    void ForgetUnusedSounds();

    /// The next frames of a loopback device, left and right in turn.
    std::vector<float> Mix(int frames);

private:
    struct Channel {
        unsigned source = 0;
        bool taken = false;
    };
    struct Upload {
        std::weak_ptr<const Samples> sound;
        unsigned buffer = 0;
    };

    SoundDevice(ALCdevice* device, ALCcontext* context);
    static std::unique_ptr<SoundDevice> Open(ALCdevice* device, const int* attributes);
    std::optional<int> FreeChannel() const;
    unsigned BufferOf(const std::shared_ptr<const Samples>& sound);

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Channel> channels_;
    std::vector<Upload> uploads_;
};

}  // namespace orvenfold
