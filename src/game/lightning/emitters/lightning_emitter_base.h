#pragma once

#include "engine/engine.h"
#include "engine/render/shader.h"
#include "game/lightning/bolts/bolt_parameters.h"

namespace orvenfold {

class BoltInstance;
class BoltMeshPool;
class Camera;
class Material;
class ParticleSystem;
class Texture;

/// Turns records into bolts, and owns their materials and meshes. By itself it emits only what it is handed.
/// A subclass that declares `Start` or `Update` calls this class's from it.
class LightningEmitterBase : public MonoBehaviour {
public:
    Ref<Camera> TargetCamera;       // unset, the current camera or else the main one
    bool AllowOrthographic = true;  // under an orthographic camera: bolts lie in the x-y plane, or else in a level one
    bool UseWorldSpace = true;      // otherwise points are offsets from this object
    BoltQualitySetting QualitySetting = BoltQualitySetting::UseEmitterValues;

    // Drawing
    int RenderQueue = -1;  // -1 keeps the shader's
    std::string SortingLayerName;
    int SortingOrder = 0;
    Ref<Material> LightningMaterial;
    Ref<Material> LightningMaterialNoGlow;
    Ref<Texture> LightningTexture;  // optional

    // Optional bursts at the two ends of each bolt, of as many particles as the system's emission rate
    Ref<ParticleSystem> StartParticleSystem;
    Ref<ParticleSystem> EndParticleSystem;

    // For the shader
    Color TintColor = Color::white;
    Color GlowTintColor{0.1f, 0.2f, 1, 1};
    BlendMode SourceBlendMode = BlendMode::SrcAlpha;
    BlendMode DestinationBlendMode = BlendMode::One;
    float JitterMultiplier = 0;  // flicker of the width
    float Turbulence = 0;        // metres that each segment drifts along itself in its life
    Vector3 TurbulenceVelocity;  // metres that the whole bolt drifts in its life

    /// Builds a bolt from one record, at once. Subclasses may place, queue or drop the record instead.
    virtual void SpawnBolt(const Shared<BoltParameters>& record);
    /// Builds one bolt from all the records: they share a lifetime, a light budget and their meshes. When a record
    /// raises as it is built, the bolt gives back what it has taken and the error goes on to the caller.
    void SpawnBolts(const BoltBatch& records);

    /// The oldest first.
    const List<Shared<BoltInstance>>& activeBolts() const { return activeBolts_; }

    REFLECT(LightningEmitterBase, MonoBehaviour, TargetCamera, AllowOrthographic, UseWorldSpace, QualitySetting,
            RenderQueue, SortingLayerName, SortingOrder, LightningMaterial, LightningMaterialNoGlow, LightningTexture,
            StartParticleSystem, EndParticleSystem, TintColor, GlowTintColor, SourceBlendMode, DestinationBlendMode,
            JitterMultiplier, Turbulence, TurbulenceVelocity)

protected:
    void Start();
    void Update();

private:
    void OnDestroy();

    void CreateMaterialCopies();
    Ref<Material> CopyOf(const Ref<Material>& original) const;
    void EnsureMeshPool();
    void RefreshTexture();
    void UpdateShaderParameters(Material& material) const;

    Shared<BoltMeshPool> meshPool_;
    Ref<Material> glowCopy_, plainCopy_;  // unset where the original is
    Ref<Texture> textureInCopies_;        // the one that a spawn last copied the materials for
    List<Shared<BoltInstance>> activeBolts_;
};

}  // namespace orvenfold
