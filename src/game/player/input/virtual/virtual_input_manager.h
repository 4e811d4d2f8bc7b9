/*
 * Gives game code static access to input without its knowing which source answers. Each call looks
 * up the active source afresh and forwards to it, so a switch takes effect from the next call. No
 * state is kept in the class itself.
 */
#pragma once

#include "game/player/input/virtual/virtual_input_source.h"

namespace orvenfold {

enum class InputSourceKind { Device = 0, Touch = 1 };

/// Named axes and buttons, from whichever source is active: the device until another is selected. `VirtualInputSource`
/// describes the operations.
class VirtualInputManager {
public:
    /// Each source keeps what was registered with it.
    static void SelectInputSource(InputSourceKind kind);

    static bool HasAxis(std::string_view name) { return Active().HasAxis(name); }
    static bool HasButton(std::string_view name) { return Active().HasButton(name); }
    // Registers with the source active now. An axis added before a switch to touch stays in the
    // device source's table, and the touch source will not find it.
    static void AddAxis(const Shared<VirtualAxisState>& axis) { Active().AddAxis(axis); }
    static void AddButton(const Shared<VirtualButtonState>& button) { Active().AddButton(button); }
    static void RemoveAxis(std::string_view name) { Active().RemoveAxis(name); }
    static void RemoveButton(std::string_view name) { Active().RemoveButton(name); }
    static Shared<VirtualAxisState> FindAxis(std::string_view name) { return Active().FindAxis(name); }

    // The flag asks for the raw value. The device source passes the choice on to the engine; the
    // touch source ignores it, so a written 0.5 reads as 0.5 either way.
    static float GetAxis(std::string_view name) { return Active().GetAxis(name, false); }
    static float GetAxisRaw(std::string_view name) { return Active().GetAxis(name, true); }
    static bool GetButton(std::string_view name) { return Active().GetButton(name); }
    static bool GetButtonState(std::string_view name) { return Active().GetButtonState(name); }
    static bool GetButtonUp(std::string_view name) { return Active().GetButtonUp(name); }
    static Vector3 GetPointerPosition() { return Active().GetPointerPosition(); }

    // While the device source is active, the button and axis writes from here to SetAxisValue
    // throw a ScriptError.
    static void PressButton(std::string_view name) { Active().PressButton(name); }
    static void ReleaseButton(std::string_view name) { Active().ReleaseButton(name); }
    static void SetAxisToPositive(std::string_view name) { Active().SetAxisToPositive(name); }
    static void SetAxisToNegative(std::string_view name) { Active().SetAxisToNegative(name); }
    static void SetAxisToZero(std::string_view name) { Active().SetAxisToZero(name); }
    static void SetAxisValue(std::string_view name, float value) { Active().SetAxisValue(name, value); }
    // The pointer setters do not throw under the device source: they store a position that its
    // GetPointerPosition does not read.
    static void SetPointerX(float x) { Active().SetPointerX(x); }
    static void SetPointerY(float y) { Active().SetPointerY(y); }
    static void SetPointerZ(float z) { Active().SetPointerZ(z); }

private:
    static VirtualInputSource& Active();
};

}  // namespace orvenfold
