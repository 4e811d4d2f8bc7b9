/*
 * Implements the tables of named axes and buttons, and the two sources that answer from them or
 * from the engine. On-screen controls write the shared states; the touch source reads the same
 * objects back by name, creating those it lacks. Presses and releases are stored as frame numbers
 * and compared with the current frame when read.
 */
#include "game/player/input/virtual/virtual_input_source.h"

#include "engine/input/input.h"
#include "game/player/input/virtual/virtual_input_manager.h"

namespace orvenfold {
namespace {

constexpr const char* deviceSetterMessage = "The device's input cannot be written; select the touch source first.";
constexpr std::string_view duplicateAxisMessage = "A virtual axis named '";
constexpr std::string_view duplicateButtonMessage = "A virtual button named '";
constexpr std::string_view duplicateMessageEnd = "' is already registered.";

// The entry must not be null, since its name becomes the key. The key is a copy, so renaming the
// state later does not move it in the table.
void Register(auto& table, const auto& entry, std::string_view duplicateMessage) {
    if (!table.try_emplace(entry->name, entry).second) {
        Debug::LogError(Format("{}{}{}", duplicateMessage, entry->name, duplicateMessageEnd));
    }
}

}  // namespace

// Goes by name to the source active now, so after a switch the entry in the earlier source stays.
void VirtualAxisState::Unregister() const { VirtualInputManager::RemoveAxis(name); }

void VirtualButtonState::Press() {
    // A press while already held keeps the first frame number. Pressed in frame 10 and again in 12
    // without a release, the button reports a press in frame 11 alone.
    if (!std::exchange(held, true)) pressedFrame = Time::frameCount();
}

void VirtualButtonState::Release() {
    // Unlike a press, each call renews the frame number, even when the button was not held.
    held = false;
    releasedFrame = Time::frameCount();
}

void VirtualButtonState::Unregister() const { VirtualInputManager::RemoveButton(name); }

void VirtualInputSource::AddAxis(const Shared<VirtualAxisState>& axis) { Register(axes, axis, duplicateAxisMessage); }

void VirtualInputSource::AddButton(const Shared<VirtualButtonState>& button) {
    Register(buttons, button, duplicateButtonMessage);
}

Shared<VirtualAxisState> VirtualInputSource::FindAxis(std::string_view name) const {
    const auto found = axes.find(name);
    return found == axes.end() ? nullptr : found->second;
}

// What is missing is registered with the active source, which is this one whenever the manager asks it.
VirtualAxisState& TouchVirtualInput::Axis(std::string_view name) {
    if (!HasAxis(name)) VirtualInputManager::AddAxis(MakeShared<VirtualAxisState>(name));
    return *FindAxis(name);
}

VirtualButtonState& TouchVirtualInput::Button(std::string_view name) {
    if (!HasButton(name)) VirtualInputManager::AddButton(MakeShared<VirtualButtonState>(name));
    const auto found = buttons.find(name);
    // Reached if another source is active, because the new button then went into that source's
    // table.
    if (found == buttons.end()) ThrowNullReference(typeid(VirtualButtonState));
    return *found->second;
}

float DeviceVirtualInput::GetAxis(std::string_view name, bool raw) {
    return raw ? Input::GetAxisRaw(name) : Input::GetAxis(name);
}

bool DeviceVirtualInput::GetButton(std::string_view name) { return Input::GetButton(name); }
bool DeviceVirtualInput::GetButtonState(std::string_view name) { return Input::GetButtonDown(name); }
bool DeviceVirtualInput::GetButtonUp(std::string_view name) { return Input::GetButtonUp(name); }
Vector3 DeviceVirtualInput::GetPointerPosition() const { return Input::mousePosition(); }
void DeviceVirtualInput::RefuseWrite() { throw ScriptError(deviceSetterMessage); }

}  // namespace orvenfold
