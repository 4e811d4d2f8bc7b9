/*
 * Builds bolts from records, updates them each frame and drops those that have finished. Drawing
 * uses copies of the two materials, so the tints and blend modes written here leave the originals
 * alone. Each non-empty spawn first refreshes the texture and points the mesh pool at the current
 * copies, then sets up a bolt and lists it. Update writes the shader values only while some bolt
 * is listed.
 */
#include "game/lightning/emitters/lightning_emitter_base.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/lightning/bolts/bolt_instance.h"
#include "game/lightning/bolts/bolt_mesh_pool.h"

namespace orvenfold {
namespace {

// Of shaders/lightning
constexpr std::string_view tintProperty = "tintColor";
constexpr std::string_view glowTintProperty = "glowTintColor";
constexpr std::string_view jitterProperty = "jitter";
constexpr std::string_view turbulenceProperty = "turbulence";
constexpr std::string_view turbulenceVelocityProperty = "turbulenceVelocity";
constexpr std::string_view sourceBlendProperty = "sourceBlend";
constexpr std::string_view destinationBlendProperty = "destinationBlend";
constexpr std::string_view orthographicKeyword = "ORTHOGRAPHIC_XY";

}  // namespace

REGISTER(LightningEmitterBase)

void LightningEmitterBase::Start() {
    if (!LightningMaterial || !LightningMaterialNoGlow) Debug::LogError("both lightning materials must be set", this);
    CreateMaterialCopies();
    if (!TargetCamera) TargetCamera = Camera::current();
    if (!TargetCamera) TargetCamera = Camera::main();
}

void LightningEmitterBase::Update() {
    if (activeBolts_.empty()) return;
    if (glowCopy_) UpdateShaderParameters(*glowCopy_);
    if (plainCopy_) UpdateShaderParameters(*plainCopy_);
    // Runs backwards because a removal shifts the later entries down; going forwards would skip
    // the bolt after each removed one.
    for (int i = activeBolts_.size() - 1; i >= 0; --i) {
        if (!activeBolts_[i]->Update()) activeBolts_.RemoveAt(i);
    }
}

void LightningEmitterBase::OnDestroy() {
    // The list is emptied before the first cleanup, so whatever looks at it meanwhile finds no
    // bolt that is being taken apart.
    for (const Shared<BoltInstance>& bolt : std::exchange(activeBolts_, {})) bolt->Cleanup();
}

void LightningEmitterBase::SpawnBolt(const Shared<BoltParameters>& record) {
    if (record) SpawnBolts({record});
}

void LightningEmitterBase::SpawnBolts(const BoltBatch& records) {
    if (records.empty()) return;
    RefreshTexture();
    const Shared<BoltInstance> bolt = BoltInstance::GetOrCreate();
    try {
        bolt->Setup(*this, meshPool_, records);
    } catch (...) {
        bolt->Cleanup();  // unlisted, it would keep the lights and meshes that it took before it failed
        throw;
    }
    // Listed only once its setup has succeeded, so Update never meets a half-built bolt.
    activeBolts_.Add(bolt);
}

void LightningEmitterBase::CreateMaterialCopies() {
    glowCopy_ = CopyOf(LightningMaterial);
    plainCopy_ = CopyOf(LightningMaterialNoGlow);
    EnsureMeshPool();
}

Ref<Material> LightningEmitterBase::CopyOf(const Ref<Material>& original) const {
    if (!original) return nullptr;
    Ref<Material> copy = New<Material>(*original);
    if (LightningTexture) copy->SetMainTexture(LightningTexture);
    return copy;
}

void LightningEmitterBase::EnsureMeshPool() {
    if (!meshPool_) meshPool_ = MakeShared<BoltMeshPool>();
    // Set on every call, not just when the pool is made, since the copies may have been replaced
    // since the last spawn.
    meshPool_->Script = this;
    meshPool_->GlowMaterial = glowCopy_;
    meshPool_->PlainMaterial = plainCopy_;
}

// The copies made at start are not counted as carrying their texture, so the first spawn copies again.
void LightningEmitterBase::RefreshTexture() {
    // Only a change to another texture makes new copies: going from A to B copies once, and
    // further spawns with B reuse them. Clearing the texture copies nothing, so the last one stays
    // in use.
    if (LightningTexture && LightningTexture != textureInCopies_) {
        textureInCopies_ = LightningTexture;
        CreateMaterialCopies();
    } else {
        EnsureMeshPool();
    }
}

void LightningEmitterBase::UpdateShaderParameters(Material& material) const {
    material.SetColor(tintProperty, TintColor);
    material.SetColor(glowTintProperty, GlowTintColor);
    material.SetFloat(jitterProperty, JitterMultiplier);
    material.SetFloat(turbulenceProperty, Turbulence * BoltParameters::Scale);
    material.SetVector(turbulenceVelocityProperty, Vector4(TurbulenceVelocity * BoltParameters::Scale, 0));
    material.SetFloat(sourceBlendProperty, static_cast<float>(SourceBlendMode));
    material.SetFloat(destinationBlendProperty, static_cast<float>(DestinationBlendMode));
    material.SetRenderQueue(RenderQueue);
    // Checked at each update, so a camera that changes its projection takes effect on living
    // bolts. The keyword stays on the material until disabled, hence the second branch.
    if (TargetCamera && TargetCamera->orthographic && AllowOrthographic) {
        material.EnableKeyword(orthographicKeyword);
    } else {
        material.DisableKeyword(orthographicKeyword);
    }
}

}  // namespace orvenfold
