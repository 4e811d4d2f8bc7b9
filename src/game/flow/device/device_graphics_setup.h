/*
 * Declares the component behind the graphics menu, with one method without parameters for each
 * choice. The detail and shadow methods fix a value and a toggle index and pass both to a private
 * helper, which applies the one and marks the other. Resolutions can be applied in two ways:
 * straight from one class's table, or through the numbered buttons, which go by `deviceClass`.
 */
#pragma once

#include "engine/engine.h"
#include "game/flow/device/resolutions.h"

namespace orvenfold {

class EnvironmentSettingsPanel;
class Text;
class Toggle;
class TouchThumbstick;

// These names are both compared in `ChooseResolution` and shown in the info line, so a new wording
// changes the text on screen, and a `deviceClass` stored elsewhere must match it exactly.
inline constexpr std::string_view smallDeviceClass = "Small";
inline constexpr std::string_view phoneDeviceClass = "Phone";
inline constexpr std::string_view tabletDeviceClass = "Tablet";

/// Fits resolution, grass and shadows to the device as the scene starts, and has the menu's toggles show the result.
class DeviceGraphicsSetup : public MonoBehaviour {
public:
    Ref<EnvironmentSettingsPanel> environment;
    // `FitToDevice` replaces this for the devices it knows; for others the value given here
    // stands.
    std::string deviceClass{tabletDeviceClass};  // picks the set of resolutions
    Ref<Text> infoText;
    Ref<TouchThumbstick> stickA, stickB;

    // The menu's rows of choices, each from least to most
    List<Ref<Toggle>> densityToggles = List<Ref<Toggle>>(5);
    List<Ref<Toggle>> distanceToggles = List<Ref<Toggle>>(5);
    List<Ref<Toggle>> shadowToggles = List<Ref<Toggle>>(5);

    // `SelectViewB` is the one method here that switches between them, and there is no counterpart
    // for A.
    Ref<GameObject> viewObjectA, viewObjectB;  // alternatives; B is for strong tablets
    Ref<Toggle> viewToggleA, viewToggleB;
    Ref<Toggle> frameRateToggleA, frameRateToggleB;  // on for 30 frames a second
    Ref<Toggle> extraToggle;                         // switched on for the strongest devices

    // Reads its own toggle at the moment of the call: 30 frames a second if on, 60 if off. The two
    // share one target, so the later call wins.
    void ApplyFrameRateA() { ApplyFrameRate(frameRateToggleA); }
    void ApplyFrameRateB() { ApplyFrameRate(frameRateToggleB); }
    void CheckExtraToggle();
    void SelectViewB();

    // These three leave the setting itself alone, so the row shows no choice until one is made.
    void ClearDensityToggles() { ClearRow(densityToggles); }
    void ClearDistanceToggles() { ClearRow(distanceToggles); }
    void ClearShadowToggles() { ClearRow(shadowToggles); }
    // The second argument counts from 0: a share of 0.4 lights the third toggle of its row and
    // 0.64 the fourth. Change a value and its index together.
    void DetailDensityLow() { ChooseDetailDensity(0.4f, 2); }
    void DetailDensityHigh() { ChooseDetailDensity(0.64f, 3); }
    void DetailDistance64() { ChooseDetailDistance(64, 2); }
    void DetailDistance128() { ChooseDetailDistance(128, 3); }
    void DetailDistance256() { ChooseDetailDistance(256, 4); }
    void ShadowDistance256() { ChooseShadowDistance(256, 4); }
    void ShadowDistance128() { ChooseShadowDistance(128, 3); }

    // These twelve ignore `deviceClass` and do not refresh the info line, unlike the buttons
    // below. The device profiles take some of them as member pointers, so those must stay public,
    // without parameters and returning nothing.
    void SmallResolution1() { smallResolutions[0].Apply(); }
    void SmallResolution2() { smallResolutions[1].Apply(); }
    void SmallResolution3() { smallResolutions[2].Apply(); }
    void SmallResolution4() { smallResolutions[3].Apply(); }
    void PhoneResolution1() { phoneResolutions[0].Apply(); }
    void PhoneResolution2() { phoneResolutions[1].Apply(); }
    void PhoneResolution3() { phoneResolutions[2].Apply(); }
    void PhoneResolution4() { phoneResolutions[3].Apply(); }
    void TabletResolution1() { tabletResolutions[0].Apply(); }
    void TabletResolution2() { tabletResolutions[1].Apply(); }
    void TabletResolution3() { tabletResolutions[2].Apply(); }
    void TabletResolution4() { tabletResolutions[3].Apply(); }
    // Button numbers start at 1 and indexes at 0: on a phone, button 2 applies
    // `phoneResolutions[1]`, just as `PhoneResolution2` does, and then updates the info.
    void ResolutionButton1() { ChooseResolution(0); }
    void ResolutionButton2() { ChooseResolution(1); }
    void ResolutionButton3() { ChooseResolution(2); }
    void ResolutionButton4() { ChooseResolution(3); }

    /// A moment later, when a new resolution has taken effect. It also has the sticks laid out again.
    void ShowDisplayInfo() { StartCoroutine(DisplayInfoRoutine()); }

    REFLECT(DeviceGraphicsSetup, MonoBehaviour, environment, deviceClass, infoText, stickA, stickB, densityToggles,
            distanceToggles, shadowToggles, viewObjectA, viewObjectB, viewToggleA, viewToggleB, frameRateToggleA,
            frameRateToggleB, extraToggle, ApplyFrameRateA, ApplyFrameRateB, CheckExtraToggle, SelectViewB,
            ClearDensityToggles, ClearDistanceToggles, ClearShadowToggles, DetailDensityLow, DetailDensityHigh,
            DetailDistance64, DetailDistance128, DetailDistance256, ShadowDistance256, ShadowDistance128,
            SmallResolution1, SmallResolution2, SmallResolution3, SmallResolution4, PhoneResolution1, PhoneResolution2,
            PhoneResolution3, PhoneResolution4, TabletResolution1, TabletResolution2, TabletResolution3,
            TabletResolution4, ResolutionButton1, ResolutionButton2, ResolutionButton3, ResolutionButton4,
            ShowDisplayInfo)

private:
    void Start();

    void FitToDevice();
    static void ApplyFrameRate(const Ref<Toggle>& slow);
    static void ClearRow(const List<Ref<Toggle>>& row);
    static void Choose(const List<Ref<Toggle>>& row, int choice);
    void ChooseDetailDensity(float share, int choice);
    void ChooseDetailDistance(int metres, int choice);
    void ChooseShadowDistance(float metres, int choice);
    // `choice` indexes the table of the current class, so it must lie within that table; the
    // buttons pass 0 to 3.
    void ChooseResolution(size_t choice);
    Routine DisplayInfoRoutine();
};

}  // namespace orvenfold
