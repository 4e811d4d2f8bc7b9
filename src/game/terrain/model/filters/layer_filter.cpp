/*
 * Gives new filters their starting curves, each saved so that restoreSaved() can bring it back.
 */
#include "game/terrain/model/filters/layer_filter.h"

namespace orvenfold {
namespace {

CurveSetting Rising() { return CurveSetting::Line({0, 0}, {1, 1}); }
// Maps -1..0 to 1..0, so -0.25 gives 0.25.
CurveSetting Falling() { return CurveSetting::Line({-1, 1}, {0, 0}); }
CurveSetting Flat() { return CurveSetting::Line({0, 0}, {1, 0}); }

List<CurveSetting> IdentityAndJitter(bool jitterEnabled) {
    // Its curve is flat at 0, so even enabled jitter adds nothing until someone shapes it.
    CurveSetting jitter = Flat();
    jitter.mode = ValueCurveMode::Jitter;
    jitter.enabled = jitterEnabled;
    return {Rising(), jitter};
}

}  // namespace

LayerFilter::LayerFilter()
    : curves(IdentityAndJitter(true)),
      normalXNegative(Falling()),
      normalXPositive(Rising()),
      normalY(Flat()),
      normalZNegative(Falling()),
      normalZPositive(Rising()) {}

LayerSubFilter::LayerSubFilter() : valueCurves(IdentityAndJitter(false)) {}

}  // namespace orvenfold
