#pragma once

#include <memory>

#include "game/lightning/bolts/bolt_segment_group.h"

namespace orvenfold {

class BoltMeshPool;
class Camera;
class LightningEmitterBase;
class ParticleSystem;

/// One flash on the screen: the groups, meshes and lights of a batch of records, timed and released together.
class BoltInstance : public std::enable_shared_from_this<BoltInstance> {
public:
    bool HasLight = false;                  // some record has usable lights
    List<Shared<BoltSegmentGroup>> groups;  // in the order in which they were made
    Ref<GameObject> ParentObject;           // the emitter's object, which holds the meshes and lights
    float MinimumDelay = 0;                 // seconds: the shortest among the records
    bool HasGlow = false;

    // As the emitter had them at set-up
    Ref<Camera> TargetCamera;
    bool UseWorldSpace = true;
    std::string SortingLayerName;
    int SortingOrder = 0;
    Ref<LightningEmitterBase> Script;

    /// A bolt that has ended, or else a new one.
    static Shared<BoltInstance> GetOrCreate();

    /// Builds the records into one bolt with the emitter's camera, space, sorting, particle systems and mesh pool.
    void Setup(LightningEmitterBase& emitter, Shared<BoltMeshPool> pool, const BoltBatch& records);
    /// Lets a frame pass. False when the bolt has ended, and has then cleaned itself up.
    bool Update();
    /// Gives back its groups, lights and meshes, and at last itself.
    void Cleanup();

    bool IsActive() const { return elapsedTime < lifeTime; }
    /// Whether it is seen through an orthographic camera.
    bool IsFlat() const;

    RECORD(BoltInstance, elapsedTime, lifeTime, meshPool, flashLight, flashLightParameters, HasLight, groups,
           lightGroups, ParentObject, MinimumDelay, HasGlow, TargetCamera, UseWorldSpace, SortingLayerName,
           SortingOrder, Script)

private:
    void CheckForGlow(const BoltBatch& records);
    void BuildRecord(BoltParameters& record, int lightBudget);
    Shared<BoltLightParameters> AdmitLights(const Shared<BoltLightParameters>& settings);
    void MakeFlash(const Shared<BoltLightParameters>& settings);
    void TimeGroups(BoltParameters& record, int first, const Shared<BoltLightParameters>& lights, int lightBudget);
    void StartBurst(const Ref<ParticleSystem>& particles, Vector3 point, float delay) const;
    void PlaceLights(const Shared<BoltSegmentGroup>& group, BoltQualitySetting quality, int budget);
    void PlaceLight(BoltSegmentGroup& group, int segment, bool castsShadows) const;
    void UpdateLights() const;

    float elapsedTime = 0;  // seconds
    float lifeTime = 0;     // seconds: until the last record has faded
    Shared<BoltMeshPool> meshPool;
    Ref<Light> flashLight;  // all there is of a record without generations
    Shared<BoltLightParameters> flashLightParameters;
    List<Shared<BoltSegmentGroup>> lightGroups;
};

}  // namespace orvenfold
