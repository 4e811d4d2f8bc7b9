/*
 * Picks graphics settings by device generation and keeps the menu's toggles in step with them. On
 * start, `FitToDevice` looks the device up in a table of profiles, stores its class and runs the
 * profile's settings, which are member functions that the menu can use as well. Most of these pass
 * a value to the environment panel and mark the matching toggle. The info text and the thumbsticks
 * follow half a second later in a coroutine.
 */
#include "game/flow/device/device_graphics_setup.h"

#include "engine/platform/application.h"
#include "engine/platform/system_info.h"
#include "engine/ui/canvas/text.h"
#include "engine/ui/controls/toggle.h"
#include "game/environment/environment_settings_panel.h"
#include "game/player/input/touch_thumbstick.h"

namespace orvenfold {

REGISTER(DeviceGraphicsSetup)

namespace {

constexpr std::string_view infoSizeSeparator = " x ";
constexpr std::string_view infoSizeEnd = ", generation ";
constexpr std::string_view infoGenerationEnd = ", class ";

constexpr int toggleRowLength = 5;  // the choices of each row of toggles

using Setup = DeviceGraphicsSetup;

struct DeviceProfile {
    std::vector<DeviceGeneration> generations;
    std::string_view deviceClass;
    std::vector<void (Setup::*)()> settings;
};

// List a generation in one profile only: `FitToDevice` applies every profile that names it, with
// later settings overriding earlier ones.
std::vector<DeviceProfile> DeviceProfiles() {
    using enum DeviceGeneration;
    // clang-format off
    return {
        {{Phone6}, smallDeviceClass,
         {&Setup::SmallResolution1, &Setup::ShadowDistance128, &Setup::DetailDensityLow, &Setup::DetailDistance64}},
        {{MediaPlayer5, OtherMediaPlayer}, smallDeviceClass,
         {&Setup::SmallResolution1, &Setup::DetailDensityLow, &Setup::DetailDistance64}},
        {{Phone7, Phone7Large}, phoneDeviceClass,
         {&Setup::ShadowDistance128, &Setup::DetailDensityLow, &Setup::DetailDistance128, &Setup::PhoneResolution1}},
        {{Phone8, Phone8Large}, phoneDeviceClass,
         {&Setup::ShadowDistance128, &Setup::DetailDensityHigh, &Setup::DetailDistance128, &Setup::CheckExtraToggle,
          &Setup::PhoneResolution2}},
        {{OtherPhone}, phoneDeviceClass,
         {&Setup::ShadowDistance128, &Setup::DetailDensityHigh, &Setup::DetailDistance128, &Setup::PhoneResolution2}},
        {{Tablet4, Tablet4Small, Tablet4SmallLate, Tablet6}, tabletDeviceClass,
         {&Setup::TabletResolution1}},
        {{Tablet5, Tablet6Large}, tabletDeviceClass,
         {&Setup::ShadowDistance256, &Setup::DetailDensityHigh, &Setup::DetailDistance256, &Setup::SelectViewB,
          &Setup::CheckExtraToggle}},
        {{OtherTablet}, tabletDeviceClass,
         {&Setup::TabletResolution1, &Setup::ShadowDistance256, &Setup::DetailDensityHigh, &Setup::DetailDistance256,
          &Setup::SelectViewB}},
    };
    // clang-format on
}

}  // namespace

void DeviceGraphicsSetup::Start() {
    // Comes first so that the info line shows the class chosen here.
    FitToDevice();
    ShowDisplayInfo();
}

void DeviceGraphicsSetup::FitToDevice() {
    for (const DeviceProfile& profile : DeviceProfiles()) {
        // A device found in no profile keeps the `deviceClass` it had and gets no settings.
        if (std::ranges::count(profile.generations, Device::generation()) == 0) continue;
        deviceClass = profile.deviceClass;
        for (const auto setting : profile.settings) (this->*setting)();
    }
}

void DeviceGraphicsSetup::ApplyFrameRate(const Ref<Toggle>& slow) {
    Application::SetTargetFrameRate(slow->isOn() ? 30 : 60);
}

void DeviceGraphicsSetup::CheckExtraToggle() { extraToggle->SetIsOn(true); }

void DeviceGraphicsSetup::SelectViewB() {
    // Toggles and objects change together, so that the menu agrees with the view on show.
    viewToggleA->SetIsOn(false);
    viewObjectA->SetActive(false);
    viewToggleB->SetIsOn(true);
    viewObjectB->SetActive(true);
}

void DeviceGraphicsSetup::ClearRow(const List<Ref<Toggle>>& row) {
    // The row must hold at least five toggles, all of them set.
    for (int i = 0; i < toggleRowLength; ++i) row[i]->SetIsOn(false);
}

void DeviceGraphicsSetup::Choose(const List<Ref<Toggle>>& row, int choice) {
    // Clearing first leaves exactly one toggle on: a choice of 2 switches all five off and then
    // the third on.
    ClearRow(row);
    row[choice]->SetIsOn(true);
}

// Nothing ties `share` to `choice`, so the caller must pass the index of the toggle that stands
// for that share. The two methods below work alike.
void DeviceGraphicsSetup::ChooseDetailDensity(float share, int choice) {
    environment->setDetailDensity(share);
    Choose(densityToggles, choice);
}

void DeviceGraphicsSetup::ChooseDetailDistance(int metres, int choice) {
    environment->setDetailDistance(metres);
    Choose(distanceToggles, choice);
}

void DeviceGraphicsSetup::ChooseShadowDistance(float metres, int choice) {
    environment->setShadowDistance(metres);
    Choose(shadowToggles, choice);
}

void DeviceGraphicsSetup::ChooseResolution(size_t choice) {
    // The same button means a different resolution in each class. A class that matches none of the
    // three changes nothing, though the info is still refreshed.
    if (deviceClass == smallDeviceClass) smallResolutions[choice].Apply();
    if (deviceClass == phoneDeviceClass) phoneResolutions[choice].Apply();
    if (deviceClass == tabletDeviceClass) tabletResolutions[choice].Apply();
    ShowDisplayInfo();
}

Routine DeviceGraphicsSetup::DisplayInfoRoutine() {
    co_await WaitForSeconds(0.5f);
    // Reads, for example, "1334 x 750, generation ", then the device's name and ", class Phone".
    infoText->text = Format("{}{}{}{}{}{}{}", Screen::width(), infoSizeSeparator, Screen::height(), infoSizeEnd,
                            Device::generationName(), infoGenerationEnd, deviceClass);
    stickA->Layout();
    stickB->Layout();
}

}  // namespace orvenfold
