#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/immediate/gui_layout.h"

namespace orvenfold {

class Collider;
class Material;
class Renderer;

/// What the effect showcases share: the arrow keys step through a list of effects, a click on the ground spawns the
/// current one, and a bar of buttons has it spawned again and again. Each showcase lists the fields itself, since its
/// own settings go between these.
class EffectShowcaseBase : public MonoBehaviour {
public:
    static constexpr float defaultInterval = 0.5f;  ///< Seconds.

    // Where repeated spawns go, in metres from this object
    bool lineLayout = true;  // in a row along x; otherwise scattered
    float lineStep = 1;
    float spawnRange = 5;   // half the width of the row and of the scatter
    float lineOffset = -5;  // the row's next place

    List<Ref<GameObject>> effectPrefabs;
    int currentIndex = 0;
    std::string intervalText = Format("{}", defaultInterval);
    bool looping = false;
    bool slowMotion = false;  // the time scale stays as it is when the showcase goes

    /// Clones the current effect above the world's origin.
    virtual Ref<GameObject> spawnCurrent();
    void showPrevious();
    void showNext();
    /// Spawns until it is stopped. While the typed interval is no number, the last one that was holds.
    Routine spawnLoop();

    REFLECT(EffectShowcaseBase, MonoBehaviour, spawnCurrent, showPrevious, showNext, spawnLoop)

protected:
    EffectShowcaseBase() = default;

    const Ref<GameObject>& currentPrefab() const { return effectPrefabs[currentIndex]; }
    /// Says whether an arrow key has just gone down.
    bool StepByKeys();
    void SpawnUnderPointer(const Ref<Collider>& ground);

    // The bar's two halves
    void DrawChooser(GUILayoutOptions title, GUILayoutOptions arrows, GUILayoutOptions effectName);
    void DrawSwitches(GUILayoutOptions orbitButton, const Ref<Renderer>& ground);

private:
    /// Given the new current effect, which an empty list fails to give.
    virtual void EffectChosen(const Ref<GameObject>& /*effect*/) {}

    Vector3 NextLoopOffset();
    float ReadInterval();
    void ToggleLoop();
    void ToggleSlowMotion();

    float interval_ = defaultInterval;
};

/// A showcase that sits on the ground object itself, and gives it the material that suits the effect.
class GroundEffectShowcase : public EffectShowcaseBase {
public:
    Ref<Material> defaultGroundMaterial, alternateGroundMaterial;

    REFLECT(GroundEffectShowcase, EffectShowcaseBase)

protected:
    GroundEffectShowcase() = default;

private:
    void Update() { StepByKeys(); }
    void OnMouseDown();
    void EffectChosen(const Ref<GameObject>& effect) override;
    virtual bool WantsAlternateGround(std::string_view effectName) const = 0;
};

/// Shows effects at their prefabs' own heights; those with "Water" or "Ice" in their names on the alternate ground.
class EffectShowcase : public GroundEffectShowcase {
    void OnGUI();
    bool WantsAlternateGround(std::string_view effectName) const override;

    REFLECT(EffectShowcase, GroundEffectShowcase, lineLayout, lineStep, spawnRange, lineOffset, defaultGroundMaterial,
            alternateGroundMaterial, effectPrefabs, currentIndex, intervalText, looping, slowMotion)
};

/// Shows its own children, puts an end to those that loop, and clears the stage on the Delete key.
class EffectShowcase2 : public EffectShowcaseBase {
public:
    Ref<Renderer> groundRenderer;
    Ref<Collider> groundCollider;

    List<Ref<GameObject>> spawnedEffects;

    Ref<GameObject> spawnCurrent() override;
    void clearSpawned();
    /// Forgets the effects that are gone, every few seconds.
    Routine pruneSpawned();

    REFLECT(EffectShowcase2, EffectShowcaseBase, lineLayout, lineStep, spawnRange, lineOffset, groundRenderer,
            groundCollider, effectPrefabs, currentIndex, intervalText, looping, slowMotion, spawnedEffects,
            clearSpawned, pruneSpawned)

private:
    void Start();
    void Update();
    void OnGUI();
};

/// The height at which effects whose names begin with `prefix` are shown.
struct EffectHeight {
    std::string prefix;
    float height = 0;  // metres

    RECORD(EffectHeight, prefix, height)
};

/// Shows each effect at a height that goes by how its name begins.
class EffectShowcase3 : public GroundEffectShowcase {
public:
    /// The first whose prefix begins the effect's name counts; none gives 0.
    List<EffectHeight> heightOffsets;

    EffectShowcase3();

    Ref<GameObject> spawnCurrent() override;

    REFLECT(EffectShowcase3, GroundEffectShowcase, lineLayout, lineStep, spawnRange, lineOffset, defaultGroundMaterial,
            alternateGroundMaterial, effectPrefabs, heightOffsets, currentIndex, intervalText, looping, slowMotion)

private:
    void OnGUI();
    bool WantsAlternateGround(std::string_view effectName) const override;
};

}  // namespace orvenfold
