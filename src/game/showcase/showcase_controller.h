#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Material;
class TextMesh;

/// Shows one animated model at a time and steps through them by keys or by clicks on 3D buttons; also cycles the sky
/// and which of several behaviours runs, labels the model and shows its material on a swatch. A key hides the panel.
/// The buttons and labels are children of its object; what the scene leaves unset is found among them by name.
class ShowcaseController : public MonoBehaviour {
public:
    List<Ref<GameObject>> prefabs;  // each with a `MeshFrameAnimator` that has a frame source
    List<Ref<Material>> skyboxes;
    List<Ref<Behaviour>> behaviours;  // one at a time is enabled, once the button is first pressed

    // Click targets. Whether `nextButton` is active is whether the panel is shown.
    Ref<GameObject> nextButton, previousButton, skyboxButton, behaviourButton;
    Ref<GameObject> materialSwatch;  // its renderer gets the model's material

    // State
    Ref<GameObject> currentInstance;
    int prefabIndex = 0, skyboxIndex = 0, behaviourIndex = 0;

    Ref<TextMesh> nameLabel;

    void showCurrent();
    void nextPrefab();
    void previousPrefab();
    void nextSkybox();
    void nextBehaviour();
    /// Acts on the button under the pointer, if any.
    void pickButton();

    REFLECT(ShowcaseController, MonoBehaviour, prefabs, skyboxes, behaviours, nextButton, previousButton, skyboxButton,
            behaviourButton, materialSwatch, currentInstance, prefabIndex, skyboxIndex, behaviourIndex, nameLabel,
            showCurrent, nextPrefab, previousPrefab, nextSkybox, nextBehaviour, pickButton)

private:
    void Start();
    void Update();
    void FindUnsetReferences();
    void TogglePanel();
    void WriteLabel();
};

}  // namespace orvenfold
