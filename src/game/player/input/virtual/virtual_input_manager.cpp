/*
 * Keeps a touch source and a device source side by side, with a pointer to the one that answers.
 * Selecting moves just that pointer, so a kind that is neither value leaves the choice unchanged.
 */
#include "game/player/input/virtual/virtual_input_manager.h"

namespace orvenfold {
namespace {

struct InputSources {
    TouchVirtualInput touch;
    DeviceVirtualInput device;
    // Points into this same object, so a copy would still refer to the first object's sources.
    VirtualInputSource* active = &device;
};

}  // namespace

void VirtualInputManager::SelectInputSource(InputSourceKind kind) {
    InputSources& sources = Global<InputSources>();
    if (kind == InputSourceKind::Device) sources.active = &sources.device;
    if (kind == InputSourceKind::Touch) sources.active = &sources.touch;
}

VirtualInputSource& VirtualInputManager::Active() { return *Global<InputSources>().active; }

}  // namespace orvenfold
