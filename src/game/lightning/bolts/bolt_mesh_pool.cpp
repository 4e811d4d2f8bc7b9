/*
 * Lends mesh builders to bolts and writes their segment groups into them, along with the times at
 * which the shader fades each segment in and out. A bolt must begin before groups are added, since
 * adding looks at its newest builder. Full builders and the last one are shown by a coroutine
 * after the bolt's shortest delay, and releasing the bolt returns them all to the idle list.
 */
#include "game/lightning/bolts/bolt_mesh_pool.h"

#include "game/lightning/bolts/bolt_instance.h"
#include "game/lightning/bolts/bolt_mesh_builder.h"
#include "game/lightning/bolts/spares.h"

namespace orvenfold {
namespace {

constexpr std::string_view builderObjectName = "Bolt Mesh";

/// The mesh goes along with its emitter, but starts out neither turned nor scaled.
void Attach(Transform& mesh, const BoltInstance& bolt) {
    mesh.SetParent(nullptr);
    mesh.SetRotation(Quaternion::identity);
    mesh.SetLocalScale(Vector3::one);
    mesh.SetParent(bolt.ParentObject->transform());
    mesh.gameObject()->SetLayer(bolt.ParentObject->layer());
    // In world space the vertices are world positions, so the mesh must sit at the world's origin;
    // otherwise they are relative to the emitter's object.
    if (bolt.UseWorldSpace) {
        mesh.SetPosition(Vector3::zero);
    } else {
        mesh.SetLocalPosition(Vector3::zero);
    }
}

}  // namespace

void BoltMeshPool::Begin(BoltInstance& bolt) {
    if (!buildersByBolt.contains(&bolt)) TakeBuilder(bolt);
}

void BoltMeshPool::TakeBuilder(const BoltInstance& bolt) {
    Ref<BoltMeshBuilder> builder = TakeSpare(idleBuilders);
    if (!builder) builder = GameObject::Create(builderObjectName)->AddComponent<BoltMeshBuilder>();
    Attach(*builder->transform(), bolt);
    builder->SetBuilderMaterial(bolt.HasGlow ? GlowMaterial : PlainMaterial);
    builder->BuilderRenderer()->sortingLayerName = bolt.SortingLayerName;
    builder->BuilderRenderer()->sortingOrder = bolt.SortingOrder;
    currentBuilder = builder;
    buildersByBolt[&bolt].Add(builder);
}

BoltMeshBuilder& BoltMeshPool::BuilderWithRoom(BoltInstance& bolt, int segmentCount) {
    const List<Ref<BoltMeshBuilder>>& builders = buildersByBolt[&bolt];
    if (!builders.Last()->CanAdd(segmentCount)) {
        Script->StartCoroutine(ApplyAfterDelay(builders.Last(), bolt.shared_from_this()));
        // This appends to the very list that `builders` refers to, so the last entry below is the
        // fresh builder.
        TakeBuilder(bolt);
    }
    return *builders.Last();
}

void BoltMeshPool::AddGroup(BoltInstance& bolt, const BoltSegmentGroup& group, float growth) {
    if (group.SegmentCount() == 0) return;
    BoltMeshBuilder& builder = BuilderWithRoom(bolt, group.SegmentCount());

    const float appears = Time::timeSinceLevelLoad() + group.Delay;
    // Times are absolute on the scene's clock. A group added at 10 s with a delay of 0.5 and a
    // peak start of 0.1 fades in from 10.5 to 10.6.
    const Vector2 fadeIn(appears, appears + group.PeakStart);
    BoltQuadStyle style{
        .color = group.GroupColor,
        .halfWidth = group.LineWidth * 0.5f * BoltParameters::Scale,
        .glow = {GlowWidthMultiplier, GlowIntensity},
        .fadeIn = fadeIn,
        .fadeOut = {appears + group.PeakEnd, appears + group.LifeTime},
    };
    builder.AddSegment(group.Segments[group.StartIndex], style);

    // The last segment stays one step wider than the end width.
    const auto count = static_cast<float>(group.SegmentCount());
    // A half width of 1, an end multiplier of 0.5 and 4 segments give steps of 0.125: 1, 0.875,
    // 0.75, 0.625.
    const float narrowing = (style.halfWidth - style.halfWidth * group.EndWidthMultiplier) / count;
    // With a life of 1 s, 4 segments and a growth of 0.8, each segment starts 0.2 s after the one
    // before, the last 0.6 s late. The fade-out is not shifted, so the whole group still vanishes
    // together.
    const float growthStep = growth > 0 ? group.LifeTime / count * growth : 0;
    float lateness = 0;
    for (int i = group.StartIndex + 1; i < group.Segments.size(); ++i) {
        lateness += growthStep;
        style.fadeIn = fadeIn + Vector2(lateness, lateness);
        style.halfWidth -= narrowing;
        builder.AddJoinedSegment(group.Segments[i], style);
    }
}

void BoltMeshPool::End(BoltInstance& bolt) {
    if (!currentBuilder) return;
    // Clearing the current builder makes a second call do nothing until another builder has been
    // taken.
    Script->StartCoroutine(ApplyAfterDelay(std::exchange(currentBuilder, nullptr), bolt.shared_from_this()));
}

Routine BoltMeshPool::ApplyAfterDelay(Ref<BoltMeshBuilder> builder, Shared<BoltInstance> bolt) {
    co_await WaitForSeconds(bolt->MinimumDelay);
    // During the wait the builder may have been destroyed or the bolt may have ended; either way
    // nothing is shown.
    if (builder && bolt->IsActive()) builder->ApplyMesh();
}

void BoltMeshPool::Release(const BoltInstance& bolt) {
    // Taking the entry out of the map means that a repeated release finds nothing, so no builder
    // is put on the idle list twice.
    const auto entry = buildersByBolt.extract(&bolt);
    if (!entry) return;
    for (const Ref<BoltMeshBuilder>& builder : entry.mapped()) {
        if (builder) idleBuilders.Add(builder)->ResetBuilder();
    }
}

}  // namespace orvenfold
