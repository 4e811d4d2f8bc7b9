#pragma once

#include "engine/engine.h"

namespace orvenfold {

class BoltParameters;
class Graphic;
class InputField;
class LightningEmitterBase;
class Slider;
class Text;
class Toggle;

/// A screen of sliders for trying out bolts. It fires bursts between two markers, and a seed reproduces a burst.
class LightningConfiguratorScreen : public MonoBehaviour {
public:
    Ref<LightningEmitterBase> emitter;
    Ref<Behaviour> disabledOnStart;

    // The duration is that of the whole burst, and the depth the markers' distance from the camera
    Ref<Slider> generationsSlider, boltCountSlider, durationSlider, chaosSlider, trunkWidthSlider, forkednessSlider,
        glowIntensitySlider, glowWidthSlider, fadePercentSlider, growthSlider, depthSlider;
    Ref<Text> generationsLabel, boltCountLabel, durationLabel, chaosLabel, trunkWidthLabel, forkednessLabel,
        glowIntensityLabel, glowWidthLabel, fadePercentLabel, growthLabel, depthLabel;

    Ref<Text> statusText;
    Ref<Component> startMarker, endMarker;  // on a canvas
    Ref<InputField> seedInput;              // anything but a whole number means a random seed
    Ref<Graphic> hint;                      // optional; fades at the first burst
    Ref<Toggle> orthographicToggle;

    // Of the last burst
    int lastSeed = 0;
    Vector3 startPoint, endPoint;

    void onGenerationsChanged() { updateLabels(); }
    void onBoltCountChanged() { updateLabels(); }
    void onDurationChanged() { updateLabels(); }
    void onChaosChanged() { updateLabels(); }
    void onShapeChanged() { updateLabels(); }
    void onGlowChanged() { updateLabels(); }
    void onFadePercentChanged() { updateLabels(); }
    void onGrowthChanged() { updateLabels(); }
    void onDepthChanged() { updateLabels(); }

    void onGenerateClicked() { generate(); }
    void dragStartMarker();
    void dragEndMarker();
    /// The orthographic view has one metre to the pixel.
    void onOrthographicChanged();
    /// Writes the last seed into its field, and copies it with all settings as text.
    void copyToClipboard();
    void clearSeed();

    REFLECT(LightningConfiguratorScreen, MonoBehaviour, emitter, disabledOnStart, generationsSlider, generationsLabel,
            boltCountSlider, boltCountLabel, durationSlider, durationLabel, chaosSlider, chaosLabel, trunkWidthSlider,
            trunkWidthLabel, forkednessSlider, forkednessLabel, glowIntensitySlider, glowIntensityLabel,
            glowWidthSlider, glowWidthLabel, fadePercentSlider, fadePercentLabel, growthSlider, growthLabel,
            depthSlider, depthLabel, statusText, startMarker, endMarker, seedInput, hint, orthographicToggle, lastSeed,
            startPoint, endPoint, onGenerationsChanged, onBoltCountChanged, onDurationChanged, onChaosChanged,
            onShapeChanged, onGlowChanged, onFadePercentChanged, onGrowthChanged, onDepthChanged, onGenerateClicked,
            dragStartMarker, dragEndMarker, onOrthographicChanged, copyToClipboard, clearSeed)

private:
    void Start();
    void Update();

    void updateLabels() const;
    void generate();
    void showStatus(double elapsedMilliseconds) const;

    /// The slider values that every bolt of a burst shares, as they stood when it was fired.
    struct BurstShape {
        float boltCount, duration, chaos, trunkWidth, forkedness;
        float fadePercent = 0, growth = 0;
    };

    Vector3 PointBehind(const Component& marker) const;
    void SpawnBurst(BurstShape shape) const;
};

}  // namespace orvenfold
