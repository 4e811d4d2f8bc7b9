#pragma once

#include <unordered_map>

#include "engine/engine.h"

namespace orvenfold {

class BoltInstance;
class BoltMeshBuilder;
class Material;
struct BoltSegmentGroup;

/// An emitter's mesh builders: lends them to bolts, fills them, shows them when they are due and takes them back.
class BoltMeshPool {
public:
    Ref<MonoBehaviour> Script;  // hosts the coroutines
    Ref<Material> GlowMaterial;
    Ref<Material> PlainMaterial;

    // Of the groups that are added from now on
    float GlowWidthMultiplier = 0;
    float GlowIntensity = 0;

    void Begin(BoltInstance& bolt);
    /// A group is never split between two meshes.
    void AddGroup(BoltInstance& bolt, const BoltSegmentGroup& group, float growth);
    /// The bolt's last mesh is complete, and is shown after the bolt's shortest delay.
    void End(BoltInstance& bolt);
    void Release(const BoltInstance& bolt);

    // The builders lent out are keyed by the bolts themselves, which a record cannot name, so they are not listed.
    RECORD(BoltMeshPool, currentBuilder, idleBuilders, Script, GlowMaterial, PlainMaterial, GlowWidthMultiplier,
           GlowIntensity)

private:
    void TakeBuilder(const BoltInstance& bolt);
    BoltMeshBuilder& BuilderWithRoom(BoltInstance& bolt, int segmentCount);
    /// Both may have been reused by the time it wakes. That is harmless: the shader hides what is not yet due.
    static Routine ApplyAfterDelay(Ref<BoltMeshBuilder> builder, Shared<BoltInstance> bolt);

    Ref<BoltMeshBuilder> currentBuilder;
    std::unordered_map<const BoltInstance*, List<Ref<BoltMeshBuilder>>> buildersByBolt;
    List<Ref<BoltMeshBuilder>> idleBuilders;
};

}  // namespace orvenfold
