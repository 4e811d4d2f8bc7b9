/*
 * Runs a viewer for animated models. Keys and clicks on 3D buttons lead to the same step methods,
 * which move an index and apply the entry it points to. Each model step ends in one method that
 * replaces the instance, then rewrites the label and the swatch. Sky and behaviours have indexes
 * of their own and do not touch the model.
 */
#include "game/showcase/showcase_controller.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_mesh.h"
#include "game/common/text_replace.h"
#include "game/creatures/wildlife/mesh_frame_animator.h"
#include "game/showcase/cyclic_index.h"

namespace orvenfold {
namespace {

constexpr std::string_view nameLabelChild = "Name Label";
constexpr std::string_view nextButtonChild = "Next Button";
constexpr std::string_view previousButtonChild = "Previous Button";
constexpr std::string_view skyboxButtonChild = "Sky Button";
constexpr std::string_view behaviourButtonChild = "Behaviour Button";
constexpr std::string_view materialSwatchChild = "Material Swatch";

constexpr KeyCode nextKey = KeyCode::RightArrow;
constexpr KeyCode previousKey = KeyCode::LeftArrow;
constexpr KeyCode panelKey = KeyCode::H;

// The label reads "Heron - wading" for a clone "Heron(Clone)" whose frame source is "wading_frames".
constexpr std::string_view cloneSuffix = "(Clone)";
constexpr std::string_view labelSeparator = " - ";
constexpr std::string_view wordJoint = "_";
// This holds the joint in its replaced form, so it matches only after the joints have been
// replaced.
constexpr std::string_view framesWord = " - frames";  // what is left of "_frames"

}  // namespace

REGISTER(ShowcaseController)

void ShowcaseController::Start() {
    // The first model is shown before the lookup, so only what the scene set gets its name and material.
    showCurrent();
    FindUnsetReferences();
}

// Only unset references are looked up, and a child that is needed must exist under the expected
// name, since the result is used at once.
void ShowcaseController::FindUnsetReferences() {
    const Ref<Transform> panel = transform();
    if (!nameLabel) nameLabel = panel->Find(nameLabelChild)->GetComponent<TextMesh>();
    if (!nextButton) nextButton = panel->Find(nextButtonChild)->gameObject();
    if (!previousButton) previousButton = panel->Find(previousButtonChild)->gameObject();
    if (!skyboxButton) skyboxButton = panel->Find(skyboxButtonChild)->gameObject();
    if (!behaviourButton) behaviourButton = panel->Find(behaviourButtonChild)->gameObject();
    if (!materialSwatch) materialSwatch = panel->Find(materialSwatchChild)->gameObject();
}

// The checks are separate, so both arrows released in one frame step forward and then back. The
// arrows still work while the panel is hidden, and the label and swatch are kept up to date.
void ShowcaseController::Update() {
    if (Input::GetMouseButtonUp(0)) pickButton();
    if (Input::GetKeyUp(nextKey)) nextPrefab();
    if (Input::GetKeyUp(previousKey)) previousPrefab();
    if (Input::GetKeyUp(panelKey)) TogglePanel();
}

void ShowcaseController::TogglePanel() {
    // The state is read from the button itself and not from a flag, so it holds even if something
    // else has switched the button.
    const bool shown = !nextButton->activeInHierarchy();
    nextButton->SetActive(shown);
    // One at a time, so that an unset part stops the change there. The behaviour button stays as it is.
    previousButton->SetActive(shown);
    skyboxButton->SetActive(shown);
    materialSwatch->SetActive(shown);
    nameLabel->gameObject()->SetActive(shown);
}

// The nearest thing under the pointer decides: a hit on the model or on any other object matches
// no button and does nothing.
void ShowcaseController::pickButton() {
    RaycastHit hit;
    if (!Physics::Raycast(Camera::main()->ScreenPointToRay(Input::mousePosition()), hit)) return;
    const Ref<GameObject> clicked = hit.transform()->gameObject();
    if (clicked == nextButton) {
        nextPrefab();
    } else if (clicked == previousButton) {
        previousPrefab();
    } else if (clicked == skyboxButton) {
        nextSkybox();
    } else if (clicked == behaviourButton) {
        nextBehaviour();
    }
}

void ShowcaseController::nextPrefab() {
    prefabIndex = IndexAfter(prefabIndex, prefabs.size());
    showCurrent();
}

void ShowcaseController::previousPrefab() {
    prefabIndex = IndexBefore(prefabIndex, prefabs.size());
    showCurrent();
}

void ShowcaseController::showCurrent() {
    // With no prefabs, whatever is shown now is left alone.
    if (prefabs.empty()) return;
    Destroy(currentInstance);
    const Ref<GameObject> prefab = prefabs[prefabIndex];
    // The model stands where its prefab says, not at the panel.
    currentInstance = Instantiate(prefab, prefab->transform()->position(), prefab->transform()->rotation());
    if (nameLabel) WriteLabel();
    if (materialSwatch) {
        // The swatch is given the model's shared material itself, so a change to that material
        // shows on both.
        materialSwatch->GetComponent<Renderer>()->SetSharedMaterial(
            currentInstance->GetComponent<Renderer>()->sharedMaterial());
    }
}

// For "Heron(Clone)" with "wading_frames" the label goes "Heron", "Heron - wading_frames", "Heron
// - wading - frames", "Heron - wading". Joints in the model's own name are replaced as well:
// "Grey_Heron" becomes "Grey - Heron".
void ShowcaseController::WriteLabel() {
    // Step by step on the label itself: a model without frames is left showing its name alone.
    std::string& label = nameLabel->text;
    label = ReplaceAll(currentInstance->name(), cloneSuffix, "");
    const std::string frames = currentInstance->GetComponent<MeshFrameAnimator>()->frameSource->name();
    label += labelSeparator;
    label += frames;
    label = ReplaceAll(label, wordJoint, labelSeparator);
    label = ReplaceAll(label, framesWord, "");
}

// The index starts at 0 without that sky being applied, so in a longer list the first press shows
// entry 1, and entry 0 comes when the list wraps.
void ShowcaseController::nextSkybox() {
    if (skyboxes.empty()) return;
    skyboxIndex = IndexAfterAtEnd(skyboxIndex, skyboxes.size());
    RenderSettings::SetSkybox(skyboxes[skyboxIndex]);
}

void ShowcaseController::nextBehaviour() {
    if (behaviours.empty()) return;
    // The old one is switched off before the new one is switched on: in a list of one they are the
    // same, and the other order would leave it disabled.
    behaviours[behaviourIndex]->SetEnabled(false);
    behaviourIndex = IndexAfterAtEnd(behaviourIndex, behaviours.size());
    behaviours[behaviourIndex]->SetEnabled(true);
}

}  // namespace orvenfold
