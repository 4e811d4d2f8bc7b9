#pragma once

#include "engine/core/time.h"
#include "engine/terrain/terrain_data.h"

namespace orvenfold {

/// The gusts that run over a terrain's grass and trees.
class Wind {
public:
    struct Gust {
        Vector2 lean;  ///< Metres in x and z for each metre of a blade's height.
        Color tint;
    };

    /// Catches up with the clock and the data's settings. The phase is summed, so a change of speed makes no jump.
    void Follow(const TerrainData& data) {
        const float elapsed = Time::time() - std::exchange(lastTime_, Time::time());
        phase_ = Mathf::Repeat(phase_ + elapsed * data.wavingGrassSpeed * radiansPerSecond, 2 * Mathf::PI);
        amount_ = data.wavingGrassAmount;
        strength_ = data.wavingGrassStrength;
        tint_ = data.wavingGrassTint * 2;
    }

    Gust At(Vector3 place) const {
        const float along = Vector2::Dot(place.xz(), direction), across = place.x * direction.y - place.z * direction.x;
        const float swell = 0.5f + 0.5f * Mathf::Sin(along * 0.22f + Mathf::Sin(across * 0.13f) - phase_);
        const float flutter = Mathf::Sin(along * 1.3f + across * 1.9f - 3 * phase_);
        const float push = Mathf::Min(amount_ * (0.12f + 0.5f * strength_ * swell), steepestLean);
        return {direction * (push + 0.1f * amount_ * flutter),
                Color::Lerp(Color::white, tint_, Mathf::Clamp01(amount_) * swell * swell * 0.4f).WithAlpha(1)};
    }

private:
    static constexpr Vector2 direction{0.8f, 0.6f};
    static constexpr float radiansPerSecond = 3;
    static constexpr float steepestLean = 1.1f;

    float lastTime_ = 0, phase_ = 0;
    float amount_ = 0, strength_ = 0;
    Color tint_;
};

}  // namespace orvenfold
