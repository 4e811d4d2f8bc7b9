#pragma once

#include "engine/render/material.h"
#include "game/lightning/bolts/bolt_instance.h"
#include "game/lightning/bolts/bolt_lights.h"
#include "game/lightning/emitters/lightning_emitter_base.h"
#include "support/engine_test.h"

namespace orvenfold {

/// Adds emitters to an `EngineTest` or a `RenderTest`.
template <class Base = EngineTest>
class LightningFixture : public Base {
protected:
    /// With its materials, and started. A spawner emits only when it is triggered.
    template <class T = LightningEmitterBase>
    Ref<T> MakeEmitter() {
        Ref<T> emitter = this->template Make<T>();
        emitter->LightningMaterial = Resources::Load<Material>("materials/lightning/glowing");
        emitter->LightningMaterialNoGlow = Resources::Load<Material>("materials/lightning/plain");
        if constexpr (requires { emitter->ManualMode; }) emitter->ManualMode = true;
        this->RunFrames();
        return emitter;
    }

    /// A straight bolt 64 m along x, of 64 segments and 2 m wide, that lasts a second.
    static Shared<BoltParameters> StraightRecord(int seed = 1) {
        auto record = MakeShared<BoltParameters>();
        record->End = {64, 0, 0};
        record->SetGenerations(6);
        record->LifeTime = 1;
        record->TrunkWidth = 2;
        record->Random = MakeShared<SeededRandom>(seed);
        return record;
    }

    static const BoltInstance& NewestBolt(const Ref<LightningEmitterBase>& emitter) {
        return *emitter->activeBolts().Last();
    }
    static const BoltSegmentGroup& NewestTrunk(const Ref<LightningEmitterBase>& emitter) {
        return *NewestBolt(emitter).groups[0];
    }
    static BoltSegment EndsOf(const BoltSegmentGroup& group) {
        return {group.Segments[group.StartIndex].Start, group.Segments.Last().End};
    }
    static int LightCount() { return Global<BoltLights>().lightCount(); }
};

}  // namespace orvenfold
