#pragma once

#include "engine/render/effects/effect_renderer.h"

namespace orvenfold {

class ParticleSource;
struct Particle;

enum class ParticleRenderMode {
    Billboard,            ///< Facing the camera.
    Stretch,              ///< Drawn out behind the particle, along its velocity.
    HorizontalBillboard,  ///< Lying flat: ripples.
    Tumble,               ///< Flipping over as it spins: leaves.
};

/// Draws the particles of the `ParticleSystem` or `ParticleEmitter` on its object, which brings one along.
class ParticleRenderer : public EffectRenderer {
public:
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    // The length of a stretched particle is the sum of two terms.
    float lengthScale = 2;    // times its size
    float velocityScale = 0;  // seconds of its flight

    ParticleRenderer() : EffectRenderer("materials/effects/soft") {}

    Bounds bounds() const override;

    REFLECT(ParticleRenderer, EffectRenderer, renderMode, lengthScale, velocityScale)

private:
    void Build(EffectMesh& mesh, const View& view) override;

    void AddParticle(EffectMesh& mesh, const View& view, const Particle& particle, float size, Color color) const;
    /// From a stretched particle to the end of its tail.
    Vector3 Tail(const Particle& particle, float size) const;

    std::vector<std::pair<float, const Particle*>> byDepth_;  // a member only to keep its storage
};

}  // namespace orvenfold
