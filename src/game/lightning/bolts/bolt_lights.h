#pragma once

#include "game/lightning/bolts/bolt_parameters.h"

namespace orvenfold {

/// The lights of all bolts together: `Global<BoltLights>()`.
class BoltLights {
public:
    int MaximumLightCount = 128;
    int MaximumLightsPerBatch = 8;  // shared out among a bolt's records

    /// The number in use.
    int lightCount() const { return lightCount_; }
    bool IsFull() const { return lightCount_ >= MaximumLightCount; }

    /// A point light under `parent`, still dark. It counts as in use until it is returned, whatever the limit.
    Ref<Light> GetOrCreateLight(const BoltLightParameters& settings, const GameObject& parent);
    /// Takes a light that has been destroyed meanwhile off the count too; an unset handle is ignored.
    void ReturnLight(const Ref<Light>& light);

private:
    int lightCount_ = 0;
    List<Ref<Light>> idle_;
};

}  // namespace orvenfold
