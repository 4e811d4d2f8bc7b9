/*
 * Picks the point lights for each draw. The constructor gathers, once for a view, the lights that
 * can reach into it; `Reach` and `ChooseFor` then test a draw's bounds and layer against that list
 * alone.
 */
#include "engine/render/frame/point_lights.h"

#include "engine/core/global.h"
#include "engine/render/frame/render_world.h"
#include "engine/render/quality_settings.h"
#include "engine/render/view.h"
#include "engine/scene/transform.h"

namespace orvenfold {
namespace {

/// Makes a light of intensity 1 about as bright as the sun at a third of its range.
constexpr float gain = 2.4f;

}  // namespace

PointLights::PointLights(const View& view) : limit_(Mathf::Min(QualitySettings::pixelLightCount(), mostPerDraw)) {
    // With no lights allowed `sources_` stays empty, so `ChooseFor` never indexes `strengths` with
    // a negative `limit_ - 1`.
    if (limit_ <= 0) return;
    Global<RenderWorld>().lights.ForEach([&](const Light& light) {
        // The negated comparisons turn away NaN as well.
        if (light.type != LightType::Point || !(light.intensity > 0) || !(light.range > 0)) return;
        const Vector3 position = light.transform()->position();
        if (!position.IsFinite() || !view.Sees({position, Vector3::one * (2 * light.range)})) return;
        sources_.push_back({position, 1 / (light.range * light.range), AsLight(light.color, light.intensity * gain),
                            light.cullingMask});
    });
}

bool PointLights::Reach(const Bounds& box, int layer) const {
    return std::ranges::any_of(sources_, [&](const Source& source) {
        return 1 - box.SqrDistance(source.position) * source.inverseSquaredRange > 0 && source.layers.Contains(layer);
    });
}

PointLights::Choice PointLights::ChooseFor(const Bounds& box, int layer) const {
    Choice choice;
    std::array<float, mostPerDraw> strengths{};
    for (const Source& source : sources_) {
        // Falls from 1 at the light to 0 at its range: a range of 10 and a distance of 5 give 1 -
        // 25 / 100 = 0.75, which enters the strength squared, as 0.5625.
        const float window = 1 - box.SqrDistance(source.position) * source.inverseSquaredRange;
        if (!(window > 0) || !source.layers.Contains(layer)) continue;
        const float strength = window * window * (source.light.x + source.light.y + source.light.z);
        if (strength <= strengths[limit_ - 1]) continue;

        // A full list gives up its weakest entry: with a limit of 2 and strengths 4 and 1, a new 3
        // starts at place 1, stops behind the 4 and overwrites the 1. Equal strengths keep the
        // order of `sources_`.
        int place = Mathf::Min(choice.count, limit_ - 1);
        for (; place > 0 && strengths[place - 1] < strength; --place) {
            strengths[place] = strengths[place - 1];
            choice.places[place] = choice.places[place - 1];
            choice.colors[place] = choice.colors[place - 1];
        }
        strengths[place] = strength;
        choice.places[place] = Vector4(source.position, source.inverseSquaredRange);
        choice.colors[place] = Vector4(source.light);
        choice.count = Mathf::Min(choice.count + 1, limit_);
    }
    return choice;
}

}  // namespace orvenfold
