#pragma once

#include <string>

#include "engine/engine.h"
#include "game/showcase/animation/flight_clips.h"

namespace orvenfold {

class Material;

/// A panel that shows either of two flying models, in either clip and either material, at any speed.
class LegacyAnimDemo : public MonoBehaviour {
public:
    Ref<GameObject> modelA, modelB;  // each with an `Animation`, and a child named Skin that takes the material
    Ref<Material> materialA, materialB;

    Ref<GameObject> currentModel;
    std::string currentClip{descendingClip};
    float playbackSpeed = 1;
    Ref<Material> currentMaterial;

    void playClip(std::string_view clip, float fadeSeconds);
    /// The clip, its speed and the material carry over.
    void selectModel(const Ref<GameObject>& model);
    void setMaterial(const Ref<Material>& material);

    REFLECT(LegacyAnimDemo, MonoBehaviour, modelA, modelB, materialA, materialB, currentModel, currentClip,
            playbackSpeed, currentMaterial, selectModel, setMaterial)

private:
    void Start();
    void OnGUI();
    void DrawSpeedSlider();
};

}  // namespace orvenfold
