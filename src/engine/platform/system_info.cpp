/*
 * Answers questions about the device from the project's `DeviceSettings`, and converts
 * `DeviceGeneration` to and from its names. The codec reads and writes with the same table, so a
 * name that it writes can be read back.
 */
#include "engine/platform/system_info.h"

#include "engine/scene/register.h"

namespace orvenfold {
namespace {

/// The catch-all generations lie too far from the others for the engine to find their names by itself.
const std::vector<Enumerator>& Generations() {
    // Built on the first call and kept from then on. The lambda lets the list be completed before
    // it becomes const.
    static const std::vector<Enumerator> generations = [] {
        std::vector<Enumerator> all = Enumerators<DeviceGeneration>();
        all.push_back({"OtherPhone", static_cast<int>(DeviceGeneration::OtherPhone)});
        all.push_back({"OtherTablet", static_cast<int>(DeviceGeneration::OtherTablet)});
        all.push_back({"OtherMediaPlayer", static_cast<int>(DeviceGeneration::OtherMediaPlayer)});
        return all;
    }();
    return generations;
}

}  // namespace

template <>
struct Codec<DeviceGeneration> {
    static void Read(DeviceGeneration& generation, const Node& node, Reader&) {
        generation = static_cast<DeviceGeneration>(detail::ReadEnum(node, Generations()));
    }
    static Node Write(DeviceGeneration generation, const Writer&) {
        return detail::WriteEnum(static_cast<int>(generation), Generations());
    }
};

PROJECT_SETTINGS(DeviceSettings)

DeviceGeneration Device::generation() { return Global<DeviceSettings>().deviceGeneration; }
// Borrows the codec's table, so 10001 comes out as "OtherPhone", just as it would in saved
// settings.
std::string Device::generationName() { return Writer().Write(generation()).text; }

std::string SystemInfo::deviceModel() { return Global<DeviceSettings>().deviceModel; }

}  // namespace orvenfold
