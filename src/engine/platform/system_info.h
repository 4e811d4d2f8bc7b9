#pragma once

#include <string>

#include "engine/core/reflect.h"

namespace orvenfold {

enum class RenderTextureFormat;

/// The kinds of device that the game tells apart, named after the family and number in their model identifiers.
enum class DeviceGeneration {
    Unknown = 0,
    MediaPlayer5 = 14,
    Phone6 = 18,
    Tablet4 = 19,
    Tablet4Small = 20,
    Phone7 = 21,
    Phone7Large = 22,
    Tablet4SmallLate = 23,
    Tablet5 = 24,
    Phone8 = 25,
    Phone8Large = 26,
    Tablet6Large = 27,
    Tablet6 = 28,
    OtherPhone = 10001,
    OtherTablet = 10002,
    OtherMediaPlayer = 10003,
};

/// The device that the game believes it runs on: settings of the project, and a `Global` that a test may change.
struct DeviceSettings {
    DeviceGeneration deviceGeneration = DeviceGeneration::Unknown;
    std::string deviceModel = "Desktop";

    RECORD(DeviceSettings, deviceGeneration, deviceModel)
};

/// The kind of device, from `DeviceSettings`.
class Device {
public:
    static DeviceGeneration generation();
    static std::string generationName();
};

/// What the machine is and what it can do.
class SystemInfo {
public:
    static std::string deviceModel();

    // OpenGL ES 3 has every format that the engine offers.
    static constexpr bool supportsRenderTextures() { return true; }
    static constexpr bool SupportsRenderTextureFormat(RenderTextureFormat) { return true; }
};

}  // namespace orvenfold
