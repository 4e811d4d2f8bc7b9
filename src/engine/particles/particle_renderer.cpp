/*
 * Turns the particles of the source on the same object into camera-facing, stretched, flat or
 * tumbling quads. `Build` collects those ahead of the view, sorts them by depth and passes each to
 * `AddParticle` with its final size and colour. `bounds` uses the same `Tail` as the drawing, so
 * the box takes in stretched particles.
 */
#include "engine/particles/particle_renderer.h"

#include "engine/particles/particle_source.h"
#include "engine/render/view.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

constexpr float leastPixels = 2;      // across; a smaller particle would flicker, so it is drawn fainter instead
constexpr float flipsPerSpin = 1.7f;  // no whole number, so that the two motions never fall into step

}  // namespace

REGISTER(ParticleRenderer)

Bounds ParticleRenderer::bounds() const {
    const Ref<ParticleSource> source = GetComponent<ParticleSource>();
    if (!source || source->particleCount() == 0) return {transform()->position(), Vector3::zero};

    Vector3 low = source->particles().front().position, high = low;
    for (const Particle& particle : source->particles()) {
        const float size = source->CurrentSize(particle);
        const float tail = renderMode == ParticleRenderMode::Stretch ? Tail(particle, size).magnitude() : 0;
        // The whole size, not half of it, leaves room for the corners of a turned quad, which lie
        // 0.71 of the size from its middle.
        const Vector3 reach = Vector3::one * (Mathf::Abs(size) + tail);
        low = Vector3::Min(low, particle.position - reach);
        high = Vector3::Max(high, particle.position + reach);
    }
    return Bounds::MinMax(low, high);
}

void ParticleRenderer::Build(EffectMesh& mesh, const View& view) {
    const Ref<ParticleSource> source = GetComponent<ParticleSource>();
    if (!source) return;

    byDepth_.clear();
    for (const Particle& particle : source->particles()) {
        const float depth = Vector3::Dot(particle.position - view.position(), view.forward());
        if (depth > 0) byDepth_.emplace_back(depth, &particle);
    }
    // Farthest first, so that nearer particles blend over those behind them.
    std::ranges::sort(byDepth_, std::greater());

    for (const auto& [depth, particle] : byDepth_) {
        const float size = source->CurrentSize(*particle);
        if (!(size > 0)) continue;
        // At 50 pixels a metre the least size is 0.04, so a particle of 0.01 is drawn at 0.04 with
        // a quarter of its alpha.
        const float drawnSize = Mathf::Max(size, leastPixels / view.PixelsPerMetre(depth));
        Color color = source->CurrentColor(*particle);
        color.a *= size / drawnSize;
        AddParticle(mesh, view, *particle, drawnSize, color);
    }
}

void ParticleRenderer::AddParticle(EffectMesh& mesh, const View& view, const Particle& particle, float size,
                                   Color color) const {
    const float radius = size / 2;
    if (renderMode == ParticleRenderMode::Stretch) {
        const Vector3 halfTail = Tail(particle, size) / 2;
        const Vector3 across = Vector3::Cross(SightLine(view, particle.position), halfTail).normalized();
        // A particle at rest or flying along the line of sight gives no direction for its width,
        // so it is drawn as a billboard below.
        if (across != Vector3::zero)
            return mesh.AddQuad(particle.position + halfTail, halfTail, across * radius, color);
    }

    const bool liesFlat = renderMode == ParticleRenderMode::HorizontalBillboard;
    const Vector3 right = (liesFlat ? Vector3::right : view.right()) * radius;
    const Vector3 up = (liesFlat ? Vector3::forward : view.up()) * radius;
    const float angle = particle.rotation * Mathf::Deg2Rad;
    const float cos = Mathf::Cos(angle), sin = Mathf::Sin(angle);
    const float flip = renderMode == ParticleRenderMode::Tumble ? Mathf::Cos(angle * flipsPerSpin) : 1;
    mesh.AddQuad(particle.position, right * cos - up * sin, (right * sin + up * cos) * flip, color);
}

Vector3 ParticleRenderer::Tail(const Particle& particle, float size) const {
    // At 3 metres a second, with size 0.1, `lengthScale` 2 and `velocityScale` 0.1, the tail is
    // 0.2 + 0.3 = 0.5 metres long, pointing backwards.
    return -(particle.velocity.normalized() * (size * lengthScale) + particle.velocity * velocityScale);
}

}  // namespace orvenfold
