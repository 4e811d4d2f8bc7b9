// The options menu's settings of the picture and the grass.

#include "engine/platform/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/terrain/terrain.h"
#include "engine/ui/overlay/gui_text.h"
#include "game/flow/device/resolutions.h"
#include "game/flow/options/main_menu_options.h"

namespace orvenfold {

namespace {

constexpr std::string_view tintColorProperty = Material::mainColorName;

struct Lens {
    float fieldOfView;  // degrees
    float height;       // of the camera's holder, metres
};
constexpr Lens narrowLens{60, 3}, wideLens{80, 4.2f};

constexpr int heavyObjectCount = 3, densityMarkerCount = 4, distanceMarkerCount = 3;

/// Leaves the marker of that index showing among the first `count`, or none of them.
void ShowOnly(const List<Ref<GameObject>>& markers, int count, int shown) {
    for (int i = 0; i < count; ++i) markers[i]->SetActive(i == shown);
}

}  // namespace

// ---- The picture

void MainMenuOptions::ToggleFog() {
    fogEnabled = !fogEnabled;
    RenderSettings::SetFog(fogEnabled);
}

// Flips the same flag as ToggleFog, so the two can be mixed and the label still tells the state
// just set.
void MainMenuOptions::ToggleFogWithLabel() {
    fogEnabled = !fogEnabled;
    fogLabel->text = fogEnabled ? highSettingLabel : lowSettingLabel;
    RenderSettings::SetFog(fogEnabled);
}

void MainMenuOptions::ToggleFieldOfView() {
    // Only a field of view of exactly 80 counts as wide. Any other value, say 70, goes to 80 with
    // the holder at 4.2, and the next call goes to 60 and 3.
    const Lens lens = mainCamera->fieldOfView == wideLens.fieldOfView ? narrowLens : wideLens;
    mainCamera->fieldOfView = lens.fieldOfView;
    const Ref<Transform> holder = cameraHolder->transform();
    holder->SetLocalPosition({holder->localPosition().x, lens.height, holder->localPosition().z});
}

void MainMenuOptions::SetTintAlpha(float alpha) {
    // Setting the alpha also shows the tint, even after HideTint and even for an alpha of 0.
    ShowTint();
    tintObject->GetComponent<Renderer>()->material()->SetColor(tintColorProperty, {1, 1, 1, alpha});
}

void MainMenuOptions::SelectOptionA() {
    // Saved as 1 for on and 2 for off, so that neither looks like the 0 of an unset key.
    PlayerPrefs::SetInt(twoWayOptionKey, 1);
    twoWayOption = true;
}

void MainMenuOptions::SelectOptionB() {
    PlayerPrefs::SetInt(twoWayOptionKey, 2);
    twoWayOption = false;
}

// Tries the phone pair and then the tablet pair, and lays the sticks out a second later even if
// neither matched.
Routine MainMenuOptions::SwitchResolution(bool mayRaise) {
    SwitchBetween(phoneResolutions[1], phoneResolutions[3], mayRaise);
    SwitchBetween(tabletResolutions[1], tabletResolutions[2], mayRaise);
    co_await WaitForSeconds(1);
    LayOutSticks();
}

// Compares widths only. At the high width it always steps down; at the low width it steps up only
// if `mayRaise` is set, so LowerResolution never undoes itself when repeated.
void MainMenuOptions::SwitchBetween(Resolution low, Resolution high, bool mayRaise) {
    if (Screen::width() == high.width) {
        low.Apply(true);
        resolutionLabel->text = lowSettingLabel;
    } else if (mayRaise && Screen::width() == low.width) {
        high.Apply(true);
        resolutionLabel->text = highSettingLabel;
    }
}

void MainMenuOptions::ReduceTerrainLoad() {
    // Changed in memory only; unlike SelectOptionA, this saves nothing.
    twoWayOption = true;
    applyFarClip = true;
    const Ref<Terrain> terrain = Terrain::activeTerrain();
    terrain->basemapDistance = 512;
    terrain->treeDistance = 512;
    terrain->treeBillboardDistance = 128;
    terrain->treeMaximumFullLODCount = 6;
    for (int i = 0; i < heavyObjectCount; ++i) heavyObjects[i]->SetActive(false);
    RenderSettings::SetFog(false);
    HideTint();
}

void MainMenuOptions::QualityPreset1() {
    RenderSettings::SetFog(false);
    twoWayOption = false;  // first, so that a refused write of the option leaves it so
    ToggleTwoWayOption();
    SetGrassDistancePreset2();
    SetGrassDensityPreset1();
    StartCoroutine(LowerResolution());
}

void MainMenuOptions::QualityPreset2() {
    RenderSettings::SetFog(true);
    // The toggle flips this, so false here ends as true, with 1 saved. QualityPreset3 starts from
    // true and ends as false, with 2 saved.
    twoWayOption = false;
    ToggleTwoWayOption();
    SetGrassDistancePreset2();
    SetGrassDensityPreset2();
    StartCoroutine(LowerResolution());
}

void MainMenuOptions::QualityPreset3() {
    RenderSettings::SetFog(true);
    twoWayOption = true;
    ToggleTwoWayOption();
    SetGrassDistancePreset2();
    SetGrassDensityPreset2();
    StartCoroutine(LowerResolution());
}

void MainMenuOptions::QualityPreset4() {
    RenderSettings::SetFog(true);
    twoWayOption = true;
    ToggleTwoWayOption();
    // Sets 96 metres, but the density call below goes through SetDenseGrass, so the result is 32
    // metres at density 0.5. The resolution is left alone.
    SetGrassDistancePreset4();
    SetGrassDensityPreset3();  // which takes the distance back again
}

// ---- Grass

void MainMenuOptions::SetDetailDensity(float density) { Terrain::activeTerrain()->detailObjectDensity = density; }

void MainMenuOptions::SetDetailDistance(float metres) { Terrain::activeTerrain()->detailObjectDistance = metres; }

void MainMenuOptions::StoreDetailDensity() { savedDetailDensity = Terrain::activeTerrain()->detailObjectDensity; }

// The current density is saved before it is zeroed. Restore before hiding again, since a second
// hide would save the 0.
void MainMenuOptions::HideDetails() {
    StoreDetailDensity();
    SetDetailDensity(0);
}

void MainMenuOptions::RestoreDetailsSoon() { StartCoroutine(RestoreDetails()); }

Routine MainMenuOptions::RestoreDetails() {
    co_await WaitForSeconds(0.1f);
    // Read after the wait, so a density stored in the meantime is the one that is restored.
    SetDetailDensity(savedDetailDensity);
}

// Pulls the distance back to 32 metres only if the last density marker was showing; otherwise the
// distance stays as it is.
void MainMenuOptions::SetSparseGrass(int preset) {
    SetDetailDensity(grassDensityPresets[preset]);
    if (!densityMarkers[3]->activeInHierarchy()) return;
    densityMarkers[3]->SetActive(false);
    densityMarkers[2]->SetActive(true);
    SetGrassDistancePreset2();
}

void MainMenuOptions::SetDenseGrass(int preset) {
    // Goes straight to SetDetailDistance and not through SetFarGrass, which would set the density
    // in its turn.
    SetGrassDistancePreset2();
    SetDetailDensity(grassDensityPresets[preset]);
    ShowOnly(densityMarkers, densityMarkerCount, 2);
}

// The distance must be set last, because SetGrassDensityPreset2 may itself reset it to 32 metres.
// With the group inactive, preset 2 gives density 0.3, shows the last distance marker and ends at
// 64 metres. Preset 3 ends at 96 and shows no marker, as its index is past the three.
void MainMenuOptions::SetFarGrass(int preset) {
    if (!distanceGroupObject->activeSelf()) {
        SetGrassDensityPreset2();
        ShowOnly(distanceMarkers, distanceMarkerCount, preset);
    }
    SetDetailDistance(grassDistancePresets[preset]);
}

}  // namespace orvenfold
